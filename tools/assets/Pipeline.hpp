#pragma once

#include "tools/assets/Cache.hpp"

namespace hv::pipeline {

struct Folders {
    fs::path Assets;
    fs::path NodeModules;
    fs::path Output;
};

/// Brings the output folder up to date with the sources, and gives the number of steps that had to run.
/// Throws a SourceError with one line for each step that failed; the other steps are still carried out.
int BuildAssets(const Folders& folders, const Cache& cache);

}  // namespace hv::pipeline
