/*
 * Connects the level library's views to the rest of the editor. Clicks and drops that a view
 * reports are raised as application signals, while incoming application signals make a mediator
 * read its models again and push the result into its view. Sorting, creating a level and removing
 * one take a detour: a question is raised first, and the work is requested once
 * ConfirmationReceivedSignal brings the same question text back with a yes. Block and level rows
 * come from pools, so their mediators fill them on registration and again whenever BindSignal
 * reports a new model.
 */
#include "editor/libraryviews/LibraryMediators.hpp"

#include <algorithm>
#include <map>

#include "editor/base/Confirmation.hpp"
#include "editor/base/ILocalStorageService.hpp"
#include "editor/base/LifeCycleSignals.hpp"
#include "editor/common/Optionals.hpp"
#include "editor/document/ActiveLevelModel.hpp"
#include "editor/document/IElementsMetaService.hpp"
#include "editor/document/LevelConfigExtensions.hpp"
#include "editor/document/LevelSignals.hpp"
#include "editor/library/ContentDelivery.hpp"
#include "editor/library/LevelsRepository.hpp"
#include "editor/library/LibraryEditing.hpp"
#include "editor/library/LibraryFiles.hpp"
#include "editor/library/SyncRecord.hpp"
#include "editor/remote/LockSignals.hpp"
#include "framework/util/Ordering.hpp"

