/*
 * Adds, removes and clears widget handlers, and reads or sets labels and active states, checking
 * the handle before each use. Click and toggle handlers come in two forms: a plain delegate, or an
 * owner with one of its listener lists. The second form wraps the list in a small callable and
 * goes through the first, so both end in the same widget event. Removal depends on equality, which
 * the callable provides through its identity.
 */
#include "ui/widgets/UIUtils.hpp"

#include "platform/scene/RectTransform.hpp"

namespace hv::ui {

namespace {

/// A handler that raises a list, and equals every other that raises the same one.
template <class... Args>
struct Raiser {
    // Made from the owner, its life and the list's address, so a Raiser built afresh for removal
    // equals the one that was added, though they are different objects.
    DelegateIdentity Identity() const { return DelegateIdentity::Of(owner, owner->Life(), listener); }
    void operator()(Args... args) const { listener->Invoke(args...); }

    // Must not be null, because Identity reads its Life().
    const Tracked* owner;
    // Borrowed, not owned: the list has to exist whenever the event is raised.
    OneListener<Args...>* listener;
};

}  // namespace

void UIUtils::AddClickListener(const Handle<Button>& button, Callback action) {
    // Without a button the action is simply dropped with the parameter.
    if (button) button->onClick.Add(std::move(action));
}

void UIUtils::RemoveClickListener(const Handle<Button>& button, const Callback& action) {
    if (button) button->onClick.Remove(action);
}

void UIUtils::AddClickListener(const Handle<Button>& button, const Tracked* owner, OneListener<>& listener) {
    AddClickListener(button, Raiser<>{owner, &listener});
}

void UIUtils::RemoveClickListener(const Handle<Button>& button, const Tracked* owner, OneListener<>& listener) {
    // The temporary Raiser matches by identity, so the caller has no delegate to keep; it must
    // pass the same owner and the same list as when adding.
    RemoveClickListener(button, Raiser<>{owner, &listener});
}

void UIUtils::RemoveAllClickListeners(const Handle<Button>& button) {
    // Clears the handlers of every owner, not just the caller's.
    if (button) button->onClick.RemoveAll();
}

void UIUtils::AddToggleListener(const Handle<Toggle>& toggle, ToggleAction action) {
    if (toggle) toggle->onValueChanged.Add(std::move(action));
}

void UIUtils::RemoveToggleListener(const Handle<Toggle>& toggle, const ToggleAction& action) {
    if (toggle) toggle->onValueChanged.Remove(action);
}

void UIUtils::AddToggleListener(const Handle<Toggle>& toggle, const Tracked* owner, OneListener<bool>& listener) {
    // Raiser<bool> hands the toggle's new value on to the list.
    AddToggleListener(toggle, Raiser<bool>{owner, &listener});
}

void UIUtils::RemoveToggleListener(const Handle<Toggle>& toggle, const Tracked* owner, OneListener<bool>& listener) {
    RemoveToggleListener(toggle, Raiser<bool>{owner, &listener});
}

void UIUtils::RemoveAllToggleListeners(const Handle<Toggle>& toggle) {
    if (toggle) toggle->onValueChanged.RemoveAll();
}

void UIUtils::AddValueChangeListener(const Handle<ScrollView>& scroll, ScrollAction action) {
    if (scroll) scroll->onValueChanged.Add(std::move(action));
}

void UIUtils::RemoveValueChangeListener(const Handle<ScrollView>& scroll, const ScrollAction& action) {
    if (scroll) scroll->onValueChanged.Remove(action);
}

void UIUtils::RemoveAllValueChangeListener(const Handle<ScrollView>& scroll) {
    if (scroll) scroll->onValueChanged.RemoveAll();
}

void UIUtils::AddValueChangeListener(const Handle<InputField>& field, TextAction action) {
    if (field) field->onValueChanged.Add(std::move(action));
}

void UIUtils::RemoveValueChangeListener(const Handle<InputField>& field, const TextAction& action) {
    if (field) field->onValueChanged.Remove(action);
}

void UIUtils::RemoveAllValueChangeListeners(const Handle<InputField>& field) {
    if (field) field->onValueChanged.RemoveAll();
}

void UIUtils::AddEndEditListener(const Handle<InputField>& field, TextAction action) {
    if (field) field->onEndEdit.Add(std::move(action));
}

void UIUtils::RemoveEndEditListener(const Handle<InputField>& field, const TextAction& action) {
    if (field) field->onEndEdit.Remove(action);
}

void UIUtils::RemoveAllEndEditListeners(const Handle<InputField>& field) {
    if (field) field->onEndEdit.RemoveAll();
}

Vec2 UIUtils::GetSnapToPositionToBringChildIntoView(ScrollView& scroll, const SceneObject& child) {
    // Pending layout has to be applied first, or the positions read below could be those from
    // before the last change.
    Layout::Flush();
    // The content moves opposite to where the child lies: with the viewport at (0, -10) and the
    // child at (0, -200), the sum is (0, -210) and the result (0, 210).
    return -Vec2(scroll.Viewport().Object().LocalPosition() + child.LocalPosition());
}

// A missing label and a blank one both give an empty string.
std::string UIUtils::GetText(const Handle<Text>& label) { return label ? label->GetText() : ""; }

void UIUtils::SetText(const Handle<Text>& label, std::string text) {
    // Equal text is not set again, which spares the label needless work. The comparison is
    // finished before the text is moved from.
    if (label && label->GetText() != text) label->SetText(std::move(text));
}

// A missing widget counts as inactive.
bool UIUtils::IsActive(const Handle<Component>& widget) { return widget && widget->Object().ActiveSelf(); }

void UIUtils::SetActive(const Handle<Component>& widget, bool active) {
    // Switches the widget's whole object, and so its other components and its children too.
    if (widget) widget->Object().SetActive(active);
}

void UIUtils::SetActive(const Handle<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace hv::ui
