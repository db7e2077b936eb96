/*
 * Records what the bridges send to their plug-ins and what they print, for tests that compare both
 * as text.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Console.hpp"
#include "platform/net/CallLog.hpp"
#include "platform/records/Value.hpp"
#include "standins/device/StandIns.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::test {

/// The plug-in calls since the last look, as "<method>(<arguments>)".
inline std::vector<std::string> PluginCalls() {
    std::vector<std::string> calls;
    for (const RecordedCall& call : CallLog::Take()) {
        if (call.kind != CallKind::Plugin) continue;
        // Keeps only what follows the last dot. For a name without one, rfind gives npos, which
        // wraps to 0 when 1 is added, so the whole name stays.
        calls.push_back(call.name.substr(call.name.rfind('.') + 1) + Value(call.arguments).ToJson());
    }
    return calls;
}

class Bridges : public testing::Test {
protected:
    Bridges() {
        CallLog::Start();
        standins::InstallStandIns();
    }
    TestRun run;
    std::vector<std::string> log;
    // Declared after the list it writes to, so it is destroyed first and cannot write to a list
    // that is gone.
    Console::Subscription listening{[this](const ConsoleLine& line) { log.push_back(line.text); }};
};

}  // namespace hv::test
