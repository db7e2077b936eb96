/*
 * Declares the two faces of one event: a button on the HUD and a window with a row of chests and
 * one large chest. The views keep scene handles and display state, while the mediators hold the
 * injected services and hand values to the views through setters. Taps travel the other way,
 * through listeners such as Clicked and CONTINUE, which a view invokes from its own click handler.
 * A row chest is filled from one FirstAttemptChestEntity, whereas the large chest gets its picture
 * and its items together through SetBigChestData.
 */
#pragma once

#include <vector>

#include "contracts/events/EventWindowData.hpp"
#include "contracts/events/IFirstAttemptManager.hpp"
#include "contracts/rewards/RewardItemEntity.hpp"
#include "contracts/shell/AsyncSpritePtr.hpp"
#include "contracts/ui/IProgressIconView.hpp"
#include "platform/scene/Template.hpp"
#include "platform/tween/Tween.hpp"
#include "ui/windows/BaseHudMediator.hpp"
#include "ui/windows/GameWindowMediator.hpp"

namespace hv {
class Animator;
class Button;
class IManageableTaskScheduler;
class Slider;
class Text;
}  // namespace hv
namespace hv::game {
class IGameManager;
class IHVLocalizationManager;
class IIconService;
}  // namespace hv::game
namespace hv::level {
class IZirur2Bridge;
}
namespace hv::map {
class IMapProgressManager;
}
namespace hv::services {
class IAnalyticManager;
}
namespace hv::shell {
class ImageOverride;
}
namespace hv::ui {
class ButtonLabel;
}

namespace hv::rewards {

/// The event's button on the map's HUD: the city, the crowns towards the next chest, and that chest.
/// The after-level flight of a crown plays on it as on an event's icon.
class FirstAttemptPanelView final : public Component, public ui::IProgressIconView {
public:
    OneListener<> Clicked;
    void SetText(std::string text);
    void SetProgress(float fill) override;
    void SetProgressText(const std::string& text) override;
    void SetChestImage(shell::AsyncSpritePtr sprite);
    void SetAnimation(std::string_view state);
    // The icon interface asks for an animation by name; passing it on to SetAnimation keeps a
    // flight's request and a direct call on the same path.
    void PlayAnimation(const std::string& name) override { SetAnimation(name); }
    float AnimationLength() const override;

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<FirstAttemptPanelView>& f);

private:
    // The button's handler stays private, so code outside the view learns of a tap through
    // Clicked.
    void OnClick() { Clicked.Invoke(); }

    Handle<Text> _titleText;
    Handle<Slider> _slider;
    Handle<Button> _button;
    Handle<Animator> _animator;
    Handle<Text> _progressText;
    Handle<shell::ImageOverride> _chestImage;
};

// Joins the HUD button to the event's manager and the services around it. UpdateView is public
// beside Mediate and UnMediate, so the button can be refreshed without being mediated again.
class FirstAttemptPanelMediator final : public ui::HudMediator<FirstAttemptPanelView> {
public:
    void Mediate() override;
    void UnMediate() override;
    void UpdateView();

private:
    void OnTap();

    Inject<events::IFirstAttemptManager> _firstAttemptManager{this};
    Inject<game::IHVLocalizationManager> _localization{this};
    Inject<game::IIconService> _iconService{this};
    Inject<game::IGameManager> _gameManager{this};
    Inject<services::IAnalyticManager> _analyticManager{this};
    Inject<ui::IWindowsManager> _windowsManager{this};
};

// What one row chest needs to draw itself. The text and the rewards are held by value, so an
// entity stays usable after the event data it was built from has changed. The defaults describe an
// inactive chest of type None with no rewards, so whoever fills an entity must set IsActive and
// Type explicitly.
struct FirstAttemptChestEntity {
    shell::AsyncSpritePtr Sprite;
    std::string CountText;
    events::FirstAttemptChestType Type = events::FirstAttemptChestType::None;
    bool IsActive = false;
    std::vector<RewardItemEntity> Rewards;
};

/// One chest of the event's row, with its crowns and, on a tap, what it holds.
class FirstAttemptChestProgressView final : public Component {
public:
    OneListener<> OnChestClicked;
    void SetData(const FirstAttemptChestEntity& data);
    void SetChestAdditionsViewActive(bool active);
    void SetEffectsActive(bool active);
    SceneObject* ChestTransform() const;
    // Acts on the component's own scene object, so whatever is parented under it goes with it. No
    // flag is kept here, unlike the large chest with its _isActive.
    void SetIsViewActive(bool active) { Object().SetActive(active); }
    void ClearHint();
    // None until assigned. It is public so that a chest can be matched by type from outside, as
    // GetChestView needs.
    events::FirstAttemptChestType Type = events::FirstAttemptChestType::None;

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<FirstAttemptChestProgressView>& f);

private:
    void OnClick();

    Handle<shell::ImageOverride> _image;
    Handle<Text> _text;
    Handle<Button> _chestButton;
    Handle<SceneObject> _additionsTransform;
    Handle<SceneObject> _hint;
    Handle<SceneObject> _hintItems;
    Template _rewardItem;
    std::vector<Handle<SceneObject>> _effects;
    Sequence _tween;
    // Held by value, because a tap can come long after the entity handed to SetData is gone.
    FirstAttemptChestEntity _data;
    bool _isHintAvailable = true;
};

