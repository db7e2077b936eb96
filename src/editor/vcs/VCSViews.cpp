/*
 * Shows a sync's pending changes as rows with a device side and a store side, and tells the user
 * what Apply would cost. The views only draw and report clicks; their mediators turn clicks into
 * signals, and the commands behind those change the shared VCSModel. The answering signals then
 * mark the rows and rebuild the summary from the model. On confirmation, FindLocalLosses decides
 * whether a question comes first, and the resolve starts only once the pop-up has finished hiding.
 * Removing the pop-up's mediator also releases the sync's lock if it is still held.
 */
#include "editor/vcs/VCSViews.hpp"

#include "editor/base/widgets/ViewUtils.hpp"

#include <algorithm>
#include <cctype>
#include <map>

#include <fmt/format.h>

#include "editor/base/Confirmation.hpp"
#include "editor/base/ILocalStorageService.hpp"
#include "editor/base/LevelEditorConfig.hpp"
#include "editor/common/Optionals.hpp"
#include "editor/library/LevelsModel.hpp"
#include "editor/remote/LockRelease.hpp"
#include "editor/remote/RemoteLocksService.hpp"
#include "editor/vcs/LevelBlocksChanges.hpp"
#include "editor/vcs/LockCommands.hpp"
#include "editor/vcs/VCSModel.hpp"
#include "editor/vcs/VCSSignals.hpp"
#include "framework/util/Ordering.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Image.hpp"
#include "platform/widgets/graphics/Text.hpp"

