/*
 * Rebuilds just the steps whose key has changed or whose files are missing. The constructor reads
 * the state of the last run into `_before`; `Run` sorts steps into fresh and due, makes the due
 * ones in parallel and claims the files of both in `_now`; `Finish` deletes what nobody claimed
 * and writes the new state. Errors are gathered on the way and thrown at the end, so one failed
 * step does not stop the others.
 */
#include "tools/assets/Builder.hpp"
#include "tools/assets/Bundle.hpp"
#include "tools/assets/ParallelFor.hpp"
#include "tools/assets/Strings.hpp"

namespace hv::pipeline {
namespace {

constexpr std::string_view StateFile = "steps.json";

}  // namespace

Builder::Builder(fs::path output, const Cache& cache) : _output(std::move(output)), _cache(cache) {
    const fs::path state = _output / StateFile;
    if (!fs::exists(state)) {
        return;
    }
    // Text that does not parse gives a value that is no object, so `_before` stays empty and each
    // step counts as due.
    const auto steps = nlohmann::json::parse(ReadFile(state), nullptr, /*allow_exceptions=*/false);
    if (steps.is_object()) {
        for (const auto& [name, step] : steps.items()) {
            _before[name] = {step.at("key"), step.at("files")};
        }
    }
}

void Builder::Run(const std::vector<Step>& steps) {
    std::vector<std::pair<const Step*, std::string>> due;
    for (const Step& step : steps) {
        const std::string key = _cache.KeyOf(step.Name + '\n' + step.Inputs);
        if (IsFresh(step.Name, key)) {
            Claim(step.Name, _before[step.Name]);
        } else {
            due.emplace_back(&step, key);
        }
    }
    if (due.empty()) {
        return;
    }

    // Until Finish writes it again, an interrupted run must not pass for a whole one.
    fs::remove(_output / StateFile);
    // Each worker writes to its own slot, so no lock is needed. Claims and errors are merged
    // afterwards on one thread, in the order of the steps.
    std::vector<Result> results(due.size());
    std::vector<std::string> errors(due.size());
    ParallelFor(due.size(), [&](std::size_t i) {
        try {
            results[i] = Make(*due[i].first, due[i].second);
        } catch (const std::exception& error) {
            errors[i] = fmt::format("{}: {}\n", due[i].first->Name, error.what());
        }
    });
    for (std::size_t i = 0; i < due.size(); ++i) {
        const std::string& name = due[i].first->Name;
        _errors += errors[i];
        // A failed step keeps its last good files, under a key that matches nothing.
        Claim(name, errors[i].empty() ? results[i] : Result{{}, _before[name].Files});
        ++_ran;
    }
}

int Builder::Finish() {
    // The sizes catch a step that was dropped: with three steps before and two fresh ones now,
    // nothing ran, yet the third one's files must go.
    if (_ran > 0 || _now.size() != _before.size() || !_errors.empty()) {
        for (const auto& [name, result] : _before) {
            for (const auto& file : result.Files) {
                if (!_files.contains(file)) {
                    fs::remove(_output / file);
                }
            }
        }
        auto state = nlohmann::json::object();
        for (const auto& [name, result] : _now) {
            state[name] = {{"key", result.Key}, {"files", result.Files}};
        }
        WriteFile(_output / StateFile, state.dump());
        _cache.Prune();
    }
    // Comes after the state is written, so the steps that succeeded are not run again next time.
    if (!_errors.empty()) {
        throw SourceError("{}", Trim(_errors));
    }
    return _ran;
}

bool Builder::IsFresh(const std::string& step, const std::string& key) const {
    const auto before = _before.find(step);
    return before != _before.end() && before->second.Key == key &&
           std::ranges::all_of(before->second.Files, [&](const auto& file) { return fs::exists(_output / file); });
}

Builder::Result Builder::Make(const Step& step, const std::string& key) const {
    const FileSet files = step.WorthCaching ? Unpack(_cache.Get(key, [&] { return Pack(step.Make()); })) : step.Make();
    Result result{key, {}};
    for (const auto& [path, bytes] : files) {
        // An equal file is left untouched, which keeps its time of change.
        if (!fs::exists(_output / path) || ReadFile(_output / path) != bytes) {
            WriteFile(_output / path, bytes);
        }
        result.Files.push_back(path);
    }
    return result;
}

void Builder::Claim(const std::string& step, const Result& result) {
    _now[step] = result;
    for (const auto& file : result.Files) {
        _files[file] = result.Key;
        // Lower case, because "Icon.png" and "icon.png" are one file on some file systems.
        // `emplace` keeps the first maker, which the message then names.
        const auto [maker, isNew] = _makerOfLowerCase.emplace(Lower(file), step);
        if (!isNew) {
            _errors += fmt::format("{} is made by both {} and {}\n", file, maker->second, step);
            // Either may have written last, so both must run again once the clash is settled.
            _now[maker->second].Key.clear();
            _now[step].Key.clear();
        }
    }
}

}  // namespace hv::pipeline
