#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "editor/base/widgets/Controls.hpp"
#include "editor/base/widgets/PopUps.hpp"
#include "editor/base/widgets/ViewPoolFactory.hpp"
#include "editor/vcs/VCSChanges.hpp"
#include "editor/wiring/Wiring.hpp"
#include "platform/core/Math.hpp"

namespace hv {
class Button;
class Image;
class Text;
}  // namespace hv

namespace hv::editor {

/// What choosing a side does to a row's entity, shown by the side's colour.
enum class VCSViewAction : int32_t { Add = 0, Delete = 1, Override = 2, LocalOverride = 3 };
std::string NameOf(VCSViewAction action);

/// The button that asks for a sync.
class VCSSyncView final : public EditorView {
public:
    Event<> RefreshSignal;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void SetPending();
    void SetReady();

    static void Describe(Fields<VCSSyncView>& f);

private:
    Handle<Button> _refreshButton;
    Handle<SceneObject> _pendingSprite;
    Handle<SceneObject> _readySprite;
};

/// One side of a row: its title on the colour of what choosing it does.
class UIVCSStateView final : public HUDSelectableView {
public:
    void UpdateView(VCSViewAction action, const std::string& customTitle);
    std::string Title() const;

    static void Describe(Fields<UIVCSStateView>& f);

protected:
    bool ExpectsMediator() const override { return false; }

private:
    Handle<Image> _backImage;
    Handle<Text> _statusText;
    Color _addActionColor = Color::FromRgb(0x6FBF73);
    Color _deleteActionColor = Color::FromRgb(0xE57373);
    Color _overrideActionColor = Color::FromRgb(0x64B5F6);
    Color _localOverrideActionColor = Color::FromRgb(0xFFB74D);
};

/// A row: the device's side and the store's side of one entity.
class UIVCSEntityView : public EditorView {
public:
    Event<VCSChangesStatus> UpdateStatusSignal;

    void OnEnable() override;
    void OnDisable() override;
    void UpdateStatus(VCSChangesStatus status);
    void UpdateDescriptions(const std::string& localStatus, VCSViewAction localAction, const std::string& remoteStatus,
                            VCSViewAction remoteAction);
    UIVCSStateView& LocalSide() const { return *_localStateView; }
    UIVCSStateView& RemoteSide() const { return *_remoteStateView; }

    static void Describe(Fields<UIVCSEntityView>& f);

private:
    Handle<UIVCSStateView> _localStateView;
    Handle<UIVCSStateView> _remoteStateView;
};

class UIVCSBlockView final : public UIVCSEntityView {
public:
    void Bind(const BlockChanges& blockChanges);
    BlockChanges BindedDTO;

    /// "Not Exists" for none; the name for a block without a game mode; else "{mode} {order}".
    static std::string FormatBlockTitle(const std::optional<BlockConfigDTO>& block);
    static void Describe(Fields<UIVCSBlockView>& f) { f.Base<UIVCSEntityView>(); }
};

class UIVCSLevelView final : public UIVCSEntityView {
public:
    void Bind(const LevelChanges& levelChanges, const BlockChanges& localBlock, const BlockChanges& remoteBlock,
              bool isChangedLocally);
    LevelChanges BindedDTO;

    /// "Not Exists" without the level or its block; else "Level {order} ({block})", the block as its name when it
    /// has no game mode, else "{mode}_{order}".
    static std::string FormatLevelTitle(const std::optional<BlockLevelConfigDTO>& level,
                                        const std::optional<BlockConfigDTO>& block);
    static void Describe(Fields<UIVCSLevelView>& f) { f.Base<UIVCSEntityView>(); }
};

/// The rows between the levels and the blocks.
class UIVCSCategoryTitleView final : public EditorView {
public:
    static void Describe(Fields<UIVCSCategoryTitleView>& f) {}

protected:
    bool ExpectsMediator() const override { return false; }
};

/// The sync's pop-up: the changed levels, then the changed blocks, each with both sides to choose from.
class UIVCSPopUpView final : public UIAnimatedPopUpView {
public:
    Event<> SelectAllLocalSignal;
    Event<> SelectAllRemoteSignal;
    Event<> ConfirmSignal;

    void OnEnable() override;
    void OnDisable() override;
    void UpdateView(const ChangeSet<VCSBlockChangesDTO>& changedBlocks,
                    const ChangeSet<VCSLevelChangesDTO>& changedLevels, const std::vector<FileDTO>& localChangedFiles);
    void ReleaseAll();
    /// Hides, then calls `done`.
    void HideThen(std::function<void()> done);
    void OnHideEnd() override;

