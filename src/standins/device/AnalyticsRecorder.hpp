#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/device/Plugins.hpp"

namespace hv::standins {

/// The analytics plug-ins of a desktop run: each call becomes one JSON line in "analytics.jsonl" of the profile.
/// When the file passes its limit it becomes "analytics.1.jsonl", replacing the one before, and a new file begins.
class AnalyticsRecorder final : public IPlugin {
public:
    static constexpr std::uintmax_t DefaultLimit = 1 << 20;

    explicit AnalyticsRecorder(std::string className, std::uintmax_t limit = DefaultLimit)
        : _className(std::move(className)), _limit(limit) {}

    Value Call(const PluginCall& call) override;

    static std::filesystem::path File();
    /// Installs a recorder for each analytics plug-in that the game calls.
    static void InstallAll();

private:
    std::string _className;
    std::uintmax_t _limit;
};

}  // namespace hv::standins
