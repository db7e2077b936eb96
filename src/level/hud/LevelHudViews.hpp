#pragma once

#include "contracts/level/LevelWindowData.hpp"
#include "contracts/shell/AsyncSpritePtr.hpp"
#include "framework/events/OneListener.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/controls/Slider.hpp"
#include "platform/widgets/graphics/Image.hpp"
#include "platform/widgets/graphics/Text.hpp"

namespace hv::engine {
class ViewHud;
}

namespace hv::level {

class LevelAbilityView;

/// The moves counter of the level's head panel.
class MovesView final : public Component {
public:
    void SetTitleText(const std::string& text) {
        if (_movesText) _movesText->SetText(text);
    }
    void SetCount(int count) {
        if (_movesCount) _movesCount->SetText(std::to_string(count));
    }
    std::string Count() const { return _movesCount ? _movesCount->GetText() : std::string(); }
    /// Plays "Pulse", when the counter is on screen.
    void Pulse();

    static void Describe(Fields<MovesView>& f);

private:
    Handle<Animator> _animator;
    Handle<Text> _movesText;
    Handle<Text> _movesCount;
};

/// One goal of the head panel: what to collect, how many are left, and a tick once it is done.
class TargetElementView final : public Component {
public:
    void SetIcon(const Sprite& sprite);
    /// Spins until the picture has loaded.
    void SetIcon(const shell::AsyncSpritePtr& sprite);
    void SetCount(int count) { _count->SetText(std::to_string(count)); }
    void SetDone(bool isDone);
    std::string Count() const { return _count->GetText(); }
    bool IsDone() const { return _done && _done->ActiveSelf(); }

    static void Describe(Fields<TargetElementView>& f);

private:
    Handle<Image> _icon;
    Handle<Text> _count;
    Handle<SceneObject> _done;
};

/// A cubic Bezier curve through four control points of the HUD, along which the score bar's stars are placed.
class BezierBehaviour final : public Component {
public:
    /// Over the control points' world positions.
    Vec3 Evaluate(float t) const;
    /// Over their anchored positions.
    Vec3 EvaluateAnchoredPosition3D(float t) const;
    /// Over their angles, in degrees.
    Vec3 EvaluateRotation(float t) const;

    /// p0, p1, p2, p3.
    static void Describe(Fields<BezierBehaviour>& f);

private:
    template <class Read>
    Vec3 Blend(float t, Read read) const;

    Handle<SceneObject> _p0Rt, _p1Rt, _p2Rt, _p3Rt;
};

/// The score bar under the goals, with a star marker at each threshold.
class StarsProgressView final : public Component {
public:
    void SetProgressFill(float fill) { _progressBar->SetValueWithoutNotify(fill); }
    float ProgressFill() const { return _progressBar->GetValue(); }
    void SetPanelActive(bool on) { _panelProgress->SetActive(on); }
    int StarsCount() const { return static_cast<int>(_stars.size()); }
    void ActivateStar(int index);
    void DeactivateStar(int index);
    bool IsStarActive(int index) const;
    /// Along the bar, from 0 at its start to 1 at its end.
    void SetStarPlace(int index, float along);
    void SetStarAnchoredPos(int starIndex, Vec3 anchorPos);
    /// The curve the stars follow; none for a straight bar.
    BezierBehaviour* Bezier() const { return _bezier.Get(); }

    static void Describe(Fields<StarsProgressView>& f);

private:
    SceneObject* Lit(int index) const;

    Handle<SceneObject> _panelProgress;
    Handle<Slider> _progressBar;
    std::vector<Handle<SceneObject>> _stars;
    Handle<BezierBehaviour> _bezier;
};

/// A booster of the footer: the number the player owns, a plus when there is none, a tick while it is armed, an
/// endless mark while it costs nothing and a lock until the player has reached it.
class HudBoosterItemView final : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    void SetIcon(const Sprite& sprite) { _icon->SetSprite(sprite); }
    const Sprite& Icon() const { return _icon->GetSprite(); }
    /// What a tutorial points at and waits on.
    Button& ClickButton() const { return *_button; }
    void SetCount(int count) { _count->SetText(std::to_string(count)); }
    std::string Count() const { return _count->GetText(); }
    /// Plays "Pulse" on the count, when it has an animator: a bought booster arriving.
    void Pulse();
    /// Shows the face of the state: its count, plus, tick, endless mark or lock.
    void SetState(BoosterItemState state);
    BoosterItemState State() const { return _state; }
    bool IsSelected() const { return _selected && _selected->ActiveSelf(); }
    bool IsEndlessShown() const { return _endless && _endless->ActiveSelf(); }
    /// Puts the booster's art on the open face, under everything else that the face shows.
    void AddBoosterItem(SceneObject& item, Animator* animator);
    SceneObject* OpenFace() const { return _openState.Get(); }

