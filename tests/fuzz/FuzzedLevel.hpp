#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "engine/config/LevelConfig.hpp"
#include "engine/config/legacy/LevelConfigConverter.hpp"
#include "platform/core/Console.hpp"
#include "platform/scene/Runtime.hpp"

namespace hv::fuzz {

/// The level that either reader makes of the bytes, or none where both refuse them.
inline std::optional<engine::LevelConfig> ReadEitherFormat(std::string_view text) {
    try {
        const bool isOlder = text.find("itemsField") != text.npos;
        return engine::LevelConfig::Read(isOlder ? engine::LevelConfigConverter::Convert(text) : std::string(text));
    } catch (const DataError&) {
        return std::nullopt;
    }
}

/// An exception that a frame logs is a finding, so the fuzzer stops on it.
inline void AbortOnException(const ConsoleLine& line) {
    if (line.type == LogType::Exception || line.type == LogType::Assert) std::abort();
}

/// The one run of a fuzzer's boards, where an exception that a frame logs is a finding.
inline Runtime& FuzzRun() {
    static Runtime run(1);
    static const Console::Subscription errors(AbortOnException);
    return run;
}

}  // namespace hv::fuzz
