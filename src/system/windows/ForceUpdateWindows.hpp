/*
 * Holds the common view and mediator of the forced-update windows, and the two concrete pairs
 * built on them. The mediator template binds the action button in Mediate, fills the view and
 * spawns the mascot in ShowStart, removes the mascot in HideEnd and unbinds in UnMediate. Concrete
 * mediators supply the rewards by overriding Entity and extend the tap by overriding
 * ActionClickedCallback.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "contracts/game/IForceUpdateManager.hpp"
#include "contracts/game/ISoundManager.hpp"
#include "contracts/level/ICharacterManager.hpp"
#include "contracts/system/SystemWindowData.hpp"
#include "framework/events/OneListener.hpp"
#include "system/windows/ForceUpdateRewardItemView.hpp"
#include "system/windows/WindowParts.hpp"
#include "ui/windows/GameWindowMediator.hpp"

namespace hv {
class ComponentPoolFactory;
}
namespace hv::game {
class IIconService;
}
namespace hv::persistence {
class ILocalDataManager;
}

namespace hv::system {

// The whole reward content of one window; empty Items make the reward area disappear.
struct ForceUpdateRewardEntity {
    std::vector<ForceUpdateRewardItemEntity> Items;
};

// Knows nothing of the window data: the mediator hands it finished texts and reward entries.
class AbstractForceUpdateWindowView : public ui::GameWindowView {
public:
    void SetNotificationMessage(std::string text);
    void SetActionButtonTitle(std::string text);
    // The field is not marked required in Describe, so a caller must be ready for null.
    SceneObject* CharacterRoot() const { return _characterRoot.Get(); }
    void UpdateView(const ForceUpdateRewardEntity& entity);
    void Dispose();

    OneListener<> ACTION_CLICKED;

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<AbstractForceUpdateWindowView>& f);

private:
    void OnAction() { ACTION_CLICKED.Invoke(); }

    Handle<Text> _notificationMessageText;
    Handle<Button> _actionButton;
    Handle<SceneObject> _characterRoot;
    Handle<ComponentPoolFactory> _rewardViewFactory;
};

class ForceUpdateRequiredWindowView final : public AbstractForceUpdateWindowView {
public:
    // Adds no fields, but passes on the base's description so that the shared widgets are still
    // bound for this type.
    static void Describe(Fields<ForceUpdateRequiredWindowView>& f) { f.Base<AbstractForceUpdateWindowView>(); }
};

class ForceUpdateCompletedWindowView final : public AbstractForceUpdateWindowView {
public:
    static void Describe(Fields<ForceUpdateCompletedWindowView>& f) { f.Base<AbstractForceUpdateWindowView>(); }
};

template <class TView, class TData>
class AbstractForceUpdateWindowMediator : public ui::GameWindowMediator<TView, TData> {
public:
    void Mediate() override {
        ui::GameWindowMediatorBase::Mediate();
        // The explicit this-> is needed because Target belongs to a base that depends on the
        // template parameters, where plain name lookup would not find it.
        this->Target()->ACTION_CLICKED.Add(this, &AbstractForceUpdateWindowMediator::ActionClickedCallback);
    }
    void UnMediate() override {
        ui::GameWindowMediatorBase::UnMediate();
        // The view may already be gone here, whereas Mediate relies on having it.
        if (this->Target())
            this->Target()->ACTION_CLICKED.Remove(this, &AbstractForceUpdateWindowMediator::ActionClickedCallback);
    }
    void ShowStart() override {
        ui::GameWindowMediatorBase::ShowStart();
        // Filling at each show, and not once in Mediate, means that the rewards are read afresh
        // and the mascot is spawned again after HideEnd removed it.
        UpdateView();
    }
    void HideEnd() override {
        ui::GameWindowMediatorBase::HideEnd();
        // Waits for the end of hiding, so the mascot stays in place while the window goes away.
        DespawnMascot();
    }

protected:
    virtual ForceUpdateRewardEntity Entity() { return {}; }
    virtual void UpdateView() {
        this->Target()->UpdateView(Entity());
        SpawnMascot(this->Target()->CharacterRoot());
    }
    // Overrides call this for the sound before their own work. The completed window returns
    // earlier on a repeated tap, which is therefore silent.
    virtual void ActionClickedCallback() { this->_soundManager->Play(game::AudioNames::PopUpCloseSound); }

    void SpawnMascot(SceneObject* root) {
        // The qualified name selects the free function; unqualified, it would find this member,
        // which takes only the root.
        system::SpawnMascot(_characterManager, root, {0, -380, 0}, 1, level::CharacterAnimationType::LevelStart);
    }
    void DespawnMascot() { system::DespawnMascot(_characterManager); }

    Inject<level::ICharacterManager> _characterManager{this};
};

class ForceUpdateRequiredWindowMediator final
    : public AbstractForceUpdateWindowMediator<ForceUpdateRequiredWindowView, game::ForceUpdateRequiredWindowData> {
public:
    static std::shared_ptr<game::ForceUpdateRequiredWindowData> SampleData(IInjector&);
    /// The store's page of this application.
    static std::string StorePage();

protected:
    ForceUpdateRewardEntity Entity() override;
    void UpdateLocales() override;
    void ActionClickedCallback() override;

private:
    Inject<game::IIconService> _iconService{this};
};

class ForceUpdateCompletedWindowMediator final
    : public AbstractForceUpdateWindowMediator<ForceUpdateCompletedWindowView, ForceUpdateCompletedWindowData> {
public:
    static std::shared_ptr<ForceUpdateCompletedWindowData> SampleData(IInjector&);
    void CloseByIconClick() override;

protected:
    ForceUpdateRewardEntity Entity() override;
    void UpdateLocales() override;
    void ActionClickedCallback() override;

private:
    Inject<game::IIconService> _iconService{this};
    Inject<persistence::ILocalDataManager> _localDataManager{this};
    Inject<game::IForceUpdateManager> _forceUpdateManager{this};
    std::shared_ptr<ui::SequenceData> _cachedSequence;
    // Set by the first accepted tap; it blocks further taps and tells CloseByIconClick that the
    // reward is no longer due.
    bool _isCollected = false;
};

}  // namespace hv::system
