/*
 * Draws the editable goal strip and the popup of selectable goal tiles. Both containers take child
 * views from a pool, bind them to an id and colour, and forward child events as signals carrying
 * that pair. The views hold no goal rules: a tap or typed count is only reported, and the display
 * follows when the goals are drawn again. Listeners on children are attached in Add and detached
 * in ReleaseAll, so the two must stay matched.
 */
#include "editor/goals/GoalsViews.hpp"

#include "editor/base/widgets/NumberEntry.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Image.hpp"
#include "platform/widgets/graphics/Text.hpp"

namespace hv::editor {

HV_COMPONENT(HUDActiveGoalView);
HV_COMPONENT(HUDActiveGoalsView);
HV_COMPONENT(UIAvailableGoalView);
HV_COMPONENT(UIAvailableGoalsPopUpView);

void ShowGoalIcon(Image& image, const Sprite* icon) {
    image.SetSprite(icon ? *icon : Sprite{});
    // Zero alpha hides the image when there is no icon, and 1 restores it when a pooled view is
    // bound to a goal that has one.
    image.SetAlpha(icon ? 1.f : 0.f);
}

void HUDActiveGoalView::Describe(Fields<HUDActiveGoalView>& f) {
    f.Base<NumberFieldView>();
    f("icon", &HUDActiveGoalView::_icon).Required();
}

void HUDActiveGoalView::Bind(const std::string& id, ElementColor color, int32_t count, const Sprite* icon) {
    _id = id;
    _color = color;
    ShowGoalIcon(*_icon, icon);
    SetValue(count);
}

std::optional<int32_t> HUDActiveGoalView::Parse(const std::string& text) const {
    const std::optional<int32_t> count = ParseWholeNumber(text);
    // The field accepts at most 999: "999" passes, while "1000" is rejected like text that is no
    // number.
    if (!count || *count >= 1000) return std::nullopt;
    return count;
}

void HUDActiveGoalsView::Describe(Fields<HUDActiveGoalsView>& f) {
    f.Base<EditorView>();
    f("entry", &HUDActiveGoalsView::_entry).Required();
    f("content", &HUDActiveGoalsView::_content).Required();
    f("chooseButton", &HUDActiveGoalsView::_chooseButton).Required();
}

void HUDActiveGoalsView::OnEnable() {
    EditorView::OnEnable();
    // Added on enable and removed on disable, so switching the view off and on does not stack
    // handlers.
    _chooseButton->onClick.Add(this, [this] { ChooseGoalsSignal.Invoke(); });
}

void HUDActiveGoalsView::OnDisable() {
    _chooseButton->onClick.RemoveAll(this);
    EditorView::OnDisable();
}

void HUDActiveGoalsView::ReleaseAll() {
    // Must run before the release, while Shown still lists the entries; otherwise a reused entry
    // would keep the handler from its earlier use.
    for (HUDActiveGoalView* entry : _entries.Shown()) entry->ValueChangedSignal.RemoveAll(this);
    _entries.ReleaseAll();
}

HUDActiveGoalView& HUDActiveGoalsView::Add(const std::string& id, ElementColor color, int32_t count,
                                           const Sprite* icon) {
    HUDActiveGoalView& entry = _entries.Take(_entry, *_content);
    entry.Bind(id, color, count, icon);
    // The id and colour are read when the value changes, so the signal names the goal bound at
    // that moment.
    entry.ValueChangedSignal.Add(this, [this, &entry](int32_t value) {
        ChangeCountSignal.Invoke(entry.BindedId(), entry.BindedColor(), value);
    });
    return entry;
}

void UIAvailableGoalView::Describe(Fields<UIAvailableGoalView>& f) {
    f.Base<EditorView>();
    f("button", &UIAvailableGoalView::_button).Required();
    f("icon", &UIAvailableGoalView::_icon).Required();
    f("selection", &UIAvailableGoalView::_selection).Required();
    f("debug", &UIAvailableGoalView::_debug);
}

void UIAvailableGoalView::Bind(const std::string& id, ElementColor color, const Sprite* icon) {
    _id = id;
    _color = color;
    ShowGoalIcon(*_icon, icon);
    // The debug text is the one field not marked required, so it may be absent.
    if (_debug) _debug->SetText("");
    // A pooled tile may have been lit for another goal, so each binding starts unselected.
    SetSelected(false);
}

void UIAvailableGoalView::SetSelected(bool selected) {
    _selected = selected;
    _selection->Object().SetActive(selected);
}

void UIAvailableGoalView::OnEnable() {
    EditorView::OnEnable();
    _button->onClick.Add(this, [this] { Tap(); });
}

void UIAvailableGoalView::OnDisable() {
    _button->onClick.RemoveAll(this);
    EditorView::OnDisable();
}

void UIAvailableGoalsPopUpView::Describe(Fields<UIAvailableGoalsPopUpView>& f) {
    f.Base<EditorView>();
    f("tile", &UIAvailableGoalsPopUpView::_tile).Required();
    f("content", &UIAvailableGoalsPopUpView::_content).Required();
    f("panel", &UIAvailableGoalsPopUpView::_panel).Required();
    f("closeButton", &UIAvailableGoalsPopUpView::_closeButton).Required();
}

void UIAvailableGoalsPopUpView::Show() {
    _panel->SetActive(true);
    // Raised after the panel is active, so listeners fill a popup that is already showing.
    ShownSignal.Invoke();
}

void UIAvailableGoalsPopUpView::Hide() { _panel->SetActive(false); }

bool UIAvailableGoalsPopUpView::IsShown() const { return _panel->ActiveSelf(); }

void UIAvailableGoalsPopUpView::OnEnable() {
    EditorView::OnEnable();
    _closeButton->onClick.Add(this, [this] { Hide(); });
}

void UIAvailableGoalsPopUpView::OnDisable() {
    _closeButton->onClick.RemoveAll(this);
    EditorView::OnDisable();
}

void UIAvailableGoalsPopUpView::ReleaseAll() {
    for (UIAvailableGoalView* tile : _tiles.Shown()) {
        // Clears the highlight and the handler before the tile returns to the pool.
        tile->SetSelected(false);
        tile->SelectSignal.RemoveAll(this);
    }
    _tiles.ReleaseAll();
}

UIAvailableGoalView& UIAvailableGoalsPopUpView::Add(const std::string& id, ElementColor color, const Sprite* icon) {
    UIAvailableGoalView& tile = _tiles.Take(_tile, *_content);
    tile.Bind(id, color, icon);
    // The tile's current state decides which request is sent, but the highlight is not flipped
    // here. It changes on the next redraw, so an activation refused at the limit leaves the tile
    // unlit.
    tile.SelectSignal.Add(this, [this](UIAvailableGoalView& tapped) {
        if (tapped.IsSelected())
            GoalDeactivateSignal.Invoke(tapped.BindedId(), tapped.BindedColor());
        else
            GoalActivateSignal.Invoke(tapped.BindedId(), tapped.BindedColor());
    });
    return tile;
}

// Only lights matching tiles and never clears others; that relies on ReleaseAll and Bind having
// reset them. An id and colour with no tile are ignored.
void UIAvailableGoalsPopUpView::Select(const std::string& id, ElementColor color) {
    for (UIAvailableGoalView* tile : _tiles.Shown())
        if (tile->BindedId() == id && tile->BindedColor() == color) tile->SetSelected(true);
}

}  // namespace hv::editor