    /// A tap on the open face.
    OneListener<> OnClick;
    /// A tap on the locked face.
    OneListener<> OnClosedClick;

    static void Describe(Fields<HudBoosterItemView>& f);

private:
    void Clicked() { _state == BoosterItemState::Closed ? OnClosedClick.Invoke() : OnClick.Invoke(); }

    Handle<SceneObject> _openState;
    Handle<SceneObject> _booster;
    Handle<Animator> _boosterAnimator;
    Handle<Button> _button;
    Handle<Image> _icon;
    Handle<Text> _count;
    Handle<SceneObject> _badge;
    Handle<SceneObject> _plus;
    Handle<SceneObject> _selected;
    Handle<SceneObject> _endless;
    Handle<SceneObject> _locked;
    Handle<Animator> _innerAnimator;
    BoosterItemState _state = BoosterItemState::Undefined;
};

class GameHeadPanelView final : public Component {
public:
    void AddTargetElement(TargetElementView& view);
    void SetGoalsText(const std::string& text) {
        if (_goalsText) _goalsText->SetText(text);
    }

    Handle<MovesView> _movesView;
    Handle<SceneObject> targetsPanel;
    Handle<SceneObject> targetsPanelInner;
    Handle<SceneObject> _characterContainer;
    Handle<StarsProgressView> _starsProgress;
    Handle<engine::ViewHud> viewHud;
    Handle<Text> _goalsText;
    std::vector<Handle<TargetElementView>> _targetElementViews;

    static void Describe(Fields<GameHeadPanelView>& f);
};

class GameFooterPanelView final : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void AddBoosterItem(SceneObject& item);

    Handle<Button> _settingsButton;
    Handle<SceneObject> _boostersContainer;
    Handle<LevelAbilityView> _levelAbility;
    OneListener<> _settingsClickedSignal;

    static void Describe(Fields<GameFooterPanelView>& f);

private:
    void SettingsClicked() { _settingsClickedSignal.Invoke(); }
};

/// The level's HUD: the head panel, the footer, and the skip button of the bonus round.
class GameHUDView final : public Component {
public:
    /// Where the boosters' board-side pictures wait, above the rest of the HUD.
    SceneObject* AbilityContainer() const { return _abilityContainer.Get(); }

    void OnEnable() override;
    void OnDisable() override;

    void SetNotchVisible(bool on) {
        if (_iphoneX) _iphoneX->SetActive(on);
    }
    void AddTargetElement(TargetElementView& view) { _head->AddTargetElement(view); }
    SceneObject* GetCharacterContainer() const { return _head->_characterContainer.Get(); }
    void SetSkipVisible(bool on) {
        if (_skipButton) _skipButton->Object().SetActive(on);
    }
    /// Shows the strip that keeps the banner's height free at the bottom, at least 50 times the screen's density
    /// high, and stands the footer on it.
    void ShowBanner(bool isShow);
    bool IsBannerShown() const { return _bannerShown; }
    /// Keeps the board clear of the head above it and of the booster row below it (which stands on the banner's
    /// strip while the banner shows): the board's cameras show it in the band between them, at any size of the
    /// screen. Hiding the banner moves nothing once the board was placed; a screen of another size places it anew.
    void MoveCamera(bool isShow);
    void Update() override;
    /// The screen's density against a 160-dpi screen, with the makers' corrections for short screens; computed once.
    static float AndroidDensity();

    Handle<GameHeadPanelView> _head;
    Handle<GameFooterPanelView> _footer;
    OneListener<> _skipClick;
    OneListener<> _settingsClickedSignal;

    static void Describe(Fields<GameHUDView>& f);

private:
    void SkipClicked() { _skipClick.Invoke(); }
    void SettingsClicked() { _settingsClickedSignal.Invoke(); }

    Handle<SceneObject> _iphoneX;
    Handle<SceneObject> _abilityContainer;
    Handle<Button> _skipButton;
    Handle<SceneObject> _bannerLayout;
    void KeepBoardClear();

    /// The strip's height as the template gives it; its minimum raises it.
    std::optional<float> _bannerHeight;
    bool _bannerShown = false;
    /// The screen's size when the board was last kept clear; none before.
    std::optional<Vec2i> _fittedScreen;
};

}  // namespace hv::level
