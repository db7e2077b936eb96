#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "editor/base/widgets/Controls.hpp"
#include "editor/base/widgets/PopUps.hpp"
#include "editor/base/widgets/Spinners.hpp"
#include "editor/base/widgets/ViewPoolFactory.hpp"
#include "editor/common/EditorTypes.hpp"
#include "editor/document/ElementMeta.hpp"
#include "editor/library/LevelsModel.hpp"
#include "editor/libraryviews/ReorderableNestedList.hpp"
#include "platform/core/Math.hpp"

namespace hv {
class Button;
class Image;
class Text;
class Toggle;
class InputField;
class LinearLayout;
class ScrollView;
class Scrollbar;
}  // namespace hv

namespace hv::editor {

/// A goal of a level row: the goal element's picture and its count.
class UIBlockLevelGoalView final : public EditorView {
public:
    /// Without an entry the chip shows the count alone.
    void UpdateView(const ElementMetaPtr& meta, ElementColor color, int32_t count, int32_t variant);

    static void Describe(Fields<UIBlockLevelGoalView>& f);

protected:
    bool ExpectsMediator() const override { return false; }

private:
    Handle<Image> _icon;
    Handle<Text> _countText;
};

/// One level of a block row: "order. number", its goals and its "CDN" mark. A tap opens it, a long press shows
/// its remove button.
class UILevelView final : public HUDSelectableView {
public:
    Event<> BindSignal;
    Event<> RemoveClickedSignal;

    void OnEnable() override;
    void OnDisable() override;

    void Bind(const LevelPtr& model, ViewPoolFactory* goalPool);
    /// Gives every goal chip back to its pool.
    void Dispose();
    void SetSortingMode(bool sorting);
    bool IsSortingMode() const { return _sorting; }
    void UpdateIndex(const std::string& text);
    void ClearGoals();
    void AddGoal(const ElementMetaPtr& meta, ElementColor color, int32_t count, int32_t variant);
    void UpdateStatus(bool cdn);
    /// The mark of a level that has no working copy here ("No copy", "Copy refused"); empty hides it.
    void UpdateMissing(const std::string& mark);
    /// The mark shown; empty when none is.
    std::string MissingText() const;
    void SetRemoveVisible(bool visible);
    bool IsRemoveVisible() const;
    const std::string& IndexText() const;
    const std::vector<UIBlockLevelGoalView*>& Goals() const { return _goals; }

    LevelPtr Model;

    static void Describe(Fields<UILevelView>& f);

private:
    Handle<Image> _background;
    Color _defaultColor{1, 1, 1, 1};
    Color _sortingColor{1, 1, 1, 1};
    Handle<Text> _indexText;
    Handle<SceneObject> _goalsRoot;
    Handle<SceneObject> _statusObject;
    Handle<Text> _statusText;
    Handle<SceneObject> _missingObject;
    Handle<Text> _missingText;
    Handle<Button> _removeButton;
    ViewPoolFactory* _goalPool = nullptr;
    std::vector<UIBlockLevelGoalView*> _goals;
    bool _sorting = false;
};

/// One block of the library panel: its id, the range of level numbers it covers and its count; opened, a row per
/// level. The Sandbox block has a button that makes a new level.
class UIBlockView final : public EditorView {
public:
    Event<> BindSignal;
    Event<const std::string&> ChangeIdSignal;
    Event<> AddLevelClickedSignal;
    Event<const BlockLevelOrderDTO&> OrderLevelSignal;
    Event<bool> ChangeLevelsVisibilitySignal;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Bind(const BlockPtr& model, ViewPoolFactory* levelPool, ViewPoolFactory* goalPool);
    /// Gives every level row back to its pool.
    void Dispose();
    void SetSortingMode(bool sorting);
    bool IsSortingMode() const { return _sorting; }
    void UpdateId(const std::string& id);
    /// Hidden without a value.
    void UpdateRange(const std::optional<std::string>& range);
    void SetAddLevelVisible(bool visible);
    bool IsAddLevelVisible() const;
    bool IsOpen() const;
    /// Opens or closes the row and shows the levels given while open.
    void SetOpen(bool open, const std::vector<LevelPtr>& levels);
    const std::vector<UILevelView*>& LevelRows() const { return _levels; }
    std::string IdText() const;
    std::string RangeText() const;
    std::string CountText() const;
    UIReorderableNestedListView* LevelsList() const { return _levelsList.Get(); }

    BlockPtr Model;

