/*
 * Declares the views and mediators of the nickname, rating, force-update and account-connect
 * windows, and of an account button. A view holds handles to its widgets and turns a button press
 * into a signal without arguments; the paired mediator holds the injected services and decides
 * what the press does. Control thus runs from button to private relay method to signal to
 * mediator, and data runs back through the view's setters. The two force-update windows share one
 * base on each side: the base mediator subscribes, fills the view and handles the mascot, while
 * the derived mediators supply rewards, texts and the answer to the action button.
 */
#pragma once

#include "contracts/game/IForceUpdateManager.hpp"
#include "contracts/game/ISoundManager.hpp"
#include "contracts/level/ICharacterManager.hpp"
#include "contracts/shell/AsyncSpritePtr.hpp"
#include "contracts/system/SystemWindowData.hpp"
#include "framework/tasks/Task.hpp"
#include "shell/mediation/IMediator.hpp"
#include "system/windows/WindowParts.hpp"
#include "ui/windows/GameWindowMediator.hpp"

namespace hv {
class IManageableTaskScheduler;
class InputField;
class ComponentPoolFactory;
}  // namespace hv
namespace hv::economy {
class IInventoryManager;
class IRateUsManager;
}  // namespace hv::economy
namespace hv::game {
class IIconService;
}
namespace hv::persistence {
class ILocalDataManager;
class INetworkManager;
}  // namespace hv::persistence
namespace hv::services {
class IBOAnalyticManager;
class ICorvellaIDManager;
class IPlayerManager;
class ISocialManager;
}  // namespace hv::services
namespace hv::shell {
class IApplication;
class ImageOverride;
}  // namespace hv::shell
namespace hv::tutorials {
class IHintManager;
}

namespace hv::game {
class IForceUpdateManager;
}

namespace hv::system {

class IConfirmationWindowService;

class ISocialService;

// The signals carry no text, so the mediator has to read the typed name through InputText when the
// yes signal arrives.
class ChooseNameWindowView final : public ui::GameWindowView {
public:
    std::string InputText() const;
    void ClearInputText();
    void SetFocusOnTextInput();
    // Takes the localization manager itself, unlike the text setters of the other views here,
    // which receive finished strings.
    void SetLocalizations(game::IHVLocalizationManager& localization);

    OneListener<> OnClickYesSignal;
    OneListener<> OnClickNoSignal;

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<ChooseNameWindowView>& f);

private:
    void OnYes() { OnClickYesSignal.Invoke(); }
    void OnNo() { OnClickNoSignal.Invoke(); }

    Handle<InputField> _textInput;
    Handle<Text> _descriptionText;
    Handle<Text> _inputDefaultText;
    Handle<Text> _textButtonEnter;
    Handle<Text> _textButtonCencel;
    Handle<Button> _buttonYes;
    Handle<Button> _buttonNo;
};

/// The player types a nickname, at least three characters once trimmed, which every nickname handler may refuse.
class ChooseNameWindowMediator final : public ui::GameWindowMediator<ChooseNameWindowView, ChooseNameWindowData> {
public:
    static std::shared_ptr<ChooseNameWindowData> SampleData(IInjector&);

    void ShowStart() override;
    void HideEnd() override;
    void CloseByIconClick() override;

protected:
    void BackgroundClick() override;
    void UpdateLocales() override;

private:
    void OnClickYesSignal();
    // Declining takes the same path as the close icon, so a change to CloseByIconClick changes
    // both.
    void OnClickNoSignal() { CloseByIconClick(); }
    void Notify(std::string key, std::string text);

    Inject<services::IPlayerManager> _playerManager{this};
    Inject<tutorials::IHintManager> _hintManager{this};
    Inject<level::ICharacterManager> _characterManager{this};
};

// Reports like and dislike through separate signals and leaves the store, the ticket and the
// saving to the mediator.
class RateUsWindowView final : public ui::GameWindowView {
public:
    std::string DescriptionText() const;
    void SetDescriptionText(std::string text);
    // May be null when no container is bound; SpawnCharacter tests it before it replaces the
    // mascot.
    SceneObject* CharacterContainer() const { return _characterContainer.Get(); }
    /// Plays the stars' "Idle" from its start.
    void PlayStars();

    OneListener<> RATE_UP_CLICK;
    OneListener<> RATE_DOUN_CLICK;

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<RateUsWindowView>& f);

private:
    void OnUp() { RATE_UP_CLICK.Invoke(); }
    void OnDown() { RATE_DOUN_CLICK.Invoke(); }

    Handle<Text> _descriptionText;
    Handle<Button> _rateUpButton;
    Handle<Button> _rateDounButton;
    Handle<SceneObject> _characterContainer;
};

/// Like sends the player to the store, dislike to a support ticket; both are stored so the game asks no more.
class RateUsWindowMediator final : public ui::GameWindowMediator<RateUsWindowView, RateUsWindowData> {
public:
    /// The application's ids in the two stores.
    static std::string IosLink();
    static std::string AndroidLink();
    /// The store page of the running platform.
    static std::string StoreLink();