namespace hv::editor {

HV_COMPONENT(VCSSyncView);
HV_COMPONENT(UIVCSStateView);
HV_COMPONENT(UIVCSEntityView);
HV_COMPONENT(UIVCSBlockView);
HV_COMPONENT(UIVCSLevelView);
HV_COMPONENT(UIVCSCategoryTitleView);
HV_COMPONENT(UIVCSPopUpView);

std::string NameOf(VCSViewAction action) {
    switch (action) {
        case VCSViewAction::Add: return "Add";
        case VCSViewAction::Delete: return "Delete";
        case VCSViewAction::Override: return "Override";
        case VCSViewAction::LocalOverride: return "LocalOverride";
    }
    // Reached only by a value outside the cases above. A new action needs a case here and in
    // UIVCSStateView::UpdateView, where it would otherwise keep the previous colour.
    return "";
}

// --- The sync button ------------------------------------------------------------------------------------------

void VCSSyncView::Describe(Fields<VCSSyncView>& f) {
    f.Base<EditorView>();
    f("refreshButton", &VCSSyncView::_refreshButton);
    f("pendingSprite", &VCSSyncView::_pendingSprite);
    f("readySprite", &VCSSyncView::_readySprite);
}

void VCSSyncView::Awake() {
    // A button assigned through the described field wins; only without one is the Button on the
    // same object taken.
    if (!_refreshButton) {
        if (Button* own = Object().GetComponent<Button>()) _refreshButton = Handle<Button>(*own);
    }
    EditorView::Awake();
}

void VCSSyncView::OnEnable() {
    ViewUtils::Wire(_refreshButton, this, [this] { RefreshSignal.Invoke(); }, true);
}

void VCSSyncView::OnDisable() { ViewUtils::Wire(_refreshButton, this, {}, false); }

void VCSSyncView::SetPending() {
    if (_pendingSprite) _pendingSprite->SetActive(true);
    if (_readySprite) _readySprite->SetActive(false);
}

void VCSSyncView::SetReady() {
    if (_pendingSprite) _pendingSprite->SetActive(false);
    if (_readySprite) _readySprite->SetActive(true);
}

// --- Rows -----------------------------------------------------------------------------------------------------

void UIVCSStateView::Describe(Fields<UIVCSStateView>& f) {
    f.Base<HUDSelectableView>();
    f("backImage", &UIVCSStateView::_backImage);
    f("statusText", &UIVCSStateView::_statusText);
    f("addActionColor", &UIVCSStateView::_addActionColor);
    f("deleteActionColor", &UIVCSStateView::_deleteActionColor);
    f("overrideActionColor", &UIVCSStateView::_overrideActionColor);
    f("localOverrideActionColor", &UIVCSStateView::_localOverrideActionColor);
}

// The title replaces the action's name but never its colour: "Not Exists" passed with Delete shows
// that text on the delete colour. Text and image are each optional, and a missing image skips only
// the colouring.
void UIVCSStateView::UpdateView(VCSViewAction action, const std::string& customTitle) {
    if (_statusText) _statusText->SetText(customTitle.empty() ? NameOf(action) : customTitle);
    if (!_backImage) return;
    switch (action) {
        case VCSViewAction::Add: _backImage->color = _addActionColor; break;
        case VCSViewAction::Delete: _backImage->color = _deleteActionColor; break;
        case VCSViewAction::Override: _backImage->color = _overrideActionColor; break;
        case VCSViewAction::LocalOverride: _backImage->color = _localOverrideActionColor; break;
    }
}

std::string UIVCSStateView::Title() const { return _statusText ? _statusText->GetText() : std::string{}; }

void UIVCSEntityView::Describe(Fields<UIVCSEntityView>& f) {
    f.Base<EditorView>();
    f("localStateView", &UIVCSEntityView::_localStateView).Required();
    f("remoteStateView", &UIVCSEntityView::_remoteStateView).Required();
}

// A click only reports the side. The selection is marked later through UpdateStatus, when the
// mediator hears that the choice was made, so a row also follows choices that did not start with a
// click on it.
void UIVCSEntityView::OnEnable() {
    _localStateView->SelectSignal.Add(
        this, [this](HUDSelectableView&) { UpdateStatusSignal.Invoke(VCSChangesStatus::Local); });
    _remoteStateView->SelectSignal.Add(
        this, [this](HUDSelectableView&) { UpdateStatusSignal.Invoke(VCSChangesStatus::Remote); });
}

// Unlike OnEnable, this tests the handles, so that a row can be taken down when one of its state
// views is already gone.
void UIVCSEntityView::OnDisable() {
    if (_localStateView) _localStateView->SelectSignal.RemoveAll(this);
    if (_remoteStateView) _remoteStateView->SelectSignal.RemoveAll(this);
}

void UIVCSEntityView::UpdateStatus(VCSChangesStatus status) {
    _localStateView->SetSelected(status == VCSChangesStatus::Local);
    _remoteStateView->SetSelected(status == VCSChangesStatus::Remote);
}

void UIVCSEntityView::UpdateDescriptions(const std::string& localStatus, VCSViewAction localAction,
                                         const std::string& remoteStatus, VCSViewAction remoteAction) {
    _localStateView->UpdateView(localAction, localStatus);
    _remoteStateView->UpdateView(remoteAction, remoteStatus);
}

// With a game mode the title is the mode and the current order, so mode "Classic" at order 3 gives
// "Classic 3". A missing or empty mode falls back to the block's name, and a missing block gives
// "Not Exists".
std::string UIVCSBlockView::FormatBlockTitle(const std::optional<BlockConfigDTO>& block) {
    if (!block) return "Not Exists";
    if (!block->GameMode || block->GameMode->empty()) return block->Name;
    return fmt::format("{} {}", *block->GameMode, CurrentOrder(*block));
}

// A block on both sides is an override whichever side is chosen. With one side only, the side that
// has it reads as Add and the other as Delete: a block found only on the device shows Add on the
// left state and "Not Exists" with Delete on the store's.
void UIVCSBlockView::Bind(const BlockChanges& blockChanges) {
    BindedDTO = blockChanges;
    const std::string local = FormatBlockTitle(blockChanges->Local);
    const std::string remote = FormatBlockTitle(blockChanges->Remote);
    if (blockChanges->Local && blockChanges->Remote)
        return UpdateDescriptions(local, VCSViewAction::Override, remote, VCSViewAction::Override);
    const auto sideAction = [](bool exists) { return exists ? VCSViewAction::Add : VCSViewAction::Delete; };
    UpdateDescriptions(local, sideAction(blockChanges->Local.has_value()), remote,
                       sideAction(blockChanges->Remote.has_value()));
}

// Needs the block from the same side as the level, since the title is built from both placements:
// order 4 in the "Classic" block at order 2 gives "Level 4 (Classic_2)". If either is missing the
// result is "Not Exists".
std::string UIVCSLevelView::FormatLevelTitle(const std::optional<BlockLevelConfigDTO>& level,
                                             const std::optional<BlockConfigDTO>& block) {
    if (!level || !block) return "Not Exists";
    const std::string blockPart = !block->GameMode || block->GameMode->empty()
                                      ? block->Name
                                      : fmt::format("{}_{}", *block->GameMode, CurrentOrder(*block));
    return fmt::format("Level {} ({})", CurrentOrder(*level), blockPart);
}

// Each title takes the block record's own side, because a level may sit in different blocks on the
// device and on the store. The flag for a local change matters only when both sides exist, where
// it turns the device's Override into LocalOverride; a one-sided level shows Add and Delete
// regardless.
void UIVCSLevelView::Bind(const LevelChanges& levelChanges, const BlockChanges& localBlock,
                          const BlockChanges& remoteBlock, bool isChangedLocally) {
    BindedDTO = levelChanges;
    const std::string local =
        FormatLevelTitle(levelChanges->Local, localBlock ? localBlock->Local : std::optional<BlockConfigDTO>{});
    const std::string remote =
        FormatLevelTitle(levelChanges->Remote, remoteBlock ? remoteBlock->Remote : std::optional<BlockConfigDTO>{});
    if (levelChanges->Local && levelChanges->Remote) {
        return UpdateDescriptions(local, isChangedLocally ? VCSViewAction::LocalOverride : VCSViewAction::Override,
                                  remote, VCSViewAction::Override);
    }
    const auto sideAction = [](bool exists) { return exists ? VCSViewAction::Add : VCSViewAction::Delete; };
    UpdateDescriptions(local, sideAction(levelChanges->Local.has_value()), remote,
                       sideAction(levelChanges->Remote.has_value()));
}

// --- The pop-up -----------------------------------------------------------------------------------------------

void UIVCSPopUpView::Describe(Fields<UIVCSPopUpView>& f) {
    f.Base<UIAnimatedPopUpView>();
    f("blockViewFactory", &UIVCSPopUpView::_blockViewFactory).Required();
    f("levelViewFactory", &UIVCSPopUpView::_levelViewFactory).Required();
    f("categoryTitleViewFactory", &UIVCSPopUpView::_categoryTitleViewFactory).Required();
    f("applyAllLocalButton", &UIVCSPopUpView::_applyAllLocalButton);
    f("applyAllRemoteButton", &UIVCSPopUpView::_applyAllRemoteButton);
    f("confirmButton", &UIVCSPopUpView::_confirmButton);
    f("summaryText", &UIVCSPopUpView::_summaryText);
}

void UIVCSPopUpView::SetSummary(const std::string& text) {
    if (_summaryText) _summaryText->SetText(text);
}

std::string UIVCSPopUpView::Summary() const { return _summaryText ? _summaryText->GetText() : std::string(); }

// Hides the buttons' whole objects, so an empty sync offers nothing to choose or confirm.
void UIVCSPopUpView::SetChoicesShown(bool shown) {
    for (const Handle<Button>& button : {_applyAllLocalButton, _applyAllRemoteButton, _confirmButton}) {
        if (button) button->Object().SetActive(shown);
    }
}

void UIVCSPopUpView::OnEnable() {
    UIAnimatedPopUpView::OnEnable();
    ViewUtils::Wire(_applyAllLocalButton, this, [this] { SelectAllLocalSignal.Invoke(); }, true);
    ViewUtils::Wire(_applyAllRemoteButton, this, [this] { SelectAllRemoteSignal.Invoke(); }, true);
    ViewUtils::Wire(_confirmButton, this, [this] { ConfirmSignal.Invoke(); }, true);
}

void UIVCSPopUpView::OnDisable() {
    ViewUtils::Wire(_applyAllLocalButton, this, {}, false);
    ViewUtils::Wire(_applyAllRemoteButton, this, {}, false);
    ViewUtils::Wire(_confirmButton, this, {}, false);
    // Rows do not outlive a showing. UpdateView has to build them again before the pop-up is next
    // used.
    ReleaseAll();
    UIAnimatedPopUpView::OnDisable();
}

// The lists hold plain pointers to rows lent by the factories. Clearing them right after the
// release keeps a second call, from UpdateView or OnDisable, from releasing a row twice.
void UIVCSPopUpView::ReleaseAll() {
    for (UIVCSLevelView* row : _levelRows) _levelViewFactory->Release(*row);
    for (UIVCSBlockView* row : _blockRows) _blockViewFactory->Release(*row);
    for (UIVCSCategoryTitleView* row : _titleRows) _categoryTitleViewFactory->Release(*row);
    _levelRows.clear();
    _blockRows.clear();
    _titleRows.clear();
}

// Keeps one callback only: a second call before the hide has ended replaces the first one's.
void UIVCSPopUpView::HideThen(std::function<void()> done) {
    _afterHide = std::move(done);
    Hide();
}

void UIVCSPopUpView::OnHideEnd() {
    UIAnimatedPopUpView::OnHideEnd();
    // The callback is taken out before it runs, so it fires once, may itself call HideThen, and is
    // not there for a later hide that was started without one.
    if (auto done = std::exchange(_afterHide, nullptr)) done();
}

void UIVCSPopUpView::UpdateView(const ChangeSet<VCSBlockChangesDTO>& changedBlocks,
                                const ChangeSet<VCSLevelChangesDTO>& changedLevels,
                                const std::vector<FileDTO>& localChangedFiles) {
    ReleaseAll();
    // Levels changed on the device first; within each part the groups and the levels in falling order.
    const auto placement = [](const VCSLevelChangesDTO& level) -> const BlockLevelConfigDTO& {
        // The device's placement decides where a level is sorted, and the store's is used only
        // without it. An entry must have at least one side, or the empty one would be
        // dereferenced.
        return level.Local ? *level.Local : *level.Remote;
    };
    // The map is ordered by GUID, so this list keeps the blocks in the order in which they first
    // appear among the levels.
    std::vector<Guid> groupOrder;
    std::map<Guid, std::vector<std::pair<LevelChanges, VCSChangesStatus>>> groups;
    for (const auto& entry : changedLevels) {
        const Guid block = CurrentBlock(placement(*entry.first));
        if (!groups.contains(block)) groupOrder.push_back(block);
        groups[block].push_back(entry);
    }
    std::vector<std::pair<LevelChanges, VCSChangesStatus>> levels;
    for (const Guid& block : groupOrder) {
        auto group = groups[block];
        StableSortBy(group, [&](const auto& entry) { return CurrentOrder(placement(*entry.first)); });
        levels.insert(levels.end(), group.begin(), group.end());
    }
    const auto isChangedLocally = [&](const LevelChanges& level) {
        return std::ranges::any_of(localChangedFiles,
                                   [&](const FileDTO& file) { return file.Path == level->GUID() + ".json"; });
    };
    // Being stable, this sort keeps the grouping and only moves locally changed levels to the end;
    // the reversal then brings them to the front and turns the orders round. With A1, A2, B1 and
    // only A2 changed here, the sort gives A1, B1, A2 and the reversal A2, B1, A1.
    StableSortBy(levels, [&](const auto& entry) { return isChangedLocally(entry.first) ? 1 : 0; });
    std::ranges::reverse(levels);

    const auto blockOf = [&](const std::optional<BlockLevelConfigDTO>& side) -> BlockChanges {
        if (!side) return nullptr;
        const Guid guid = CurrentBlock(*side);
        const auto found =
            std::ranges::find_if(changedBlocks, [&](const auto& entry) { return entry.first->GUID() == guid; });
        return found == changedBlocks.end() ? nullptr : found->first;
    };
    // One running place is shared by level rows, the title and block rows, so that they follow
    // each other in that order. It advances even when a factory gives no row.
    int place = 0;
    for (const auto& [level, status] : levels) {
        auto* row = _levelViewFactory->Get<UIVCSLevelView>(place++);
        if (!row) continue;
        row->Bind(level, blockOf(level->Local), blockOf(level->Remote), isChangedLocally(level));
        row->UpdateStatus(status);
        _levelRows.push_back(row);
    }
    // A block at the same order on both sides gets no row but is still passed in, because blockOf
    // needs it to title the levels inside it.
    const auto isListed = [](const BlockChanges& block) {
        const BlockConfigDTO* local = IfPresent(block->Local);
        const BlockConfigDTO* remote = IfPresent(block->Remote);
        return !local || !remote || CurrentOrder(*local) != CurrentOrder(*remote);
    };
    // The title heads the blocks; without a block to list it would head nothing.
    if (std::ranges::any_of(changedBlocks, [&](const auto& entry) { return isListed(entry.first); })) {
        if (auto* title = _categoryTitleViewFactory->Get<UIVCSCategoryTitleView>(place++)) _titleRows.push_back(title);
    }
    for (const auto& [block, status] : changedBlocks) {
        if (!isListed(block)) continue;
        auto* row = _blockViewFactory->Get<UIVCSBlockView>(place++);
        if (!row) continue;
        row->Bind(block);
        row->UpdateStatus(status);
        _blockRows.push_back(row);
    }
}

// --- Mediators ------------------------------------------------------------------------------------------------

void VCSSyncMediator::OnRegister() {
    View().RefreshSignal.Add(this, [this] { Raise<VCSRequestChangesSignal>(); });
}
void VCSSyncMediator::OnRemove() { View().RefreshSignal.RemoveAll(this); }

namespace {

std::string Plural(size_t count, std::string_view one, std::string_view many) {
    return fmt::format("{} {}", count, count == 1 ? one : many);
}

std::string Listed(const std::vector<std::string>& titles) {
    std::string text;
    for (const std::string& title : titles) text += (text.empty() ? "" : ", ") + title;
    return text;
}

}  // namespace

// Reads the choices now in the model and sorts their consequences into lists of titles, changing
// nothing. Levels come first, then blocks. The record of the last sync separates a deletion from
// an addition: a level missing on one side was deleted there if this device held it at its last
// sync, and is otherwise new on the other side.
VCSLocalLosses FindLocalLosses(const VCSModel& model) {
    VCSLocalLosses losses;
    const std::vector<FileDTO> changedHere = model.GetChangedLocalFiles();
    const FileChanges files = model.GetChangedFiles();
    const ChangeSet<VCSBlockChangesDTO> blocks = model.GetChangedBlocks();
    const ChangeSet<VCSLevelChangesDTO> levels = model.GetChangedLevels();
    const std::shared_ptr<LevelsModel> device = model.GetLocalLevelsModel();
    // As its row names it; a block that did not change is found in the device's library.
    const auto title = [&](const BlockLevelConfigDTO& level) {
        const Guid guid = CurrentBlock(level);
        std::optional<BlockConfigDTO> block;
        const auto changed =
            std::ranges::find_if(blocks, [&](const auto& entry) { return entry.first->GUID() == guid; });
        if (changed != blocks.end()) block = changed->first->Local;
        if (!block && device) {
            if (const BlockPtr kept = device->FindBlock(guid)) block = kept->GenerateConfigDTO();
        }
        return UIVCSLevelView::FormatLevelTitle(level, block);
    };
    // The mirror of the lookup above for levels that only the store holds: their block is named
    // from the store's side and, if it did not change, from the store's library.
    const std::shared_ptr<LevelsModel> store = model.GetRemoteLevelsModel();
    const auto storeTitle = [&](const BlockLevelConfigDTO& level) {
        const Guid guid = CurrentBlock(level);
        std::optional<BlockConfigDTO> block;
        const auto changed =
            std::ranges::find_if(blocks, [&](const auto& entry) { return entry.first->GUID() == guid; });
        if (changed != blocks.end()) block = changed->first->Remote;
        if (!block && store) {
            if (const BlockPtr kept = store->FindBlock(guid)) block = kept->GenerateConfigDTO();
        }
        return UIVCSLevelView::FormatLevelTitle(level, block);
    };
    // Take a level that only the store holds. If it was synced before, choosing the store brings
    // it back, while choosing the device confirms the deletion and is listed nowhere. If it was
    // never synced, choosing the device deletes someone else's level and choosing the store costs
    // nothing.
    for (const auto& [level, status] : levels) {
        if (status == VCSChangesStatus::Remote && model.IsDeletedHere(*level))
            losses.BroughtBack.push_back(storeTitle(*level->Remote));
        // Only on the store, and never on this device at its last sync: another designer's, which the device's side
        // deletes from the store.
        if (status == VCSChangesStatus::Local && !level->Local && level->Remote && !model.IsDeletedHere(*level))
            losses.DeletedOnStore.push_back(storeTitle(*level->Remote));
        // From here on only levels that the device holds and that are set to the store's side can
        // lose anything.
        const BlockLevelConfigDTO* here = IfPresent(level->Local);
        if (status != VCSChangesStatus::Remote || !here) continue;
        if (!level->Remote) {
            // This device held it at its last sync, and so put it on the store: the store's library lost it since.
            if (model.SyncRecord().WasSynced(level->GUID())) {
                losses.DeletedThere.push_back(title(*here));
            } else {
                losses.Removed.push_back(title(*here));
            }
            continue;
        }
        // With the level on both sides, a loss needs two things: its file is among those changed
        // on the device, and that file's entry has a local file and is set to the store's side.
        // Taking only another placement from the store is not counted as a replaced level.
        const Guid guid = level->GUID();
        const std::string name = guid + ".json";
        const bool isChangedHere = std::ranges::any_of(changedHere, [&](const FileDTO& f) { return f.Path == name; });
        const bool takesTheStoresFile = std::ranges::any_of(files, [&guid](const auto& entry) {
            return entry.first->GUID == guid && entry.second == VCSChangesStatus::Remote && entry.first->localFile;
        });
        if (isChangedHere && takesTheStoresFile) losses.Replaced.push_back(title(*here));
    }
    for (const auto& [block, chosen] : blocks) {
        // The side applied to a block can differ from its row's choice because of the levels
        // chosen with it. Such a block is reported as kept and skips the loss checks below, since
        // the choice they would judge is not the one applied.
        if (LevelBlocksChanges::AppliedSide(*block, chosen, levels) != chosen) {
            losses.KeptBlocks.push_back(UIVCSBlockView::FormatBlockTitle(block->Local ? block->Local : block->Remote));
            continue;
        }
        const BlockConfigDTO* here = IfPresent(block->Local);
        if (chosen != VCSChangesStatus::Remote || !here) continue;
        const std::string name = UIVCSBlockView::FormatBlockTitle(block->Local);
        const BlockConfigDTO* there = IfPresent(block->Remote);
        if (!there) {
            losses.RemovedBlocks.push_back(name);
            continue;
        }
        // Sorted here: the device's newest placement is one that the store never had.
        const bool isMovedHere = CurrentOrder(*here) != CurrentOrder(*there) && !here->Changes.empty() &&
                                 std::ranges::find(there->Changes, here->Changes.front().Revision,
                                                   &BlockChangesSnapshotConfigDTO::Revision) == there->Changes.end();
        // Different orders alone do not prove a loss. If the device has order 4 from revision r9
        // and the store has order 2, the move counts only when r9 is absent from the store's
        // history; when it is there, the store moved the block afterwards and already knew of this
        // placement.
        if (isMovedHere) losses.ReplacedBlocks.push_back(name);
    }
    return losses;
}

// Builds the question asked before Apply. What goes from this device is joined into one sentence,
// and what goes from the store gets its own, worded to stand alone or to follow the first.
std::string DescribeLocalLosses(const VCSLocalLosses& losses) {
    std::vector<std::string> parts;
    if (!losses.Replaced.empty()) {
        parts.push_back("replace " + Plural(losses.Replaced.size(), "level", "levels") +
                        " saved on this device with the store's copy (" + Listed(losses.Replaced) + ")");
    }
    if (!losses.ReplacedBlocks.empty()) {
        parts.push_back("put " + Plural(losses.ReplacedBlocks.size(), "block", "blocks") +
                        " sorted on this device back in the store's order (" + Listed(losses.ReplacedBlocks) + ")");
    }
    if (!losses.Removed.empty()) {
        parts.push_back("remove " + Plural(losses.Removed.size(), "level that is", "levels that are") +
                        " only on this device (" + Listed(losses.Removed) + ")");
    }
    // Directly follows the part on removed levels, so the verb is left out when that part exists:
    // "remove 1 level that is only on this device (...) and 2 blocks that are only on this device
    // (...)". Moving a part between the two would break the sentence.
    if (!losses.RemovedBlocks.empty()) {
        parts.push_back(std::string(losses.Removed.empty() ? "remove " : "") +
                        Plural(losses.RemovedBlocks.size(), "block that is", "blocks that are") +
                        " only on this device (" + Listed(losses.RemovedBlocks) + ")");
    }
    if (!losses.DeletedThere.empty()) {
        parts.push_back("remove from this device " + Plural(losses.DeletedThere.size(), "level", "levels") +
                        " deleted on the store (" + Listed(losses.DeletedThere) + ")");
    }
    std::string text;
    if (!parts.empty()) {
        text = "Apply will";
        // The first part follows a space, the last one " and ", those between a comma: three parts
        // read "Apply will a, b and c". The first test wins for a single part, which is also the
        // last.
        for (size_t i = 0; i < parts.size(); ++i)
            text += std::string(i == 0 ? " " : i + 1 == parts.size() ? " and " : ", ") + parts[i];
        text += std::string(". What was saved of ") + (losses.Count() == 1 ? "it" : "them") + " here is lost.";
    }
    if (!losses.DeletedOnStore.empty()) {
        text +=
            std::string(text.empty() ? "Apply will delete from the store " : " It will also delete from the store ") +
            Plural(losses.DeletedOnStore.size(), "level", "levels") + " that another designer added there (" +
            Listed(losses.DeletedOnStore) + "), which this device never held.";
    }
    return text + " Apply all the same?";
}

// Rebuilds the whole line from the rows and the model, so it has to run after UpdateView and again
// after each choice. Without any row it hides the choices and stops before the losses are worked
// out.
void UIVCSPopUpMediator::ShowSummary() {
    const bool isEmpty = View().LevelRows().empty() && View().BlockRows().empty();
    View().SetChoicesShown(!isEmpty);
    if (isEmpty) return View().SetSummary("Nothing to sync: this device and the store hold the same levels.");
    const VCSLocalLosses losses = FindLocalLosses(*_model);
    // A block kept against its row's choice is said, so that the row and the library agree.
    std::string kept;
    if (!losses.KeptBlocks.empty()) {
        const bool one = losses.KeptBlocks.size() == 1;
        kept = " " + Listed(losses.KeptBlocks) +
               (one ? " stays with the level kept in it." : " stay with the levels kept in them.");
    }
    // Another designer's level, which this device never held, goes from the store unless its row is turned to it.
    std::string store;
    if (!losses.DeletedOnStore.empty()) {
        store = "deletes from the store " + Plural(losses.DeletedOnStore.size(), "level", "levels") +
                " that another designer added there (" + Listed(losses.DeletedOnStore) +
                "): choose \"On the store\" to keep " + (losses.DeletedOnStore.size() == 1 ? "it." : "them.");
    }
    // True when nothing saved on the device is lost. Deletions on the store and levels brought
    // back are worded apart from this, so either can still follow.
    const bool keepsAll = losses.Count() == 0;
    // A level deleted here comes back from the store unless its row is turned to this device.
    std::string back;
    if (!losses.BroughtBack.empty()) {
        const bool one = losses.BroughtBack.size() == 1;
        // Continues the "Apply keeps" sentence with a comma only if nothing stands between them.
        // After a store deletion or a list of losses, the text before it has already ended with a
        // full stop, so a new sentence starts.
        back = (keepsAll && store.empty() ? ", and brings back from the store "
                                          : " Apply also brings back from the store ") +
               Plural(losses.BroughtBack.size(), "level", "levels") + " deleted on this device (" +
               Listed(losses.BroughtBack) + "): choose \"On this device\" to leave " + (one ? "it" : "them") +
               " deleted.";
    }
    if (keepsAll) {
        std::string text = "Apply keeps every level and block saved on this device";
        if (!store.empty()) {
            text += ", but " + store;
        } else if (back.empty()) {
            // The full stop is added only when neither addition follows, as both bring their own.
            // A note on kept blocks begins with a space and a new sentence, so it can follow in
            // any case.
            text += ".";
        }
        return View().SetSummary(text + back + kept);
    }
    std::vector<std::string> parts;
    if (!losses.Replaced.empty())
        parts.push_back("takes the store's copy of " + Plural(losses.Replaced.size(), "level", "levels") +
                        " saved here");
    if (!losses.ReplacedBlocks.empty()) {
        parts.push_back("puts " + Plural(losses.ReplacedBlocks.size(), "block", "blocks") +
                        " sorted here back in the store's order");
    }
    std::vector<std::string> removed;
    if (!losses.Removed.empty()) removed.push_back(Plural(losses.Removed.size(), "level", "levels"));
    if (!losses.RemovedBlocks.empty()) removed.push_back(Plural(losses.RemovedBlocks.size(), "block", "blocks"));
    if (!removed.empty()) {
        // With two entries the front is the levels and the back the blocks, giving "removes 2
        // levels and 1 block only on this device".
        parts.push_back("removes " + removed.front() + (removed.size() > 1 ? " and " + removed.back() : "") +
                        " only on this device");
    }
    if (!losses.DeletedThere.empty()) {
        parts.push_back(std::string(removed.empty() ? "removes " : "") +
                        Plural(losses.DeletedThere.size(), "level", "levels") + " deleted on the store (" +
                        Listed(losses.DeletedThere) + ")");
    }
    std::string text = Listed(parts);
    // Needs at least one part, since an empty text has no front character; any loss that Count()
    // includes must therefore add a part above. The parts start in lower case so that they can be
    // joined: "takes ..., removes ..." becomes "Takes ..., removes ...". The cast is needed
    // because toupper is undefined for negative char values.
    text.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(text.front())));
    if (!store.empty()) store = " Apply also " + store;
    View().SetSummary(text + ": choose \"On this device\" to keep " + (losses.Count() == 1 ? "it." : "them.") + store +
                      back + kept);
}