    static void Describe(Fields<UIBlockView>& f);

private:
    void RefreshDragging();
    void OnLevelDropped(const ReorderableListEventStruct& drop);

    Handle<Image> _background;
    Color _defaultColor{1, 1, 1, 1};
    Color _sortingColor{1, 1, 1, 1};
    Handle<UIReorderableNestedListView> _levelsList;
    Handle<LinearLayout> _layout;
    float _defaultSpacing = 4;
    float _sortingSpacing = 12;
    Handle<InputField> _idInputField;
    Handle<SceneObject> _levelsRangeObject;
    Handle<Text> _levelsRangeText;
    Handle<Text> _levelsCountText;
    Handle<SceneObject> _levelsRoot;
    Handle<HUDLockView> _toggle;
    Handle<Button> _addLevelButton;
    ViewPoolFactory* _levelPool = nullptr;
    ViewPoolFactory* _goalPool = nullptr;
    std::vector<UILevelView*> _levels;
    std::optional<BlockLevelOrderDTO> _pendingOrder;
    bool _sorting = false;
};

/// The library panel: the blocks of every game mode in their order, a sorting switch and a create-block button.
class UILevelsView final : public EditorView {
public:
    Event<> CreateBlockClickedSignal;
    Event<const Guid&, int32_t, int32_t> OrderBlockSignal;
    Event<> RequestStartSortingSignal;
    Event<> RequestCompleteSortingSignal;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void UpdateView(const std::vector<BlockPtr>& blocks);
    void SetSortingMode(bool sorting);
    bool IsSortingMode() const { return _sorting; }
    void SetLoading(bool loading);
    bool IsLoading() const;
    void SetCreateBlockVisible(bool visible);
    bool IsCreateBlockVisible() const;
    const std::vector<UIBlockView*>& BlockRows() const { return _blocks; }
    /// What a tap on the sorting switch does.
    void TapSorting();

    static void Describe(Fields<UILevelsView>& f);

private:
    void Dispose();
    void OnBlockDropped(const ReorderableListEventStruct& drop);

    Handle<ViewPoolFactory> _blockViewFactory;
    Handle<ViewPoolFactory> _levelViewFactory;
    Handle<ViewPoolFactory> _goalViewFactory;
    Handle<Button> _createBlockButton;
    Handle<HUDLoadingView> _loadingView;
    Handle<UIReorderableNestedListView> _blocksList;
    Handle<HUDSelectableView> _sortingView;
    Handle<LinearLayout> _layout;
    float _defaultSpacing = 8;
    float _sortingSpacing = 16;
    Handle<ScrollView> _scrollView;
    Handle<Scrollbar> _scrollbar;
    std::vector<UIBlockView*> _blocks;
    struct PendingBlockOrder {
        Guid guid;
        int32_t from = 0;
        int32_t to = 0;
    };
    std::optional<PendingBlockOrder> _pendingOrder;
    bool _sorting = false;
};

/// A game mode of the create-block and import pop-ups.
class UIBlockGameModeView final : public HUDSelectableView {
public:
    void UpdateView(const std::string& mode);
    const std::string& BindedMode() const { return _mode; }

    static void Describe(Fields<UIBlockGameModeView>& f);

protected:
    bool ExpectsMediator() const override { return false; }

private:
    Handle<Text> _modeText;
    std::string _mode;
};

/// The game modes of a pop-up and a number field, shared by the create-block and import pop-ups.
class UIGameModesPopUpView : public UIAnimatedPopUpView {
public:
    Event<const std::string&> ModeSelectedSignal;

    void UpdateGameModes(const std::vector<std::string>& modes);
    void UpdateSelectedMode(const std::string& mode);
    void UpdateCount(int32_t count);
    std::string CountText() const;
    const std::map<std::string, UIBlockGameModeView*>& ModeViews() const { return _bindedViews; }
    void OnShowEnd() override;
    void Hide() override;
    void OnHideEnd() override;
    void OnDisable() override;

    /// What the designer's count and a click on the pop-up's button do.
    void EnterCount(const std::string& text);
    void Confirm() { OnConfirm(); }

    static void Describe(Fields<UIGameModesPopUpView>& f);

protected:
    bool ExpectsMediator() const override { return typeid(*this) != typeid(UIGameModesPopUpView); }
    virtual void OnCount(int32_t /*count*/) {}
    virtual void OnConfirm() {}

private:
    void Listen(bool on);
    void ReleaseModes();