    void Mediate() override;
    void ShowStart() override;
    void HideStart() override;
    void HideEnd() override;
    // Does nothing in this window. Its own exits are OnBackgroundClick and OnCloseClick, which
    // call Close(false), and OnEscapePressed, which goes through the router.
    void CloseByIconClick() override {}

protected:
    void UpdateLocales() override;

private:
    void SpawnCharacter(Task&);
    void OnRateUpClick();
    void OnDizlike();
    void OnBackgroundClick() { Close(false); }
    void OnCloseClick() { Close(false); }
    void OnEscapePressed();
    void EnableSupport(Task&);

    Inject<level::ICharacterManager> _characterManager{this};
    Inject<IManageableTaskScheduler> _manageableTaskScheduler{this};
    Inject<economy::IRateUsManager> _rateUsManager{this};
    Inject<services::IBOAnalyticManager> _boAnalyticManager{this};
    // Set while the delayed mascot spawn is pending. SpawnCharacter clears it when it runs, and
    // HideEnd aborts it if it has not run yet.
    TaskPtr _characterSpawnTask;
    TaskPtr _enableSupportTask;
    // False from a dislike click until EnableSupport runs or the window is mediated again;
    // meanwhile OnDizlike returns at once.
    bool _supportClickEnabled = true;
};

/// One reward entry: its icon and count.
class ForceUpdateRewardItemView final : public Component {
public:
    void UpdateView(shell::AsyncSpritePtr sprite, std::string text);
    void SetScale(float scale);
    static void Describe(Fields<ForceUpdateRewardItemView>& f);

private:
    Handle<shell::ImageOverride> _icon;
    Handle<Text> _text;
};

// One reward ready for display. The count is already text, so a view needs neither the reward data
// nor the icon service.
struct ForceUpdateRewardItemEntity {
    shell::AsyncSpritePtr Sprite;
    std::string Text;
};

// An empty Items list is valid: it is what the base mediator's Entity returns.
struct ForceUpdateRewardEntity {
    std::vector<ForceUpdateRewardItemEntity> Items;
};

/// Fills a pool with the entries, and hides it when there are none.
void ShowRewards(ComponentPoolFactory& pool, const std::vector<ForceUpdateRewardItemEntity>& entries);

/// The entry of a reward, with the outline icon and the count text.
ForceUpdateRewardItemEntity MakeRewardEntity(game::IIconService& icons, const persistence::RewardItem& item);

// Common view of both force-update windows. Message, button title and rewards arrive as finished
// values, which is why the derived views add no fields or behaviour.
class AbstractForceUpdateWindowView : public ui::GameWindowView {
public:
    void SetNotificationMessage(std::string text);
    void SetActionButtonTitle(std::string text);
    SceneObject* CharacterRoot() const { return _characterRoot.Get(); }
    void UpdateView(const ForceUpdateRewardEntity& entity);
    void Dispose();

    // The base mediator binds this in Mediate; its callback is virtual, so the two windows can
    // answer the same button differently.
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

// Adds nothing to the base but a distinct type, which the mediator template takes as its view
// parameter.
class ForceUpdateRequiredWindowView final : public AbstractForceUpdateWindowView {
public:
    // Without the Base call the inherited texts, button, root and reward pool would not be
    // described for this type.
    static void Describe(Fields<ForceUpdateRequiredWindowView>& f) { f.Base<AbstractForceUpdateWindowView>(); }
};

// Has the same fields as the required-update view; only the type tells the two windows apart.
class ForceUpdateCompletedWindowView final : public AbstractForceUpdateWindowView {
public:
    static void Describe(Fields<ForceUpdateCompletedWindowView>& f) { f.Base<AbstractForceUpdateWindowView>(); }
};

// Common course of both windows: Mediate binds the button, ShowStart fills the view and spawns the
// mascot, HideEnd removes it. A window differs by overriding Entity, UpdateLocales and
// ActionClickedCallback. Members inherited from the base need this-> because that base depends on
// the template parameters, and an unqualified name is not looked up there.
template <class TView, class TData>
class AbstractForceUpdateWindowMediator : public ui::GameWindowMediator<TView, TData> {
public:
    void Mediate() override {
        ui::GameWindowMediatorBase::Mediate();
        // A pointer to a virtual method still calls the derived override, so a subclass must not
        // subscribe again, or one press could be answered twice.
        this->Target()->ACTION_CLICKED.Add(this, &AbstractForceUpdateWindowMediator::ActionClickedCallback);
    }
    void UnMediate() override {
        ui::GameWindowMediatorBase::UnMediate();
        // The target can be gone by now, and its signal with it, so there may be nothing left to
        // unsubscribe from.
        if (this->Target())
            this->Target()->ACTION_CLICKED.Remove(this, &AbstractForceUpdateWindowMediator::ActionClickedCallback);
    }
    void ShowStart() override {
        ui::GameWindowMediatorBase::ShowStart();
        // Runs on every show, so Entity is asked afresh each time and need not keep its result.
        UpdateView();
    }
    void HideEnd() override {
        ui::GameWindowMediatorBase::HideEnd();
        // Pairs with the spawn in UpdateView. The mascot stays while the window hides and goes
        // only at the end.
        DespawnMascot();
    }

protected:
    // The default is no rewards; a window that grants something overrides this and fills Items.
    virtual ForceUpdateRewardEntity Entity() { return {}; }
    // An override that does not call this version has to fill the view and spawn the mascot
    // itself; HideEnd despawns in either case.
    virtual void UpdateView() {
        this->Target()->UpdateView(Entity());
        SpawnMascot(this->Target()->CharacterRoot());
    }
    // Plays the closing sound and no more. Closing the window, or any other answer to the press,
    // is left to the override.
    virtual void ActionClickedCallback() { this->_soundManager->Play(game::AudioNames::PopUpCloseSound); }

