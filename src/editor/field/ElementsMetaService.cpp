/*
 * Holds the element catalogue in memory, and reads and writes it as one file per record. Records
 * are indexed by developer id, regular id and legend, and also collected into groups;
 * `RegisterElement` is where all four are filled. Loading clears them, prefers local files over
 * embedded ones, and registers each record as its file arrives. Loading and saving count handled
 * files in a shared `LoadRun` and run the completion after the last one, whether or not the files
 * succeeded.
 */
#include "editor/field/ElementsMetaService.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/Console.hpp"
#include "platform/core/Strings.hpp"

namespace hv::editor {

ElementMetaPtr ElementsMetaService::Index::Find(const std::string& key) const {
    // Keys are folded to lower case here and in `Put`, so "Barrel" and "barrel" reach the same
    // record.
    const auto found = places.find(ToLowerAscii(key));
    return found == places.end() ? nullptr : records[found->second];
}

// A known key has its record replaced in place, which keeps the catalogue's order and the stored
// positions valid.
void ElementsMetaService::Index::Put(const std::string& key, const ElementMetaPtr& meta) {
    const std::string folded = ToLowerAscii(key);
    if (const auto found = places.find(folded); found != places.end()) {
        records[found->second] = meta;
        return;
    }
    // The size is read before the record is added, so it is the position the record will get: with
    // three records present, the new key maps to 3.
    places.emplace(folded, records.size());
    records.push_back(meta);
}

ElementMetaPtr ElementsMetaService::GetElementByDeveloperId(const std::string& developerId) const {
    return _byDeveloperId.Find(developerId);
}

ElementMetaPtr ElementsMetaService::GetElementByRegularId(const std::string& regularId) const {
    return _byRegularId.Find(regularId);
}

ElementMetaPtr ElementsMetaService::GetElementByLegend(const std::string& legend) const {
    return _byLegend.Find(legend);
}

// Returns a copy in order of first registration, so a caller can walk it while the catalogue
// changes.
std::vector<ElementMetaPtr> ElementsMetaService::GetAvailableElements() const { return _byDeveloperId.records; }

void ElementsMetaService::RegisterElement(ElementMetaPtr meta) {
    if (meta == nullptr) return;
    _byDeveloperId.Put(meta->DeveloperId(), meta);
    _byRegularId.Put(meta->RegularId(), meta);
    // Records without a legend stay out of this index, where they would all replace one another
    // under the same key.
    if (!meta->Legend().empty()) _byLegend.Put(meta->Legend(), meta);
    // Group names match without regard to case, and the group keeps the spelling it was first
    // given.
    const auto group = std::ranges::find_if(
        _groups, [&](const auto& entry) { return EqualsIgnoreCase(entry.first, meta->GroupId()); });
    if (group == _groups.end()) {
        _groups.emplace_back(meta->GroupId(), std::vector<ElementMetaPtr>{meta});
        return;
    }
    // A record registered again replaces its predecessor in the group and moves to the end of the
    // list.
    std::erase_if(group->second,
                  [&](const ElementMetaPtr& each) { return each->DeveloperId() == meta->DeveloperId(); });
    group->second.push_back(meta);
}

const std::vector<ElementMetaPtr>& ElementsMetaService::GetElementsByGroup(const std::string& groupId) const {
    // Gives an unknown group an empty list that outlives the call, since the result is a
    // reference. A reference to a real group follows later changes to that group, and does not
    // survive `Dispose`.
    static const std::vector<ElementMetaPtr> none;
    const auto group =
        std::ranges::find_if(_groups, [&](const auto& entry) { return EqualsIgnoreCase(entry.first, groupId); });
    return group == _groups.end() ? none : group->second;
}

// Drops the catalogue's own pointers. Records that others still hold stay alive.
void ElementsMetaService::Dispose() {
    _byDeveloperId = {};
    _byRegularId = {};
    _byLegend = {};
    _groups.clear();
}

/// One load: what is left to read, and the completion that runs when the last file is handled.
struct ElementsMetaService::LoadRun {
    ProgressCallback progress;
    std::function<void()> completion;
    // Set before the first file is requested, because `done` is compared with it.
    int total = 0;
    // Counts files that are finished with, including failed and skipped ones. It is a plain
    // integer, so the storage callbacks must not run at the same time on different threads.
    int done = 0;
};

void ElementsMetaService::LoadAll(ProgressCallback progress, std::function<void()> completion) {
    // The old records go first, so lookups find nothing until the new ones arrive.
    Dispose();
    const LevelEditorConfigDTO config = _configs->GetLevelEditorConfig();
    auto run = std::make_shared<LoadRun>(LoadRun{std::move(progress), std::move(completion)});
    _storage->GetFiles(
        config.ElementMetaPath, "*.dat",
        [this, run, config](bool found, const std::string& /*error*/, const std::vector<std::string>& files) {
            // One local file is enough to keep the embedded set out; the two are not merged.
            if (found && !files.empty()) {
                Console::Info("Trying load meta from local");
                ReadFiles(run, false, files);
                return;
            }
            _storage->GetEmbeddedFiles(
                config.ElementMetaPath, "*.dat",
                [this, run](bool shipped, const std::string& error, const std::vector<std::string>& files) {
                    if (!shipped || files.empty()) {
                        Console::Info("Loading meta failed: {}", error);
                        // The completion also runs when there is nothing to load.
                        // `LoadElementsMetaCommand` stays retained until it does.
                        if (run->completion) run->completion();
                        return;
                    }
                    Console::Info("Trying load meta from embedded");
                    ReadFiles(run, true, files);
                });
        });
}

void ElementsMetaService::ReadFiles(const std::shared_ptr<LoadRun>& run, bool embedded,
                                    const std::vector<std::string>& files) {
    run->total = static_cast<int>(files.size());
    const auto handled = [run, embedded] {
        // The last file triggers the completion instead of a progress report: three files give
        // reports at 1 and 2 of 3, then the completion.
        if (++run->done < run->total) {
            if (run->progress) {
                run->progress(embedded ? "Load embedded meta" : "Load local meta",
                              ProgressPercent(run->done, run->total));
            }
        } else if (run->completion) {
            run->completion();
        }
    };
    for (const std::string& file : files) {
        if (embedded) {
            _storage->LoadEmbedded(file, [this, handled](bool success, const std::string& error,
                                                         const std::string& text) {
                if (!success) {
                    Console::Info("Loading embedded meta failed: {}", error);
                } else {
                    // Parsing can throw. Catching it here lets `handled` run below, without which
                    // the count would never reach the total.
                    try {
                        RegisterElement(std::make_shared<ElementMeta>(ElementMeta::FromValue(Value::ParseJson(text))));
                    } catch (const std::exception& failure) {
                        Console::Info("Loading embedded meta failed: {}", failure.what());
                    }
                }
                handled();
            });
            continue;
        }
        // A file that was listed but is no longer there still has to be counted.
        if (!_storage->IsLocalFileExists(file)) {
            handled();
            continue;
        }
        _storage->Load(file, [this, handled, file](bool success, const std::string& error, const std::string& bytes) {
            // An unreadable record is passed over and named in the log; the rest of the catalogue still loads.
            if (!success) {
                Console::Warning("The element record {} cannot be read: {}", file, error);
            } else {
                try {
                    // Local records are CBOR, the form `SaveAll` writes, while the embedded ones
                    // are JSON text.
                    RegisterElement(std::make_shared<ElementMeta>(ElementMeta::FromValue(Value::ParseCbor(bytes))));
                } catch (const std::exception& failure) {
                    Console::Warning("The element record {} is passed over: {}", file, failure.what());
                }
            }
            handled();
        });
    }
}

void ElementsMetaService::SaveAll(ProgressCallback progress, std::function<void()> completion) {
    const LevelEditorConfigDTO config = _configs->GetLevelEditorConfig();
    const std::vector<ElementMetaPtr> records = GetAvailableElements();
    // With no records `handled` would never be called, so the completion is run directly.
    if (records.empty()) {
        if (completion) completion();
        return;
    }
    auto run = std::make_shared<LoadRun>(LoadRun{std::move(progress), std::move(completion)});
    run->total = static_cast<int>(records.size());
    const auto handled = [run] {
        if (++run->done < run->total) {
            if (run->progress) run->progress("Save meta", ProgressPercent(run->done, run->total));
        } else if (run->completion) {
            run->completion();
        }
    };
    for (const ElementMetaPtr& meta : records) {
        // The id becomes part of a path, so an unsuitable one is skipped with a warning. It still
        // counts as handled, or the completion would not come.
        if (!IsSafeFileId(meta->DeveloperId())) {
            Console::Warning("Skipping the element \"{}\": its developer id cannot name a file", meta->DeveloperId());
            handled();
            continue;
        }
        std::string path;
        try {
            // The pattern comes from the configuration, so its faults only show at run time, as an
            // exception. A pattern "x/{}.dat" turns the id Barrel into "x/Barrel.dat".
            path = fmt::format(fmt::runtime(config.ElementMetaPathFormat), meta->DeveloperId());
        } catch (const std::exception& failure) {
            Console::Info("{}", failure.what());
            handled();
            continue;
        }
        _storage->Save(path, meta->ToValue().ToCbor(), [handled](bool success, const std::string& error) {
            // A failed write is logged and counted like a good one, so the completion does not
            // tell the caller that every record was saved.
            if (!success) Console::Info("{}", error);
            handled();
        });
    }
}

}  // namespace hv::editor