// The wording is also how the answer is recognised, so it must differ from any question that
// DescribeLocalLosses can build. Changed shares the closing return, which also covers a value
// outside the cases.
std::string_view UIVCSPopUpMediator::SyncAgainQuestion(VCSOutdatedCause cause) {
    switch (cause) {
        case VCSOutdatedCause::Unanswered:
            return "The store did not answer when Apply checked it, and nothing was applied. Sync again?";
        case VCSOutdatedCause::Unread:
            return "The store could not be read when Apply checked it, and nothing was applied. Sync again?";
        case VCSOutdatedCause::Changed: break;
    }
    return "The store changed since these changes were shown, and nothing was applied. Sync again?";
}

// Works the losses out afresh, so the question matches the choices at the moment of the click.
// With none, Apply goes on at once; otherwise the pop-up stays open behind the question and
// ConfirmationReceivedSignal decides.
void UIVCSPopUpMediator::Confirm() {
    const VCSLocalLosses losses = FindLocalLosses(*_model);
    if (losses.IsEmpty()) return Resolve();
    _isSyncAgain = false;
    _question = DescribeLocalLosses(losses);
    Raise<RequestConfirmationSignal>(_question);
}

void UIVCSPopUpMediator::Resolve() {
    // The resolve is raised from the end of the hide, which comes later, so the mediator may be
    // gone by then. The life token is checked before anything of the mediator is used.
    View().HideThen([this, life = Life()] {
        if (life.IsAlive()) Raise<VCSResolveChangesSignal>();
    });
}

