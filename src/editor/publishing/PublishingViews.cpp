/*
 * Shows the publishing list and turns its buttons and ticks into signals. The views hold the
 * controls and emit events; the mediators pass these on as application signals and bring the
 * model's state back into the views. A tick travels from the toggle through the row's mediator to
 * the select command and returns as PublishingLevelSelectedSignal, which sets the row of that
 * level. Publishing waits for a confirmation, after which the pop-up follows the run with two
 * flags that decide what an emptied list says.
 */
#include "editor/publishing/PublishingViews.hpp"

#include "editor/base/widgets/ViewUtils.hpp"

#include <fmt/format.h>

#include <utility>

#include "editor/base/Confirmation.hpp"
#include "editor/base/OperationReport.hpp"
#include "editor/library/ContentDelivery.hpp"
#include "editor/library/LevelsModel.hpp"
#include "editor/publishing/PublishingCommands.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/controls/Toggle.hpp"
#include "platform/widgets/graphics/Text.hpp"

namespace hv::editor {

HV_COMPONENT(PublishSettingsView);
HV_COMPONENT(UIPublishButtonView);
HV_COMPONENT(UIPublishingLevelView);
HV_COMPONENT(UIPublishingPopUpView);

using CommonConfirmationReasons::CreateCDNConfirmationReason;
using CommonConfirmationReasons::PublishConfirmationReason;

void PublishSettingsView::Describe(Fields<PublishSettingsView>& f) {
    f.Base<EditorView>();
    f("publishButton", &PublishSettingsView::_publishButton).Required();
}

void PublishSettingsView::OnEnable() {
    ViewUtils::Wire(_publishButton, this, [this] { PublishSignal.Invoke(); }, true);
}
void PublishSettingsView::OnDisable() { ViewUtils::Wire(_publishButton, this, {}, false); }

// The click only asks for the list to be prepared. The pop-up opens on
// LevelsPublishingReadySignal, so it stays closed when the preparation ends early with a report.
void PublishSettingsMediator::OnRegister() {
    View().PublishSignal.Add(this, [this] { Raise<PrepareLevelsToPublishSignal>(); });
}
void PublishSettingsMediator::OnRemove() { View().PublishSignal.RemoveAll(this); }

void UIPublishButtonMediator::OnRegister() {
    View().SelectSignal.Add(this, [](HUDSelectableView&) {});
}
void UIPublishButtonMediator::OnRemove() { View().SelectSignal.RemoveAll(this); }

// A row

void UIPublishingLevelView::Describe(Fields<UIPublishingLevelView>& f) {
    f.Base<EditorView>();
    f("indexText", &UIPublishingLevelView::_indexText).Required();
    f("selectionToggle", &UIPublishingLevelView::_selectionToggle).Required();
}

void UIPublishingLevelView::OnEnable() {
    // The flag tells a tick set by the user from one set by SetSelected; only the former is passed
    // on.
    _selectionToggle->onValueChanged.Add(this, [this](bool state) {
        if (!_isForceSetToggle) SelectionChangedSignal.Invoke(state);
    });
}

void UIPublishingLevelView::OnDisable() {
    // The toggle may already be gone when the row is disabled, so the handle is tested first.
    if (_selectionToggle) _selectionToggle->onValueChanged.RemoveAll(this);
}

// The model is stored before BindSignal, because the mediator's Refresh reads it. The tick is set
// without notice, so filling a row does not count as a selection.
void UIPublishingLevelView::Bind(const PublishingLevel& level) {
    _model = level;
    _selectionToggle->SetIsOnWithoutNotify(level.IsSelected);
    BindSignal.Invoke();
}

// The flag is up only during SetIsOn. Without it, a change made in answer to
// PublishingLevelSelectedSignal could raise another select signal and go round again.
void UIPublishingLevelView::SetSelected(bool state) {
    _isForceSetToggle = true;
    _selectionToggle->SetIsOn(state);
    _isForceSetToggle = false;
}

void UIPublishingLevelView::UpdateMeta(const std::string& gameMode, int blockIndex, int levelOrder, int index) {
    _indexText->SetText(fmt::format("{0}_{1} Level {2}:{3}", gameMode, blockIndex, levelOrder, index + 1));
    // The place is held within the rows that exist: with 5 rows, index 11 gives place 4, while the
    // text still shows 12. A row without a parent counts as the only one.
    const int rows = Object().Parent() ? Object().Parent()->ChildCount() : 1;
    Object().SetSiblingIndex(std::min(index, rows - 1));
}

std::string UIPublishingLevelView::Title() const { return std::string(_indexText->GetText()); }
bool UIPublishingLevelView::IsTicked() const { return _selectionToggle->IsOn(); }

void UIPublishingLevelMediator::OnRegister() {
    View().BindSignal.Add(this, [this] { Refresh(); });
    View().SelectionChangedSignal.Add(this, [this](bool state) {
        // A row has no model until it is first bound, and a toggle change before that has no level
        // to name.
        if (View().Model()) Raise<SelectPublishingLevelSignal>(View().Model()->LevelGUID, state);
    });
    // The signal reaches the mediator of each row, so each compares the guid and only the row of
    // that level reacts.
    Listen<PublishingLevelSelectedSignal>(this, [this](const Guid& guid, bool state) {
        if (View().Model() && View().Model()->LevelGUID == guid) View().SetSelected(state);
    });
    // Covers a row that was bound before this mediator listened to BindSignal; for an unbound row
    // it returns at once.
    Refresh();
}

void UIPublishingLevelMediator::OnRemove() {
    View().BindSignal.RemoveAll(this);
    View().SelectionChangedSignal.RemoveAll(this);
}

void UIPublishingLevelMediator::Refresh() {
    const std::optional<PublishingLevel>& entry = View().Model();
    if (!entry) return;
    const Guid& guid = entry->LevelGUID;
    const LevelPtr level = _levels->FindLevel(guid);
    const BlockPtr block = level ? _levels->FindBlock(level->BlockGUID) : nullptr;
    // A level or block that has left the library keeps the row's text and place as they were.
    if (!level || !block) return;
    View().UpdateMeta(block->GameMode.value_or(""), _levels->CalculateBlockIndex(block->GUID, false), level->Order,
                      _levels->CalculateLevelIndex(guid, false));
}

// The pop-up

void UIPublishingPopUpView::Describe(Fields<UIPublishingPopUpView>& f) {
    f.Base<UIAnimatedPopUpView>();
    f("selectAllButton", &UIPublishingPopUpView::_selectAllButton);
    f("createCDNButton", &UIPublishingPopUpView::_createCDNButton);
    f("publishButton", &UIPublishingPopUpView::_publishButton);
    f("levelViewFactory", &UIPublishingPopUpView::_levelViewFactory).Required();
    // Unlike the row factory, the buttons and this text are not marked as required, so UpdateView
    // tests the text before using it.
    f("emptyText", &UIPublishingPopUpView::_emptyText);
}

void UIPublishingPopUpView::OnEnable() {
    UIAnimatedPopUpView::OnEnable();
    ViewUtils::Wire(_selectAllButton, this, [this] { SelectAllSignal.Invoke(); }, true);
    ViewUtils::Wire(_createCDNButton, this, [this] { CreateCDNSignal.Invoke(); }, true);
    ViewUtils::Wire(_publishButton, this, [this] { PublishSignal.Invoke(); }, true);
}

// Undoes OnEnable in reverse: the base class is enabled first and disabled last.
void UIPublishingPopUpView::OnDisable() {
    ViewUtils::Wire(_selectAllButton, this, {}, false);
    ViewUtils::Wire(_createCDNButton, this, {}, false);
    ViewUtils::Wire(_publishButton, this, {}, false);
    UIAnimatedPopUpView::OnDisable();
}

// The list is rebuilt from nothing at each call. The row pointers are dropped together with the
// release of the instances, so Rows does not return rows of an earlier list.
void UIPublishingPopUpView::UpdateView(const std::vector<PublishingLevel>& levels, const std::string& emptyLine) {
    _levelViewFactory->ReleaseAllInstances();
    _rows.clear();
    for (const PublishingLevel& level : levels) {
        UIPublishingLevelView* row = _levelViewFactory->Get<UIPublishingLevelView>();
        if (!row) continue;
        row->Bind(level);
        _rows.push_back(row);
    }
    if (!_emptyText) return;
    _emptyText->SetText(emptyLine);
    // The text shows only when there are no levels and there is something to say, so it stays
    // hidden while a publish is still running.
    _emptyText->Object().SetActive(levels.empty() && !emptyLine.empty());
}

std::string UIPublishingPopUpMediator::EmptyLine() const {
    if (_isPublishing) return {};
    return _isStoreBehind ? "Published in the game, not on the store" : "Every listed level is published";
}

void UIPublishingPopUpMediator::OnRegister() {
    Listen<LevelsPublishingReadySignal>(this, [this] {
        // A newly prepared list starts with both flags down, so the outcome of an earlier publish
        // does not show in its empty line.
        _isPublishing = _isStoreBehind = false;
        View().UpdateView(_model->Levels(), EmptyLine());
        View().Show();
    });
    // _isPublishing is still set if the store is not done yet, so a list emptied here shows no
    // line for now.
    Listen<SelectedLevelsPublishedSignal>(this, [this] { View().UpdateView(_model->Levels(), EmptyLine()); });
    // The levels leave the list once they are in the game; whether the store took them is known only at the end.
    Listen<ReportOperationSignal>(this, [this](const OperationReport& report) {
        // The store's steps are known only by the report's description, so these texts must match
        // those of the senders exactly.
        const bool isStoreStep =
            report.Description == "Publish Levels" || report.Description == "Publish Linear Levels";
        // Failures reported while no publish is running do not count against the store.
        if (_isPublishing && isStoreStep && report.Status == OperationResultStatus::Failed) _isStoreBehind = true;
    });
    Listen<ContiniousOperationCompletedSignal>(this, [this] {
        // Reads and lowers the flag in one step. A completion with no publish running is ignored,
        // and otherwise EmptyLine already sees the publish as ended and gives the final line.
        if (!std::exchange(_isPublishing, false)) return;
        View().UpdateView(_model->Levels(), EmptyLine());
    });
    // Confirmations for all purposes arrive by the same signal, so the reason decides what was
    // agreed to.
    Listen<ConfirmationReceivedSignal>(this, [this](const std::string& reason, bool answer) {
        if (!answer) return;
        if (reason == PublishConfirmationReason) {
            // The flags are set before the command is raised, because its reports may arrive while
            // that call is still running.
            _isPublishing = true;
            _isStoreBehind = false;
            Raise<PublishSelectedLevelsSignal>();
        }
        if (reason == CreateCDNConfirmationReason) Raise<CreateCDNSignal>();
    });
    // The button asks for ticks only: pressing it again does not untick the rows.
    View().SelectAllSignal.Add(this, [this] { Raise<SelectAllPublishingLevelsSignal>(true); });
    View().CreateCDNSignal.Add(this,
                               [this] { Raise<RequestConfirmationSignal>(std::string(CreateCDNConfirmationReason)); });
    // A click only requests the confirmation; the publish itself starts in the
    // ConfirmationReceivedSignal handler above.
    View().PublishSignal.Add(this,
                             [this] { Raise<RequestConfirmationSignal>(std::string(PublishConfirmationReason)); });
}

void UIPublishingPopUpMediator::OnRemove() {
    View().SelectAllSignal.RemoveAll(this);
    View().CreateCDNSignal.RemoveAll(this);
    View().PublishSignal.RemoveAll(this);
}

}  // namespace hv::editor
