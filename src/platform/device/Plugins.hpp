#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Delegate.hpp"
#include "platform/records/Value.hpp"

namespace hv {

struct PluginCall {
    std::string method;
    /// A missing text is null, which is not the empty text.
    Value::Array arguments;
    /// A callback object handed to the plug-in, which calls its methods by name.
    Delegate<void(std::string_view method)> proxy;
    /// The positions of arguments that are secrets, such as tokens: the call log shows them masked.
    std::vector<size_t> secretArguments;
};

/// Native code behind one class name.
class IPlugin {
public:
    virtual ~IPlugin() = default;
    /// The result, or null for a method that has none. Throws PluginError.
    virtual Value Call(const PluginCall& call) = 0;
};

class PluginError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The bridge to native plug-ins: calls go out by name, and text messages come back to a named scene object.
class Plugins {
public:
    static void Install(std::string className, std::shared_ptr<IPlugin> plugin);

    /// Records the call and makes it. A class that is not installed takes every call and answers null.
    static Value Call(std::string_view className, const PluginCall& call);

    /// For plug-ins: in the next frame, calls the described method of that name on a component of the named
    /// object. A message that nobody takes is dropped with a warning.
    static void SendMessage(const std::string& objectName, const std::string& method, const std::string& text);
};

}  // namespace hv
