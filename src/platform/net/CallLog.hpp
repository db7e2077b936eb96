#pragma once

#include <string>
#include <vector>

#include "platform/records/Fields.hpp"

namespace hv {

enum class CallKind { Request, Plugin, Device };
HV_ENUM(CallKind, Request, Plugin, Device)

struct RecordedCall {
    CallKind kind = CallKind::Device;
    /// "POST <address>", "<class>.<method>", or the name of a device facility.
    std::string name;
    Value::Array arguments;
};
HV_RECORD(RecordedCall, (), (kind, name, arguments))

/// What the game asked of the outside world, for tests and the test driver. A player's run records nothing.
class CallLog {
public:
    static void Start();
    static void Record(CallKind kind, std::string name, Value::Array arguments = {});
    /// The calls since the last Take, oldest first. Of a long run, only the latest are kept.
    static std::vector<RecordedCall> Take();
};

}  // namespace hv
