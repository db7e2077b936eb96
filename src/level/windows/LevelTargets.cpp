/*
 * Fills the head of the level windows and runs the short window that shows the goals as a level
 * begins. MakeTargets turns the bridge's goals into records and ShowTarget puts one record on one
 * element. The head mediator shows the records it was given on elements already in its view, while
 * the goal window makes its own records and instantiates an element for each once the prefab has
 * loaded. Both mediators undo their event subscriptions in UnMediate.
 */
#include "level/windows/LevelTargets.hpp"

#include <fmt/format.h>

#include "contracts/game/IHVLocalizationManager.hpp"
#include "contracts/game/IIconService.hpp"
#include "contracts/level/IZirur2Bridge.hpp"
#include "framework/tasks/ITimer.hpp"
#include "level/windows/LevelWindowSamples.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/core/Time.hpp"
#include "platform/input/Input.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Image.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "shell/assets/IPrefabManager.hpp"
#include "shell/sprites/ImageOverride.hpp"

namespace hv::level {
namespace {

constexpr int HeadSlots = 4;

void Show(const Handle<SceneObject>& object, bool active) {
    if (object && object->ActiveSelf() != active) object->SetActive(active);
}

}  // namespace

// Null goals are skipped, so an index in the result need not match one in GoalsLevel. With
// withDone false, completion is not even asked for and each record counts as not done. As count is
// a plain function pointer, only a lambda without captures fits.
std::vector<TargetElementDataVO> MakeTargets(const IZirur2Bridge& bridge, bool withDone,
                                             int (*count)(const engine::LevelGoalInfo&), game::IIconService* icons) {
    std::vector<TargetElementDataVO> targets;
    for (const auto& goal : bridge.GoalsLevel()) {
        if (!goal) continue;
        targets.push_back({.Goal = goal,
                           .IsDone = withDone && bridge.IsGoalCompleted(*goal),
                           .DisplayCount = count(*goal),
                           .Icon = DropElementIcon(*goal, bridge, icons)});
    }
    return targets;
}

// A record without a goal leaves the element as it was. Otherwise its own icon, if there is one,
// wins over the goal's standard sprite.
void ShowTarget(TargetElementView& view, const TargetElementDataVO& data) {
    if (!data.Goal) return;
    if (data.Icon) {
        view.SetIcon(data.Icon);
    } else {
        view.SetIcon(data.Goal->SpriteGoal);
    }
    view.SetCount(data.DisplayCount);
    view.SetDone(data.IsDone);
}

void LevelTargetsView::SetTitle(std::string text) {
    if (_title) _title->SetText(std::move(text));
}

void LevelTargetsView::SetLivesText(std::string text, bool isUnlimitedLives) {
    if (_livesValue) {
        _livesValue->SetText(std::move(text));
        Show(Handle<SceneObject>(_livesValue->Object()), !isUnlimitedLives);
    }
    Show(_unlimLivesIcon, isUnlimitedLives);
}

void LevelTargetsView::SetCloseButtonActive(bool isActive) {
    if (_closeButton) Show(Handle<SceneObject>(_closeButton->Object()), isActive);
}

void LevelTargetsView::PlayDecreaseLifeAnimation() {
    if (_decreaseLifeAnimator) _decreaseLifeAnimator->SetTrigger("Decrease Life");
}

void LevelTargetsView::SetLivesIcon(const shell::AsyncSpritePtr& sprite) {
    if (!_livesIcon) return;
    // The template's sprite is kept on the first call only; a later call would find an earlier
    // override there and keep that instead. For calls with A, B and null, it is saved before A and
    // restored at null. The separate flag also covers a template whose sprite is empty.
    if (!_hasOwnLivesIcon) _ownLivesIcon = _livesIcon->GetSprite();
    _hasOwnLivesIcon = true;
    _livesIcon->SetAsyncSprite(sprite);
    if (!sprite) _livesIcon->SetSprite(_ownLivesIcon);
}

// Only the goal elements are required. The other handles may be empty, which is why the setters
// test them before use.
void LevelTargetsView::Describe(Fields<LevelTargetsView>& f) {
    f("title", &LevelTargetsView::_title);
    f("closeButton", &LevelTargetsView::_closeButton);
    f("livesValue", &LevelTargetsView::_livesValue);
    f("livesIcon", &LevelTargetsView::_livesIcon);
    f("unlimLivesIcon", &LevelTargetsView::_unlimLivesIcon);
    f("decreaseLifeAnimator", &LevelTargetsView::_decreaseLifeAnimator);
    f("targetElementViews", &LevelTargetsView::_targetElementViews).Required();
}
HV_COMPONENT(LevelTargetsView);

void LevelTargetsMediator::Mediate() {
    // The event reports only later language changes, so the first title needs the explicit
    // UpdateLocales below.
    _localization->OnChange.Add(this, &LevelTargetsMediator::UpdateLocales);
    FillTargets();
    UpdateLocales();
}

void LevelTargetsMediator::FillTargets() {
    const auto& views = Target()->TargetElementViews();
    const std::size_t count = Data() ? Data()->Targets.size() : 0;
    // With two goals and four elements, the first two are filled and the others hidden. A fifth
    // goal is not shown, and elements past the fourth are neither filled nor hidden. Without data
    // the count is 0, which hides all four.
    for (std::size_t i = 0; i < views.size() && i < HeadSlots; ++i) {
        if (!views[i]) continue;
        const bool used = i < count;
        Show(Handle<SceneObject>(views[i]->Object()), used);
        if (used) ShowTarget(*views[i], Data()->Targets[i]);
    }
}

void LevelTargetsMediator::UpdateLocales() {
    const std::string format = _localization->Localize("TXT_LEVEL", game::LocalesCategory::UI);
    // The format comes from the localization at run time, so fmt cannot check it while compiling
    // and needs the runtime wrapper.
    Target()->SetTitle(fmt::format(fmt::runtime(format), Data() ? Data()->Level : 0));
}

void LevelTargetsMediator::UnMediate() { _localization->OnChange.RemoveAll(this); }

void LevelGoalWindowView::Describe(Fields<LevelGoalWindowView>& f) {
    f.Base<GameWindowView>();
    f("targetsContainer", &LevelGoalWindowView::_targetsContainer).Required();
    f("goalsText", &LevelGoalWindowView::_goalsText);
}
HV_COMPONENT(LevelGoalWindowView);

// This window takes no data, so choosing the level is all the sample does, and null is the proper
// result.
ui::WindowDataPtr LevelGoalWindowMediator::SampleData(IInjector& injector) {
    ChooseSampleLevel(injector);
    return nullptr;
}

void LevelGoalWindowMediator::Mediate() {
    ui::GameWindowMediatorBase::Mediate();
    _prefabManager->Get("ITEM - TARGET", false, shell::PrefabPriority::Normal)
        ->WhenDone({this, &LevelGoalWindowMediator::OnTargetLoaded});
    // Measured from mediation, not from the end of the opening. If opening takes 0.5 seconds, the
    // goals stay for about 1.5 more.
    _startTime = static_cast<float>(Time::Now());
}

void LevelGoalWindowMediator::OnTargetLoaded(shell::PrefabResult& prefab) {
    // The prefab may arrive after the window has lost its view, and then there is no container to
    // fill.
    if (prefab.IsError() || !Target()) return;
    for (const auto& target : MakeTargets(
             *_zirur2Bridge, false, [](const engine::LevelGoalInfo& goal) { return goal.TargetGoal; },
             _injector->Get<game::IIconService>())) {
        SceneObject& element = prefab.Instantiate(Target()->TargetsContainer().Get());
        element.SetAsLastSibling();
        // Kept even if the element has no TargetElementView, since UnMediate has to release every
        // instance made here.
        _goals.emplace_back(element);
        if (auto* view = element.GetComponent<TargetElementView>()) ShowTarget(*view, target);
    }
}

void LevelGoalWindowMediator::UpdateLocales() {
    if (Target()->GoalsText()) Target()->GoalsText()->SetText(Localize("TXT_GOALS"));
}

void LevelGoalWindowMediator::ShowEnd() {
    ui::GameWindowMediatorBase::ShowEnd();
    // Listening starts only once the window is fully open, so a touch during the opening does not
    // close it.
    _timer->TICK.Add(this, &LevelGoalWindowMediator::OnTick);
}

void LevelGoalWindowMediator::OnTick() {
    const bool touched = Input::TouchCount() > 0 || Input::GetMouseButtonUp();
    if (!touched && Time::Now() - _startTime < ShowSeconds) return;
    // Unsubscribed before closing, so that further ticks during the closing do not call Close
    // again.
    _timer->TICK.Remove(this, &LevelGoalWindowMediator::OnTick);
    Close(false);
}

void LevelGoalWindowMediator::UnMediate() {
    for (const auto& goal : _goals) {
        if (goal) _prefabManager->Release(*goal);
    }
    _goals.clear();
    // Covers a window taken down before OnTick has unsubscribed itself.
    _timer->TICK.RemoveAll(this);
    ui::GameWindowMediatorBase::UnMediate();
}

HV_WINDOW(LevelGoalWindowMediator);

}  // namespace hv::level
