/*
 * Routes calls to plug-ins by class name and brings their text messages back to components in the
 * scene. An outgoing call is logged and then made at once. A message goes through
 * `DeviceServices::Post` instead, and its receiver is looked up only at delivery.
 */
#include "platform/device/Plugins.hpp"

#include "platform/core/Console.hpp"
#include "platform/core/PerRun.hpp"
#include "platform/core/Strings.hpp"
#include "platform/device/DeviceServices.hpp"
#include "platform/net/CallLog.hpp"
#include "platform/scene/SceneObject.hpp"

namespace hv {
namespace {

PerRun<StringMap<std::shared_ptr<IPlugin>>> installed;

// The first component whose type has the method takes the message, and later ones do not see it. A
// missing object and a missing method end in the same warning.
void Deliver(const std::string& objectName, const std::string& methodName, const std::string& text) {
    if (const SceneObject* receiver = Scene::Find(objectName)) {
        for (const auto& component : receiver->Components()) {
            if (const Method* method = component->Type().fields().FindMethod(methodName)) {
                return method->call(component->Self(), text);
            }
        }
    }
    Console::Warning("Nothing on \"{}\" takes the plug-in message {}", objectName, methodName);
}

}  // namespace

void Plugins::Install(std::string className, std::shared_ptr<IPlugin> plugin) {
    (*installed)[std::move(className)] = std::move(plugin);
}

Value Plugins::Call(std::string_view className, const PluginCall& call) {
    Value::Array recorded = call.arguments;
    // Masks a copy, so the plug-in still gets the real arguments. Positions past the end are
    // skipped, and a null stays null, so the log shows that the argument was missing.
    for (const size_t secret : call.secretArguments) {
        if (secret < recorded.size() && !recorded[secret].IsNull()) recorded[secret] = "***";
    }
    CallLog::Record(CallKind::Plugin, fmt::format("{}.{}", className, call.method), std::move(recorded));
    const auto found = installed->find(className);
    return found == installed->end() ? Value() : found->second->Call(call);
}

void Plugins::SendMessage(const std::string& objectName, const std::string& method, const std::string& text) {
    // Captures copies, since the caller's strings may be gone by the time of delivery.
    DeviceServices::Post([objectName, method, text] { Deliver(objectName, method, text); });
}

}  // namespace hv