void UIVCSPopUpMediator::OnRegister() {
    // The order matters: ShowSummary looks at the rows that UpdateView has just made, and both are
    // done before the pop-up appears.
    Listen<VCSChangesRequestedSignal>(this, [this] {
        View().UpdateView(_model->GetChangedBlocks(), _model->GetChangedLevels(), _model->GetChangedLocalFiles());
        ShowSummary();
        View().Show();
    });
    // The summary is read from the model, not from the signal's arguments, so the model must hold
    // the new choice before this signal is raised.
    Listen<VCSLevelChangesSelectedSignal>(this, [this](const LevelChanges&, VCSChangesStatus) { ShowSummary(); });
    Listen<VCSBlockChangesSelectedSignal>(this, [this](const BlockChanges&, VCSChangesStatus) { ShowSummary(); });
    View().SelectAllLocalSignal.Add(this, [this] { Raise<VCSSelectAllChangesSignal>(VCSChangesStatus::Local); });
    View().SelectAllRemoteSignal.Add(this, [this] { Raise<VCSSelectAllChangesSignal>(VCSChangesStatus::Remote); });
    View().ConfirmSignal.Add(this, [this] { Confirm(); });
    Listen<VCSChangesOutdatedSignal>(this, [this](VCSOutdatedCause cause) {
        _question = std::string(SyncAgainQuestion(cause));
        _isSyncAgain = true;
        Raise<RequestConfirmationSignal>(_question);
    });
    // A no leaves the pop-up as it was, to choose again; a no to syncing again leaves it closed.
    Listen<ConfirmationReceivedSignal>(this, [this](const std::string& asked, bool accepted) {
        // The confirmation signal is not tied to one asker: an answer counts only if its text
        // equals the question still open here. Clearing the question before acting makes a
        // repeated answer do nothing.
        if (_question.empty() || asked != _question) return;
        _question.clear();
        const bool isSyncAgain = std::exchange(_isSyncAgain, false);
        if (!accepted) return;
        if (isSyncAgain) return Raise<VCSRequestChangesSignal>();
        Resolve();
    });
    // Closing counts as giving up the sync: the abort sequence forgets the changes and gives back
    // the lock.
    View().CloseClickedSignal.Add(this, [this] { Raise<VCSAbortChangesSignal>(); });
}

