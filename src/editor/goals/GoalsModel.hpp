#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "editor/common/EditorTypes.hpp"
#include "framework/injection/Inject.hpp"

namespace hv::editor {

/// One goal of the edited level: an element kind, with a colour where the colour matters, and how many of it.
struct Goal {
    Goal() = default;
    Goal(std::string id, ElementColor color, int32_t count, int32_t variant)
        : Id(std::move(id)), Color(color), Count(count), Variant(variant) {}

    std::string Id;
    /// None for a colourless goal, Rnd for a goal of any colour, else a cube colour.
    ElementColor Color = ElementColor::None;
    int32_t Count = 0;
    /// The sprite variant of the goal's icon.
    int32_t Variant = 1;
    /// The goal belongs to the level; only active goals are saved.
    bool IsActive = false;

    bool operator==(const Goal&) const = default;
};

/// Every goal the editor knows for the level, active or not, in the order they arrived.
///
/// A goal is the pair (id, colour); lookups take the first match and adding does not check for duplicates.
/// "DropElement" and "BigDropElement" stand in for each other: active goals of both count once against the maximum,
/// switch on and off together and show as one entry.
class GoalsModel final : public virtual Injectable {
public:
    /// Copies of all goals, in order.
    std::vector<Goal> Goals() const;
    /// Copies with "DropElement" and "BigDropElement" merged into the first of the pair, their counts added.
    std::vector<Goal> ViewGoals() const;

    void SetGoalsMaxCount(int32_t maximum) { _maxCount = maximum; }
    int32_t GoalsMaxCount() const { return _maxCount; }

    /// Registers `dependencyId` as a kind that stands for the goal kind `id` on the board; a repeat changes nothing.
    void RegisterDependency(const std::string& id, const std::string& dependencyId);
    std::vector<std::string> GetDependencies(const std::string& id) const;

    /// The stored goal itself, or null. It stays valid until the goal is removed or the model cleared.
    Goal* Get(const std::string& id, ElementColor color);
    /// Appends a new inactive goal.
    void Add(const std::string& id, ElementColor color, int32_t count, int32_t variant);
    void Remove(const std::string& id, ElementColor color);
    bool IsExists(const std::string& id, ElementColor color) const;

    /// Switches the goal on, with its alternative of the same colour, unless the maximum is reached; a refusal is
    /// silent.
    void Activate(const std::string& id, ElementColor color);
    void Deactivate(const std::string& id, ElementColor color);

    /// Adds a positive count; nothing for 0 or less.
    void Increment(const std::string& id, ElementColor color, int32_t count);
    /// Takes one away, never going below 0.
    void Decrement(const std::string& id, ElementColor color);
    void ChangeCount(const std::string& id, ElementColor color, int32_t count);
    /// 0 for a goal that does not exist.
    int32_t GetCount(const std::string& id, ElementColor color) const;

    /// Removes every goal; the maximum and the dependencies stay.
    void Clear() { _goals.clear(); }
    /// The number of active goals, the alternatives counted once.
    int32_t GetGoalsCount() const;
    /// Why no player can win a level with these goals: it has none that is active. Empty when it can be won. The
    /// editor's test play refuses such a level with it, and publishing reports it.
    std::string WinRefusal() const;

    /// "BigDropElement" for "DropElement" and the reverse; empty for every other id.
    static std::string AlternativeOf(const std::string& id);

private:
    const Goal* Find(const std::string& id, ElementColor color) const;
    const Goal* FindAnyColor(const std::string& id) const;
    void SetActive(const std::string& id, ElementColor color, bool active);

    std::vector<std::unique_ptr<Goal>> _goals;
    int32_t _maxCount = 0;
    std::vector<std::pair<std::string, std::vector<std::string>>> _dependencies;
};

}  // namespace hv::editor
