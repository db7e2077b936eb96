/*
 * Runs the resource checks from the command line, prints each fault on the error stream and
 * returns 1 if there are any. The search for missing texts runs only with `--sources`, and its
 * lines follow those of the resources.
 */
#include <fmt/core.h>

#include "platform/core/CommandLine.hpp"
#include "platform/scene/Runtime.hpp"
#include "platform/storage/Resources.hpp"
#include "tools/check/AssetCheck.hpp"

namespace {

constexpr std::string_view Usage = R"(halvane-asset-check [--sources DIR] [PREFIX]

Loads every resource, bundled ones too, or those whose names start with PREFIX. Names file and field for each missing
sprite, clip, sound, component or reference, and then ends with status 1.

  --sources DIR  also names each text that the code under DIR or a template looks up and a language lacks
)";

}  // namespace

int main(int argc, char** argv) {
    return hv::RunProgram(argc, argv, Usage, [](hv::CommandLine& arguments) {
        const auto sources = arguments.Option("--sources");
        const auto operands = arguments.Operands(0, 1);
        const hv::Runtime run;
        // Bundles have to be mounted before the checks list anything, or their resources would be
        // left out and references into them could fail.
        hv::Resources::MountAllBundles();
        auto faults = hv::check::FindAssetFaults(operands.empty() ? "" : operands.front());
        if (sources) {
            // PREFIX limits the templates and episodes here, while the sources are still read in
            // full.
            const auto missing = hv::check::FindMissingTexts(*sources, operands.empty() ? "" : operands.front());
            faults.insert(faults.end(), missing.begin(), missing.end());
        }
        for (const auto& fault : faults) fmt::print(stderr, "{}\n", fault);
        return faults.empty() ? 0 : 1;
    });
}