void UIVCSPopUpMediator::OnRemove() {
    View().SelectAllLocalSignal.RemoveAll(this);
    View().SelectAllRemoteSignal.RemoveAll(this);
    View().ConfirmSignal.RemoveAll(this);
    View().CloseClickedSignal.RemoveAll(this);
    // Covers a pop-up that goes away in the middle of a sync, when neither abort nor resolve has
    // released the lock.
    ReleaseSyncLock();
}

void UIVCSPopUpMediator::ReleaseSyncLock() {
    const std::optional<std::string> author = _locks ? _locks->HeldBy(VCSSyncLock) : std::nullopt;
    if (!author) return;
    // The release reaches the store on its own, after the editor's files are gone: it takes their full paths.
    LevelEditorConfigDTO settings = _configs->GetLevelEditorConfig();
    // The paths are rewritten in a local copy, which leaves the editor's own settings untouched.
    // Empty ones stay empty, so an unset file is not turned into a path.
    for (std::string* file : {&settings.SMTP.PrivateKey, &settings.SMTP.KnownHosts}) {
        if (!file->empty()) *file = _storage->EmbeddedPath(*file);
    }
    LockRelease::Start(settings, VCSSyncLock, *author, _locks->HolderId());
}

void UIVCSBlockMediator::OnRegister() {
    // A click goes to the model by signal, and the row is marked only when the selected signal
    // comes back. Every block row hears that signal, so each compares the record's pointer with
    // its own; a row not yet bound raises nothing.
    View().UpdateStatusSignal.Add(this, [this](VCSChangesStatus status) {
        if (View().BindedDTO) Raise<VCSSelectBlockChangesSignal>(View().BindedDTO, status);
    });
    Listen<VCSBlockChangesSelectedSignal>(this, [this](const BlockChanges& block, VCSChangesStatus status) {
        if (block && block == View().BindedDTO) View().UpdateStatus(status);
    });
}
void UIVCSBlockMediator::OnRemove() { View().UpdateStatusSignal.RemoveAll(this); }

void UIVCSLevelMediator::OnRegister() {
    View().UpdateStatusSignal.Add(this, [this](VCSChangesStatus status) {
        if (View().BindedDTO) Raise<VCSSelectLevelChangesSignal>(View().BindedDTO, status);
    });
    // Also reached when the choice was made elsewhere than on this row. The null test keeps an
    // unbound row from matching a signal without a record.
    Listen<VCSLevelChangesSelectedSignal>(this, [this](const LevelChanges& level, VCSChangesStatus status) {
        if (level && level == View().BindedDTO) View().UpdateStatus(status);
    });
}
void UIVCSLevelMediator::OnRemove() { View().UpdateStatusSignal.RemoveAll(this); }

}  // namespace hv::editor
