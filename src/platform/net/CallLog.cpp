/*
 * Keeps a run's calls in a bounded queue: nothing enters it before Start, and Take empties it but
 * leaves recording on.
 */
#include "platform/net/CallLog.hpp"

#include <deque>

#include "platform/core/PerRun.hpp"

namespace hv {
namespace {

constexpr size_t MostCallsKept = 10'000;

struct Log {
    bool isRecording = false;
    std::deque<RecordedCall> calls;
};

PerRun<Log> callLog;

}  // namespace

void CallLog::Start() { callLog->isRecording = true; }

void CallLog::Record(CallKind kind, std::string name, Value::Array arguments) {
    if (!callLog->isRecording) return;
    // The queue grows by one call at a time, so equality suffices: the 10,001st call drops the
    // first.
    if (callLog->calls.size() == MostCallsKept) callLog->calls.pop_front();
    callLog->calls.push_back({kind, std::move(name), std::move(arguments)});
}

std::vector<RecordedCall> CallLog::Take() {
    const std::deque<RecordedCall> calls = std::exchange(callLog->calls, {});
    return {calls.begin(), calls.end()};
}

}  // namespace hv
