/*
 * Gives a menu's mediator its data and layer, then shows it at once if its view is there, or from
 * the provider when the background load ends.
 */
#include "ui/transient/PopupMenuManager.hpp"

namespace hv::ui {

void PopupMenuPrefabProvider::StartMediating(shell::IMediator& mediator) {
    TransientPrefabProvider::StartMediating(mediator);
    // The base call must come first, as it mediates the view that Show needs.
    static_cast<BaseMenuMediator&>(mediator).Show();
}

void PopupMenuManager::Show(MenuId id, std::shared_ptr<MenuData> data) {
    const auto mediator = GetMediator(id);
    if (!mediator) return;
    _currentMenuId = id;
    mediator->Initialization(id, std::move(data), _uiLayers->GetLayer(shell::UILayer::GUI_MENU));
    // Without a view this does nothing, and StartMediating shows the menu later.
    mediator->Show();
}

void PopupMenuManager::Hide(MenuId id) {
    const auto mediator = GetMediator(id);
    if (!mediator) return;
    _currentMenuId = MenuId::Undefined;
    mediator->Hide();
    ReMap(id);
}

bool PopupMenuManager::IsDisplayed(MenuId id) {
    const auto mediator = GetMediator(id);
    return mediator && mediator->IsDisplayed();
}

}  // namespace hv::ui
