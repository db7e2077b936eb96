#pragma once

#include "contracts/ui/WindowData.hpp"
#include "ui/transient/TransientManager.hpp"

namespace hv::ui {

enum class MenuId { Undefined };
HV_ENUM(MenuId, Undefined)

struct MenuData : WindowData {
    bool IsValid = false;
};

using BaseMenuView = TransientView;

class BaseMenuMediator : public TransientMediator<MenuId, MenuData> {
public:
    /// To the nearest hundred, halves down; 100 for 0 and less.
    static int64_t RoundTo100(int64_t value) {
        return value <= 0 ? 100 : value - value % 100 + (value % 100 > 50 ? 100 : 0);
    }
};

/// Shows menus by id and remembers the last one. Showing one does not hide another.
class IMenuManager : public virtual Injectable {
public:
    virtual void Show(MenuId id, std::shared_ptr<MenuData> data) = 0;
    virtual void Hide(MenuId id) = 0;
    virtual MenuId CurrentMenuId() const = 0;
    virtual bool IsDisplayed(MenuId id) = 0;
};

/// Loads the view in the background, and shows the menu when it arrives.
class PopupMenuPrefabProvider final : public TransientPrefabProvider<BaseMenuMediator> {
public:
    using TransientPrefabProvider::TransientPrefabProvider;

private:
    bool SyncLoad() const override { return false; }
    void StartMediating(shell::IMediator& mediator) override;
};

class PopupMenuManager final : public TransientManager<MenuId, BaseMenuMediator, PopupMenuPrefabProvider>,
                               public IMenuManager {
public:
    using TransientManager::TransientManager;

    void Show(MenuId id, std::shared_ptr<MenuData> data) override;
    void Hide(MenuId id) override;
    MenuId CurrentMenuId() const override { return _currentMenuId; }
    bool IsDisplayed(MenuId id) override;

private:
    MenuId _currentMenuId = MenuId::Undefined;
};

}  // namespace hv::ui
