/*
 * Shows the level library and its pop-ups, turning widget events into signals and displaying the
 * values it is handed. Rows are nested and pooled: the panel takes block rows, an open block takes
 * level rows, and a level row takes goal chips, each owner giving its rows back before building
 * new ones. A row receives its sorting mode first and its model second, because BindSignal prompts
 * listeners to fill it at once. Drops in the reorderable lists are stored and reported in the next
 * Update, when the list has finished with the drop and its rows may be rebuilt.
 */
#include "editor/libraryviews/LibraryViews.hpp"

#include "platform/render/Sprite.hpp"

#include "editor/base/widgets/NumberEntry.hpp"
#include "platform/core/Console.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/controls/InputField.hpp"
#include "platform/widgets/controls/ScrollView.hpp"
#include "platform/widgets/controls/Slider.hpp"
#include "platform/widgets/controls/Toggle.hpp"
#include "platform/widgets/graphics/Image.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "platform/widgets/layout/LayoutGroups.hpp"

namespace hv::editor {

HV_COMPONENT(UIBlockLevelGoalView);
HV_COMPONENT(UILevelView);
HV_COMPONENT(UIBlockView);
HV_COMPONENT(UILevelsView);
HV_COMPONENT(UIBlockGameModeView);
HV_COMPONENT(UIGameModesPopUpView);
HV_COMPONENT(UICreateBlockPopUpView);
HV_COMPONENT(UIImportLevelsPopUpView);
HV_COMPONENT(UIExportLevelView);
HV_COMPONENT(UIExportLevelsPopUpView);
HV_COMPONENT(UILevelBlocksSettingsView);
HV_COMPONENT(CDNSettingsView);
HV_COMPONENT(HUDCDNLevelView);

namespace {

/// Takes a row from a pool and puts it last under the given content.
template <class T>
T* TakeInto(ViewPoolFactory& pool, SceneObject& content) {
    // The pool may have nothing to give, so callers must be ready for null and skip that row.
    T* view = pool.Get<T>();
    if (!view) return nullptr;
    // A reused row often sits under the right parent already; it is moved only when it does not,
    // keeping its local transform.
    if (view->Object().Parent() != &content) view->Object().SetParent(&content, Keep::Local);
    // A pooled row keeps its old place among its siblings. Moving it to the end makes the order on
    // screen equal the order in which rows are taken.
    view->Object().SetAsLastSibling();
    return view;
}

// Does nothing for a missing object or when the state already matches, so repeated refreshes do
// not switch objects needlessly.
void SetShown(const Handle<SceneObject>& object, bool active) {
    if (object && object->ActiveSelf() != active) object->SetActive(active);
}

void SetShown(const Handle<Button>& button, bool active) {
    if (button && button->Object().ActiveSelf() != active) button->Object().SetActive(active);
}

// Objects without the list element component are left alone.
void SetGrabbable(SceneObject& object, bool grabbable) {
    if (auto* element = object.GetComponent<UIReorderableNestedListElementView>()) element->IsGrabbable = grabbable;
}

}  // namespace

// --- Goal chip --------------------------------------------------------------------------------------------------

void UIBlockLevelGoalView::Describe(Fields<UIBlockLevelGoalView>& f) {
    // In these descriptions the handles that the code uses without a null test are marked
    // Required, while optional ones, such as the icon here, are tested before use. Dropping a
    // Required mark therefore calls for a test at each use.
    f.Base<EditorView>();
    f("icon", &UIBlockLevelGoalView::_icon);
    f("countText", &UIBlockLevelGoalView::_countText).Required();
}

void UIBlockLevelGoalView::UpdateView(const ElementMetaPtr& meta, ElementColor color, int32_t count, int32_t variant) {
    if (_icon) {
        // Without metadata the sprite is empty and the image fully transparent, so the chip shows
        // the bare count. The alpha is set in both cases because a reused chip may have been
        // hidden earlier.
        const Sprite sprite = meta ? meta->GetSprite(color, -1, variant) : Sprite{};
        _icon->SetSprite(sprite);
        _icon->SetAlpha(meta ? 1.F : 0.F);
    }
    _countText->SetText(std::to_string(count));
}

// --- Level row --------------------------------------------------------------------------------------------------

void UILevelView::Describe(Fields<UILevelView>& f) {
    f.Base<HUDSelectableView>();
    f("background", &UILevelView::_background);
    f("defaultColor", &UILevelView::_defaultColor);
    f("sortingColor", &UILevelView::_sortingColor);
    f("indexText", &UILevelView::_indexText).Required();
    f("goalsRoot", &UILevelView::_goalsRoot).Required();
    f("statusObject", &UILevelView::_statusObject).Required();
    f("statusText", &UILevelView::_statusText);
    f("missingObject", &UILevelView::_missingObject);
    f("missingText", &UILevelView::_missingText);
    f("removeButton", &UILevelView::_removeButton).Required();
}

void UILevelView::OnEnable() {
    // Connected on enabling and dropped on disabling, so a pooled row that is switched off and on
    // again does not report one click twice.
    _removeButton->onClick.Add(this, [this] { RemoveClickedSignal.Invoke(); });
}

void UILevelView::OnDisable() {
    if (_removeButton) _removeButton->onClick.RemoveAll(this);
}

// The model and the pool are stored before the signal goes out, because its listener reads the
// model and calls AddGoal, which needs the pool. The remove button is hidden first, as the
// previous level may have left it showing.
void UILevelView::Bind(const LevelPtr& model, ViewPoolFactory* goalPool) {
    Model = model;
    _goalPool = goalPool;
    SetRemoveVisible(false);
    BindSignal.Invoke();
}

// Prepares the row for its return to the pool. The chips go back while the goal pool is still
// known, and clearing the model makes the mediator ignore signals until the next Bind.
void UILevelView::Dispose() {
    ClearGoals();
    SetSelected(false);
    SetRemoveVisible(false);
    Model.reset();
}

// A level can be dragged only while sorting. The remove button is put away at the same time, and
// the mediator does not bring it back in this mode.
void UILevelView::SetSortingMode(bool sorting) {
    _sorting = sorting;
    SetGrabbable(Object(), sorting);
    if (_background) _background->color = sorting ? _sortingColor : _defaultColor;
    if (sorting) SetRemoveVisible(false);
}

void UILevelView::UpdateIndex(const std::string& text) { _indexText->SetText(text); }

const std::string& UILevelView::IndexText() const { return _indexText->GetText(); }

void UILevelView::ClearGoals() {
    // The list is emptied before the chips are released, so a nested call finds nothing left and
    // no chip is returned twice.
    for (UIBlockLevelGoalView* goal : std::exchange(_goals, {}))
        if (_goalPool) _goalPool->Release(*goal);
}

void UILevelView::AddGoal(const ElementMetaPtr& meta, ElementColor color, int32_t count, int32_t variant) {
    // Goals are drawn only after Bind has supplied a pool.
    if (!_goalPool) return;
    auto* goal = TakeInto<UIBlockLevelGoalView>(*_goalPool, *_goalsRoot);
    if (!goal) return;
    goal->UpdateView(meta, color, count, variant);
    _goals.push_back(goal);
}

void UILevelView::UpdateStatus(bool cdn) {
    SetShown(_statusObject, cdn);
    if (_statusText) _statusText->SetText(cdn ? "CDN" : "");
}

// An empty mark hides the object, any other text shows it.
void UILevelView::UpdateMissing(const std::string& mark) {
    SetShown(_missingObject, !mark.empty());
    if (_missingText) _missingText->SetText(mark);
}

std::string UILevelView::MissingText() const {
    // Gives the mark only while it is showing, and an empty text when either optional part is
    // absent.
    return _missingObject && _missingObject->ActiveSelf() && _missingText ? _missingText->GetText() : std::string();
}

void UILevelView::SetRemoveVisible(bool visible) { SetShown(_removeButton, visible); }

bool UILevelView::IsRemoveVisible() const { return _removeButton->Object().ActiveSelf(); }

// --- Block row --------------------------------------------------------------------------------------------------

void UIBlockView::Describe(Fields<UIBlockView>& f) {
    f.Base<EditorView>();
    f("background", &UIBlockView::_background);
    f("defaultColor", &UIBlockView::_defaultColor);
    f("sortingColor", &UIBlockView::_sortingColor);
    f("levelsList", &UIBlockView::_levelsList).Required();
    f("layout", &UIBlockView::_layout);
    f("defaultSpacing", &UIBlockView::_defaultSpacing);
    f("sortingSpacing", &UIBlockView::_sortingSpacing);
    f("idInputField", &UIBlockView::_idInputField).Required();
    f("levelsRangeObject", &UIBlockView::_levelsRangeObject).Required();
    f("levelsRangeText", &UIBlockView::_levelsRangeText).Required();
    f("levelsCountText", &UIBlockView::_levelsCountText).Required();
    f("levelsRoot", &UIBlockView::_levelsRoot).Required();
    f("toggle", &UIBlockView::_toggle).Required();
    f("addLevelButton", &UIBlockView::_addLevelButton).Required();
}

void UIBlockView::Awake() {
    EditorView::Awake();
    // The list of levels starts hidden; SetOpen shows it when the block is opened.
    SetShown(_levelsRoot, false);
}

void UIBlockView::OnEnable() {
    _addLevelButton->onClick.Add(this, [this] { AddLevelClickedSignal.Invoke(); });
    // The toggle does not open the block by itself. A listener has to answer with SetOpen and the
    // levels to show.
    _toggle->StateChangedSignal.Add(this, [this](bool open) { ChangeLevelsVisibilitySignal.Invoke(open); });
    _idInputField->onEndEdit.Add(this, [this](const std::string& text) { ChangeIdSignal.Invoke(text); });
    _levelsList->OnElementDropped.Add(this, [this](const ReorderableListEventStruct& drop) { OnLevelDropped(drop); });
}

void UIBlockView::OnDisable() {
    if (_addLevelButton) _addLevelButton->onClick.RemoveAll(this);
    if (_toggle) _toggle->StateChangedSignal.RemoveAll(this);
    if (_idInputField) _idInputField->onEndEdit.RemoveAll(this);
    if (_levelsList) _levelsList->OnElementDropped.RemoveAll(this);
}

void UIBlockView::Update() {
    // The stored drop is taken out before the signal is raised, so it is reported once even if a
    // listener rebuilds or disposes of this row meanwhile.
    const std::optional<BlockLevelOrderDTO> pending = std::exchange(_pendingOrder, std::nullopt);
    if (!pending) return;
    const BlockLevelOrderDTO& dto = *pending;
    Console::Info("[LevelBlocks] Level Ordered : {} -> {}", dto.FromOrder, dto.ToOrder);
    OrderLevelSignal.Invoke(dto);
}

void UIBlockView::OnLevelDropped(const ReorderableListEventStruct& drop) {
    // A drop without a bound block, a dropped object or a receiving list is ignored and leaves any
    // earlier pending order in place.
    if (!Model || !drop.DroppedObject || !drop.ToList) return;
    auto* row = drop.DroppedObject->GetComponent<UILevelView>();
    // The receiving block is found by walking up from the receiving list, so a level may land in
    // another block as well as in its own.
    auto* target = drop.ToList->Object().GetComponentInParent<UIBlockView>();
    if (!row || !row->Model || !target || !target->Model) return;
    // List positions count from zero and orders from one: a drop from 0 to 2 is stored as 1 to 3.
    // A second drop before the next Update replaces the first.
    _pendingOrder = BlockLevelOrderDTO{row->Model->LevelGUID, Model->GUID, target->Model->GUID, drop.FromIndex + 1,
                                       drop.ToIndex + 1};
}

// Both pools must be in place before the signal, since the mediator answers it with SetOpen, which
// builds the level rows of an open block from them.
void UIBlockView::Bind(const BlockPtr& model, ViewPoolFactory* levelPool, ViewPoolFactory* goalPool) {
    Model = model;
    _levelPool = levelPool;
    _goalPool = goalPool;
    BindSignal.Invoke();
}

void UIBlockView::Dispose() {
    for (UILevelView* level : std::exchange(_levels, {})) {
        // The level row is disposed of before its release, so that its goal chips return to their
        // own pool first.
        level->Dispose();
        if (_levelPool) _levelPool->Release(*level);
    }
    // A drop not yet reported is forgotten, otherwise the row could report it after being reused
    // for another block.
    _pendingOrder.reset();
}

void UIBlockView::SetSortingMode(bool sorting) {
    _sorting = sorting;
    _levelsList->IsDraggable = sorting;
    // This reaches the level rows that exist now; rows built later receive the mode in SetOpen.
    for (UILevelView* level : _levels) level->SetSortingMode(sorting);
    if (_background) _background->color = sorting ? _sortingColor : _defaultColor;
    if (_layout) _layout->SetSpacing(sorting ? _sortingSpacing : _defaultSpacing);
    RefreshDragging();
}

void UIBlockView::RefreshDragging() {
    // While sorting, a closed block can be dragged as a whole and an open one cannot, which leaves
    // dragging to the levels inside it. The id field is the other way round: it takes input only
    // while the block is open.
    SetGrabbable(Object(), _sorting && !IsOpen());
    _idInputField->SetInteractable(IsOpen());
}

// Written without notification, so showing an id is not mistaken for an edit by the user.
void UIBlockView::UpdateId(const std::string& id) { _idInputField->SetTextWithoutNotify(id); }

std::string UIBlockView::IdText() const { return _idInputField->GetText(); }

void UIBlockView::UpdateRange(const std::optional<std::string>& range) {
    // No range hides the object, and RangeText then returns an empty text.
    SetShown(_levelsRangeObject, range.has_value());
    _levelsRangeText->SetText(range.value_or(""));
}

std::string UIBlockView::RangeText() const {
    return _levelsRangeObject->ActiveSelf() ? _levelsRangeText->GetText() : "";
}

std::string UIBlockView::CountText() const { return _levelsCountText->GetText(); }

void UIBlockView::SetAddLevelVisible(bool visible) { SetShown(_addLevelButton, visible); }

bool UIBlockView::IsAddLevelVisible() const { return _addLevelButton->Object().ActiveSelf(); }

bool UIBlockView::IsOpen() const { return _toggle->Enabled(); }

void UIBlockView::SetOpen(bool open, const std::vector<LevelPtr>& levels) {
    // Changing the toggle can raise its signal, which leads back here through the mediator. On
    // that second call the states match, so the toggle is left alone and the loop ends.
    if (_toggle->Enabled() != open) _toggle->SetEnabled(open);
    SetShown(_levelsRoot, open);
    // The old rows go back even if the block stays open, so each call rebuilds the list from the
    // levels given.
    for (UILevelView* level : std::exchange(_levels, {})) {
        level->Dispose();
        if (_levelPool) _levelPool->Release(*level);
    }
    // The count is written for closed blocks too, although their level rows are not built.
    _levelsCountText->SetText(std::to_string(levels.size()));
    // Level rows exist only while the block is open, which keeps closed blocks from holding pooled
    // rows.
    if (open && _levelPool && _levelsList->Content()) {
        for (const LevelPtr& model : levels) {
            auto* row = TakeInto<UILevelView>(*_levelPool, *_levelsList->Content());
            if (!row) continue;
            _levels.push_back(row);
            // The mode comes before Bind, so the row already has its sorting look and grab state
            // when listeners fill it.
            row->SetSortingMode(_sorting);
            row->Bind(model, _goalPool);
        }
    }
    // Comes after the toggle has its final state, because dragging and the id field both depend on
    // whether the block is open.
    RefreshDragging();
}

// --- Library panel ----------------------------------------------------------------------------------------------

void UILevelsView::Describe(Fields<UILevelsView>& f) {
    f.Base<EditorView>();
    f("blockViewFactory", &UILevelsView::_blockViewFactory).Required();
    f("levelViewFactory", &UILevelsView::_levelViewFactory).Required();
    f("goalViewFactory", &UILevelsView::_goalViewFactory).Required();
    f("createBlockButton", &UILevelsView::_createBlockButton).Required();
    f("loadingView", &UILevelsView::_loadingView);
    f("blocksList", &UILevelsView::_blocksList).Required();
    f("sortingView", &UILevelsView::_sortingView).Required();
    f("layout", &UILevelsView::_layout);
    f("defaultSpacing", &UILevelsView::_defaultSpacing);
    f("sortingSpacing", &UILevelsView::_sortingSpacing);
    f("scrollView", &UILevelsView::_scrollView);
    f("scrollbar", &UILevelsView::_scrollbar);
}

void UILevelsView::OnEnable() {
    _createBlockButton->onClick.Add(this, [this] { CreateBlockClickedSignal.Invoke(); });
    _sortingView->SelectSignal.Add(this, [this](HUDSelectableView&) { TapSorting(); });
    _blocksList->OnElementDropped.Add(this, [this](const ReorderableListEventStruct& drop) { OnBlockDropped(drop); });
}

void UILevelsView::OnDisable() {
    if (_createBlockButton) _createBlockButton->onClick.RemoveAll(this);
    if (_sortingView) _sortingView->SelectSignal.RemoveAll(this);
    if (_blocksList) _blocksList->OnElementDropped.RemoveAll(this);
}

// Only asks for the change. _sorting is altered by SetSortingMode, so a refused question leaves
// the panel as it was.
void UILevelsView::TapSorting() {
    if (_sorting)
        RequestCompleteSortingSignal.Invoke();
    else
        RequestStartSortingSignal.Invoke();
}

void UILevelsView::Update() {
    // As with levels, the drop is taken out before it is reported, because the receiver may
    // rebuild the block rows.
    const std::optional<PendingBlockOrder> pending = std::exchange(_pendingOrder, std::nullopt);
    if (!pending) return;
    const PendingBlockOrder& order = *pending;
    OrderBlockSignal.Invoke(order.guid, order.from, order.to);
}

void UILevelsView::OnBlockDropped(const ReorderableListEventStruct& drop) {
    // The log shows the list's zero-based positions, while the stored order counts from one: a
    // drop logged as 0 -> 2 is sent as 1 to 3.
    Console::Info("[LevelBlocks] Block Ordered : {} -> {}", drop.FromIndex, drop.ToIndex);
    // The dropped object may be missing or may not be a block row; in both cases nothing is
    // stored.
    auto* row = drop.DroppedObject ? drop.DroppedObject->GetComponent<UIBlockView>() : nullptr;
    if (!row || !row->Model) return;
    _pendingOrder = PendingBlockOrder{row->Model->GUID, drop.FromIndex + 1, drop.ToIndex + 1};
}

void UILevelsView::Dispose() {
    for (UIBlockView* block : std::exchange(_blocks, {})) {
        // Disposing first returns the block's level rows, and through them the goal chips, before
        // the block row itself goes back.
        block->Dispose();
        _blockViewFactory->Release(*block);
    }
}

void UILevelsView::UpdateView(const std::vector<BlockPtr>& blocks) {
    Dispose();
    for (const BlockPtr& block : blocks) {
        auto* row = _blockViewFactory->Get<UIBlockView>();
        if (!row) continue;
        _blocks.push_back(row);
        // The mode has to be set before Bind, whose listener reads it to decide whether the
        // add-level button is shown.
        row->SetSortingMode(_sorting);
        row->Bind(block, _levelViewFactory.Get(), _goalViewFactory.Get());
    }
}

void UILevelsView::SetSortingMode(bool sorting) {
    _sorting = sorting;
    _blocksList->IsDraggable = sorting;
    // Rows already on screen are switched here; UpdateView gives the mode to those built
    // afterwards.
    for (UIBlockView* block : _blocks) block->SetSortingMode(sorting);
    _sortingView->SetSelected(sorting);
    if (_layout) _layout->SetSpacing(sorting ? _sortingSpacing : _defaultSpacing);
    if (_scrollView && _scrollbar) {
        // The scroll view drives the bar only while sorting. Otherwise it is detached with a null
        // bar and its object is hidden, and both widgets must exist for this to happen.
        _scrollView->SetBar(AxisY, sorting ? _scrollbar.Get() : nullptr);
        if (_scrollbar->Object().ActiveSelf() != sorting) _scrollbar->Object().SetActive(sorting);
    }
}

void UILevelsView::SetLoading(bool loading) {
    if (_loadingView) _loadingView->SetActive(loading);
}

// A panel without a loading view counts as not loading.
bool UILevelsView::IsLoading() const { return _loadingView && _loadingView->IsActive(); }

void UILevelsView::SetCreateBlockVisible(bool visible) { SetShown(_createBlockButton, visible); }

bool UILevelsView::IsCreateBlockVisible() const { return _createBlockButton->Object().ActiveSelf(); }

// --- Pop-ups of game modes --------------------------------------------------------------------------------------

void UIBlockGameModeView::Describe(Fields<UIBlockGameModeView>& f) {
    f.Base<HUDSelectableView>();
    f("modeText", &UIBlockGameModeView::_modeText).Required();
}

void UIBlockGameModeView::UpdateView(const std::string& mode) {
    _mode = mode;
    _modeText->SetText(mode);
}

void UIGameModesPopUpView::Describe(Fields<UIGameModesPopUpView>& f) {
    f.Base<UIAnimatedPopUpView>();
    f("gameModeViewFactory", &UIGameModesPopUpView::_gameModeViewFactory).Required();
    f("countInputField", &UIGameModesPopUpView::_countInputField).Required();
    f("confirmButton", &UIGameModesPopUpView::_confirmButton).Required();
}

void UIGameModesPopUpView::ReleaseModes() {
    for (auto& [mode, view] : std::exchange(_bindedViews, {})) {
        // The handler and the selection are cleared before the row goes back; a reused row would
        // otherwise keep them and report one tap several times.
        view->SelectSignal.RemoveAll(this);
        view->SetSelected(false);
        _gameModeViewFactory->Release(*view);
    }
}

void UIGameModesPopUpView::UpdateGameModes(const std::vector<std::string>& modes) {
    ReleaseModes();
    for (const std::string& mode : modes) {
        auto* view = _gameModeViewFactory->Get<UIBlockGameModeView>();
        if (!view) continue;
        view->UpdateView(mode);
        view->SelectSignal.Add(this, [this](HUDSelectableView& selected) {
            // The cast holds because this handler is connected only to UIBlockGameModeView rows.
            // The mode is read from the tapped row, so one handler body serves them all.
            ModeSelectedSignal.Invoke(static_cast<UIBlockGameModeView&>(selected).BindedMode());
        });
        _bindedViews[mode] = view;
    }
}

void UIGameModesPopUpView::UpdateSelectedMode(const std::string& mode) {
    // The comparison is exact and covers all bound rows, so a name that is not in the list leaves
    // none selected.
    for (auto& [name, view] : _bindedViews) view->SetSelected(name == mode);
}

// Set without notification, so a count coming from the model is not reported back as typed input.
void UIGameModesPopUpView::UpdateCount(int32_t count) { _countInputField->SetTextWithoutNotify(std::to_string(count)); }

std::string UIGameModesPopUpView::CountText() const { return _countInputField->GetText(); }

void UIGameModesPopUpView::Listen(bool on) {
    // Hide and OnDisable may both switch listening off, and the flag makes the repeated call
    // harmless. It also keeps a second OnShowEnd from connecting the handlers twice.
    if (on == _listening) return;
    _listening = on;
    if (on) {
        _confirmButton->onClick.Add(this, [this] { OnConfirm(); });
        _countInputField->onEndEdit.Add(this, [this](const std::string& text) { EnterCount(text); });
        _countInputField->onFocusChanged.Add(this, [this](bool focused) {
            // A tap puts the caret before or after the digits shown, so a typed "2" could join the "0" as "20":
            // the field empties as it takes the focus, and what is typed is the whole number.
            if (!focused) return;
            // The number shown is kept so that EnterCount can put it back when nothing usable is
            // typed.
            _shownCount = _countInputField->GetText();
            _countInputField->SetTextWithoutNotify("");
        });
    } else {
        if (_confirmButton) _confirmButton->onClick.RemoveAll(this);
        if (_countInputField) {
            _countInputField->onEndEdit.RemoveAll(this);
            _countInputField->onFocusChanged.RemoveAll(this);
        }
    }
}

void UIGameModesPopUpView::EnterCount(const std::string& text) {
    // A whole decimal number, with its sign; other text changes nothing.
    if (const std::optional<int32_t> value = ParseWholeNumber(text)) {
        OnCount(*value);
    } else if (_countInputField && !_shownCount.empty()) {
        // Restores what the field showed before it was emptied: with 5 on display, typing "abc"
        // brings the 5 back and OnCount is not called, while typing 12 calls OnCount(12).
        _countInputField->SetTextWithoutNotify(_shownCount);
    }
}

// Input is accepted only once the pop-up has finished showing.
void UIGameModesPopUpView::OnShowEnd() { Listen(true); }

void UIGameModesPopUpView::Hide() {
    // Listening stops before the hiding begins, so the confirm button cannot fire again while the
    // pop-up closes.
    Listen(false);
    UIAnimatedPopUpView::Hide();
}

void UIGameModesPopUpView::OnHideEnd() {
    UIAnimatedPopUpView::OnHideEnd();
    // The mode rows are released at the end of the hiding rather than in Hide, so they stay in
    // place until the pop-up is gone.
    ReleaseModes();
}

void UIGameModesPopUpView::OnDisable() {
    // Covers a pop-up that is disabled without Hide having been called.
    Listen(false);
    UIAnimatedPopUpView::OnDisable();
}

// --- Export pop-up ----------------------------------------------------------------------------------------------

void UIExportLevelView::Describe(Fields<UIExportLevelView>& f) {
    f.Base<EditorView>();
    f("indexText", &UIExportLevelView::_indexText).Required();
    f("selectionToggle", &UIExportLevelView::_selectionToggle).Required();
}

void UIExportLevelView::OnEnable() {
    _selectionToggle->onValueChanged.Add(this, [this](bool on) { SelectionChangedSignal.Invoke(on); });
}

void UIExportLevelView::OnDisable() {
    if (_selectionToggle) _selectionToggle->onValueChanged.RemoveAll(this);
}

void UIExportLevelView::UpdateView(const LevelPtr& model, const std::string& text) {
    Model = model;
    _indexText->SetText(text);
}

// Silent on purpose of the data flow: a selection that arrives from the application must not go
// out again as SelectionChangedSignal.
void UIExportLevelView::SetSelected(bool selected) { _selectionToggle->SetIsOnWithoutNotify(selected); }

bool UIExportLevelView::IsSelected() const { return _selectionToggle->IsOn(); }

// Flips the toggle with notification, so it has the same effect as a press by the user, unlike
// SetSelected.
void UIExportLevelView::Tap() { _selectionToggle->SetIsOn(!_selectionToggle->IsOn()); }

void UIExportLevelsPopUpView::Describe(Fields<UIExportLevelsPopUpView>& f) {
    f.Base<UIAnimatedPopUpView>();
    f("selectAllButton", &UIExportLevelsPopUpView::_selectAllButton).Required();
    f("exportButton", &UIExportLevelsPopUpView::_exportButton).Required();
    f("levelViewFactory", &UIExportLevelsPopUpView::_levelViewFactory).Required();
}

void UIExportLevelsPopUpView::OnEnable() {
    // The base class is enabled before the buttons are connected, and OnDisable undoes this in
    // reverse order.
    UIAnimatedPopUpView::OnEnable();
    _selectAllButton->onClick.Add(this, [this] { SelectAllSignal.Invoke(); });
    _exportButton->onClick.Add(this, [this] { ExportSignal.Invoke(); });
}

void UIExportLevelsPopUpView::OnDisable() {
    if (_selectAllButton) _selectAllButton->onClick.RemoveAll(this);
    if (_exportButton) _exportButton->onClick.RemoveAll(this);
    UIAnimatedPopUpView::OnDisable();
}

void UIExportLevelsPopUpView::UpdateView(const std::vector<Row>& rows) {
    // The earlier rows are returned first, so they can be reused for the new list.
    for (UIExportLevelView* row : std::exchange(_rows, {})) _levelViewFactory->Release(*row);
    for (const Row& data : rows) {
        auto* row = _levelViewFactory->Get<UIExportLevelView>();
        if (!row) continue;
        row->UpdateView(data.level, data.text);
        _rows.push_back(row);
    }
}

// --- Settings rows ----------------------------------------------------------------------------------------------

void UILevelBlocksSettingsView::Describe(Fields<UILevelBlocksSettingsView>& f) {
    f.Base<EditorView>();
    f("importButton", &UILevelBlocksSettingsView::_importButton).Required();
    f("exportButton", &UILevelBlocksSettingsView::_exportButton).Required();
    f("replaceButton", &UILevelBlocksSettingsView::_replaceButton).Required();
}

void UILevelBlocksSettingsView::OnEnable() {
    _importButton->onClick.Add(this, [this] { ImportLinearLevelsSignal.Invoke(); });
    _exportButton->onClick.Add(this, [this] { ExportLevelsSignal.Invoke(); });
    _replaceButton->onClick.Add(this, [this] { ReplaceLevelsSignal.Invoke(); });
}

void UILevelBlocksSettingsView::OnDisable() {
    // Walks over pointers to the handles, so each is tested for null before its handlers are
    // dropped.
    for (const Handle<Button>* button : {&_importButton, &_exportButton, &_replaceButton})
        if (*button) (*button)->onClick.RemoveAll(this);
}

void CDNSettingsView::Describe(Fields<CDNSettingsView>& f) {
    f.Base<EditorView>();
    f("registerButton", &CDNSettingsView::_registerButton).Required();
    f("releaseButton", &CDNSettingsView::_releaseButton).Required();
    f("exportButton", &CDNSettingsView::_exportButton).Required();
    f("stateText", &CDNSettingsView::_stateText).Required();
    f("activeColor", &CDNSettingsView::_activeColor);
    f("inactiveColor", &CDNSettingsView::_inactiveColor);
}

void CDNSettingsView::OnEnable() {
    _registerButton->onClick.Add(this, [this] { RegisterSignal.Invoke(); });
    _releaseButton->onClick.Add(this, [this] { ReleaseSignal.Invoke(); });
    _exportButton->onClick.Add(this, [this] { ExportSignal.Invoke(); });
}

void CDNSettingsView::OnDisable() {
    for (const Handle<Button>* button : {&_registerButton, &_releaseButton, &_exportButton})
        if (*button) (*button)->onClick.RemoveAll(this);
}

void CDNSettingsView::UpdateView(bool active) {
    _stateText->SetText(active ? "Active" : "Inactive");
    _stateText->color = active ? _activeColor : _inactiveColor;
    // Registering is offered while the CDN is inactive, releasing and exporting while it is
    // active, so the first button never shows together with the other two.
    SetShown(_registerButton, !active);
    SetShown(_releaseButton, active);
    SetShown(_exportButton, active);
}

void HUDCDNLevelView::Describe(Fields<HUDCDNLevelView>& f) {
    f.Base<EditorView>();
    f("root", &HUDCDNLevelView::_root).Required();
    f("toggle", &HUDCDNLevelView::_toggle).Required();
}

void HUDCDNLevelView::OnEnable() {
    _toggle->onValueChanged.Add(this, [this](bool on) { LevelInclusionChangedSignal.Invoke(on); });
}

void HUDCDNLevelView::OnDisable() {
    if (_toggle) _toggle->onValueChanged.RemoveAll(this);
}

void HUDCDNLevelView::UpdateView(bool shown, bool included) {
    SetShown(_root, shown);
    // The toggle is updated even while the control is hidden, so it is right when shown. Doing so
    // without notification keeps a refresh from adding the level to the CDN or removing it.
    _toggle->SetIsOnWithoutNotify(included);
}

bool HUDCDNLevelView::IsShown() const { return _root->ActiveSelf(); }

bool HUDCDNLevelView::IsIncluded() const { return _toggle->IsOn(); }

}  // namespace hv::editor
