#pragma once

#include "tools/assets/Cache.hpp"

namespace hv::pipeline {

/// One piece of work whose files depend on nothing but `Inputs`.
struct Step {
    std::string Name;
    std::string Inputs;
    std::function<FileSet()> Make;
    bool WorthCaching = true;
};

/// Runs the steps whose inputs have changed, and keeps the output folder free of files that no step makes any more.
class Builder {
public:
    Builder(fs::path output, const Cache& cache);

    /// Runs these in parallel. A later call may read what an earlier one wrote.
    void Run(const std::vector<Step>& steps);

    /// The files that the steps so far stand for, each with its step's key.
    const std::map<std::string, std::string>& Files() const { return _files; }

    /// Removes stale files, remembers the state for the next run, and throws if any step failed.
    /// Gives the number of steps that ran.
    int Finish();

private:
    struct Result {
        std::string Key;
        std::vector<std::string> Files;
    };

    bool IsFresh(const std::string& step, const std::string& key) const;
    Result Make(const Step& step, const std::string& key) const;
    void Claim(const std::string& step, const Result& result);

    fs::path _output;
    const Cache& _cache;
    std::map<std::string, Result> _before;
    std::map<std::string, Result> _now;
    std::map<std::string, std::string> _files;
    std::map<std::string, std::string> _makerOfLowerCase;
    std::string _errors;
    int _ran = 0;
};

}  // namespace hv::pipeline
