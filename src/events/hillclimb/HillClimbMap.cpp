/*
 * Runs the map of the climb: its points, the player's marker and the chest at the top. The map
 * mediator makes one mediator for each point, which dresses its view once from the current level,
 * and then loads the marker unless the reward has already been received. The marker is placed on
 * the last step won, and TryAnimateIcon makes it jump to the next one and then runs the caller's
 * callback. A request that comes before the marker's load has ended waits for it. After set-up
 * only the chest follows the manager's OnChange; UnMediate takes down all listeners, the pending
 * load and the marker.
 */
#include "events/hillclimb/HillClimbMap.hpp"

#include <fmt/format.h>

#include "contracts/events/IHillClimbManager.hpp"
#include "contracts/events/IHillClimbSkinManager.hpp"
#include "contracts/game/ISoundManager.hpp"
#include "contracts/tutorials/IHintManager.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "framework/injection/Injector.hpp"
#include "framework/time/TimeHelper.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/core/Random.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "shell/assets/ILoadPrefabHelpManager.hpp"
#include "shell/assets/PrefabResult.hpp"
#include "shell/sprites/ImageOverride.hpp"

namespace hv::events {

HV_COMPONENT(HillClimbMapPointView);
HV_COMPONENT(HillClimbMapView);
HV_COMPONENT(HillClimbMapPlayerIconView);

namespace {

/// Where a point's hint stands, from the middle of the screen: left of the chest (whose box begins 30 left of the
/// middle), between the top point (whose edge is 575 above the middle) and the HUD's top row (some 800 above it),
/// where it covers no point of either theme's map and not the chest. A hint across the screen there would lie over
/// the chest, and one at the top's usual height over the points 9 and 10.
constexpr Vec2 PointHintCentre{-290.f, 690.f};
// Centred at -290, a width of 480 reaches from -530 to -50, which leaves 20 free before the
// chest's box at -30. Centred at 690, a height of 220 reaches from 580 to 800, just clear of the
// top point's edge at 575.
constexpr Vec2 PointHintSize{480.f, 220.f};
/// The chest's bubble of what the top is worth stands in the same strip, across the chest it speaks of: at the top's
/// usual height it would hide the points 9 and 10.
constexpr Vec2 ChestHintCentre{0.f, 690.f};
// The height matches the point hint, so this one also keeps between 580 and 800; the width reaches
// from -430 to 430.
constexpr Vec2 ChestHintSize{860.f, 220.f};

// An empty handle is passed over, so a prefab may leave out the shine or the tick. An object
// already in the wanted state is not touched again.
void Show(const Handle<SceneObject>& object, bool on) {
    if (object && object->ActiveSelf() != on) object->SetActive(on);
}

// Reads the object's own switch, not whether its parents are visible too, so it mirrors what Show
// last set. A missing object counts as not shown.
bool Shown(const Handle<SceneObject>& object) { return object && object->ActiveSelf(); }

}  // namespace

// Listens only while enabled. OnDisable removes the same listener, so a point switched off and on
// again still reports one click per tap.
void HillClimbMapPointView::OnEnable() {
    if (_button) _button->onClick.Add(this, &HillClimbMapPointView::OnButtonClick);
}

void HillClimbMapPointView::OnDisable() {
    if (_button) _button->onClick.Remove(this, &HillClimbMapPointView::OnButtonClick);
}

void HillClimbMapPointView::SetLevelItemShine(bool on) { Show(_levelItemShine, on); }
void HillClimbMapPointView::SetCompleteMarkIcon(bool on) { Show(_completeMarkIcon, on); }
void HillClimbMapPointView::SetNumberLabel(bool on) {
    // The label is a component, so the object that carries it is switched.
    if (_numberLabel) Show(Handle<SceneObject>(_numberLabel->Object()), on);
}
void HillClimbMapPointView::SetNumberText(const std::string& text) {
    if (_numberLabel) _numberLabel->SetText(text);
}
bool HillClimbMapPointView::LevelItemShine() const { return Shown(_levelItemShine); }
bool HillClimbMapPointView::CompleteMarkIcon() const { return Shown(_completeMarkIcon); }
bool HillClimbMapPointView::NumberLabel() const { return _numberLabel && _numberLabel->Object().ActiveSelf(); }

Vec3 HillClimbMapPointView::PlayerIconPosition() const {
    // A point without a marker spot of its own lends its own position, so the marker has somewhere
    // to stand either way.
    return _playerIconPosition ? _playerIconPosition->Position() : Object().Position();
}

void HillClimbMapPointView::Animate(float delay) {
    // The animator is stopped first, or it would already be playing during the delay. A point that
    // is inactive in the hierarchy gets no routine, and this call then leaves its animator off.
    if (_animator) _animator->SetEnabled(false);
    if (Object().ActiveInHierarchy()) StartRoutine(AnimateWithDelay(delay));
}

Routine HillClimbMapPointView::AnimateWithDelay(float delay) {
    co_await WaitSeconds(delay);
    // Checked again after the wait, because the animator may have gone in the meantime.
    if (_animator) _animator->SetEnabled(true);
}

void HillClimbMapPointView::Describe(Fields<HillClimbMapPointView>& f) {
    f("numberLabel", &HillClimbMapPointView::_numberLabel).Required();
    f("levelItemShine", &HillClimbMapPointView::_levelItemShine);
    f("completeMarkIcon", &HillClimbMapPointView::_completeMarkIcon);
    f("playerIconPosition", &HillClimbMapPointView::_playerIconPosition);
    f("animator", &HillClimbMapPointView::_animator);
    f("button", &HillClimbMapPointView::_button).Required();
}

void HillClimbMapView::OnEnable() {
    if (_chestButton) _chestButton->onClick.Add(this, &HillClimbMapView::OnChestButton);
}

void HillClimbMapView::OnDisable() {
    if (_chestButton) _chestButton->onClick.Remove(this, &HillClimbMapView::OnChestButton);
}

HillClimbMapPointView* HillClimbMapView::GetPointView(int number) const {
    // The range is checked while the number is still signed, since a negative one would turn into
    // a huge index in the cast. With ten points 0 to 9 are valid; anything else gives null, which
    // callers have to handle.
    if (number < 0 || number >= PointsCount()) return nullptr;
    return _levelPoints[static_cast<size_t>(number)].Get();
}

void HillClimbMapView::SetChestOpen(bool open) {
    // The two sprites are switched as opposites, so the chest never shows both states or neither
    // when both are present.
    Show(_openChestSprite, open);
    Show(_closedChestSprite, !open);
}

bool HillClimbMapView::ChestOpen() const { return Shown(_openChestSprite); }

void HillClimbMapView::AttachPlayerIcon(SceneObject& icon) {
    icon.SetParent(&Object(), Keep::Local);
    // The icon already counts as a child after SetParent, so the last index is the count less one.
    // Asking before parenting would give a different place.
    icon.SetSiblingIndex(Object().ChildCount() - 1);
}

void HillClimbMapView::Describe(Fields<HillClimbMapView>& f) {
    f("levelPoints", &HillClimbMapView::_levelPoints);
    f("openChestSprite", &HillClimbMapView::_openChestSprite);
    f("closedChestSprite", &HillClimbMapView::_closedChestSprite);
    f("chestButton", &HillClimbMapView::_chestButton);
}

void HillClimbMapPlayerIconView::PlayAnimation(const std::string& animationName) {
    // A request made while the animator is missing or inactive is dropped, not kept for later.
    if (_animator && _animator->Object().ActiveInHierarchy()) _animator->Play(animationName);
}

void HillClimbMapPlayerIconView::PlaceTo(Vec3 placeTo) { Object().SetPosition(placeTo); }

void HillClimbMapPlayerIconView::Describe(Fields<HillClimbMapPlayerIconView>& f) {
    f("playerIcon", &HillClimbMapPlayerIconView::_playerIcon);
    f("animator", &HillClimbMapPlayerIconView::_animator);
}

// Points.

void HillClimbMapPointMediator::Mediate() {
    const Handle<HillClimbMapPointView> view = Target();
    if (!view) return;
    // Points count from 0 inside and from 1 on the screen.
    view->SetNumberText(std::to_string(_pointNumber + 1));
    const int level = _hillClimbManager->Level();
    // With level 3, points 0 to 2 are ticked, point 3 can be played and point 4 onwards is locked.
    // Once the reward is received every point is ticked, whatever the level says. Each branch adds
    // exactly one click listener.
    if (_pointNumber < level || _hillClimbManager->IsRewardReceived()) {
        view->OnClick.Add(this, &HillClimbMapPointMediator::ShowAlreadyCompleteHint);
        view->SetLevelItemShine(true);
        view->SetCompleteMarkIcon(true);
        view->SetNumberLabel(false);
    } else if (_pointNumber == level) {
        view->OnClick.Add(this, &HillClimbMapPointMediator::LoadLevel);
        view->SetLevelItemShine(true);
        view->SetCompleteMarkIcon(false);
        view->SetNumberLabel(true);
    } else {
        view->OnClick.Add(this, &HillClimbMapPointMediator::ShowCompletePreviousHint);
        view->SetLevelItemShine(false);
        view->SetCompleteMarkIcon(false);
        view->SetNumberLabel(true);
    }
    // A random start within two seconds keeps the idle animations out of step.
    view->Animate(Random::Range(0.f, 2.f));
}

void HillClimbMapPointMediator::UnMediate() {
    // RemoveAll drops whichever of the three click listeners Mediate chose, so the choice need not
    // be remembered.
    if (const Handle<HillClimbMapPointView> view = Target()) view->OnClick.RemoveAll(this);
}

void HillClimbMapPointMediator::LoadLevel() {
    // A tap on the map counts only while no window is open over it; otherwise a second window
    // could be stacked on the first.
    if (_windowsManager->TotalOpened() > 0) return;
    if (_soundManager) _soundManager->Play(game::AudioNames::TapButtonSound, 1, false);
    // Asked again at the tap, because this listener was chosen in Mediate and the level or the
    // reward may have changed since.
    if (_pointNumber == _hillClimbManager->Level() && !_hillClimbManager->IsRewardReceived()) {
        _windowsManager->Open(ui::WindowId::HILL_CLIMB_LEVEL_START);
    }
}

void HillClimbMapPointMediator::ShowHint(const std::string& key) {
    if (_windowsManager->TotalOpened() > 0 || !_hintManager) return;
    _hintManager->Notify({.type = tutorials::HintType::FloatingMessage,
                          .messageKey = key,
                          .height = PointHintCentre.y,
                          .across = PointHintCentre.x,
                          .size = PointHintSize});
}

void HillClimbMapPointMediator::ShowAlreadyCompleteHint() {
    // Chosen at the tap, so it reflects the reward's state at that moment.
    ShowHint(_hillClimbManager->IsRewardReceived() ? "TXT_LEVEL_ALL_COMPLETED" : "TXT_LEVEL_COMPLETED");
}

void HillClimbMapPointMediator::ShowCompletePreviousHint() { ShowHint("TXT_LEVEL_UNLOCK"); }

// Marker.

void HillClimbMapPlayerIconMediator::Mediate() { PlaceToPoint(); }

void HillClimbMapPlayerIconMediator::PlaceToPoint() {
    const Handle<HillClimbMapPlayerIconView> view = Target();
    const int level = _hillClimbManager->Level();
    // A level equal to the number of points is still accepted, because the marker stands one step
    // back and the last index is then used.
    if (!view || _pointsPosition.empty() || level > static_cast<int>(_pointsPosition.size())) return;
    view->PlayAnimation(IdleAnimationName);
    // The marker goes to the last step won, not to the one to play: level 3 puts it on index 2.
    // Level 0 has nothing behind it and uses index 0. The remaining step is left to
    // TryAnimateIcon.
    view->PlaceTo(_pointsPosition[static_cast<size_t>(level > 0 ? level - 1 : 0)]);
}

void HillClimbMapPlayerIconMediator::TryAnimateIcon(std::function<void()> callback) {
    const int level = _hillClimbManager->Level();
    // The jump goes from index level - 1 to index level. With ten points, levels 1 to 9 have a
    // target; at level 0 the marker already stands on the right point, and at level 10 there is
    // none further up. In those cases the callback runs at once, so the caller's flow never
    // stalls.
    if (level > 0 && level < static_cast<int>(_pointsPosition.size()) && Target()) {
        Jump(_pointsPosition[static_cast<size_t>(level)], std::move(callback));
        Target()->PlayAnimation(FlyAnimationName);
    } else if (callback) {
        callback();
    }
}

void HillClimbMapPlayerIconMediator::Jump(Vec3 to, std::function<void()> callback) {
    const Handle<HillClimbMapPlayerIconView> view = Target();
    view->PlayAnimation(FlyAnimationName);
    // Ends a jump still under way, so two sequences never pull the marker to different points.
    _sequence.Kill();
    const Handle<HillClimbMapPlayerIconView> weak = view;
    // The caller hears back after 0.7 seconds of jump, 0.05 before the idle resumes and 0.5 of
    // rest, 1.25 seconds in all. The marker is held by a handle that is tested when the step runs,
    // since it may have been destroyed by then.
    _sequence = Tweens::NewSequence()
                    .Append(Tweens::Jump(view->Object(), to, 2, 1, JumpDuration))
                    .AppendInterval(0.05f)
                    .AppendCallback(Callback(this,
                                             [weak] {
                                                 if (weak) weak->PlayAnimation(IdleAnimationName);
                                             }))
                    .AppendInterval(0.5f)
                    .AppendCallback(Callback(this, [callback = std::move(callback)] {
                        if (callback) callback();
                    }));
    // Ignoring the time scale lets the jump finish, and its callback run, even while game time is
    // slowed or stopped.
    _sequence.SetIgnoreTimeScale(true).SetOwner(*this);
}

void HillClimbMapPlayerIconMediator::UnMediate() {
    // The sequence moves the view's object, so it has to end before that object is destroyed.
    _sequence.Kill();
    if (const Handle<HillClimbMapPlayerIconView> view = Target()) view->Object().Destroy();
}

// Map.

void HillClimbMapMediator::Mediate() {
    const Handle<HillClimbMapView> view = Target();
    if (!view) throw std::logic_error("View not mediated!");
    for (int i = 0; i < view->PointsCount(); ++i) {
        HillClimbMapPointView* pointView = view->GetPointView(i);
        // An empty slot is skipped without renumbering: the points after it keep their own index
        // as their number.
        if (!pointView) continue;
        auto point = std::make_shared<HillClimbMapPointMediator>(i);
        // The order matters: Mediate reads the injected managers and the target, so both must be
        // in place before it runs.
        _injector->Inject(*point);
        point->SetTarget(Handle<Component>(*pointView));
        point->Mediate();
        _mapPoints.push_back(point);
    }
    if (_hillClimbManager->IsRewardReceived()) {
        view->ClickOnChest().Add(this, &HillClimbMapMediator::ShowRewardReceivedHint);
        // With the climb finished no marker is loaded. Marking it as settled lets TryAnimateIcon
        // call back at once instead of waiting for a marker that will never come.
        _playerIconSettled = true;
    } else {
        view->ClickOnChest().Add(this, &HillClimbMapMediator::ShowRewardHint);
        // The load is kept so that UnMediate can detach from it if the map closes first.
        _playerIconLoad = _loadPrefabHelpManager->LoadPrefab(
            PlayerIconPrefab, {this, &HillClimbMapMediator::InitHillClimbPlayerIcon}, shell::PrefabPriority::High);
    }
    _hillClimbManager->OnChange.Add(this, &HillClimbMapMediator::SetChestState);
    SetChestState();
}

void HillClimbMapMediator::InitHillClimbPlayerIcon(shell::PrefabResult& result) {
    _playerIconLoad.reset();
    const Handle<HillClimbMapView> view = Target();
    if (view && !result.IsError() && result.Asset<Template>()) {
        HillClimbMapPlayerIconData data;
        // Positions are read from the live views in the order the points were made, which is the
        // climbing order the marker's indices rely on.
        for (const auto& point : _mapPoints) data.pointsPosition.push_back(point->Target()->PlayerIconPosition());
        SceneObject& icon = result.Instantiate();
        // Attached before Mediate places it: parenting keeps the local position, so doing it
        // afterwards could shift the marker off its point.
        view->AttachPlayerIcon(icon);
        _playerIcon = std::make_shared<HillClimbMapPlayerIconMediator>(std::move(data));
        _injector->Inject(*_playerIcon);
        _playerIcon->SetTarget(Handle<Component>(icon.RequireComponent<HillClimbMapPlayerIconView>()));
        _playerIcon->Mediate();
    }
    // A marker that cannot load lets the flow go on without its jump.
    _playerIconSettled = true;
    // The slot is emptied before the callback is used, so a new request made from inside it is
    // neither overwritten nor run twice.
    if (auto pending = std::exchange(_pendingAnimation, nullptr)) TryAnimateIcon(std::move(pending));
}

void HillClimbMapMediator::TryAnimateIcon(std::function<void()> callback) {
    if (!_playerIconSettled) {
        // There is one slot, so a later request replaces an earlier one that is still waiting.
        _pendingAnimation = std::move(callback);
        return;
    }
    if (_playerIcon) return _playerIcon->TryAnimateIcon(std::move(callback));
    if (callback) callback();
}

void HillClimbMapMediator::SetChestState() {
    if (const Handle<HillClimbMapView> view = Target()) view->SetChestOpen(_hillClimbManager->IsRewardReceived());
}

std::string HillClimbMapMediator::GetSpriteCode(economy::GeneralItemId id) {
    using enum economy::GeneralItemId;
    // Timed and single lives share a picture. An id without one gives an empty string, and the
    // reward line then shows its count alone.
    switch (id) {
        case Eraser: return "<sprite=3>";
        case ColorMagnet: return "<sprite=5>";
        case LineBooster: return "<sprite=0>";
        case BombBooster: return "<sprite=1>";
        case ColorBombBooster: return "<sprite=2>";
        case InfinityLives: return "<sprite=8>";
        case Coin: return "<sprite=7>";
        case RollingPin: return "<sprite=6>";
        case BoxOfSoda: return "<sprite=4>";
        case SingleLife: return "<sprite=8>";
        default: return "";
    }
}

std::string HillClimbMapMediator::FormattedCount(const persistence::RewardItem& item) {
    using enum economy::GeneralItemId;
    // For these items the quantity is a length of time, so it is formatted as one; any other item
    // is counted, so 3 becomes x3.
    switch (item.Id) {
        case InfinityLives:
        case InfinityLineBooster:
        case InfinityBombBooster:
        case InfinityColorBombBooster: return TimeHelper::Format(item.Quantity, false, true, false, false);
        default: return fmt::format("x{}", item.Quantity);
    }
}

std::string HillClimbMapMediator::RewardLine(const std::vector<persistence::RewardItem>& items) {
    std::string line = "<size=50> ";
    // Two coins and one eraser give picture 7, x2, two spaces, picture 3, x1, two spaces, all
    // inside one size tag.
    for (const persistence::RewardItem& item : items) line += GetSpriteCode(item.Id) + FormattedCount(item) + "  ";
    return line + "</size>";
}

void HillClimbMapMediator::ShowRewardHint() {
    if (_windowsManager->TotalOpened() > 0 || !_hintManager) return;
    std::string text = _skinManager->GetLocalizationFor("TXT_HC_CHINA_REWARD", game::LocalesCategory::GameEvents);
    // From here the message is finished text and no longer a key, because the rewards are only
    // known at run time. An empty reward adds nothing, not even the size tag.
    if (!_hillClimbManager->RewardItems().empty()) text += RewardLine(_hillClimbManager->RewardItems());
    _hintManager->Notify({.type = tutorials::HintType::Bubble,
                          .messageKey = text,
                          .localeCategory = game::LocalesCategory::GameEvents,
                          .height = ChestHintCentre.y,
                          .across = ChestHintCentre.x,
                          .size = ChestHintSize});
}

void HillClimbMapMediator::ShowRewardReceivedHint() {
    if (_windowsManager->TotalOpened() > 0 || !_hintManager) return;
    _hintManager->Notify({.type = tutorials::HintType::Bubble,
                          .messageKey = "TXT_REWARD_RECEIVED",
                          .height = ChestHintCentre.y,
                          .across = ChestHintCentre.x,
                          .size = ChestHintSize});
}

void HillClimbMapMediator::UnMediate() {
    // A marker that arrives after the map has gone is dropped.
    if (_playerIconLoad) _playerIconLoad->COMPLETE.RemoveAll(this);
    _playerIconLoad.reset();
    _pendingAnimation = nullptr;
    for (const auto& point : _mapPoints) point->UnMediate();
    _mapPoints.clear();
    if (_playerIcon) _playerIcon->UnMediate();
    _playerIcon.reset();
    // Without this the manager would go on calling SetChestState on a mediator that is no longer
    // in use.
    _hillClimbManager->OnChange.Remove(this, &HillClimbMapMediator::SetChestState);
    if (const Handle<HillClimbMapView> view = Target()) view->ClickOnChest().RemoveAll(this);
}

void HillClimbSantaView::OnStateEnter(Animator& animator) {
    // A count of zero marks the start of a round, and only then is a new limit of 1 to 3 drawn.
    // With a limit of 2, the first two entries play the default idle and the third picks another.
    if (_defaultCountShown == 0) _maxCycleToShow = Random::Range(1, 4);
    if (_defaultCountShown < _maxCycleToShow) {
        ++_defaultCountShown;
        animator.SetInteger(IntParameterName, 0);
        return;
    }
    // Both go back to zero, so the next entry starts a new round. The upper bound of the draw is
    // left out: with three idles the index is 1 or 2, never the default 0.
    _defaultCountShown = _maxCycleToShow = 0;
    // A decoration of one idle only ever plays that one.
    animator.SetInteger(IntParameterName, _stateCount > 1 ? Random::Range(1, _stateCount) : 0);
}

void HillClimbSantaView::Describe(Fields<HillClimbSantaView>& f) {
    f.Base<StateBehaviour>();
    f("stateCount", &HillClimbSantaView::_stateCount);
}
HV_COMPONENT(HillClimbSantaView);

}  // namespace hv::events