    Handle<ViewPoolFactory> _gameModeViewFactory;
    Handle<InputField> _countInputField;
    Handle<Button> _confirmButton;
    std::map<std::string, UIBlockGameModeView*> _bindedViews;
    /// What the count field showed before it was emptied for typing; it comes back when nothing usable is typed.
    std::string _shownCount;
    bool _listening = false;
};

class UICreateBlockPopUpView final : public UIGameModesPopUpView {
public:
    Event<int32_t> LevelsCountChangedSignal;
    Event<> CreateClickedSignal;

    static void Describe(Fields<UICreateBlockPopUpView>& f) { f.Base<UIGameModesPopUpView>(); }

protected:
    void OnCount(int32_t count) override { LevelsCountChangedSignal.Invoke(count); }
    void OnConfirm() override { CreateClickedSignal.Invoke(); }
};

class UIImportLevelsPopUpView final : public UIGameModesPopUpView {
public:
    Event<int32_t> LevelsInBlockCountChangedSignal;
    Event<> ImportSignal;

    void UpdateLevelsInBlockCount(int32_t count) { UpdateCount(count); }

    static void Describe(Fields<UIImportLevelsPopUpView>& f) { f.Base<UIGameModesPopUpView>(); }

protected:
    void OnCount(int32_t count) override { LevelsInBlockCountChangedSignal.Invoke(count); }
    void OnConfirm() override { ImportSignal.Invoke(); }
};

/// A row of the export pop-up: a level with its numbers and a tick.
class UIExportLevelView final : public EditorView {
public:
    Event<bool> SelectionChangedSignal;

    void OnEnable() override;
    void OnDisable() override;
    void UpdateView(const LevelPtr& model, const std::string& text);
    void SetSelected(bool selected);
    bool IsSelected() const;
    /// What a tap on the tick does.
    void Tap();

    LevelPtr Model;

    static void Describe(Fields<UIExportLevelView>& f);

private:
    Handle<Text> _indexText;
    Handle<Toggle> _selectionToggle;
};

/// The levels to export, each with a tick; select-all and export buttons.
class UIExportLevelsPopUpView final : public UIAnimatedPopUpView {
public:
    Event<> SelectAllSignal;
    Event<> ExportSignal;

    void OnEnable() override;
    void OnDisable() override;
    struct Row {
        LevelPtr level;
        std::string text;
        int32_t position = 0;
    };
    void UpdateView(const std::vector<Row>& rows);
    const std::vector<UIExportLevelView*>& Rows() const { return _rows; }

    static void Describe(Fields<UIExportLevelsPopUpView>& f);

private:
    Handle<Button> _selectAllButton;
    Handle<Button> _exportButton;
    Handle<ViewPoolFactory> _levelViewFactory;
    std::vector<UIExportLevelView*> _rows;
};

/// The settings row of the library's files: import, export and replace.
class UILevelBlocksSettingsView final : public EditorView {
public:
    Event<> ImportLinearLevelsSignal;
    Event<> ExportLevelsSignal;
    Event<> ReplaceLevelsSignal;

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(Fields<UILevelBlocksSettingsView>& f);

private:
    Handle<Button> _importButton;
    Handle<Button> _exportButton;
    Handle<Button> _replaceButton;
};

/// The settings row of the content-delivery set: its state, and register, release and export.
class CDNSettingsView final : public EditorView {
public:
    Event<> RegisterSignal;
    Event<> ReleaseSignal;
    Event<> ExportSignal;

    void OnEnable() override;
    void OnDisable() override;
    void UpdateView(bool active);

    static void Describe(Fields<CDNSettingsView>& f);

private:
    Handle<Button> _registerButton;
    Handle<Button> _releaseButton;
    Handle<Button> _exportButton;
    Handle<Text> _stateText;
    Color _activeColor{0.2F, 0.6F, 0.2F, 1};
    Color _inactiveColor{0.7F, 0.2F, 0.2F, 1};
};

/// Whether the open level is in the content-delivery set.
class HUDCDNLevelView final : public EditorView {
public:
    Event<bool> LevelInclusionChangedSignal;

    void OnEnable() override;
    void OnDisable() override;
    void UpdateView(bool shown, bool included);
    bool IsShown() const;
    bool IsIncluded() const;

    static void Describe(Fields<HUDCDNLevelView>& f);

private:
    Handle<SceneObject> _root;
    Handle<Toggle> _toggle;
};

}  // namespace hv::editor
