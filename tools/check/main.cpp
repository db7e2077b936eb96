#include <fmt/core.h>

#include "platform/core/CommandLine.hpp"
#include "platform/scene/Runtime.hpp"
#include "platform/storage/Resources.hpp"
#include "tools/check/AssetCheck.hpp"

namespace {

constexpr std::string_view Usage = R"(halvane-asset-check [PREFIX]

Loads every resource, bundled ones too, or those whose names start with PREFIX. Names file and field for each missing
sprite, clip, sound, component or reference, and then ends with status 1.
)";

}  // namespace

int main(int argc, char** argv) {
    return hv::RunProgram(argc, argv, Usage, [](hv::CommandLine& arguments) {
        const auto operands = arguments.Operands(0, 1);
        const hv::Runtime run;
        hv::Resources::MountAllBundles();
        const auto faults = hv::check::FindAssetFaults(operands.empty() ? "" : operands.front());
        for (const auto& fault : faults) fmt::print(stderr, "{}\n", fault);
        return faults.empty() ? 0 : 1;
    });
}
