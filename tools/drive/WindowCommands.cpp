/*
 * Adds commands that open a window by name or wait for one, and reports a window's animation to
 * the driver as a reason to be busy. All of them rest on the same two questions, whether windows
 * are moving and whether one is open, and a window counts as open only when nothing moves.
 */
#include "contracts/ui/IWindowsManager.hpp"
#include "tools/drive/DrivenGame.hpp"
#include "ui/windows/WindowTable.hpp"

namespace hv::drive {

namespace {

const ui::WindowRow& ReadWindow(Arguments& arguments) {
    const std::string name = arguments.Rest("the window");
    const std::optional<ui::WindowId> id = ParseEnum<ui::WindowId>(name);
    const ui::WindowRow* row = id ? ui::WindowTable::Find(*id) : nullptr;
    // A name that does not parse and an id without a row end in the same error.
    if (!id || !row) throw std::runtime_error("there is no window \"" + name + "\"");
    if (!row->Class()) throw std::runtime_error("the window " + EnumName(*id) + " is not part of this program");
    return *row;
}

bool IsAnimating(const DrivenGame& game) {
    // With no context the answer is false, and the manager is not asked for.
    return game.FindContext() && game.Require<ui::IWindowsManager>().IsAnimationPlay();
}

bool IsOpen(const DrivenGame& game, ui::WindowId id) {
    if (!game.FindContext() || IsAnimating(game)) return false;
    return std::ranges::count(game.Require<ui::IWindowsManager>().WindowIdList(), id, &ui::WindowIdData::Id) > 0;
}

}  // namespace

void AddWindowCommands(Driver& driver, const DrivenGame& game) {
    driver.Add("open", [&driver, game](Arguments& arguments) {
        const ui::WindowRow& row = ReadWindow(arguments);
        auto& windows = game.Require<ui::IWindowsManager>();
        driver.Until("the windows stand still", [&] { return !IsAnimating(game); });
        windows.ForceOpen(row.Id, ui::WindowTable::SampleData(row, game.FindContext()->Injector()));
        // IsOpen is false during an animation, so a moving window is taken as one on its way; the
        // command fails only when nothing moves and the window is not listed.
        if (!IsAnimating(game) && !IsOpen(game, row.Id)) throw std::runtime_error(EnumName(row.Id) + " did not open");
    });
    driver.Add("until window", [&driver, game](Arguments& arguments) {
        const ui::WindowId id = ReadWindow(arguments).Id;
        driver.Until("window " + EnumName(id), [&] { return IsOpen(game, id); });
    });
    driver.AddBusyCheck("a window's animation", [game] { return IsAnimating(game); });
}

}  // namespace hv::drive
