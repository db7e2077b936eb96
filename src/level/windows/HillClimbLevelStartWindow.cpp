/*
 * Prepares a climb level's start window and decides what pressing play leads to. Mediate settles
 * the booster choice, gives the booster slots their mediators, hooks the signals and fills the
 * head with level, goals and lives. With lives left, play starts the level; with none, it opens
 * the window for more lives and hands this window's data along. Buying a booster goes through the
 * router, and the IsBankRouted flag tells the next Mediate to keep the selection.
 */
#include "level/windows/HillClimbLevelStartWindow.hpp"

#include <fmt/format.h>

#include "contracts/economy/IBuyBoosterRouter.hpp"
#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/economy/MoreLivesWindowData.hpp"
#include "contracts/events/IHillClimbLivesManager.hpp"
#include "contracts/events/IHillClimbManager.hpp"
#include "contracts/events/IHillClimbSkinManager.hpp"
#include "contracts/game/IIconService.hpp"
#include "contracts/game/ISoundManager.hpp"
#include "contracts/level/IZirur2Bridge.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "level/host/Zirur2Manager.hpp"
#include "level/windows/LevelStartWindow.hpp"
#include "level/windows/LevelWindowSamples.hpp"
#include "shell/assets/ILoadPrefabHelpManager.hpp"
#include "shell/assets/PrefabResult.hpp"
#include "ui/windows/UILinkStorageManager.hpp"
#include "ui/windows/WindowTable.hpp"