    std::vector<UIVCSLevelView*> LevelRows() const { return _levelRows; }
    std::vector<UIVCSBlockView*> BlockRows() const { return _blockRows; }
    /// The line under the list: what Apply will do, or that there is nothing to sync.
    void SetSummary(const std::string& text);
    std::string Summary() const;
    /// With nothing listed there is nothing to choose or apply: only Close stays.
    void SetChoicesShown(bool shown);

    static void Describe(Fields<UIVCSPopUpView>& f);

private:
    Handle<Text> _summaryText;
    Handle<ViewPoolFactory> _blockViewFactory;
    Handle<ViewPoolFactory> _levelViewFactory;
    Handle<ViewPoolFactory> _categoryTitleViewFactory;
    Handle<Button> _applyAllLocalButton;
    Handle<Button> _applyAllRemoteButton;
    Handle<Button> _confirmButton;
    std::vector<UIVCSLevelView*> _levelRows;
    std::vector<UIVCSBlockView*> _blockRows;
    std::vector<UIVCSCategoryTitleView*> _titleRows;
    std::function<void()> _afterHide;
};

class VCSSyncMediator final : public Mediator<VCSSyncView> {
public:
    void OnRegister() override;
    void OnRemove() override;
};

/// Going away while the sync's lock is held (the editor left, the game ended) gives the lock back, as Close does;
/// the release outlives the editor.
class UIVCSPopUpMediator final : public Mediator<UIVCSPopUpView> {
public:
    void OnRegister() override;
    void OnRemove() override;

private:
    void ReleaseSyncLock();
    void ShowSummary();
    /// Resolves, once asked first when the sides chosen throw away what was changed on this device.
    void Confirm();
    void Resolve();

public:
    /// Asked when Apply applied nothing, for its cause.
    static std::string_view SyncAgainQuestion(VCSOutdatedCause cause);

private:
    /// The question asked before a resolve, or after an Apply that applied nothing, until it is answered.
    std::string _question;
    bool _isSyncAgain = false;
    Inject<class VCSModel> _model{this};
    Inject<class IRemoteLocksService> _locks{this};
    Inject<class ILevelEditorConfigsService> _configs{this};
    Inject<class ILocalStorageService> _storage{this};
};

/// What the sides chosen in the model throw away, as the rows' titles: of this device's own work, the levels whose
/// saved file changed on the device and take the store's copy, the blocks sorted on the device that take the store's
/// place, and the levels and blocks that are only on the device and go; of another designer's, the levels that they
/// added to the store and that go from it. A block that stays against its row's choice,
/// because a level kept on that side is in it, is named in `KeptBlocks`.
struct VCSLocalLosses {
    std::vector<std::string> Replaced;
    std::vector<std::string> Removed;
    std::vector<std::string> ReplacedBlocks;
    std::vector<std::string> RemovedBlocks;
    std::vector<std::string> KeptBlocks;
    /// Levels that this device put on the store at its last sync and that the store no longer lists: Apply removes
    /// them here, as deleted on the store.
    std::vector<std::string> DeletedThere;
    /// Levels deleted on this device that Apply takes back from the store: no loss, but said.
    std::vector<std::string> BroughtBack;
    /// Levels that another designer added to the store, which this device never held at a sync, and that this
    /// device's side deletes from the store.
    std::vector<std::string> DeletedOnStore;
    /// Nothing of this device's work or of another designer's is lost.
    bool IsEmpty() const { return Count() == 0 && DeletedOnStore.empty(); }
    /// What this device's own work loses.
    size_t Count() const {
        return Replaced.size() + Removed.size() + DeletedThere.size() + ReplacedBlocks.size() + RemovedBlocks.size();
    }
};
VCSLocalLosses FindLocalLosses(const class VCSModel& model);
/// The question that Apply asks before it throws them away.
std::string DescribeLocalLosses(const VCSLocalLosses& losses);

class UIVCSBlockMediator final : public Mediator<UIVCSBlockView> {
public:
    void OnRegister() override;
    void OnRemove() override;
};

class UIVCSLevelMediator final : public Mediator<UIVCSLevelView> {
public:
    void OnRegister() override;
    void OnRemove() override;
};

}  // namespace hv::editor
