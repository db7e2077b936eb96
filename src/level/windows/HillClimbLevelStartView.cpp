/*
 * Fills the head panel of the climb's level windows and holds the view of the start window. The
 * targets mediator writes the title and starts two prefab loads, whose callbacks hand the goal
 * items and the lives icon to the head. Lives text and icon may come in either order, because the
 * head keeps the text until it has a label. The start window's view turns clicks into signals and
 * passes the lives text on to its head.
 */
#include "level/windows/HillClimbLevelStartView.hpp"

#include <fmt/format.h>

#include "contracts/events/IHillClimbSkinManager.hpp"
#include "contracts/game/IHVLocalizationManager.hpp"
#include "level/hud/LevelHud.hpp"
#include "level/hud/LevelHudViews.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "platform/widgets/layout/Layout.hpp"
#include "shell/assets/ILoadPrefabHelpManager.hpp"
#include "shell/assets/PrefabResult.hpp"

namespace hv::level {

namespace {

constexpr Color NoLivesColor{0.93f, 0.21f, 0.26f, 1};

}  // namespace

void HillClimbLevelTargetsView::SetTitle(const std::string& text) {
    if (_title) _title->SetText(text);
}

void HillClimbLevelTargetsView::SetLivesText(std::string text) {
    // Kept even when a label is there already: AddLivesIcon may replace the label, and the new one
    // must show the same count.
    _heldLivesText = std::move(text);
    _hasLivesText = true;
    ShowLivesText();
}

void HillClimbLevelTargetsView::ShowLivesText() {
    if (!_livesText || !_hasLivesText) return;
    // Taken before the first recolouring; read later, it could be the red of a count of 0.
    if (!_livesColor) _livesColor = _livesText->color;
    _livesText->SetText(_heldLivesText);
    // Lives that come back take the label's own colour again.
    _livesText->color = _heldLivesText == "0" ? NoLivesColor : *_livesColor;
}

void HillClimbLevelTargetsView::AddLivesIcon(SceneObject& icon) {
    icon.SetParent(_livesContainer ? &*_livesContainer : &Object(), Keep::Local);
    icon.SetSiblingIndex(icon.Parent()->ChildCount() - 1);
    if (Text* text = icon.GetComponentInChildren<Text>(Inactive::Include)) {
        _livesText = text;
        // The stored colour belonged to the previous label. Clearing it makes ShowLivesText take
        // the new label's colour.
        _livesColor.reset();
    }
    ShowLivesText();
}

void HillClimbLevelTargetsView::AddToPanel(SceneObject& item) {
    item.SetParent(_targetsContainer ? &*_targetsContainer : &Object(), Keep::Local);
    item.SetAsLastSibling();
    // The fit object is scaled, or the goals' container without one. With neither, or with a fit
    // width of 0 or less, the scale stays as it is.
    SceneObject* fit = _fitObject ? &*_fitObject : _targetsContainer ? &*_targetsContainer : nullptr;
    if (!fit || _fitWidth <= 0) return;
    // Measured again after each item. With a fit width of 400, a preferred width of 500 gives a
    // scale of 0.8, and one of 300 gives 1, so a short row is not enlarged.
    const float width = Layout::Measure(*fit, AxisX).preferred;
    fit->SetLocalScale(width > _fitWidth ? _fitWidth / width : 1.0f);
}

void HillClimbLevelTargetsView::Describe(Fields<HillClimbLevelTargetsView>& f) {
    f("title", &HillClimbLevelTargetsView::_title);
    f("livesText", &HillClimbLevelTargetsView::_livesText);
    f("closeButton", &HillClimbLevelTargetsView::_closeButton);
    f("livesContainer", &HillClimbLevelTargetsView::_livesContainer);
    f("targetsContainer", &HillClimbLevelTargetsView::_targetsContainer);
    f("fitObject", &HillClimbLevelTargetsView::_fitObject);
    f("fitWidth", &HillClimbLevelTargetsView::_fitWidth);
}

void HillClimbLevelTargetsMediator::Mediate() {
    _localization->OnChange.Add(this, &HillClimbLevelTargetsMediator::UpdateLocales);
    if (!Target()) return;
    UpdateLocales();
    _targetLoad = _loadPrefabHelpManager->LoadPrefab(TargetPrefab, {this, &HillClimbLevelTargetsMediator::OnTargetItem},
                                                     shell::PrefabPriority::Normal);
    _livesIconLoad = _loadPrefabHelpManager->LoadPrefab(_skinManager->GetValidSkin(LivesIconPrefab),
                                                        {this, &HillClimbLevelTargetsMediator::OnLivesIcon},
                                                        shell::PrefabPriority::Normal);
}

void HillClimbLevelTargetsMediator::OnLivesIcon(shell::PrefabResult& result) {
    _livesIconLoad.reset();
    const Handle<HillClimbLevelTargetsView> view = Target();
    if (!view || result.IsError() || !result.Asset<Template>()) return;
    view->AddLivesIcon(result.Instantiate());
}

void HillClimbLevelTargetsMediator::OnTargetItem(shell::PrefabResult& result) {
    _targetLoad.reset();
    const Handle<HillClimbLevelTargetsView> view = Target();
    if (!view || !Data() || result.IsError() || !result.Asset<Template>()) return;
    // One loaded prefab serves all the goals: each target gets its own item and mediator. The
    // mediators are kept so that UnMediate can find the items and destroy them.
    for (const TargetElementDataVO& target : Data()->Targets) {
        auto mediator = _loadPrefabHelpManager->InitView<TargetElementMediator, TargetElementView>(
            result, {this, [&panel = *view](SceneObject& item) { panel.AddToPanel(item); }}, {});
        mediator->SetGoal(target);
        _goalsMediators.push_back(std::move(mediator));
    }
}

void HillClimbLevelTargetsMediator::UpdateLocales() {
    const std::string format = _localization->Localize("TXT_LEVEL", game::LocalesCategory::UI);
    if (const Handle<HillClimbLevelTargetsView> view = Target()) {
        // The format is known only at run time, so fmt::runtime is needed to get past fmt's
        // compile-time check. "Level {}" with level 5 gives "Level 5"; without data the number is
        // 0.
        view->SetTitle(fmt::format(fmt::runtime(format), Data() ? Data()->Level : 0));
    }
}

void HillClimbLevelTargetsMediator::UnMediate() {
    // The items go with their mediators, so that a window opened again shows only its own goals.
    for (const auto& goal : _goalsMediators) {
        // Taken before UnMediate, so that the item can still be reached even if the mediator lets
        // go of its view.
        const Handle<TargetElementView> item = goal->Target();
        goal->UnMediate();
        if (!item) continue;
        item->Object().SetActive(false);
        item->Object().Destroy();
    }
    _goalsMediators.clear();
    // A load still pending is unhooked, so that a late answer does not add items to a head that is
    // no longer mediated.
    if (_targetLoad) _targetLoad->COMPLETE.RemoveAll(this);
    _targetLoad.reset();
    if (_livesIconLoad) _livesIconLoad->COMPLETE.RemoveAll(this);
    _livesIconLoad.reset();
    _localization->OnChange.RemoveAll(this);
}
HV_COMPONENT(HillClimbLevelTargetsView);

void HillClimbLevelStartWindowView::SetHead(HillClimbLevelTargetsView& head) {
    // Unhooking first means that setting the same head again leaves one listener on its button and
    // not two.
    if (_head && _head->CloseButton()) _head->CloseButton()->onClick.RemoveAll(this);
    _head = head;
    if (head.CloseButton()) head.CloseButton()->onClick.Add(this, &HillClimbLevelStartWindowView::OnClose);
}

void HillClimbLevelStartWindowView::SetLivesText(std::string text) {
    if (_head) _head->SetLivesText(std::move(text));
}

// Only the play button follows the enabled state. The close button is hooked in SetHead and stays
// hooked while the view is disabled.
void HillClimbLevelStartWindowView::OnEnable() {
    BaseLevelWindowView::OnEnable();
    if (_playButton) _playButton->onClick.Add(this, &HillClimbLevelStartWindowView::OnPlay);
}

void HillClimbLevelStartWindowView::OnDisable() {
    if (_playButton) _playButton->onClick.Remove(this, &HillClimbLevelStartWindowView::OnPlay);
    BaseLevelWindowView::OnDisable();
}

void HillClimbLevelStartWindowView::Describe(Fields<HillClimbLevelStartWindowView>& f) {
    f.Base<BaseLevelWindowView>();
    f("playButton", &HillClimbLevelStartWindowView::_playButton).Required();
    f("characterContainer", &HillClimbLevelStartWindowView::_characterContainer);
    f("topContainer", &HillClimbLevelStartWindowView::_topContainer);
    f("boosterItemViews", &HillClimbLevelStartWindowView::_boosterItemViews);
}
HV_COMPONENT(HillClimbLevelStartWindowView);

}  // namespace hv::level
