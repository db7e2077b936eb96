/*
 * Owns the entities and passes each component change on to that component's index and to the
 * groups whose matcher mentions it. Groups are made once per matcher, filled from the entities
 * already there, and kept current by `OnComponentChanged` from then on. A reset empties groups and
 * indices first and frees the entities after that.
 */
#include "platform/ecs/Context.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "platform/ecs/EntityIndex.hpp"

namespace hv::ecs {

Context::Context(std::string name, std::vector<std::string> componentNames)
    : _name(std::move(name)),
      _componentNames(std::move(componentNames)),
      _groupsByComponent(_componentNames.size()),
      _indexByComponent(_componentNames.size()) {
    // Puts the group of component n at `_groups[n]`, where `GroupOf` looks for it. No other group
    // may be added before this loop ends.
    for (std::size_t component = 0; component < _componentNames.size(); ++component) {
        Matcher matcher;
        matcher.All.Insert(component);
        GetGroup(matcher);
    }
}

// The derived part is already gone here, so an override of `Reset` does not run.
Context::~Context() { Context::Reset(); }

// Destroyed entities stay in `_entities`, disabled, until the reset, so the size would count them
// too. The next creation index relies on that size.
int Context::EntityCount() const { return static_cast<int>(std::ranges::count_if(_entities, &Entity::IsEnabled)); }

// The result refers to an element of `_groups`, which may move when a group is added: copy the
// pointer to keep it.
const std::shared_ptr<Group>& Context::GetGroup(const Matcher& matcher) {
    for (const auto& group : _groups) {
        if (group->Selection() == matcher) {
            return group;
        }
    }
    // `Adopt` tells no group of a new entity, so a group that an entity without components could
    // match would miss it.
    if (matcher.All.IsEmpty() && matcher.Any.IsEmpty()) {
        throw EntityError("A matcher must ask for at least one component.");
    }

    Group& group = *_groups.emplace_back(std::make_shared<Group>(matcher));
    for (const auto& entity : _entities) {
        if (matcher.Matches(entity->Components())) {
            group._members.push_back(entity.get());
        }
    }
    LinkGroup(group);
    return _groups.back();
}

void Context::Reset() {
    for (const auto& group : _groups) {
        group->Clear();
    }
    for (const auto& index : _indexByComponent) {
        if (index) {
            index->Clear();
        }
    }
    _entities.clear();

    // The order of a group depends on when it was first asked for, which must not carry over a reset.
    const auto firstCompound = _groups.begin() + static_cast<std::ptrdiff_t>(_componentNames.size());
    const auto isUnwatched = [](const auto& group) { return !group->IsWatched(); };
    // With 3 components, the first 3 groups stay for `GroupOf`. Of those behind them only the
    // watched ones stay, so that their collectors go on hearing of changes. A dropped group that a
    // caller still holds is no longer updated; ask `GetGroup` again after a reset.
    _groups.erase(std::remove_if(firstCompound, _groups.end(), isUnwatched), _groups.end());
    // These lists hold plain pointers, so they are rebuilt without the groups just dropped.
    _groupsByComponent.assign(_componentNames.size(), {});
    for (const auto& group : _groups) {
        LinkGroup(*group);
    }
}

void Context::Adopt(std::unique_ptr<Entity> entity) { _entities.push_back(std::move(entity)); }

// Entities that already have the component are not entered here, which is why the index must come
// first.
const EntityIndex& Context::AddEntityIndex(std::size_t component, EntityIndex index) {
    _indexByComponent[component] = std::make_unique<EntityIndex>(std::move(index));
    return *_indexByComponent[component];
}

void Context::ThrowNoUnique(std::size_t component) const {
    throw EntityError(fmt::format("{} has no entity with {}Component!", _name, ComponentName(component)));
}

void Context::ThrowSecondUnique(std::size_t component) const {
    std::string accessor = ComponentName(component);
    // For "Score" the message speaks of a `scoreEntity` and of `context.ReplaceScore()`.
    accessor[0] = static_cast<char>(std::tolower(accessor[0]));
    throw EntityError(
        fmt::format("Could not set {0}!\n{1} already has an entity with {0}Component!\n"
                    "You should check if the context already has a {2}Entity before setting it or use "
                    "context.Replace{0}().",
                    ComponentName(component), _name, accessor));
}

void Context::CheckKey(const Entity& entity, std::size_t component, const void* value) const {
    if (const auto& index = _indexByComponent[component]) {
        index->Check(entity, value);
    }
}

// The entity already has its new component set here, and `before` is the old one. A null `value`
// reports a removal. The index goes first, so that it is current when the groups are updated.
void Context::OnComponentChanged(Entity& entity, std::size_t component, const ComponentSet& before, const void* value) {
    ++_changeCount;
    if (const auto& index = _indexByComponent[component]) {
        index->Update(entity, value);
    }
    // Nothing called from this loop may create a group, because `LinkGroup` could then grow the
    // list being walked.
    for (Group* group : _groupsByComponent[component]) {
        group->Update(entity, before);
    }
}

void Context::LinkGroup(Group& group) {
    for (std::size_t component = 0; component < _componentNames.size(); ++component) {
        // A group whose matcher mentions components 2 and 5 is listed under both, and changes of
        // other components pass it by.
        if (group.Selection().Mentions(component)) {
            _groupsByComponent[component].push_back(&group);
        }
    }
}

}  // namespace hv::ecs