/// The chest already reached, shown large; a tap shows what it holds.
class FirstAttemptChestRewardView final : public Component {
public:
    // Answers from the stored flag and does not ask the scene object, so it is false until
    // something sets _isActive.
    bool IsViewActive() const { return _isActive; }
    void SetIsViewActive(bool active);
    void SetTextActive(bool active);
    void SetSprite(shell::AsyncSpritePtr sprite);
    void SetText(std::string text);
    /// The chest's picture, which the reached chest's flight replaces.
    SceneObject* View() const;
    // Only stores the list: hint entries already on screen are not changed by this call. The list
    // is taken by value and moved, so passing a temporary costs no copy of the items.
    void SetData(std::vector<RewardItemEntity> items) { _items = std::move(items); }
    void ClearHint();

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<FirstAttemptChestRewardView>& f);

private:
    void OnClick();

    Handle<shell::ImageOverride> _image;
    Handle<Button> _button;
    Handle<SceneObject> _hint;
    Handle<SceneObject> _hintItems;
    Template _rewardItem;
    Handle<Text> _text;
    Sequence _tween;
    std::vector<RewardItemEntity> _items;
    bool _isActive = false;
};

class FirstAttemptWindowView final : public ui::GameWindowView {
public:
    OneListener<> CONTINUE;
    void SetCloseButtonActive(bool active);
    void SetProgress(float fill);
    void SetProgressText(std::string text);
    void SetContinueText(std::string text);
    void SetDescriptionText(std::string text);
    void SetBigChestText(std::string text);
    void SetCactusHintText(std::string text);
    void SetCactusActive(bool active);
    // Stores the text for later and leaves the button's label as it is; the label has its own
    // setter, SetContinueText.
    void SetClaimText(std::string text) { _claimText = std::move(text); }
    void SetChestData(const std::vector<FirstAttemptChestEntity>& chests);
    FirstAttemptChestProgressView* GetChestView(events::FirstAttemptChestType type) const;
    void SetBigChestData(shell::AsyncSpritePtr icon, std::vector<RewardItemEntity> items);
    SceneObject* CurrentChestViewTransform() const;
    void ResetHints();
    SceneObject* Destination() const { return _destinationPosition.Get(); }
    // The handle is tested first because Object() has to go through the view. Null means that the
    // window has no large chest, so callers must check the result before using it.
    SceneObject* BigChest() const { return _bigChestRewardView ? &_bigChestRewardView->Object() : nullptr; }
    SceneObject* Cactus() const { return _cactusContainer.Get(); }
    bool IsCactusActive() const { return _isCactusActive; }

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<FirstAttemptWindowView>& f);

private:
    void OnContinue() { CONTINUE.Invoke(); }

    Handle<Slider> _slider;
    Handle<Text> _sliderText;
    Handle<Text> _description;
    Handle<ui::ButtonLabel> _continueButton;
    std::string _claimText;
    std::vector<Handle<FirstAttemptChestProgressView>> _chestViews;
    Handle<SceneObject> _cactusContainer;
    Handle<Text> _cactusHintText;
    Handle<SceneObject> _destinationPosition;
    Handle<FirstAttemptChestRewardView> _bigChestRewardView;
    bool _isCactusActive = false;
};

/// The first-attempt event: crowns won at the first try fill a row of ever larger chests, and the one reached at
/// the end of the city is the reward.
class FirstAttemptWindowMediator final
    : public ui::GameWindowMediator<FirstAttemptWindowView, events::FirstAttemptData> {
public:
    // A share of a bar that runs from 0 to 1. One crown of 12 (about 0.083) falls just under this
    // value, and one of 11 (about 0.091) just over it.
    static constexpr float MinProgressView = 0.085f;
    static constexpr float AnimationDuration = 1.0f;
    /// The fill of the bar: never less than a sliver once a crown is won.
    static float Fill(int progress, int total);

    void ShowStart() override;
    void ShowEnd() override;
    void HideStart() override;
    // A default argument is chosen by the static type of the call, so this one must stay equal to
    // the base's, or Close() would mean different things through a base pointer.
    void Close(bool byIconClick = false) override;
    void UnMediate() override;

protected:
    void UpdateLocales() override;

private:
    void OnContinue();
    void AnimateChestReached();
    // Takes a pointer, unlike Entities with its reference, so that the absence of a chest can be
    // passed as null.
    void SetBigChest(const events::FirstAttemptChest* chest);
    std::vector<RewardItemEntity> Entities(const std::vector<persistence::RewardItem>& items) const;

    Inject<events::IFirstAttemptManager> _firstAttemptManager{this};
    Inject<game::IIconService> _iconService{this};
    Inject<level::IZirur2Bridge> _zirur2Bridge{this};
    Inject<map::IMapProgressManager> _mapProgressManager{this};
    bool _isAnimatingProgress = false;
    bool _isClaiming = false;  // A reward waits, so Continue reads Claim.
    // Belongs to the mediator and is separate from the _tween of each chest view, so stopping one
    // leaves the others alone.
    Sequence _animation;
};

}  // namespace hv::rewards
