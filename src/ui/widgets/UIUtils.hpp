#pragma once

#include "framework/events/OneListener.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/controls/InputField.hpp"
#include "platform/widgets/controls/ScrollView.hpp"
#include "platform/widgets/controls/Toggle.hpp"
#include "platform/widgets/graphics/Text.hpp"

namespace hv::ui {

/// How views talk to their widgets. Everything here does nothing when the widget is missing or destroyed, and adds no
/// sound and no guard: a handler that is added twice runs twice.
struct UIUtils {
    using ToggleAction = Delegate<void(bool)>;
    using ScrollAction = Delegate<void(Vec2)>;
    using TextAction = Delegate<void(const std::string&)>;

    static void AddClickListener(const Handle<Button>& button, Callback action);
    static void RemoveClickListener(const Handle<Button>& button, const Callback& action);
    /// Raises a list that is a member of `owner`.
    static void AddClickListener(const Handle<Button>& button, const Tracked* owner, OneListener<>& listener);
    static void RemoveClickListener(const Handle<Button>& button, const Tracked* owner, OneListener<>& listener);
    static void RemoveAllClickListeners(const Handle<Button>& button);

    static void AddToggleListener(const Handle<Toggle>& toggle, ToggleAction action);
    static void RemoveToggleListener(const Handle<Toggle>& toggle, const ToggleAction& action);
    static void AddToggleListener(const Handle<Toggle>& toggle, const Tracked* owner, OneListener<bool>& listener);
    static void RemoveToggleListener(const Handle<Toggle>& toggle, const Tracked* owner, OneListener<bool>& listener);
    static void RemoveAllToggleListeners(const Handle<Toggle>& toggle);

    static void AddValueChangeListener(const Handle<ScrollView>& scroll, ScrollAction action);
    static void RemoveValueChangeListener(const Handle<ScrollView>& scroll, const ScrollAction& action);
    static void RemoveAllValueChangeListener(const Handle<ScrollView>& scroll);

    static void AddValueChangeListener(const Handle<InputField>& field, TextAction action);
    static void RemoveValueChangeListener(const Handle<InputField>& field, const TextAction& action);
    static void RemoveAllValueChangeListeners(const Handle<InputField>& field);
    static void AddEndEditListener(const Handle<InputField>& field, TextAction action);
    static void RemoveEndEditListener(const Handle<InputField>& field, const TextAction& action);
    static void RemoveAllEndEditListeners(const Handle<InputField>& field);

    /// The content's position at which that child of it lies at the scroll view's origin.
    static Vec2 GetSnapToPositionToBringChildIntoView(ScrollView& scroll, const SceneObject& child);

    static std::string GetText(const Handle<Text>& label);
    static void SetText(const Handle<Text>& label, std::string text);
    /// Of the widget's own object, whatever its ancestors are.
    static bool IsActive(const Handle<Component>& widget);
    static void SetActive(const Handle<Component>& widget, bool active);
    static void SetActive(const Handle<SceneObject>& object, bool active);
};

}  // namespace hv::ui
