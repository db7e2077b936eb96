#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ecs/System.hpp"

namespace hv::ecs {

/// A group of systems that run in the order in which they were added.
class Feature : public System {
public:
    void Add(std::unique_ptr<System> system);

    /// The class names of the members in order, with nested groups flattened.
    std::vector<std::string> SystemNames() const;

    void Initialize() override;
    void Update() override;
    void Cleanup() override;
    void Deactivate() override;

private:
    void ForEach(void (System::*step)());

    std::vector<std::unique_ptr<System>> _systems;
};

}  // namespace hv::ecs
