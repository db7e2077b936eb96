/*
 * Shows the teleports, walls, billboards, colour groups and rockets in the editor's panels and
 * turns taps and typed counts into events. Data comes in through setters such as UpdateView and
 * UpdateSelected, and user actions go out through the signals, so the views change no model
 * themselves. Describe names the scene parts for each view; setters use the Required ones without
 * a null check, while optional ones such as _icon are tested first. Listeners on swatches and tabs
 * made in Awake stay on, whereas those added in OnEnable are taken off in OnDisable.
 */
#include "editor/linked/LinkedViews.hpp"

#include "editor/base/widgets/ViewUtils.hpp"

#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Image.hpp"
#include "platform/widgets/graphics/Text.hpp"

namespace hv::editor {

HV_COMPONENT(HUDCountFieldView);
HV_COMPONENT(HUDColorPickerPopUpView);
HV_COMPONENT(HUDLinkedTabsView);
HV_COMPONENT(HUDSpecialElementsView);
HV_COMPONENT(HUDWallView);
HV_COMPONENT(HUDDetonatorWallsView);
HV_COMPONENT(HUDBillboardView);
HV_COMPONENT(HUDBillboardsView);
HV_COMPONENT(HUDGroupView);
HV_COMPONENT(HUDGroupsView);
HV_COMPONENT(HUDSpaceRocketView);
HV_COMPONENT(HUDSpaceRocketsView);

namespace {

/// The colours a wall or a group can take, as the designer picks them.
constexpr std::array<ElementColor, 6> PickableColors{ElementColor::Blue,   ElementColor::Green, ElementColor::Orange,
                                                     ElementColor::Purple, ElementColor::Red,   ElementColor::Yellow};

/// A swatch of the colour made from the template, whose image takes the colour.
SceneObject& MakeSwatch(const Template& swatch, SceneObject& parent, ElementColor color) {
    SceneObject& object = swatch.Instantiate(&parent);
    object.SetName(std::string(NameOf(color)));
    // A template without an Image still gives a swatch, only without the colour.
    if (Image* image = object.GetComponent<Image>()) image->color = ViewUtils::ConvertElementColorToVantor(color);
    return object;
}

// Sets or clears the owner's handler for a tap on the view. A null view is skipped, so optional
// buttons can be passed unchecked. With on false the handler is ignored, which is why callers pass
// {} for it.
void Listen(HUDSelectableView* view, const Tracked* owner, std::function<void()> handler, bool on) {
    if (view == nullptr) return;
    // Clearing first keeps one handler per owner: enabling a view twice would otherwise raise its
    // event twice for one tap. It also means a second Listen by the same owner on the same view
    // replaces the first.
    view->SelectSignal.RemoveAll(owner);
    if (on) view->SelectSignal.Add(owner, [handler = std::move(handler)](HUDSelectableView&) { handler(); });
}

}  // namespace

// --- Small widgets ------------------------------------------------------------------------------------------------

void HUDCountFieldView::Describe(Fields<HUDCountFieldView>& f) { f.Base<NumberFieldView>(); }

// "12" gives 12, while "0" and "-3" give no value, which is how the field is told to refuse the
// text.
std::optional<int32_t> HUDCountFieldView::Parse(const std::string& text) const {
    const int value = ViewUtils::ParseInt(text);
    return value > 0 ? std::optional<int32_t>(value) : std::nullopt;
}

void HUDColorPickerPopUpView::Describe(Fields<HUDColorPickerPopUpView>& f) {
    f.Base<EditorView>();
    f("swatch", &HUDColorPickerPopUpView::_swatch).Required();
    f("content", &HUDColorPickerPopUpView::_content);
}

void HUDColorPickerPopUpView::Awake() {
    // Without a separate content object the swatches become children of the pop-up itself.
    SceneObject& content = _content ? *_content : Object();
    for (const ElementColor color : PickableColors) {
        SceneObject& swatch = MakeSwatch(_swatch, content, color);
        if (Button* button = swatch.GetComponent<Button>()) button->onClick.Add(this, [this, color] { Pick(color); });
    }
    EditorView::Awake();
    // The strip starts closed. Hiding comes last, once the swatches exist and the base has woken.
    Hide();
}

void HUDLinkedTabsView::Describe(Fields<HUDLinkedTabsView>& f) {
    f.Base<EditorView>();
    f("tabs", &HUDLinkedTabsView::_tabs);
    f("pages", &HUDLinkedTabsView::_pages);
    f("selected", &HUDLinkedTabsView::_selected);
}

void HUDLinkedTabsView::Awake() {
    // Each handler keeps its tab's position, so the tab at i opens the page at i. An empty entry
    // gets no handler but still holds its place in the order.
    for (size_t i = 0; i < _tabs.size(); ++i)
        Listen(_tabs[i].Get(), this, [this, i] { Select(static_cast<int>(i)); }, true);
    EditorView::Awake();
}

void HUDLinkedTabsView::Start() {
    // Not at waking: the root gives mediators only to the views of active pages when its context starts.
    Select(_selected);
}

// Every page and tab is set on each call, so choosing the page already open is harmless. A number
// that matches no page, such as 3 with three pages, turns them all off and leaves no tab selected.
void HUDLinkedTabsView::Select(int page) {
    _selected = page;
    for (size_t i = 0; i < _pages.size(); ++i)
        if (_pages[i]) _pages[i]->SetActive(static_cast<int>(i) == page);
    for (size_t i = 0; i < _tabs.size(); ++i)
        if (_tabs[i]) _tabs[i]->SetSelected(static_cast<int>(i) == page);
}

// --- Teleports ----------------------------------------------------------------------------------------------------

void HUDSpecialElementsView::Describe(Fields<HUDSpecialElementsView>& f) {
    f.Base<EditorView>();
    f("teleportIn", &HUDSpecialElementsView::_teleportIn).Required();
    f("teleportOut", &HUDSpecialElementsView::_teleportOut).Required();
}

// A tap only raises the event; the buttons' selected look waits for UpdateSelected.
void HUDSpecialElementsView::OnEnable() {
    Listen(_teleportIn.Get(), this, [this] { TeleportInSelectedSignal.Invoke(); }, true);
    Listen(_teleportOut.Get(), this, [this] { TeleportOutSelectedSignal.Invoke(); }, true);
}

void HUDSpecialElementsView::OnDisable() {
    Listen(_teleportIn.Get(), this, {}, false);
    Listen(_teleportOut.Get(), this, {}, false);
}

// The two flags are independent, so both buttons can be shown unselected when neither teleport
// mode is active.
void HUDSpecialElementsView::UpdateSelected(bool in, bool out) {
    _teleportIn->SetSelected(in);
    _teleportOut->SetSelected(out);
}

// --- Walls --------------------------------------------------------------------------------------------------------

void HUDWallView::Describe(Fields<HUDWallView>& f) {
    f.Base<HUDSelectableView>();
    f("indexText", &HUDWallView::_indexText).Required();
    f("count", &HUDWallView::_count).Required();
    f("swatch", &HUDWallView::_swatch).Required();
    f("pickerIcon", &HUDWallView::_pickerIcon).Required();
    f("picker", &HUDWallView::_picker).Required();
}

// Also stores the number that BindedIndex returns, so a listener can tell which wall this row
// stands for.
void HUDWallView::UpdateView(int32_t index, int32_t count, ElementColor color) {
    _index = index;
    _indexText->SetText("Wall " + std::to_string(index));
    _count->SetValue(count);
    _swatch->color = ViewUtils::ConvertElementColorToVantor(color);
}

void HUDWallView::OnEnable() {
    _count->ValueChangedSignal.Add(this, [this](int32_t count) { CountChangedSignal.Invoke(count); });
    Listen(
        _pickerIcon.Get(), this,
        [this] {
            // The colour listener is added only when the icon is tapped. Dropping an earlier one
            // first means that tapping the icon twice before picking still reports a single
            // colour.
            _picker->ColorSelectedSignal.RemoveAll(this);
            _picker->ColorSelectedSignal.Add(this, [this](ElementColor color) {
                // One opening gives at most one change: the listener goes before the colour is
                // passed on. The row's own swatch keeps its old colour until UpdateView is called.
                _picker->ColorSelectedSignal.RemoveAll(this);
                _picker->Hide();
                ColorChangedSignal.Invoke(color);
            });
            _picker->Show();
        },
        true);
}

void HUDWallView::OnDisable() {
    _count->ValueChangedSignal.RemoveAll(this);
    Listen(_pickerIcon.Get(), this, {}, false);
    // If the row is turned off while the strip is open, a later pick must not change this wall.
    if (_picker) _picker->ColorSelectedSignal.RemoveAll(this);
}

void HUDDetonatorWallsView::Describe(Fields<HUDDetonatorWallsView>& f) { f.Base<HUDGenericListView>(); }

// --- Billboards ---------------------------------------------------------------------------------------------------

void HUDBillboardView::Describe(Fields<HUDBillboardView>& f) {
    f.Base<HUDSelectableView>();
    f("indexText", &HUDBillboardView::_indexText).Required();
}

void HUDBillboardView::UpdateView(int32_t index) {
    _index = index;
    _indexText->SetText("Billboard " + std::to_string(index));
}

void HUDBillboardsView::Describe(Fields<HUDBillboardsView>& f) { f.Base<HUDGenericListView>(); }

// --- Colour groups ------------------------------------------------------------------------------------------------

void HUDGroupView::Describe(Fields<HUDGroupView>& f) {
    f.Base<HUDSelectableView>();
    f("indexText", &HUDGroupView::_indexText).Required();
    f("colorToggle", &HUDGroupView::_colorToggle).Required();
    f("colorsContent", &HUDGroupView::_colorsContent).Required();
}

// Builds the toggles that the other methods search. Until this has run _colors is empty, so
// UpdateView would set the number but tick nothing.
void HUDGroupView::Awake() {
    for (const ElementColor color : PickableColors) {
        SceneObject& toggle = MakeSwatch(_colorToggle, *_colorsContent, color);
        auto* selectable = toggle.GetComponent<HUDSelectableView>();
        // A toggle without a HUDSelectableView stays in the scene but is not tracked: taps on it
        // do nothing and IsColorOn reports its colour as off.
        if (selectable == nullptr) continue;
        selectable->SelectSignal.Add(this, [this, color](HUDSelectableView&) { Toggle(color); });
        _colors.push_back({color, selectable});
    }
    HUDSelectableView::Awake();
}

// Sets every tracked toggle, not just the listed colours, so ticks left from an earlier group are
// cleared. With Blue and Red in the list, those two go on and the other four go off.
void HUDGroupView::UpdateView(int32_t index, const std::vector<ElementColor>& colors) {
    _index = index;
    _indexText->SetText("Group " + std::to_string(index));
    for (const ColorData& data : _colors)
        data.selectableView->SetSelected(std::ranges::find(colors, data.color) != colors.end());
}

void HUDGroupView::SetColor(ElementColor color, bool on) {
    for (const ColorData& data : _colors)
        if (data.color == color) data.selectableView->SetSelected(on);
}

// The toggles themselves hold the state, and Toggle asks for the opposite of what is read here.
// With Red on, a tap raises ColorChangedSignal with Red and false, and the tick stays until
// SetColor or UpdateView changes it.
bool HUDGroupView::IsColorOn(ElementColor color) const {
    for (const ColorData& data : _colors)
        if (data.color == color) return data.selectableView->IsSelected();
    return false;
}

void HUDGroupsView::Describe(Fields<HUDGroupsView>& f) {
    f.Base<HUDGenericListView>();
    f("deleteButton", &HUDGroupsView::_deleteButton);
}

void HUDGroupsView::OnEnable() {
    // This override hides the list's own version, so the base must be called explicitly here and
    // in OnDisable.
    HUDGenericListView::OnEnable();
    ViewUtils::Wire(_deleteButton, this, [this] { DeleteClickedSignal.Invoke(); }, true);
}

void HUDGroupsView::OnDisable() {
    HUDGenericListView::OnDisable();
    ViewUtils::Wire(_deleteButton, this, {}, false);
}

// --- Space rockets ------------------------------------------------------------------------------------------------

void HUDSpaceRocketView::Describe(Fields<HUDSpaceRocketView>& f) {
    f.Base<HUDSelectableView>();
    f("icon", &HUDSpaceRocketView::_icon);
    f("indexText", &HUDSpaceRocketView::_indexText).Required();
    f("count", &HUDSpaceRocketView::_count).Required();
}

void HUDSpaceRocketView::UpdateView(int32_t index, int32_t count) {
    _index = index;
    _indexText->SetText("Rocket " + std::to_string(index));
    _count->SetValue(count);
    // Raised last, so a listener that reads BindedIndex already gets the new number.
    BindSignal.Invoke();
}

// Changes the count alone and, unlike UpdateView, does not raise BindSignal.
void HUDSpaceRocketView::UpdateCount(int32_t count) { _count->SetValue(count); }

void HUDSpaceRocketView::UpdateIcon(const Sprite& sprite) {
    // An empty sprite leaves the previous picture in place.
    if (_icon && sprite) _icon->SetSprite(sprite);
}

void HUDSpaceRocketView::OnEnable() {
    _count->ValueChangedSignal.Add(this, [this](int32_t count) { CountChangedSignal.Invoke(count); });
}

void HUDSpaceRocketView::OnDisable() { _count->ValueChangedSignal.RemoveAll(this); }

void HUDSpaceRocketsView::Describe(Fields<HUDSpaceRocketsView>& f) {
    f.Base<HUDGenericListView>();
    f("kinds", &HUDSpaceRocketsView::_kinds);
}

void HUDSpaceRocketsView::OnEnable() {
    HUDGenericListView::OnEnable();
    // Buttons and rocket ids are paired by position, and the loop stops at the shorter list, so a
    // surplus button gets no handler.
    for (size_t i = 0; i < _kinds.size() && i < SpaceRocketsModel::DeveloperIds.size(); ++i) {
        Listen(
            _kinds[i].Get(), this,
            [this, i] { SelectAvailableRocketSignal.Invoke(std::string(SpaceRocketsModel::DeveloperIds[i])); }, true);
    }
}

void HUDSpaceRocketsView::OnDisable() {
    HUDGenericListView::OnDisable();
    for (const auto& kind : _kinds) Listen(kind.Get(), this, {}, false);
}

// An id that is not a rocket's clears the selection on all the paired buttons.
void HUDSpaceRocketsView::UpdateSelected(const std::string& id) {
    for (size_t i = 0; i < _kinds.size() && i < SpaceRocketsModel::DeveloperIds.size(); ++i)
        if (_kinds[i]) _kinds[i]->SetSelected(SpaceRocketsModel::DeveloperIds[i] == id);
}

}  // namespace hv::editor
