#pragma once

#include <string>

#include "platform/scene/Component.hpp"

namespace hv {

/// A handler bound in a template: "Close", or {"target": "Panel", "method": "Pick", "argument": 2}. The method is
/// looked for on the target (by default the node itself) and then on its ancestors.
struct MethodCall {
    /// `value` is what the event carries; an argument from the template takes its place.
    void Invoke(const Value& value = {}) const;

    Handle<Component> receiver;
    std::string method;
    Value argument;
};

template <>
struct Codec<MethodCall> {
    static void Read(const Value& value, MethodCall& to, const ReadContext& context);
    static Value Write(const MethodCall& from, const WriteOptions& options);
    static void Relink(MethodCall& call, const CloneMap& clones);
};

}  // namespace hv
