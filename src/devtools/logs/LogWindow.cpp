/*
 * Connects the log window's labels, buttons and row templates, and turns clicks into events that
 * carry a row's id. The left, right and path views build their rows by cloning a template into a
 * container, after which the caller fills the row with `Set`. Rows and window subscribe to their
 * controls in `OnEnable` and unsubscribe in `OnDisable`, so a hidden one does not react. Closing
 * goes through the static `LogWindowActivator`, whose current instance is held in `recorded`.
 */
#include "devtools/logs/LogWindow.hpp"

#include "platform/core/PerRun.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/controls/Toggle.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "ui/windows/WindowParts.hpp"

namespace hv::devtools {

HV_COMPONENT(LogWindowLeftItemView);
HV_COMPONENT(LogWindowRightItemView);
HV_COMPONENT(LogWindowPartPathView);
HV_COMPONENT(LogWindowLeftView);
HV_COMPONENT(LogWindowRightView);
HV_COMPONENT(LogWindowView);
HV_COMPONENT(LogWindowActivator);

namespace {

// The activator that `Recorded` returns; empty until one has gone through `Awake`.
PerRun<Handle<LogWindowActivator>> recorded;

/// A switched-on copy of the row kept as a template, under the container; none without either.
template <class Row>
Row* CloneRow(const Handle<Row>& cache, const Handle<SceneObject>& container) {
    // Both are scene references that may be unset, so callers of the `Create` methods must be
    // ready for null.
    if (!cache || !container) return nullptr;
    SceneObject& copy = cache->Object().Clone(&*container);
    // The copy is switched on explicitly because the template may itself be kept switched off.
    copy.SetActive(true);
    return copy.template GetComponent<Row>();
}

}  // namespace

// The labels keep no copy of their text: the getters read it back from the text graphic that the
// setters write to.
std::string LogWindowRowView::KeyLabel() const { return ui::TextOf(_key); }
void LogWindowRowView::SetKeyLabel(const std::string& text) { ui::SetText(_key, text); }
std::string LogWindowRowView::TypeLabel() const { return ui::TextOf(_type); }
void LogWindowRowView::SetTypeLabel(const std::string& text) { ui::SetText(_type, text); }
std::string LogWindowRowView::ValueLabel() const { return ui::TextOf(_value); }
void LogWindowRowView::SetValueLabel(const std::string& text) { ui::SetText(_value, text); }
void LogWindowRowView::Show() { Object().SetActive(true); }
void LogWindowRowView::Hide() { Object().SetActive(false); }
void LogWindowRowView::SetParent(SceneObject& parent) { Object().SetParent(&parent, Keep::Local); }
void LogWindowRowView::Destroy() { Object().Destroy(); }

// These names link the scene's data to the fields, so renaming one here without changing the data
// would break the link.
void LogWindowRowView::Describe(Fields<LogWindowRowView>& f) {
    f("keyLabel", &LogWindowRowView::_key);
    f("typeLabel", &LogWindowRowView::_type);
    f("valueLabel", &LogWindowRowView::_value);
}

// The generic columns get their meaning here: key shows the time, type the type and value the
// package. The id is not displayed; it is what a click reports.
void LogWindowLeftItemView::Set(const LogWindowLeftItemData& data) {
    SetKeyLabel(data.TimeLabel);
    SetTypeLabel(data.TypeLabel);
    SetValueLabel(data.PackageLabel);
    SetId(data.Id);
}

// The events are released before the object is destroyed.
void LogWindowLeftItemView::Destroy() {
    ReleaseEvents();
    LogWindowRowView::Destroy();
}

void LogWindowLeftItemView::OnEnable() {
    if (_button)
        _button->onValueChanged.Add(this, [this](bool isOn) {
            // The toggle reports both directions, and only switching on counts as a selection.
            // When the choice moves from row 3 to row 5, the off signal of row 3 is ignored and
            // row 5 reports its id.
            if (isOn) _onClick.Invoke(Id());
        });
}

void LogWindowLeftItemView::OnDisable() {
    // Without this removal, each further `OnEnable` would add another handler and one click would
    // be reported several times.
    if (_button) _button->onValueChanged.RemoveAll(this);
    ReleaseEvents();
}

void LogWindowLeftItemView::Describe(Fields<LogWindowLeftItemView>& f) {
    // The row's three labels are described by the base, so a derived view adds only its own
    // fields.
    f.Base<LogWindowRowView>();
    f("button", &LogWindowLeftItemView::_button);
}

void LogWindowRightItemView::Set(const LogWindowRightItemData& data) {
    SetKeyLabel(data.KeyLabel);
    SetTypeLabel(data.TypeLabel);
    SetValueLabel(data.ValueLabel);
    SetId(data.Id);
}

void LogWindowRightItemView::OnEnable() {
    // Id and key label are read at the moment of the click, so a row refilled with `Set` reports
    // its new values without subscribing again.
    if (_button) _button->onClick.Add(this, [this] { _onClick.Invoke(Id(), KeyLabel()); });
}

void LogWindowRightItemView::OnDisable() {
    if (_button) _button->onClick.RemoveAll(this);
}

void LogWindowRightItemView::Describe(Fields<LogWindowRightItemView>& f) {
    f.Base<LogWindowRowView>();
    f("button", &LogWindowRightItemView::_button);
}

std::string LogWindowPartPathView::NodeLabel() const { return ui::TextOf(_nodeLabel); }
void LogWindowPartPathView::SetNodeLabel(const std::string& text) { ui::SetText(_nodeLabel, text); }

// Fills one step of the path: the label is shown, and the id is kept to be sent along with it on a
// click.
void LogWindowPartPathView::Set(const LogWindowPartPathData& data) {
    SetNodeLabel(data.NodeLabel);
    _id = data.Id;
}

void LogWindowPartPathView::Show() { Object().SetActive(true); }
void LogWindowPartPathView::Hide() { Object().SetActive(false); }
void LogWindowPartPathView::Destroy() { Object().Destroy(); }
void LogWindowPartPathView::SetParent(SceneObject& parent) { Object().SetParent(&parent, Keep::Local); }

void LogWindowPartPathView::OnEnable() {
    if (_button) _button->onClick.Add(this, [this] { _onClick.Invoke(_id, NodeLabel()); });
}

void LogWindowPartPathView::OnDisable() {
    if (_button) _button->onClick.RemoveAll(this);
}

void LogWindowPartPathView::Describe(Fields<LogWindowPartPathView>& f) {
    f("nodeLabel", &LogWindowPartPathView::_nodeLabel);
    f("button", &LogWindowPartPathView::_button);
}

// The new row is already active but still carries the template's texts until `Set` is called.
LogWindowLeftItemView* LogWindowLeftView::CreateItem() { return CloneRow(_itemInstanceCache, _container); }

void LogWindowLeftView::Describe(Fields<LogWindowLeftView>& f) {
    f.Base<LogWindowRowView>();
    f("container", &LogWindowLeftView::_container);
    f("itemInstanceCache", &LogWindowLeftView::_itemInstanceCache);
}

LogWindowRightItemView* LogWindowRightView::CreateItem() { return CloneRow(_itemInstanceCache, _container); }

void LogWindowRightView::Describe(Fields<LogWindowRightView>& f) {
    f.Base<LogWindowRowView>();
    f("container", &LogWindowRightView::_container);
    f("itemInstanceCache", &LogWindowRightView::_itemInstanceCache);
}

// Path buttons use the same cloning as the rows, with their own template and container.
LogWindowPartPathView* LogWindowView::CreatePartPath() {
    return CloneRow(_pathButtonInstanceCache, _pathButtonsContainer);
}

void LogWindowView::Destroy() {
    ReleaseEvents();
    Object().Destroy();
}

void LogWindowView::Awake() {
    // Subscribed once in `Awake`, unlike the refresh button, which follows enabling and disabling.
    // The handler captures nothing because closing is a static call.
    if (_closeButton) _closeButton->onClick.Add(this, [] { OnCloseBtnHandler(); });
}

void LogWindowView::OnCloseBtnHandler() { LogWindowActivator::HideLogWindow(); }

void LogWindowView::OnEnable() {
    // The window only announces the wish to refresh; loading new data is up to the subscribers of
    // `OnRefresh`.
    if (_refreshButton) _refreshButton->onClick.Add(this, [this] { OnRefresh.Invoke(); });
}

void LogWindowView::OnDisable() {
    if (_refreshButton) _refreshButton->onClick.RemoveAll(this);
}

void LogWindowView::Describe(Fields<LogWindowView>& f) {
    f("closeButton", &LogWindowView::_closeButton);
    f("refreshButton", &LogWindowView::_refreshButton);
    f("pathButtonsContainer", &LogWindowView::_pathButtonsContainer);
    f("pathButtonInstanceCache", &LogWindowView::_pathButtonInstanceCache);
    f("leftView", &LogWindowView::_leftView);
    f("rightView", &LogWindowView::_rightView);
}

// Null while no activator is recorded, so callers have to check.
LogWindowActivator* LogWindowActivator::Recorded() { return recorded->Get(); }

void LogWindowActivator::Awake() {
    // An activator that wakes while another is recorded destroys itself and returns before the
    // assignment, so it does not take the other's place.
    if (*recorded) {
        Destroy();
        return;
    }
    *recorded = *this;
}

void LogWindowActivator::OnDestroy() { *recorded = nullptr; }

}  // namespace hv::devtools