namespace hv::level {

using ui::WindowId;

ui::WindowDataPtr HillClimbLevelStartMediator::SampleData(IInjector& injector) {
    ChooseSampleLevel(injector);
    return nullptr;
}

void HillClimbLevelStartMediator::Mediate() {
    ui::GameWindowMediatorBase::Mediate();
    _isStarting = false;
    const Handle<HillClimbLevelStartWindowView> view = Target();
    if (!view) return;
    // A choice survives only a trip to buy a booster.
    if (IsBankRouted()) {
        // Used up at once, so that the next ordinary opening clears the selection again.
        IsBankRouted() = false;
    } else {
        _inventoryManager->DeselectAllBoosters();
    }
    // The buy callback holds a weak pointer: it does not keep the mediator alive, and a click that
    // comes after the mediator has gone does nothing. The cast leads back from the base type that
    // shared_from_this returns.
    const auto records = PreLevelBoosters(
        [weak = std::weak_ptr(shared_from_this())](economy::GeneralItemId item) {
            if (const auto self = std::static_pointer_cast<HillClimbLevelStartMediator>(weak.lock()))
                self->BoosterBuyClick(item);
        },
        nullptr);
    const auto& views = view->BoosterItemViews();
    // Records and slots are paired by index up to the end of the shorter list: 3 records and 2
    // slots fill 2. An empty slot is passed over and its record goes unused; the later ones do not
    // move up.
    for (std::size_t i = 0; i < records.size() && i < views.size(); ++i) {
        if (views[i])
            _boosterItemMediators.push_back(MediatePart<BoosterItemMediator>(*_injector, *views[i], records[i]));
    }
    _uiLinkStorageManager->Link(ui::UILinkKey::LevelStart_Body, *view);
    if (const auto data = Data()) data->SetWindow(WindowId::HILL_CLIMB_LEVEL_START);
    _hillClimbLivesManager->OnChange.Add(this, &HillClimbLevelStartMediator::UpdateHead);
    view->CloseClickedSignal.Add(this, &HillClimbLevelStartMediator::OnClose);
    view->ClickedSignal.Add(this, &HillClimbLevelStartMediator::OnPlayClick);

    // The head panel is part of the window's own template: it is there as the window opens, the same panel in the
    // same place, so the lives text has a field to go into from the first change on.
    if (auto* head = view->Object().GetComponentInChildren<HillClimbLevelTargetsView>(Inactive::Include))
        HeadLoadComplete(*head);
    _loadPrefabHelpManager->LoadPrefab(
        _skinManager->GetValidSkin("IMAGE - HILLCLIMBTOPSTARTLEVEL"),
        {this,
         [this](shell::PrefabResult& result) {
             const Handle<HillClimbLevelStartWindowView> target = Target();
             if (!target || !target->TopContainer() || result.IsError() || !result.Asset<Template>()) return;
             result.Instantiate().SetParent(&*target->TopContainer(), Keep::Local);
         }},
        shell::PrefabPriority::Normal);
    PlaceMascot({view->CharacterContainer(), {0, -380, 0}, 1.0f, CharacterAnimationType::LevelStart});
}

void HillClimbLevelStartMediator::HeadLoadComplete(HillClimbLevelTargetsView& head) {
    auto targets = std::make_shared<LevelTargetsVO>();
    // The title counts from 1, so a Level() of 0 is shown as level 1.
    targets->Level = _hillClimbManager->Level() + 1;
    // The full count of each goal: nothing is collected before the level starts.
    targets->Targets = MakeTargets(
        *_zirur2Bridge, false, [](const engine::LevelGoalInfo& goal) { return goal.TargetGoal; },
        _injector->Get<game::IIconService>());
    _levelTargetsMediator = MediatePart<HillClimbLevelTargetsMediator>(*_injector, head, targets);
    // Has to come before UpdateHead, because the view drops a lives text while it has no head.
    // Target() is not tested here: the caller must already have a view, as Mediate does.
    Target()->SetHead(head);
    UpdateHead();
}

void HillClimbLevelStartMediator::UpdateLocales() {
    if (_levelTargetsMediator) _levelTargetsMediator->UpdateLocales();
}

void HillClimbLevelStartMediator::UpdateHead() {
    if (const Handle<HillClimbLevelStartWindowView> view = Target()) {
        view->SetLivesText(std::to_string(_hillClimbLivesManager->LivesCount()));
    }
}

void HillClimbLevelStartMediator::OnPlayClick() {
    // A start under way or a running purchase swallows the click. A missing router does not stand
    // in the way of playing, though it does stop BoosterBuyClick.
    if (_isStarting || (_router && _router->IsRunning())) return;
    _soundManager->Play(game::AudioNames::TapButtonSound, 1.0f, false);
    if (!_hillClimbLivesManager->IsNoLives()) {
        if (const auto data = Data()) data->RaiseOnSequenceCompleted();
        _isStarting = true;
        _zirur2Manager->Start(WindowId::HILL_CLIMB_LEVEL_START);
        return;
    }
    const auto data = Data();
    auto moreLives = std::make_shared<economy::MoreLivesWindowData>(data.get());
    // The caller's data and window id go along with the request. `_isStarting` stays false on this
    // path, so play answers again once there are lives.
    moreLives->CallerWindowData = data;
    moreLives->CallerWindowId = WindowId::HILL_CLIMB_LEVEL_START;
    _windowsManager->ForceOpen(WindowId::MORE_HILL_CLIMB_LIVES, moreLives, false);
}

void HillClimbLevelStartMediator::Close(bool byIconClick) {
    // A close by the icon aborts the sequence; Close(false) raises nothing here.
    if (const auto data = Data(); data && byIconClick) data->RaiseOnSequenceAborted();
    ui::GameWindowMediatorBase::Close(byIconClick);
}

void HillClimbLevelStartMediator::BoosterBuyClick(economy::GeneralItemId item) {
    if (_isStarting || !_router || _router->IsRunning()) return;
    // Raised before the navigation begins, so that a Mediate run on the way back finds it and
    // keeps the boosters already chosen.
    IsBankRouted() = true;
    _router->SetRootWindow(WindowId::HILL_CLIMB_LEVEL_START, Data());
    _router->BoosterToBuy = item;
    _router->Navigate();
}

void HillClimbLevelStartMediator::UnMediate() {
    _hillClimbLivesManager->OnChange.Remove(this, &HillClimbLevelStartMediator::UpdateHead);
    if (const Handle<HillClimbLevelStartWindowView> view = Target()) {
        view->CloseClickedSignal.RemoveAll(this);
        view->ClickedSignal.RemoveAll(this);
    }
    _uiLinkStorageManager->Unlink(ui::UILinkKey::LevelStart_Body);
    // Each mediator is released before the list is emptied, so that a window mediated again starts
    // with no leftovers from its last opening.
    for (auto& booster : _boosterItemMediators) UnMediatePart(booster);
    _boosterItemMediators.clear();
    UnMediatePart(_levelTargetsMediator);
    ui::GameWindowMediatorBase::UnMediate();
}

HV_WINDOW(HillClimbLevelStartMediator);

}  // namespace hv::level
