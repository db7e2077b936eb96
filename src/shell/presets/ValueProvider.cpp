#include "shell/presets/ValueProvider.hpp"

namespace hv::shell {
namespace {

constexpr char EnabledMember[] = "enabled";

OrderedMap<std::string, Component*> ComponentsByKey(const SceneObject& object) {
    OrderedMap<std::string, Component*> components;
    for (const auto& component : object.Components()) {
        std::string key = component->Type().name;
        for (int nth = 2; components.contains(key); ++nth) key = component->Type().name + "#" + std::to_string(nth);
        components[key] = component.get();
    }
    return components;
}

}  // namespace

StateComponentInfos ValueProvider::Capture(const SceneObject& object, const Component& except) {
    StateComponentInfos infos;
    for (const auto& [key, component] : ComponentsByKey(object)) {
        if (component == &except) continue;
        StateComponentInfo& info = infos.emplace_back(key);
        info.Members.push_back({EnabledMember, component->IsEnabled()});
        for (const Field& field : component->Type().fields().fields) {
            Value value = field.isReadOnly ? Value() : field.Write(component->Self(), {.origin = &object});
            if (!value.IsNull()) info.Members.push_back({field.name, std::move(value)});
        }
    }
    return infos;
}

void ValueProvider::Apply(SceneObject& object, const StateComponentInfo& info) {
    Component* component = ComponentsByKey(object)[info.Component];
    if (!component) return;
    for (const auto& [name, value] : info.Members) {
        if (name == EnabledMember) {
            component->SetEnabled(value.AsBool());
        } else if (const Field* field = component->Type().fields().Find(name)) {
            field->Read(component->Self(), value, {.origin = &object});
        }
    }
}

}  // namespace hv::shell
