/*
 * Fills the id map and the mediator manager from the window table, then watches for a change of
 * the level-start window's skin. A new skin waits in _pendingSkin until the pop-up layer no longer
 * holds that window's mediator.
 */
#include "ui/windows/WindowMediatorConfiguration.hpp"

#include "contracts/events/IRoyalRushManager.hpp"
#include "contracts/game/ISkinManager.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "shell/mediation/WindowMediatorManager.hpp"
#include "ui/windows/WindowIdMap.hpp"
#include "ui/windows/WindowTable.hpp"

namespace hv::ui {

namespace {

// The table must hold a LEVEL_START row, since the pointer from Find is followed directly.
const WindowRow& LevelStartRow() { return *WindowTable::Find(WindowId::LEVEL_START); }

}  // namespace

void WindowMediatorConfiguration::Config(IContext&) {
    for (const WindowRow& row : WindowTable::All()) MapRow(row);
    if (_royalRushManager && LevelStartRow().Class()) {
        _royalRushManager->OnIconAvailabilityChangedEvent.Add(this, &WindowMediatorConfiguration::UpdateConfiguration);
        // As the first to hear of a release, it swaps before anybody can open the window again.
        _windowsManager->CLOSE.Add(this, &WindowMediatorConfiguration::SwapSkinIfReleased);
    }
}

void WindowMediatorConfiguration::MapRow(const WindowRow& row) {
    const int size = row.Kind == WindowType::WINDOW ? 0 : static_cast<int>(PopupAnimation::FOR_BIG_POPUP);
    const shell::MediatorClass* mediator = row.Class();
    // A row without a class is mapped too, with no Type, so that GetWindowType can tell it from an
    // unknown id.
    _idMap->Map(row.Id,
                {mediator ? std::optional(mediator->Type()) : std::nullopt, row.Kind, size, row.BackgroundType});
    if (mediator) _mediatorManager->Map(*mediator, std::string(row.PrefabPath));
}

void WindowMediatorConfiguration::UpdateConfiguration() {
    const std::string plainSkin(LevelStartRow().PrefabPath);
    if (!_skinManager->NeedSkinUpdate(plainSkin)) return;
    // Stored before Close, which may release the window and run the swap within the call. The
    // direct call afterwards serves a window that was not loaded.
    _pendingSkin = _skinManager->GetPrefabSkin(plainSkin);
    _windowsManager->Close(WindowId::LEVEL_START);
    SwapSkinIfReleased();
}

void WindowMediatorConfiguration::SwapSkinIfReleased() {
    if (!_pendingSkin || _windowsManager->PopupController().IsLoaded(WindowId::LEVEL_START)) return;
    std::string skin = std::move(*_pendingSkin);
    _pendingSkin.reset();
    const shell::MediatorClass& mediator = *LevelStartRow().Class();
    // The class is still registered with its earlier template, so that registration goes first.
    _mediatorManager->UnMap(mediator.Type());
    _mediatorManager->Map(mediator, std::move(skin));
}

}  // namespace hv::ui