    void SpawnMascot(SceneObject* root) {
        // The system:: prefix is needed because the one-argument member hides the free function of
        // the same name. The mascot is placed at y = -380 relative to the given root, at scale 1.
        system::SpawnMascot(_characterManager, root, {0, -380, 0}, 1, level::CharacterAnimationType::LevelStart);
    }
    // Prefixed for the same reason: unqualified, the name would find this member, which takes no
    // argument.
    void DespawnMascot() { system::DespawnMascot(_characterManager); }

    Inject<level::ICharacterManager> _characterManager{this};
};

// Leaves CloseByIconClick as inherited, unlike the completed window, and customises only the
// rewards, the texts and the action button.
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

// Overrides both the close icon and the action button, so a change to how the window is left has
// to consider the two together.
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
    bool _isCollected = false;
};

class ConnectCorvellaIDWindowView final : public ui::GameWindowView {
public:
    void SetDescription(std::string text);
    void SetDescription2(std::string text);
    void SetConnectTxt(std::string text);
    // Takes the same entries as the force-update rewards, so MakeRewardEntity can build them for
    // either window.
    void SetData(const std::vector<ForceUpdateRewardItemEntity>& entries);
    void Dispose();

    OneListener<> ConnectClick;

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<ConnectCorvellaIDWindowView>& f);

private:
    void OnConnect() { ConnectClick.Invoke(); }

    Handle<Text> _desciption;
    Handle<Text> _desciption2;
    Handle<Text> _claimTxt;
    Handle<Button> _buttonConnect;
    Handle<ComponentPoolFactory> _rewardViewFactory;
};

class ConnectCorvellaIDWindowMediator final
    : public ui::GameWindowMediator<ConnectCorvellaIDWindowView, ConnectCorvellaIDWindowData> {
public:
    static std::shared_ptr<ConnectCorvellaIDWindowData> SampleData(IInjector&);
    void CloseByIconClick() override;

protected:
    void UpdateLocales() override;
    // Uses the OnMediate and OnUnMediate hooks where the force-update base overrides Mediate and
    // UnMediate. What the first subscribes, the second has to release.
    void OnMediate() override;
    void OnUnMediate() override;

private:
    void OnConnectClick();
    void OnLogin();

    Inject<services::ICorvellaIDManager> _corvellaIdManager{this};
    Inject<game::IIconService> _iconService{this};
    std::shared_ptr<ui::SequenceData> _cachedSequence;
};

/// The account button of the friends leaderboard, with the coins of the connect reward.
class FacebookButtonView final : public Component {
public:
    std::string ButtonText() const;
    void SetButtonText(std::string text);
    std::string Coins() const;
    void SetCoins(std::string text);
    // Switches the whole scene object, coins included, and not just the button's response to
    // presses.
    void SetEnabled(bool isEnabled) { Object().SetActive(isEnabled); }
    void SetIsCoinAvailable(bool isAvailable);
    const Handle<Button>& GetButton() const { return _button; }

    OneListener<> CLICK;

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<FacebookButtonView>& f);

private:
    void OnClick() { CLICK.Invoke(); }

    Handle<Button> _button;
    Handle<Text> _coins;
};

// Serves a component and not a window, so it has no show and hide steps. The sound and windows
// managers, which the window mediators inherit, are injected here explicitly.
class FacebookButtonMediator final : public shell::MediatorOf<FacebookButtonView> {
public:
    void Mediate() override;
    void UnMediate() override;

private:
    void SetData();
    void UpdateLocales();
    void OnClick();
    void FocusChangedCallback(bool isFocused);
    void CloseSpinner();

    Inject<game::IHVLocalizationManager> _localizationManager{this};
    Inject<services::ISocialManager> _socialManager{this};
    Inject<services::ICorvellaIDManager> _corvellaIdManager{this};
    Inject<game::ISoundManager> _soundManager{this};
    Inject<economy::IInventoryManager> _inventoryManager{this};
    Inject<ISocialService> _socialService{this};
    Inject<ui::IWindowsManager> _windowsManager{this};
    Inject<shell::IApplication> _application{this};
    Inject<persistence::INetworkManager> _networkManager{this};
    Inject<IConfirmationWindowService> _confirmationWindowService{this};
};

}  // namespace hv::system
