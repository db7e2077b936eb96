/*
 * Stores the level's goals in arrival order and answers lookups by scanning for the first match of
 * id and colour. Changes to a missing goal do nothing. The drop pair is stored as separate goals,
 * and AlternativeOf is the single place that links them; viewing, counting and switching all go
 * through it. Activation also depends on the maximum, which starts at 0, so the limit has to be
 * set before goals can be switched on.
 */
#include "editor/goals/GoalsModel.hpp"

#include <algorithm>

namespace hv::editor {

std::vector<Goal> GoalsModel::Goals() const {
    std::vector<Goal> copies;
    copies.reserve(_goals.size());
    for (const auto& goal : _goals) copies.push_back(*goal);
    return copies;
}

std::vector<Goal> GoalsModel::ViewGoals() const {
    std::vector<Goal> merged;
    for (const auto& goal : _goals) {
        const std::string alternative = AlternativeOf(goal->Id);
        if (!alternative.empty()) {
            const auto pair = std::ranges::find(merged, alternative, &Goal::Id);
            if (pair != merged.end()) {
                // The first of the pair keeps its id, colour and active state: "DropElement" with
                // 3 followed by "BigDropElement" with 2 shows as "DropElement" with 5.
                pair->Count += goal->Count;
                continue;
            }
        }
        merged.push_back(*goal);
    }
    return merged;
}

void GoalsModel::RegisterDependency(const std::string& id, const std::string& dependencyId) {
    auto entry = std::ranges::find(_dependencies, id, &decltype(_dependencies)::value_type::first);
    // Insertion can reallocate the vector, so the iterator is replaced by the one insert returns.
    if (entry == _dependencies.end()) entry = _dependencies.insert(_dependencies.end(), {id, {}});
    if (std::ranges::find(entry->second, dependencyId) == entry->second.end()) entry->second.push_back(dependencyId);
}

std::vector<std::string> GoalsModel::GetDependencies(const std::string& id) const {
    const auto entry = std::ranges::find(_dependencies, id, &decltype(_dependencies)::value_type::first);
    return entry == _dependencies.end() ? std::vector<std::string>{} : entry->second;
}

const Goal* GoalsModel::Find(const std::string& id, ElementColor color) const {
    for (const auto& goal : _goals)
        if (goal->Id == id && goal->Color == color) return goal.get();
    return nullptr;
}

const Goal* GoalsModel::FindAnyColor(const std::string& id) const {
    for (const auto& goal : _goals)
        if (goal->Id == id) return goal.get();
    return nullptr;
}

// Stored goals are not const objects, so removing the const that Find adds is well defined.
Goal* GoalsModel::Get(const std::string& id, ElementColor color) { return const_cast<Goal*>(Find(id, color)); }

void GoalsModel::Add(const std::string& id, ElementColor color, int32_t count, int32_t variant) {
    // Each goal has its own allocation, so pointers from Get survive growth of the vector.
    _goals.push_back(std::make_unique<Goal>(id, color, count, variant));
}

void GoalsModel::Remove(const std::string& id, ElementColor color) {
    const auto goal = std::ranges::find_if(_goals, [&](const auto& g) { return g->Id == id && g->Color == color; });
    // Erases the first match; a duplicate of the same id and colour remains.
    if (goal != _goals.end()) _goals.erase(goal);
}

bool GoalsModel::IsExists(const std::string& id, ElementColor color) const { return Find(id, color) != nullptr; }

void GoalsModel::SetActive(const std::string& id, ElementColor color, bool active) {
    if (Goal* goal = Get(id, color)) goal->IsActive = active;
}

void GoalsModel::Activate(const std::string& id, ElementColor color) {
    const std::string alternativeId = AlternativeOf(id);
    const Goal* alternative = alternativeId.empty() ? nullptr : FindAnyColor(alternativeId);
    // An active alternative already holds the shared slot, so its partner may join at the limit:
    // with a maximum of 3 and three active goals including "DropElement", "BigDropElement" still
    // switches on.
    if (GetGoalsCount() == _maxCount && !(alternative && alternative->IsActive)) return;
    SetActive(id, color, true);
    if (alternative) SetActive(alternativeId, color, true);
}

void GoalsModel::Deactivate(const std::string& id, ElementColor color) {
    SetActive(id, color, false);
    const std::string alternativeId = AlternativeOf(id);
    if (!alternativeId.empty() && FindAnyColor(alternativeId)) SetActive(alternativeId, color, false);
}

void GoalsModel::Increment(const std::string& id, ElementColor color, int32_t count) {
    if (count <= 0) return;
    if (Goal* goal = Get(id, color)) goal->Count += count;
}

void GoalsModel::Decrement(const std::string& id, ElementColor color) {
    // The clamp also lifts a negative typed count to 0.
    if (Goal* goal = Get(id, color)) goal->Count = std::max(0, goal->Count - 1);
}

void GoalsModel::ChangeCount(const std::string& id, ElementColor color, int32_t count) {
    if (Goal* goal = Get(id, color)) goal->Count = count;
}

int32_t GoalsModel::GetCount(const std::string& id, ElementColor color) const {
    const Goal* goal = Find(id, color);
    return goal ? goal->Count : 0;
}

int32_t GoalsModel::GetGoalsCount() const {
    std::vector<std::string> counted;
    for (const auto& goal : _goals) {
        if (!goal->IsActive) continue;
        const std::string alternative = AlternativeOf(goal->Id);
        // Skips a goal whose partner was counted earlier: active "DropElement", "BigDropElement"
        // and "Ball" give 2. Colours of one id count separately.
        if (!alternative.empty() && std::ranges::find(counted, alternative) != counted.end()) continue;
        counted.push_back(goal->Id);
    }
    return static_cast<int32_t>(counted.size());
}

std::string GoalsModel::WinRefusal() const {
    return GetGoalsCount() > 0 ? std::string() : std::string("There is no any active goals!");
}

std::string GoalsModel::AlternativeOf(const std::string& id) {
    if (id == "DropElement") return "BigDropElement";
    if (id == "BigDropElement") return "DropElement";
    return {};
}

}  // namespace hv::editor
