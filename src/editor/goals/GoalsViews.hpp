#pragma once

#include <cstdint>
#include <string>

#include "editor/base/widgets/NumberFieldView.hpp"
#include "editor/common/EditorTypes.hpp"
#include "editor/tuning/TuningViews.hpp"

namespace hv {
class Button;
class Image;
class Sprite;
}  // namespace hv

namespace hv::editor {

/// Shows a goal's picture, or none when the catalogue has no element for it.
void ShowGoalIcon(Image& image, const Sprite* icon);

/// One active goal in the goals panel: the goal element's picture and its count, which takes whole numbers below
/// 1000.
class HUDActiveGoalView final : public NumberFieldView {
public:
    void Bind(const std::string& id, ElementColor color, int32_t count, const Sprite* icon);
    const std::string& BindedId() const { return _id; }
    ElementColor BindedColor() const { return _color; }

    static void Describe(Fields<HUDActiveGoalView>& f);

protected:
    std::optional<int32_t> Parse(const std::string& text) const override;

private:
    Handle<Image> _icon;
    std::string _id;
    ElementColor _color = ElementColor::None;
};

/// The level's active goals, one entry each.
class HUDActiveGoalsView final : public EditorView {
public:
    /// A typed count: goal id, colour and count.
    Event<std::string, ElementColor, int32_t> ChangeCountSignal;
    /// The designer asks for the goals the board offers.
    Event<> ChooseGoalsSignal;

    void OnEnable() override;
    void OnDisable() override;

    void ReleaseAll();
    HUDActiveGoalView& Add(const std::string& id, ElementColor color, int32_t count, const Sprite* icon);
    const std::vector<HUDActiveGoalView*>& Shown() const { return _entries.Shown(); }

    static void Describe(Fields<HUDActiveGoalsView>& f);

private:
    Template _entry;
    Handle<SceneObject> _content;
    Handle<Button> _chooseButton;
    ViewList<HUDActiveGoalView> _entries;
};

/// A tile of the available-goals pop-up: lit while its goal is active; a tap asks for the other state.
class UIAvailableGoalView final : public EditorView {
public:
    Event<UIAvailableGoalView&> SelectSignal;

    void Bind(const std::string& id, ElementColor color, const Sprite* icon);
    void SetSelected(bool selected);
    bool IsSelected() const { return _selected; }
    const std::string& BindedId() const { return _id; }
    ElementColor BindedColor() const { return _color; }
    /// What a tap does.
    void Tap() { SelectSignal.Invoke(*this); }

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(Fields<UIAvailableGoalView>& f);

private:
    Handle<Button> _button;
    Handle<Image> _icon;
    Handle<Image> _selection;
    Handle<Text> _debug;
    std::string _id;
    ElementColor _color = ElementColor::None;
    bool _selected = false;
};

/// The goals that the board offers, to switch on and off.
class UIAvailableGoalsPopUpView final : public EditorView {
public:
    Event<std::string, ElementColor> GoalActivateSignal;
    Event<std::string, ElementColor> GoalDeactivateSignal;

    void ReleaseAll();
    UIAvailableGoalView& Add(const std::string& id, ElementColor color, const Sprite* icon);
    const std::vector<UIAvailableGoalView*>& Shown() const { return _tiles.Shown(); }
    /// Selects exactly the tile of each active goal.
    void Select(const std::string& id, ElementColor color);

    void Show();
    void Hide();
    bool IsShown() const;
    /// Raised as it opens, to fill it afresh.
    Event<> ShownSignal;

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(Fields<UIAvailableGoalsPopUpView>& f);

private:
    Handle<SceneObject> _panel;
    Handle<Button> _closeButton;
    Template _tile;
    Handle<SceneObject> _content;
    ViewList<UIAvailableGoalView> _tiles;
};

}  // namespace hv::editor
