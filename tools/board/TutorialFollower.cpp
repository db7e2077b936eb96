/*
 * Turns the state of a tutorial script into the next tap. `RunningStep` finds the innermost step
 * in progress, and `NextTutorialMove` chooses by that step's class: board steps are answered from
 * the cells that `Zirur2Events` allows, click steps from the linked buttons. Nothing is kept
 * between calls, so a caller asks again after each move.
 */
#include "tools/board/TutorialFollower.hpp"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/host/Zirur2Events.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "tutorials/steps/BoardSteps.hpp"
#include "tutorials/steps/TutorialSteps.hpp"
#include "ui/windows/UILinkStorageManager.hpp"

namespace hv::tools {
namespace {

using namespace tutorials;
using engine::Zirur2Events;

/// The step that runs now, looking into the children of a step that has completed itself into them.
const TutorialAction* RunningStep(const TutorialAction& script) {
    for (const ActionPtr& child : script.Steps()) {
        // The first child that is not complete decides, and later ones are not looked at. With a
        // finished child, then a started A whose own first open child B has not started, the
        // answer is A; once B starts, it is B.
        if (child->IsComplete()) continue;
        const auto* step = dynamic_cast<const TutorialAction*>(child.get());
        if (!step || !step->IsStarted()) return nullptr;
        const TutorialAction* inner = RunningStep(*step);
        return inner ? inner : step;
    }
    return nullptr;
}

/// The cell that the latest hand of the script points at.
std::optional<Vec2i> PointedCell(const TutorialAction& script) {
    std::optional<Vec2i> pointed;
    for (const ActionPtr& child : script.Steps()) {
        // Only direct children of the script count, and a later completed pointer replaces an
        // earlier one.
        if (const auto* point = dynamic_cast<const TutorialPointAction*>(child.get()); point && point->IsComplete())
            pointed = point->PointedCell();
    }
    return pointed;
}

std::optional<TutorialMove> Cell(std::optional<Vec2i> cell) {
    if (!cell) return std::nullopt;
    return TutorialMove{.cell = cell};
}

// `keys` is taken by value because it is reordered here. The first key that leads to an active
// button wins.
std::optional<TutorialMove> FirstButton(std::vector<ui::UILinkKey> keys, const ui::UILinkStorageManager& links,
                                        bool inside) {
    // Where a lesson also takes Continue, that is the tap that opens nothing more.
    if (std::erase(keys, ui::UILinkKey::TutorialContinueButton) > 0)
        keys.insert(keys.begin(), ui::UILinkKey::TutorialContinueButton);
    for (const ui::UILinkKey key : keys) {
        const Handle<Component> target = links.GetComponent(key);
        if (!target) continue;
        Button* button = target->Object().GetComponent<Button>();
        // With `inside`, the search among the children decides even where the object has a button
        // of its own. Without it, that search is only the fallback.
        if (!button || inside) button = target->Object().GetComponentInChildren<Button>();
        // A button that is hidden now is passed over, so that a later key still gets its chance.
        if (button && button->Object().ActiveInHierarchy()) return TutorialMove{.button = Handle<Button>(*button)};
    }
    return std::nullopt;
}

}  // namespace

std::optional<TutorialMove> NextTutorialMove(const ActionBase& script, const ui::UILinkStorageManager& links) {
    const auto* lesson = dynamic_cast<const TutorialAction*>(&script);
    const TutorialAction* step = lesson ? RunningStep(*lesson) : nullptr;
    if (!step) return std::nullopt;
    const Zirur2Events& board = Zirur2Events::Instance();
    if (dynamic_cast<const TutorialWaitForStep*>(step)) {
        const std::vector<Vec2i> allowed = board.TutorialCells();
        if (allowed.empty()) return std::nullopt;
        const std::optional<Vec2i> pointed = PointedCell(*lesson);
        // The hand's cell counts only while the board allows it. If the board allows 2,3 and 2,4
        // and the hand was last at 5,5, the move is 2,3.
        if (pointed && std::ranges::count(allowed, *pointed) > 0) return Cell(pointed);
        return Cell(allowed.front());
    }
    if (const auto* use = dynamic_cast<const TutorialWaitForUsePowerUp*>(step)) {
        const std::vector<Vec2i> allowed = board.TutorialCells();
        // A power-up of the right kind on a cell that is not allowed is no move, so the result can
        // be none although the board holds one.
        for (const Vec2i cell : board.GetAllMatrixPositionPowerUpByType(use->Kind())) {
            if (std::ranges::count(allowed, cell) > 0) return Cell(cell);
        }
        return std::nullopt;
    }
    if (dynamic_cast<const TutorialWaitForAllWindowsClose*>(step) ||
        dynamic_cast<const TutorialWaitForWindowClose*>(step))
        return TutorialMove{.closeWindows = true};
    if (const auto* click = dynamic_cast<const TutorialWaitForTargetClickAction*>(step))
        return FirstButton(click->Keys(), links, false);
    if (const auto* click = dynamic_cast<const TutorialWaitForAnyObjectsButtonClickAction*>(step))
        return FirstButton(click->Keys(), links, true);
    return std::nullopt;
}

std::string RunningStepName(const ActionBase& script) {
    const auto* lesson = dynamic_cast<const TutorialAction*>(&script);
    const TutorialAction* step = lesson ? RunningStep(*lesson) : nullptr;
    if (!step) return "no step";
    // `typeid` on the dereferenced pointer gives the step's actual class, not `TutorialAction`.
    const char* mangled = typeid(*step).name();
    int status = 0;
    // `__cxa_demangle` allocates its result with `malloc`, hence `std::free` as the deleter. The
    // returned string is copied from that buffer before it is freed.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                           &std::free);
    return status == 0 && name ? name.get() : mangled;
}

}  // namespace hv::tools
