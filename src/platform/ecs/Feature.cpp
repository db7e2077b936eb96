#include "platform/ecs/Feature.hpp"

#include "platform/core/Strings.hpp"

namespace hv::ecs {

void Feature::Add(std::unique_ptr<System> system) { _systems.push_back(std::move(system)); }

std::vector<std::string> Feature::SystemNames() const {
    std::vector<std::string> names;
    for (const auto& member : _systems) {
        const System& system = *member;
        if (const auto* group = dynamic_cast<const Feature*>(&system)) {
            const auto nested = group->SystemNames();
            names.insert(names.end(), nested.begin(), nested.end());
        } else {
            names.push_back(TypeName(typeid(system)));
        }
    }
    return names;
}

void Feature::Initialize() { ForEach(&System::Initialize); }

void Feature::Update() { ForEach(&System::Update); }

void Feature::Cleanup() { ForEach(&System::Cleanup); }

void Feature::Deactivate() { ForEach(&System::Deactivate); }

void Feature::ForEach(void (System::*step)()) {
    for (const auto& system : _systems) {
        (*system.*step)();
    }
}

}  // namespace hv::ecs
