/*
 * Opens a list by cloning the template item once for each option, and puts a full-size button
 * behind it that closes it. The blocker's handle doubles as the open flag, so AddBlocker and Close
 * are what change IsOpen. A tapped row closes the list and then sets the value, which
 * SetValueWithoutNotify clamps and shows in the caption.
 */
#include "platform/widgets/controls/Dropdown.hpp"

#include <algorithm>

#include "platform/scene/RectTransform.hpp"
#include "platform/widgets/canvas/Canvas.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/controls/ScrollView.hpp"
#include "platform/widgets/controls/Toggle.hpp"
#include "platform/widgets/graphics/Text.hpp"

namespace hv {
namespace {

constexpr const char* FrontLayer = "UI_NOTIFICATIONS";
constexpr int ListOrder = 30000;

void BringToFront(SceneObject& object, int order) {
    Canvas& canvas = object.GetOrAddComponent<Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingLayer(FrontLayer);
    canvas.SetSortingOrder(order);
}

}  // namespace

HV_COMPONENT(Dropdown);

void Dropdown::SetOptions(std::vector<std::string> options) {
    // Rows carry indices into the old options, so they must go first.
    Close();
    _options = std::move(options);
    SetValueWithoutNotify(_value);
}

void Dropdown::SetValue(int index) {
    const int before = _value;
    SetValueWithoutNotify(index);
    // Compared after clamping: with three options and the value at 2, setting 9 leaves 2 and
    // raises nothing.
    if (_value != before) onValueChanged.Invoke(_value);
}

void Dropdown::SetValueWithoutNotify(int index) {
    // The outer max comes last, so that with no options, where the upper bound is -1, the value is
    // 0.
    _value = std::max(0, std::min(index, static_cast<int>(_options.size()) - 1));
    if (_caption) _caption->SetText(_options.empty() ? std::string() : _options[_value]);
}

void Dropdown::Open() {
    if (IsOpen() || !IsInteractable() || _options.empty()) return;
    AddBlocker();
    _item->Object().SetActive(false);
    for (int i = 0; i < std::ssize(_options); ++i) AddRow(i);
    BringToFront(*_list, ListOrder);
    _list->SetActive(true);
    if (auto* scroll = _list->GetComponentInChildren<ScrollView>())
        scroll->ScrollToCenter(_rows[_value]->GetRectTransform());
}

void Dropdown::AddRow(int index) {
    SceneObject& row = _item->Object().Clone(_item->Object().Parent());
    row.SetName(_options[index]);
    if (auto* label = row.GetComponentInChildren<Text>(Inactive::Include)) label->SetText(_options[index]);
    Toggle& toggle = row.RequireComponent<Toggle>();
    // Set before the handler is added and without notice, so marking the current row does not
    // count as a choice.
    toggle.SetIsOnWithoutNotify(index == _value);
    toggle.onValueChanged.Add(this, [this, index] {
        // Closed first, so that handlers of onValueChanged find the list shut and may open it
        // again.
        Close();
        SetValue(index);
    });
    row.SetActive(true);
    _rows.emplace_back(row);
}

void Dropdown::AddBlocker() {
    const Canvas* root = Canvas::RootOf(Object());
    _blocker = SceneObject::Create("DropdownBlocker", root ? &root->Object() : &Object());
    _blocker->GetRectTransform().Fill();
    // One step behind the list, so rows get their taps and everything else on the screen is
    // covered.
    BringToFront(*_blocker, ListOrder - 1);
    _blocker->AddComponent<Button>().onClick.Add(this, &Dropdown::Close);
}

void Dropdown::Close() {
    if (!IsOpen()) return;
    if (_list) _list->SetActive(false);
    // Clearing the handle marks the list as closed before any object is switched off, so a nested
    // call to Close returns at once. The rows are moved out for the same reason.
    _rows.push_back(std::exchange(_blocker, nullptr));
    for (const Handle<SceneObject>& object : std::exchange(_rows, {})) {
        if (!object) continue;
        object->SetActive(false);
        object->Destroy();
    }
}

void Dropdown::OnEnable() {
    Control::OnEnable();
    SetValueWithoutNotify(_value);
}

void Dropdown::OnDisable() {
    Control::OnDisable();
    // The blocker hangs under the root canvas, not under this object, and would otherwise stay
    // behind.
    Close();
}

void Dropdown::Describe(Fields<Dropdown>& f) {
    f.Base<Control>();
    f("caption", &Dropdown::_caption);
    f("list", &Dropdown::_list).Required();
    f("item", &Dropdown::_item).Required();
    f("options", &Dropdown::_options);
    f("value", &Dropdown::_value);
}

}  // namespace hv
