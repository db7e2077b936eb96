/*
 * Binds a method named in a template to a component when the template is read, and calls it by
 * name when the event fires.
 */
#include "platform/widgets/events/MethodCall.hpp"

#include "platform/scene/SceneObject.hpp"

namespace hv {
namespace {

// The nearest object wins, and on it the first component with the method, enabled or not.
Component& FindReceiver(SceneObject& start, const std::string& method) {
    for (const SceneObject* object = &start; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if (component->Type().fields().FindMethod(method)) return *component;
        }
    }
    throw DataError("no component of \"" + start.Name() + "\" or above it has a method \"" + method + "\"");
}

}  // namespace

void MethodCall::Invoke(const Value& value) const {
    if (!receiver) return;
    // The lookup needs no check, because Read only binds a receiver whose type has the method.
    receiver->Type().fields().FindMethod(method)->call(receiver->Self(), argument.IsNull() ? value : argument);
}

void Codec<MethodCall>::Read(const Value& value, MethodCall& to, const ReadContext& context) {
    // Cleared first, so a null value leaves a call without a receiver, which Invoke ignores.
    to = {};
    if (value.IsNull()) return;
    to.method = (value.IsObject() ? value["method"] : value).AsString();
    to.argument = value["argument"];
    const Value& target = value["target"];
    to.receiver = FindReceiver(ResolveReference(target.IsNull() ? Value(".") : target, context), to.method);
}

Value Codec<MethodCall>::Write(const MethodCall& from, const WriteOptions&) {
    if (!from.receiver) return {};
    // The target written is the object where the method was found, which may be an ancestor of the
    // one the template named.
    return Value::Of(
        {{"target", from.receiver->Object().Path()}, {"method", from.method}, {"argument", from.argument}});
}

void Codec<MethodCall>::Relink(MethodCall& call, const CloneMap& clones) {
    Codec<Handle<Component>>::Relink(call.receiver, clones);
}

}  // namespace hv
