#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/BoardRegistry.hpp"
#include "engine/model/ElementTypes.hpp"
#include "platform/core/Strings.hpp"
#include "platform/ecs/Feature.hpp"

namespace hv::engine {

class ServicesContext;
struct Contexts;

/// A group of board systems that are added by name.
class SystemsContext : public ecs::Feature {
public:
    SystemsContext(Contexts& contexts, ServicesContext& services) : _contexts(contexts), _services(services) {}

    /// The names under which the systems were added, whatever has replaced them.
    const std::vector<std::string_view>& AddedSystems() const { return _added; }

protected:
    /// Does nothing when the system is in the group already.
    void AddSystem(std::string_view name);
    void AddSystems(const std::vector<std::string_view>& names);

    /// Has a `New` built wherever the named system would be. The first replacement of a system stays.
    template <class New>
    void ReplaceReactiveSystem(std::string_view name) {
        _customSystems.emplace(name, []() -> std::unique_ptr<BaseSystem> { return std::make_unique<New>(); });
    }

    /// The same for a replacement that has enrolled under a name of its own. Without one, the system stays.
    void ReplaceReactiveSystem(std::string_view name, std::string_view replacement);
    template <class Old, class New>
    void ReplaceReactiveSystem() {
        ReplaceReactiveSystem<New>(TypeName(typeid(Old)));
    }

    Contexts& _contexts;
    ServicesContext& _services;

private:
    StringMap<BoardRegistry::SystemFactory> _customSystems;
    std::vector<std::string_view> _added;
};

/// The systems that turn a tap into a mark on one element.
class InputSystemsContexts final : public SystemsContext {
public:
    InputSystemsContexts(Contexts& contexts, ServicesContext& services);
};

/// The board's rules: a fixed head, the systems of exactly those element types that the level can hold, a fixed tail.
class GameBoardSystemsContext : public SystemsContext {
public:
    using SystemsContext::SystemsContext;

    /// Adds the systems for the loaded level. It is a step of its own because a constructor cannot reach
    /// ReplaceSystems.
    void Build();

protected:
    /// Where a subclass calls ReplaceReactiveSystem.
    virtual void ReplaceSystems() {}

private:
    void AddTypesOnBoard();
    void AddSpawnedTypes();
    void AddSystemByType(ElementTypes type);
    bool IsRegistered(ElementTypes type) const;

    std::vector<ElementTypes> _currentSystem;
};

}  // namespace hv::engine
