/*
 * Puts the unordered parts of an older cell into nesting order and links them into one chain of
 * elements. The list is kept with the innermost part first, and a fixed series of steps turns it
 * round or moves parts until covers, teleports and walls lie over what they hold. The steps build
 * on each other's order, so they cannot be swapped freely. ElementConverter then converts the
 * parts from the last to the first, each becoming the child of the one before.
 */
#include "engine/config/legacy/LegacyCell.hpp"

#include <algorithm>

#include "engine/config/legacy/ElementConverter.hpp"
#include "engine/config/legacy/LegacyNames.hpp"

namespace hv::engine::legacy {
namespace {

using Part = LegacyElement::TypeName;
/// The innermost part first; the last becomes the root of the chain.
using Parts = std::vector<Part>;
using Test = bool (*)(const Part&);

bool IsCage(const Part& part) { return Containing(JELLY).Matches(part.sub); }
bool IsClay(const Part& part) { return Containing(SPONGE_CAKE).Matches(part.sub); }
bool IsNamedBubble(const Part& part) { return !part.type.empty() && part.sub == BUBBLE; }
bool IsBubble(const Part& part) { return part.type == OBSTACLE && part.sub == BUBBLE; }
bool IsTeleport(const Part& part) { return part.type == TELEPORT_IN || part.type == TELEPORT_OUT; }
bool IsNumberedTeleport(const Part& part) { return IsTeleport(part) && !part.sub.empty(); }
// An exit counts even without a number, an entrance only with one.
bool IsTeleportEnd(const Part& part) { return part.type == TELEPORT_OUT || IsNumberedTeleport(part); }
bool IsWallPiece(const Part& part) { return part.type == WALL || part.type == DETONATOR; }
bool IsNumberedWall(const Part& part) { return part.type == WALL && !part.sub.empty(); }
bool IsNumberedDetonator(const Part& part) { return part.type == DETONATOR && !part.sub.empty(); }
bool IsContent(const Part& part) { return !IsWallPiece(part) && !IsTeleport(part); }

bool IsCover(const Part& part) {
    return part.type == OBSTACLE && (IsCage(part) || IsClay(part) || Containing(BUBBLE).Matches(part.sub));
}

void ReverseIfLedBy(Parts& parts, Test test) {
    // Reads front() without a test, so the list must not be empty. ConvertCell makes sure of that,
    // and no later step removes a part.
    if (test(parts.front())) std::ranges::reverse(parts);
}

/// Moves the first part from position `from` on that passes the test to the front.
void MoveToFront(Parts& parts, Test test, size_t from = 0) {
    const auto found = std::find_if(parts.begin() + from, parts.end(), test);
    // The rotation keeps the order of the other parts: a, b, c with c found becomes c, a, b. If
    // none passes, nothing changes.
    if (found != parts.end()) std::rotate(parts.begin(), found, found + 1);
}

void PutBubbleOverTeleport(Parts& parts) {
    if (std::ranges::none_of(parts, IsTeleport) || std::ranges::none_of(parts, IsNamedBubble)) return;
    // The part moved last ends up outermost after the reversal. Cube, bubble, exit becomes exit,
    // cube, bubble, then bubble, exit, cube, and finally cube, exit, bubble.
    MoveToFront(parts, IsTeleportEnd);
    MoveToFront(parts, IsBubble);
    std::ranges::reverse(parts);
}

void PutWallOverEverything(Parts& parts) {
    if (std::ranges::none_of(parts, IsWallPiece)) return;
    // By the same scheme a numbered detonator ends outermost, then a numbered wall, then a
    // numbered teleport.
    MoveToFront(parts, IsNumberedTeleport);
    MoveToFront(parts, IsNumberedWall);
    MoveToFront(parts, IsNumberedDetonator);
    std::ranges::reverse(parts);

    // A cover counts as content too, so a second one means that the first has something to hold.
    if (std::ranges::none_of(parts, IsCover) || std::ranges::count_if(parts, IsContent) < 2) return;
    // Puts the cover in front and then the next content before it: cage, cube, wall becomes cube,
    // cage, wall. The search from 1 keeps the cover from being found again.
    MoveToFront(parts, IsCover);
    MoveToFront(parts, IsContent, 1);
}

}  // namespace

ElementPtr ConvertCell(Parts parts) {
    std::ranges::reverse(parts);
    std::erase_if(parts, [](const Part& part) { return part.type == END_GOALS || part.type == END_DROP_MULTICELL; });
    if (parts.empty()) return std::make_shared<Element>(Element::Of(ElementTypes::EmptyCell));

    // A cage at the front would be innermost and hold nothing, so the list is turned round: cage,
    // cube becomes cube, cage.
    ReverseIfLedBy(parts, IsCage);
    ReverseIfLedBy(parts, IsTeleportEnd);
    PutBubbleOverTeleport(parts);
    ReverseIfLedBy(parts, IsClay);
    PutWallOverEverything(parts);

    ElementPtr root;
    // Points at the slot that the next element goes into, first the root and then each
    // ChildElement.
    ElementPtr* next = &root;
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
        *next = ElementConverter::Convert(*part);
        // The first part that converts to null ends the chain and drops the parts inside it. If it
        // is the outermost one, the result is null.
        if (!*next) break;
        next = &(*next)->ChildElement;
    }
    return root;
}

}  // namespace hv::engine::legacy
