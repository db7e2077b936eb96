/*
 * Searches, reorders, extends and trims the linked chains of elements that hang from the cells of
 * a level grid, and maps element types to names, generations and goal variants. The editing
 * methods take a reference to the cell's head slot, so assigning a new head changes the grid
 * itself. The walks stop only at a null child, so relinking must never close a chain into a loop.
 * Coordinates go through `at`, which throws std::out_of_range for a cell outside the grid.
 */
#include "editor/document/LevelConfigExtensions.hpp"

#include <string>

namespace hv::editor {
namespace {

ElementPtr& HeadAt(ElementGrid& elements, FieldPoint coord) { return elements.at(coord.x).at(coord.y); }

}  // namespace

std::string LevelConfigExtensions::NameOf(ElementType type) {
    // The qualifier selects the namespace's function; a plain `NameOf` would find this member
    // first and call itself without end.
    const std::string_view name = editor::NameOf(type);
    return name.empty() ? std::to_string(static_cast<int>(type)) : std::string(name);
}

ElementPtr LevelConfigExtensions::FindElementRecursive(const ElementPtr& element, std::string_view id) {
    for (ElementPtr at = element; at; at = at->ChildElement) {
        // An empty id is refused explicitly, since a type without a name would otherwise match it.
        if (editor::NameOf(at->Type) == id && !id.empty()) return at;
    }
    return nullptr;
}

ElementPtr LevelConfigExtensions::FindElementRecursive(const ElementGrid& elements, std::string_view id,
                                                       FieldPoint coord) {
    return FindElementRecursive(elements.at(coord.x).at(coord.y), id);
}

ElementPtr LevelConfigExtensions::FindLast(const ElementPtr& element) {
    ElementPtr at = element;
    while (at && at->ChildElement) at = at->ChildElement;
    return at;
}

void LevelConfigExtensions::SetAsFirst(ElementGrid& elements, const ElementPtr& targetElement, FieldPoint coord) {
    ElementPtr& head = HeadAt(elements, coord);
    if (!head || !targetElement || head == targetElement) return;
    for (ElementPtr parent = head; parent->ChildElement; parent = parent->ChildElement) {
        if (parent->ChildElement != targetElement) continue;
        // The target's child must fill the gap before the target's own link is overwritten, or the
        // rest of the chain is lost. Moving B in A, B, C first gives A, C, then links B to A and
        // makes B the head: B, A, C.
        parent->ChildElement = targetElement->ChildElement;
        targetElement->ChildElement = head;
        head = targetElement;
        return;
    }
}

void LevelConfigExtensions::SetAsLast(ElementGrid& elements, const ElementPtr& targetElement, FieldPoint coord) {
    ElementPtr& head = HeadAt(elements, coord);
    if (!head || !targetElement || head == targetElement) return;
    ElementPtr parent = head;
    while (parent->ChildElement && parent->ChildElement != targetElement) parent = parent->ChildElement;
    // The walk reached the end without meeting the target, so it belongs to another chain or to
    // none and its links stay untouched.
    if (!parent->ChildElement) return;
    parent->ChildElement = targetElement->ChildElement;
    // Without this cut, moving B in A, B, C would append B to C while B still points at C, a loop.
    // `FindLast` must also run after the unlinking, so that it cannot return the target itself.
    targetElement->ChildElement = nullptr;
    FindLast(head)->ChildElement = targetElement;
}

void LevelConfigExtensions::AddAsFirst(ElementGrid& elements, const ElementPtr& targetElement, FieldPoint coord) {
    ElementPtr& head = HeadAt(elements, coord);
    // Overwrites any child the element had. The element must not be null or already be in this
    // chain.
    targetElement->ChildElement = head;
    head = targetElement;
}

void LevelConfigExtensions::AddAsLast(ElementGrid& elements, const ElementPtr& targetElement, FieldPoint coord) {
    ElementPtr& head = HeadAt(elements, coord);
    if (!head) {
        head = targetElement;
        return;
    }
    // The element must not be in this chain yet, or the link closes a loop.
    FindLast(head)->ChildElement = targetElement;
}

void LevelConfigExtensions::AddAsLast(ElementGrid& elements, const ElementPtr& targetElement, int x, int y) {
    AddAsLast(elements, targetElement, FieldPoint{x, y});
}

bool LevelConfigExtensions::TryRemoveElement(ElementGrid& elements, std::string_view id, FieldPoint coord) {
    ElementPtr& head = HeadAt(elements, coord);
    if (!head) return false;
    if (editor::NameOf(head->Type) == id) {
        head = nullptr;
        return true;
    }
    // Looks one link ahead because unlinking needs the parent. Only the first match goes: removing
    // B from A, B, B leaves A, B.
    for (ElementPtr parent = head; parent->ChildElement; parent = parent->ChildElement) {
        if (editor::NameOf(parent->ChildElement->Type) != id) continue;
        parent->ChildElement = parent->ChildElement->ChildElement;
        return true;
    }
    return false;
}

int LevelConfigExtensions::ConvertGeneration(const ElementDTO& element, int generation) {
    switch (element.Type) {
        case ElementType::StaticBlocker:
        case ElementType::Clay:
        case ElementType::ClayEmpty:
        case ElementType::Cage:
        case ElementType::SuitCase:
        case ElementType::Clock:
        case ElementType::ColoredCrate:
        case ElementType::Fireworks:
        case ElementType::MetalCrate:
        case ElementType::Barrel:
        case ElementType::Diamond: return generation;
        case ElementType::ColoredBall2: return 1;
        // Stored one higher than given, so 2 becomes 3, while `ColoredBall2` ignores the argument
        // and the default drops it to 0.
        case ElementType::AdditionalMoves: return generation + 1;
        default: return 0;
    }
}

bool LevelConfigExtensions::IsPowerUpType(ElementType type) {
    return type == ElementType::Bomb || type == ElementType::LineVert || type == ElementType::LineHor ||
           type == ElementType::ColorBomb;
}

// These spellings repeat the set in `IsPowerUpType`; a power-up added to one has to be added to
// the other.
bool LevelConfigExtensions::IsPowerUpId(std::string_view id) {
    return id == "Bomb" || id == "LineVert" || id == "LineHor" || id == "ColorBomb";
}

std::vector<ElementPtr> LevelConfigExtensions::ForeachChildren(const ElementPtr& element) {
    // Collecting the pointers first lets a caller relink the chain while going through the result.
    std::vector<ElementPtr> children;
    if (!element) return children;
    for (ElementPtr at = element->ChildElement; at; at = at->ChildElement) children.push_back(at);
    return children;
}

int LevelConfigExtensions::GetGoalVariant(const LevelGoalElementDTO& goal) {
    switch (goal.Type) {
        case ElementType::SuitCase:
        case ElementType::Generator: return 2;
        case ElementType::Log: return 8;
        default: return 1;
    }
}

int LevelConfigExtensions::GetDeep(const ElementGrid& elements, FieldPoint coord) {
    int count = 0;
    for (ElementPtr at = elements.at(coord.x).at(coord.y); at; at = at->ChildElement) ++count;
    return count;
}

}  // namespace hv::editor
