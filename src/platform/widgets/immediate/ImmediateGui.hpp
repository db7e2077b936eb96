#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.hpp"
#include "platform/scene/Component.hpp"
#include "platform/text/TextStyle.hpp"

namespace hv {

class Text;

/// How one kind of control of an immediate GUI looks.
struct GuiStyle {
    float fontSize = 28;
    float height = 52;
    Color text{0.1F, 0.1F, 0.12F, 1};
    /// Transparent draws no box.
    Color background{0.86F, 0.87F, 0.9F, 1};
    float padding = 12;
};

/// The styles that a GUI draws with unless a call names others.
struct GuiSkin {
    GuiStyle window{30, 56, {1, 1, 1, 1}, {0.22F, 0.24F, 0.3F, 0.97F}, 12};
    GuiStyle button;
    GuiStyle label{28, 44, {0.92F, 0.93F, 0.95F, 1}, {0, 0, 0, 0}, 4};
    GuiStyle textField{26, 44, {0.1F, 0.1F, 0.12F, 1}, {1, 1, 1, 1}, 10};
};

/// A small immediate-mode GUI. Once a frame it calls `onGui`, whose calls describe the controls in drawing order;
/// the GUI keeps a widget for each call, by its place in that order, and hides those that a pass no longer asks for.
/// A tap on a button makes that button's call of the next pass return true. Units are those of the 1080 x 1920
/// canvas, from its top left, y downward.
class ImmediateGui final : public Component {
public:
    /// A hidden-from-nobody overlay canvas above the game, holding one GUI.
    static ImmediateGui& Create(std::string name, SceneObject* parent = nullptr);

    std::function<void(ImmediateGui&)> onGui;
    /// The tint of the boxes that follow, as a GUI colour.
    Color color = Color::White();
    GuiSkin skin;

    void BeginWindow(Vec4 rect, std::string_view title);
    void EndWindow();
    /// The content below scrolls; `position` is its offset.
    void BeginScrollView(Vec2& position);
    void EndScrollView();
    void BeginHorizontal();
    void EndHorizontal();
    void Space(float pixels);
    bool Button(std::string_view text, float width = 0, const GuiStyle* style = nullptr);
    /// A width of 0 measures the text.
    void Label(std::string_view text, float width = 0, const GuiStyle* style = nullptr);
    /// Shows a text in a field; what is typed into it is dropped.
    void TextField(std::string_view text);
    float MeasureWidth(std::string_view text, const GuiStyle& style) const;
    /// The widest a control of the current window may be.
    float ContentWidth() const { return _contentWidth; }

    /// Runs one pass at once, as the frame does.
    void RunPass();
    /// For tests and drivers: the object of the control drawn at that place in the last pass.
    SceneObject* ControlAt(int index) const;
    int ControlCount() const { return _used; }

    void Update() override;
    void OnDestroy() override;
    static void Describe(Fields<ImmediateGui>& f) {}

private:
    enum class Kind { Box, Label, Button, Field, Mask };
    struct Widget {
        Kind kind;
        Handle<SceneObject> object;
        bool clicked = false;
    };

    Widget& Take(Kind kind);
    SceneObject& Place(Widget& widget, Vec2 at, Vec2 size);
    void Advance(float width, float height);
    /// Draws a control at the cursor and moves the cursor past it.
    Widget& Flow(Kind kind, std::string_view text, float width, const GuiStyle& style, Color tint, TextAlign align);
    static void Paint(SceneObject& object, const GuiStyle& style, Color tint, std::string_view text, TextAlign align);

    std::vector<Widget> _widgets;
    int _used = 0;
    Vec2 _origin{0};
    Vec2 _cursor{0};
    float _rowHeight = 0;
    bool _inRow = false;
    float _contentWidth = 0;
    float _windowBottom = 0;
    float _rowStart = 0;
    Vec2* _scroll = nullptr;
    std::vector<SceneObject*> _parents;
};

}  // namespace hv