namespace hv::editor {

// --- Texts of the rows --------------------------------------------------------------------------------------------

std::string BlockIdText(LevelsModel& levels, const BlockModel& block) {
    if (!block.GameMode) return block.Name;
    // The block index goes in as returned, with nothing added: mode "Classic" and index 3 give
    // "Classic_3".
    return *block.GameMode + "_" + std::to_string(levels.CalculateBlockIndex(block.GUID, false));
}

std::optional<std::string> BlockRangeText(LevelsModel& levels, const BlockModel& block) {
    // Returning nothing, rather than an empty text, makes UIBlockView::UpdateRange hide the whole
    // range object.
    if (block.IsSandbox() || block.IsCDN()) return std::nullopt;
    const std::vector<LevelPtr> own = levels.FindBlockLevels(block.GUID);
    // Indices count from zero and the text from one, so levels at indices 4 to 8 read "5 - 9". An
    // empty block reads "0 - 0", since front() and back() must not be called on an empty vector.
    // The range is taken from the first and last entries, so it relies on FindBlockLevels
    // returning levels in order.
    const int first = own.empty() ? 0 : levels.CalculateLevelIndex(own.front()->LevelGUID, false) + 1;
    const int last = own.empty() ? 0 : levels.CalculateLevelIndex(own.back()->LevelGUID, false) + 1;
    return std::to_string(first) + " - " + std::to_string(last);
}

std::string LevelIndexText(LevelsModel& levels, const LevelModel& level) {
    // A linked row shows its own place in the block but the number of the level it points to: a
    // row of order 2 linked to the level at index 16 reads "2. 17".
    const Guid& effective = level.SymLinkLevelGUID ? *level.SymLinkLevelGUID : level.LevelGUID;
    return std::to_string(level.Order) + ". " + std::to_string(levels.CalculateLevelIndex(effective, false) + 1);
}

std::vector<UIExportLevelsPopUpView::Row> ExportRows(LevelsModel& levels) {
    // Modes are kept in the order in which they first appear among the blocks, which a sorted
    // container would lose. A missing mode counts as a value of its own, so blocks without one
    // form a group too.
    std::vector<std::optional<std::string>> modes;
    for (const BlockPtr& block : levels.Blocks())
        if (std::ranges::find(modes, block->GameMode) == modes.end()) modes.push_back(block->GameMode);
    std::vector<UIExportLevelsPopUpView::Row> rows;
    for (const std::optional<std::string>& mode : modes) {
        std::vector<BlockPtr> blocks;
        for (const BlockPtr& block : levels.Blocks())
            if (block->GameMode == mode) blocks.push_back(block);
        // The sort is stable, so blocks with the same Order stay in the sequence the model gave
        // them.
        StableSortBy(blocks, [](const BlockPtr& block) { return block->Order; });
        for (const BlockPtr& block : blocks) {
            for (const LevelPtr& level : levels.FindBlockLevels(block->GUID)) {
                // Unlike LevelIndexText, this looks up the level's own id and does not follow a
                // link.
                const int index = levels.CalculateLevelIndex(level->LevelGUID, false);
                // A block without a game mode (the Sandbox block) goes by its name.
                const std::string kind = mode && !mode->empty() ? *mode : block->Name;
                // The text counts levels from one while the row keeps the zero-based index. Mode
                // "Classic", block index 2, level order 3 and level index 11 give "Classic_2 Level
                // 3:12" with an index of 11.
                rows.push_back({level,
                                kind + "_" + std::to_string(levels.CalculateBlockIndex(block->GUID, false)) +
                                    " Level " + std::to_string(level->Order) + ":" + std::to_string(index + 1),
                                index});
            }
        }
    }
    return rows;
}

// --- The library panel ------------------------------------------------------------------------------------------

void UILevelsMediator::Refresh() {
    // This is a copy, so dropping blocks from it leaves the model's own list as it was.
    std::vector<BlockPtr> blocks = _levels->Blocks();
    // CDN blocks are listed only while the CDN is active and sorting is off.
    if (!_cdn->IsActive() || View().IsSortingMode())
        std::erase_if(blocks, [](const BlockPtr& block) { return block->IsCDN(); });
    View().UpdateView(blocks);
}

void UILevelsMediator::OnRegister() {
    // The mode is set before the first Refresh, because Refresh filters by it and the view hands
    // it on to each row it builds.
    View().SetSortingMode(false);
    // A panel that comes after the library was loaded has nothing to wait for.
    View().SetLoading(_levels->BlocksCount() == 0);
    Refresh();
    Listen<LevelEditorReadySignal>(this, [this] { View().SetLoading(false); });
    Listen<BlockCreatedSignal>(this, [this](const Guid&) { Refresh(); });
    Listen<BlocksChangedSignal>(this, [this] { Refresh(); });
    Listen<CDNRegisteredSignal>(this, [this] { Refresh(); });
    Listen<CDNReleasedSignal>(this, [this] { Refresh(); });
    // A changed block list also ends the loading state, so the panel does not depend on the
    // editor-ready signal alone.
    Listen<LevelBlocksChangedSignal>(this, [this] {
        Refresh();
        View().SetLoading(false);
    });
    // Answers are broadcast with the text of their question, and matching that text is what ties
    // an answer to its request. Answers to other questions fall through both tests.
    Listen<ConfirmationReceivedSignal>(this, [this](const std::string& question, bool yes) {
        if (!yes) return;
        if (question == LibraryQuestions::StartSorting) Raise<RequestStartLevelsSortingSignal>();
        if (question == LibraryQuestions::CompleteSorting) Raise<RequestCompleteLevelsSortingSignal>();
    });
    Listen<SortingBlockLevelsStartedSignal>(this, [this](int64_t) {
        // The mode must change before Refresh, which then leaves the CDN blocks out and builds the
        // rows in their sorting look.
        View().SetSortingMode(true);
        View().SetCreateBlockVisible(false);
        Refresh();
    });
    Listen<SortingBlockLevelsCompletedSignal>(this, [this] {
        View().SetSortingMode(false);
        View().SetCreateBlockVisible(true);
        Refresh();
    });
    View().CreateBlockClickedSignal.Add(this, [this] { Raise<RequestCreateBlockSignal>(); });
    // The positions already count from one here; UILevelsView::OnBlockDropped does the conversion.
    View().OrderBlockSignal.Add(this, [this](const Guid& guid, int32_t from, int32_t to) {
        Raise<OrderBlockSignal>(BlockOrderDTO{guid, from, to});
    });
    // A tap only asks. The view stays in its present mode until the sorting-started or
    // sorting-completed signal arrives.
    View().RequestStartSortingSignal.Add(
        this, [this] { Raise<RequestConfirmationSignal>(std::string(LibraryQuestions::StartSorting)); });
    View().RequestCompleteSortingSignal.Add(
        this, [this] { Raise<RequestConfirmationSignal>(std::string(LibraryQuestions::CompleteSorting)); });
}

void UILevelsMediator::OnRemove() {
    // The handlers capture this mediator, so one left connected would let a later click call into
    // it after its removal.
    View().CreateBlockClickedSignal.RemoveAll(this);
    View().OrderBlockSignal.RemoveAll(this);
    View().RequestStartSortingSignal.RemoveAll(this);
    View().RequestCompleteSortingSignal.RemoveAll(this);
}

// --- A block row --------------------------------------------------------------------------------------------------

bool UIBlockMediator::IsOwn(const LevelPtr& level) const {
    // Blocks are compared by id. A missing level or an unbound row belongs to nobody and gives
    // false.
    return level && View().Model && level->BlockGUID == View().Model->GUID;
}

void UIBlockMediator::Refresh() {
    const BlockPtr block = View().Model;
    if (!block) return;
    // Levels are added only through the Sandbox block, and not during sorting. The view's mode is
    // read here, so UILevelsView sets it on the row before binding.
    View().SetAddLevelVisible(block->IsSandbox() && !View().IsSortingMode());
    View().UpdateRange(BlockRangeText(*_levels, *block));
    // Passing the present open state back keeps the row as it is while rebuilding its level rows
    // and count from the model.
    View().SetOpen(View().IsOpen(), _levels->FindBlockLevels(block->GUID));
    View().UpdateId(BlockIdText(*_levels, *block));
}

void UIBlockMediator::OnRegister() {
    // The view may have been bound before this mediator was registered, in which case its
    // BindSignal has already passed. Later binds, as when a pooled row is given another block,
    // arrive through the handler below.
    if (View().Model) Refresh();
    View().BindSignal.Add(this, [this] { Refresh(); });
    Listen<BlockChangedSignal>(this, [this](const BlockPtr& block) {
        if (block && View().Model && block->GUID == View().Model->GUID) Refresh();
    });
    Listen<LevelCreatedSignal>(this, [this](const LevelPtr& level) {
        if (IsOwn(level)) Refresh();
    });
    Listen<LevelRemovedSignal>(this, [this](const LevelPtr& level) {
        if (IsOwn(level)) Refresh();
    });
    Listen<SortingBlockLevelsStartedSignal>(this, [this](int64_t) {
        if (View().Model && View().Model->IsSandbox()) View().SetAddLevelVisible(false);
    });
    Listen<SortingBlockLevelsCompletedSignal>(this, [this] {
        if (View().Model && View().Model->IsSandbox()) View().SetAddLevelVisible(true);
    });
    // Each registered block row hears this answer. The Sandbox test keeps regular blocks from
    // raising the creation as well.
    Listen<ConfirmationReceivedSignal>(this, [this](const std::string& question, bool yes) {
        if (yes && question == LibraryQuestions::CreateLevel && View().Model && View().Model->IsSandbox())
            Raise<CreateLevelSignal>();
    });
    View().AddLevelClickedSignal.Add(
        this, [this] { Raise<RequestConfirmationSignal>(std::string(LibraryQuestions::CreateLevel)); });
    View().OrderLevelSignal.Add(this, [this](const BlockLevelOrderDTO& dto) { Raise<OrderBlockLevelSignal>(dto); });
    // The toggle only reports the wish to open or close. The levels are looked up at that moment,
    // so a row that opens shows the model's current list.
    View().ChangeLevelsVisibilitySignal.Add(this, [this](bool open) {
        if (View().Model) View().SetOpen(open, _levels->FindBlockLevels(View().Model->GUID));
    });
    // Editing a block's id stays unconnected: the id shown is made from the game mode and the block's number.
}

void UIBlockMediator::OnRemove() {
    View().BindSignal.RemoveAll(this);
    View().AddLevelClickedSignal.RemoveAll(this);
    View().OrderLevelSignal.RemoveAll(this);
    View().ChangeLevelsVisibilitySignal.RemoveAll(this);
}

// --- A level row --------------------------------------------------------------------------------------------------

Guid UILevelMediator::EffectiveGuid() const {
    // A linked row stands for its target: with a link set, the target's id is returned, otherwise
    // the level's own. An unbound row yields a default Guid, which is why callers test the model
    // first.
    const LevelPtr& level = View().Model;
    if (!level) return {};
    return level->SymLinkLevelGUID.value_or(level->LevelGUID);
}

void UILevelMediator::Refresh() {
    const LevelPtr level = View().Model;
    if (!level) return;
    const Guid effective = EffectiveGuid();
    View().UpdateIndex(LevelIndexText(*_levels, *level));
    // AddGoal appends, so the chips of the previous state have to go first.
    View().ClearGoals();
    const StoredLevel document = _repository->GetWorkingCopyLevel(effective);
    // Without a readable working copy, or without goals in it, the pointer is null and the row
    // simply has no chips.
    if (const auto* goals = document ? IfPresent(document->Goals) : nullptr) {
        for (const LevelGoalConfigDTO& goal : *goals) {
            if (!goal.Element) continue;
            // An element unknown to the catalogue still gets a chip if the lookup returns null:
            // UpdateView then hides the icon and shows the count.
            const ElementMetaPtr meta = _catalogue->GetElementByDeveloperId(std::string(NameOf(goal.Element->Type)));
            View().AddGoal(meta, goal.Element->Color, goal.Count, LevelConfigExtensions::GetGoalVariant(*goal.Element));
        }
    }
    // The CDN mark goes by the row's own id, whereas goals, missing mark and selection go by the
    // effective one.
    View().UpdateStatus(_levels->IsCDNLevel(level->LevelGUID));
    // No copy at all, as after a sync that refused the store's copy; a copy that cannot be read is another matter.
    std::string missing;
    // The sync record is loaded from storage only for a row whose copy is absent. In other cases
    // the mark stays empty, which hides it.
    if (!document && !_repository->WorkingCopyLevels().contains(effective))
        missing = LevelSyncRecordDTO::Load(*_storage).FindRefused(effective) ? "Copy refused" : "No copy";
    View().UpdateMissing(missing);
    View().SetSelected(effective == _active->LevelGUID);
}

void UILevelMediator::OnRegister() {
    if (View().Model) Refresh();
    View().BindSignal.Add(this, [this] { Refresh(); });
    // Comparing with the effective id makes a linked row follow changes to its target.
    Listen<LevelChangedSignal>(this, [this](const Guid& guid) {
        if (View().Model && guid == EffectiveGuid()) Refresh();
    });
    // Rows that do not match are switched off by the same signal, so the previous selection needs
    // no separate step.
    Listen<LevelSelectedSignal>(this, [this](const Guid& guid) {
        if (View().Model) View().SetSelected(guid == EffectiveGuid());
    });
    Listen<ConfirmationReceivedSignal>(this, [this](const std::string& question, bool yes) {
        // The question's text is the same for all level rows, so the flag tells which row asked.
        // If the button was pressed on row A, row B finds its flag false and returns, while A goes
        // on. Any answer clears the flag, including a no.
        if (!std::exchange(_awaitingAnswer, false)) return;
        // The row's own id is sent, so removing a linked row names the link and not the level it
        // points to.
        if (yes && question == LibraryQuestions::RemoveLevel && View().Model)
            Raise<RemoveLevelSignal>(View().Model->LevelGUID);
    });
    View().SelectSignal.Add(this, [this](HUDSelectableView&) {
        if (View().Model) Raise<SelectLevelSignal>(EffectiveGuid());
    });
    View().OnHoldSignal.Add(this, [this](HUDSelectableView&) {
        if (!View().IsSortingMode()) View().SetRemoveVisible(!View().IsRemoveVisible());
    });
    View().RemoveClickedSignal.Add(this, [this] {
        // The flag is set before the question is raised, so that an answer arriving during Raise
        // is still accepted.
        _awaitingAnswer = true;
        Raise<RequestConfirmationSignal>(std::string(LibraryQuestions::RemoveLevel));
    });
}

void UILevelMediator::OnRemove() {
    View().BindSignal.RemoveAll(this);
    View().SelectSignal.RemoveAll(this);
    View().OnHoldSignal.RemoveAll(this);
    View().RemoveClickedSignal.RemoveAll(this);
}

// --- The create-block and import pop-ups --------------------------------------------------------------------------

void UICreateBlockPopUpMediator::OnRegister() {
    Listen<CreateBlockRequestedSignal>(this, [this] {
        // The modes must be filled in before one is marked, because UpdateSelectedMode only
        // touches rows that already exist.
        View().UpdateGameModes(_model->AvailableModes);
        View().UpdateSelectedMode(_model->SelectedMode);
        View().Show();
    });
    Listen<CreateBlockModeChangedSignal>(
        this, [this](const std::string&) { View().UpdateSelectedMode(_model->SelectedMode); });
    Listen<CreateBlockInitialLevelsCountChangedSignal>(this, [this](int32_t count) { View().UpdateCount(count); });
    View().ModeSelectedSignal.Add(this, [this](const std::string& mode) { Raise<SelectCreateBlockModeSignal>(mode); });
    View().LevelsCountChangedSignal.Add(
        this, [this](int32_t count) { Raise<ChangeCreateBlockInitialLevelsCountSignal>(count); });
    View().CreateClickedSignal.Add(this, [this] {
        Raise<CreateBlockSignal>();
        // Hiding also disconnects the confirm button, so further presses raise nothing until the
        // pop-up has been shown again.
        View().Hide();
    });
}

void UICreateBlockPopUpMediator::OnRemove() {
    View().ModeSelectedSignal.RemoveAll(this);
    View().LevelsCountChangedSignal.RemoveAll(this);
    View().CreateClickedSignal.RemoveAll(this);
}

void UIImportLevelsPopUpMediator::OnRegister() {
    Listen<ImportLinearLevelsRequestedSignal>(this, [this] {
        // The order matters as in the create pop-up: rows first, then the mark on one of them.
        View().UpdateGameModes(_model->AvailableModes);
        View().UpdateSelectedMode(_model->SelectedMode);
        View().UpdateLevelsInBlockCount(_model->LevelsInBlockCount);
        View().Show();
    });
    Listen<ImportLevelsModeChangedSignal>(
        this, [this](const std::string&) { View().UpdateSelectedMode(_model->SelectedMode); });
    Listen<ImportLevelsLevelsInBlockCountChangedSignal>(
        this, [this](int32_t count) { View().UpdateLevelsInBlockCount(count); });
    View().ModeSelectedSignal.Add(this, [this](const std::string& mode) { Raise<SelectImportLevelsModeSignal>(mode); });
    View().LevelsInBlockCountChangedSignal.Add(
        this, [this](int32_t count) { Raise<ChangeImportLevelsLevelsInBlockCountSignal>(count); });
    View().ImportSignal.Add(this, [this] {
        Raise<ImportLinearLevelsSignal>();
        View().Hide();
    });
}

void UIImportLevelsPopUpMediator::OnRemove() {
    View().ModeSelectedSignal.RemoveAll(this);
    View().LevelsInBlockCountChangedSignal.RemoveAll(this);
    View().ImportSignal.RemoveAll(this);
}

// --- The export pop-up ----------------------------------------------------------------------------------------------

void UIExportLevelsPopUpMediator::OnRegister() {
    Listen<ExportLevelsRequestedSignal>(this, [this] {
        // The list is built anew for each request, so it reflects the library at the moment the
        // pop-up opens.
        View().UpdateView(ExportRows(*_levels));
        View().Show();
    });
    // The argument is fixed to true, so the button selects everything and never toggles the
    // selection back.
    View().SelectAllSignal.Add(this, [this] { Raise<SelectAllExportLevelsSignal>(true); });
    View().ExportSignal.Add(this, [this] { Raise<ExportLevelsSignal>(); });
}

void UIExportLevelsPopUpMediator::OnRemove() {
    View().SelectAllSignal.RemoveAll(this);
    View().ExportSignal.RemoveAll(this);
}

void UIExportLevelMediator::OnRegister() {
    // SetSelected changes the toggle without notifying, so this does not come back as another
    // selection request.
    Listen<ExportLevelSelectedSignal>(this, [this](const Guid& guid, bool included) {
        if (View().Model && View().Model->LevelGUID == guid) View().SetSelected(included);
    });
    View().SelectionChangedSignal.Add(this, [this](bool on) {
        if (View().Model) Raise<SelectExportLevelSignal>(View().Model->LevelGUID, on);
    });
}

void UIExportLevelMediator::OnRemove() { View().SelectionChangedSignal.RemoveAll(this); }

// --- Settings rows --------------------------------------------------------------------------------------------------

void UILevelBlocksSettingsMediator::OnRegister() {
    View().ImportLinearLevelsSignal.Add(this, [this] { Raise<RequestImportLinearLevelsSignal>(); });
    View().ExportLevelsSignal.Add(this, [this] { Raise<RequestExportLevelsSignal>(); });
    View().ReplaceLevelsSignal.Add(this, [this] { Raise<RequestReplaceLevelsSignal>(); });
}

void UILevelBlocksSettingsMediator::OnRemove() {
    View().ImportLinearLevelsSignal.RemoveAll(this);
    View().ExportLevelsSignal.RemoveAll(this);
    View().ReplaceLevelsSignal.RemoveAll(this);
}

void CDNSettingsMediator::Refresh() { View().UpdateView(_cdn->IsActive()); }

void CDNSettingsMediator::OnRegister() {
    Refresh();
    Listen<CDNRegisteredSignal>(this, [this] { Refresh(); });
    Listen<CDNReleasedSignal>(this, [this] { Refresh(); });
    Listen<CDNExportedSignal>(this, [this] { Refresh(); });
    View().RegisterSignal.Add(this, [this] { Raise<RegisterCDNSignal>(); });
    View().ReleaseSignal.Add(this, [this] { Raise<ReleaseCDNSignal>(); });
    View().ExportSignal.Add(this, [this] { Raise<ExportCDNSignal>(); });
}

void CDNSettingsMediator::OnRemove() {
    View().RegisterSignal.RemoveAll(this);
    View().ReleaseSignal.RemoveAll(this);
    View().ExportSignal.RemoveAll(this);
}

// The control is shown while the CDN is active, and its toggle tells whether the level being
// edited belongs to it.
void HUDCDNLevelMediator::Refresh() { View().UpdateView(_cdn->IsActive(), _levels->IsCDNLevel(_active->LevelGUID)); }

void HUDCDNLevelMediator::OnRegister() {
    Listen<LevelEditorReadySignal>(this, [this] { Refresh(); });
    Listen<LevelLoadedSignal>(this, [this](const Guid&) { Refresh(); });
    Listen<CDNChagnedSignal>(this, [this] { Refresh(); });
    Listen<CDNRegisteredSignal>(this, [this] { Refresh(); });
    Listen<CDNReleasedSignal>(this, [this] { Refresh(); });
    // The active level is read when the toggle changes, not when the handler is connected, so the
    // choice applies to the level open at that time.
    View().LevelInclusionChangedSignal.Add(this, [this](bool on) {
        if (on)
            Raise<AddLevelToCDNSignal>(_active->LevelGUID);
        else
            Raise<RemoveLevelFromCDNSignal>(_active->LevelGUID);
    });
}

void HUDCDNLevelMediator::OnRemove() { View().LevelInclusionChangedSignal.RemoveAll(this); }

void BindLibraryViews(MediationBinder& binder) {
    binder.Bind<UILevelsView, UILevelsMediator>();
    binder.Bind<UILevelView, UILevelMediator>();
    binder.Bind<UIBlockView, UIBlockMediator>();
    binder.Bind<HUDCDNLevelView, HUDCDNLevelMediator>();
    binder.Bind<UILevelBlocksSettingsView, UILevelBlocksSettingsMediator>();
    binder.Bind<CDNSettingsView, CDNSettingsMediator>();
    binder.Bind<UICreateBlockPopUpView, UICreateBlockPopUpMediator>();
    binder.Bind<UIImportLevelsPopUpView, UIImportLevelsPopUpMediator>();
    binder.Bind<UIExportLevelsPopUpView, UIExportLevelsPopUpMediator>();
    binder.Bind<UIExportLevelView, UIExportLevelMediator>();
    // These two need no mediator: the level row fills its goal chips directly, and the pop-up does
    // the same for its mode rows.
    binder.BindWithoutMediator<UIBlockLevelGoalView>();
    binder.BindWithoutMediator<UIBlockGameModeView>();
}

}  // namespace hv::editor
