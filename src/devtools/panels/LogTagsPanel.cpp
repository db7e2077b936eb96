/*
 * Shows a switch for each developer log tag and turns the tags on and off in DebugLogger. A click
 * travels from the toggle to its row, which reports its object's name; the view passes the name
 * on, and the mediator parses it back into a tag and flips it. The select-all row takes a separate
 * path that carries a bool and sets the tags instead of flipping them. The logger holds the real
 * state, so the switches are drawn from it, silently, without the events of a click.
 */
#include "devtools/panels/LogTagsPanel.hpp"

#include "contracts/ui/IWindowsManager.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/records/Enum.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/controls/Toggle.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "shell/mediation/MediatorClass.hpp"

namespace hv::devtools {

HV_COMPONENT(LogTagItemView);
HV_COMPONENT(LogTagsPanelView);
HV_MEDIATOR(LogTagsPanelMediator);

void LogTagItemView::SetLabel(const std::string& label) {
    if (text) text->SetText(label);
}

// The toggle's new value is dropped: a listener learns only which row changed and has to work out
// the new state itself.
void LogTagItemView::OnEnable() {
    if (toggle) toggle->onValueChanged.Add(this, [this](bool) { OnToggleClicked(); });
}

void LogTagItemView::OnDisable() {
    if (toggle) toggle->onValueChanged.RemoveAll(this);
}

void LogTagItemView::Describe(Fields<LogTagItemView>& f) {
    f("toggle", &LogTagItemView::toggle).Required();
    f("text", &LogTagItemView::text);
}

void LogTagsPanelView::SetIsAllSelected(bool value) {
    if (_selectAllItem) _selectAllItem->GetToggle().SetIsOnWithoutNotify(value);
}

// RemoveTagsItems undoes both halves, the subscription and the rows, so the two calls stay paired;
// a second fill without it would append the rows again.
void LogTagsPanelView::InitializeItems(const std::vector<LogTags>& tags) {
    if (_selectAllItem) {
        _selectAllItem->OnToggle.Add(this, &LogTagsPanelView::SelectAll);
    }
    AddTagsItems(tags);
}

void LogTagsPanelView::AddTagsItems(const std::vector<LogTags>& tags) {
    for (const LogTags tag : tags) {
        SceneObject& object = _itemTemplate.Instantiate(&*_itemsParent);
        // The name is data here: the row reports it on a click and ParseEnum has to turn it back
        // into this tag, or the click does nothing.
        object.SetName(std::string(EnumName(tag)));
        LogTagItemView& item = object.RequireComponent<LogTagItemView>();
        item.SetLabel(std::string(EnumName(tag)));
        // The switch must start out equal to the logger, because a click flips the logger's state
        // without looking at the switch.
        item.GetToggle().SetIsOnWithoutNotify(DebugLogger::IsTagAllowable(tag));
        item.OnToggle.Add(this, &LogTagsPanelView::ChangeTagAvailability);
        _tagItems.emplace_back(item);
    }
}

void LogTagsPanelView::ChangeTagAvailability(const std::string& tagName) { OnTagsChanged.Invoke(tagName); }

// Reached through the subscription that InitializeItems makes only when _selectAllItem is set,
// hence no test before the dereference.
void LogTagsPanelView::SelectAll(const std::string&) { OnSelectAll.Invoke(_selectAllItem->GetToggle().IsOn()); }

void LogTagsPanelView::SetToggleValues(bool value) {
    for (const Handle<LogTagItemView>& item : _tagItems) {
        if (item) item->GetToggle().SetIsOnWithoutNotify(value);
    }
}

void LogTagsPanelView::RemoveTagsItems() {
    for (const Handle<LogTagItemView>& item : _tagItems) {
        if (item) item->Object().Destroy();
    }
    _tagItems.clear();
    if (_selectAllItem) _selectAllItem->OnToggle.RemoveAll(this);
}

void LogTagsPanelView::OnEnable() {
    if (_activityButton) _activityButton->onClick.Add(this, [this] { OnActivityChanged.Invoke(); });
}

void LogTagsPanelView::OnDisable() {
    if (_activityButton) _activityButton->onClick.RemoveAll(this);
}

void LogTagsPanelView::Describe(Fields<LogTagsPanelView>& f) {
    f.Base<CheatPanelView>();
    f("activityButton", &LogTagsPanelView::_activityButton);
    f("itemTemplate", &LogTagsPanelView::_itemTemplate).Required();
    f("itemsParent", &LogTagsPanelView::_itemsParent).Required();
    f("selectAllItem", &LogTagsPanelView::_selectAllItem);
}

void LogTagsPanelMediator::Mediate() {
    HudMediator::Mediate();
    LogTagsPanelView& view = *Target();
    view.OnActivityChanged.Add(this, &LogTagsPanelMediator::OnActivityChanged);
    view.OnTagsChanged.Add(this, [](const std::string& name) { UpdateTags(name); });
    view.OnSelectAll.Add(this, &LogTagsPanelMediator::SelectAll);
    view.OnCloseRequested.Add(this, &LogTagsPanelMediator::OnActivityChanged);
    view.CloseForWindows(*_windowsManager);
    // On the HUD every tag is listed.
    view.InitializeItems(EnumValues<LogTags>());
    // A single tag that is not allowed leaves the select-all switch off.
    bool all = true;
    for (const LogTags tag : EnumValues<LogTags>()) all = all && DebugLogger::IsTagAllowable(tag);
    view.SetIsAllSelected(all);
}

void LogTagsPanelMediator::UnMediate() {
    if (const Handle<LogTagsPanelView> view = Target()) {
        view->RemoveTagsItems();
        view->OnActivityChanged.RemoveAll(this);
        view->OnTagsChanged.RemoveAll(this);
        view->OnSelectAll.RemoveAll(this);
        view->OnCloseRequested.RemoveAll(this);
        view->StopClosingForWindows(*_windowsManager);
    }
    HudMediator::UnMediate();
}

// Serves the activity button and the close request alike: while the panel is shown, either one
// turns _isActive from true to false and hides it.
void LogTagsPanelMediator::OnActivityChanged() {
    _isActive = !_isActive;
    if (_isActive) Target()->CloseOtherPanels();
    Target()->SetCheatPanelShown(_isActive);
}

// Flips the tag: an allowed one is removed, another is added. A name that matches no LogTags value
// changes nothing.
void LogTagsPanelMediator::UpdateTags(const std::string& tagName) {
    const std::optional<LogTags> tag = ParseEnum<LogTags>(tagName);
    if (!tag) return;
    if (DebugLogger::IsTagAllowable(*tag)) {
        DebugLogger::RemoveTag(*tag);
    } else {
        DebugLogger::AddTag(*tag);
    }
}

// Sets the rows silently first, since a notifying change would come back through UpdateTags, then
// gives the logger the same value for each tag.
void LogTagsPanelMediator::SelectAll(bool value) {
    Target()->SetToggleValues(value);
    for (const LogTags tag : EnumValues<LogTags>()) {
        if (value) {
            DebugLogger::AddTag(tag);
        } else {
            DebugLogger::RemoveTag(tag);
        }
    }
}

}  // namespace hv::devtools
