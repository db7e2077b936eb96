/*
 * Turns the drawing calls of one pass into scene objects that outlive it. RunPass resets the
 * cursor and the slot counter, runs the hook and hides the slots left over. A control goes through
 * Take, which finds or builds the object of the next slot, then through Place and Paint, and
 * Advance moves the cursor on. The cursor, the open row and the open scroll view are shared by the
 * calls, so their order decides where a control lands. A tap sets a flag in its slot, which the
 * button's call in a later pass reads and clears.
 */
#include "platform/widgets/immediate/ImmediateGui.hpp"

#include "platform/scene/RectTransform.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/text/TextBlock.hpp"
#include "platform/widgets/canvas/Canvas.hpp"
#include "platform/widgets/canvas/CanvasGroup.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Image.hpp"
#include "platform/widgets/graphics/Text.hpp"

namespace hv {

HV_COMPONENT(ImmediateGui);

namespace {

constexpr float Gap = 4;
constexpr float TitleHeight = 64;

// White leaves the base as it is. A base with alpha 0, like that of the default label, stays
// transparent under a tint, because alpha is multiplied too.
Color Tinted(Color base, Color tint) { return {base.r * tint.r, base.g * tint.g, base.b * tint.b, base.a * tint.a}; }

}  // namespace

ImmediateGui& ImmediateGui::Create(std::string name, SceneObject* parent) {
    SceneObject& root = SceneObject::Create(std::move(name), parent);
    root.SetLayer(UILayerIndex);
    auto& canvas = root.AddComponent<Canvas>();
    canvas.SetSortingLayer("UI_NOTIFICATIONS");
    canvas.SetSortingOrder(30000);
    root.AddComponent<CanvasScaler>();
    root.GetRectTransform();
    return root.AddComponent<ImmediateGui>();
}

void ImmediateGui::Update() { RunPass(); }

void ImmediateGui::RunPass() {
    _used = 0;
    _origin = _cursor = Vec2(0);
    _rowHeight = 0;
    _inRow = false;
    _scroll = nullptr;
    _parents.assign(1, &Object());
    color = Color::White();
    // The hook may destroy this component: it holds a copy.
    if (const auto draw = onGui) draw(*this);
    // Slots left over are hidden, not destroyed, so that a control that comes back can take up its
    // object again. After five slots in one pass and three in the next, slots 3 and 4 are hidden.
    for (std::size_t i = _used; i < _widgets.size(); ++i) {
        if (_widgets[i].object) _widgets[i].object->SetActive(false);
    }
}

void ImmediateGui::OnDestroy() {
    for (const Widget& widget : _widgets) {
        if (widget.object) widget.object->Destroy();
    }
    _widgets.clear();
}

// A slot is reused only while its object lives and its kind is the same. Otherwise the object is
// replaced in place, so the slots after it keep their numbers. The returned reference is good
// until the next call, since adding a slot can move the vector's contents.
ImmediateGui::Widget& ImmediateGui::Take(Kind kind) {
    if (_used == static_cast<int>(_widgets.size()) || _widgets[_used].kind != kind || !_widgets[_used].object) {
        if (_used < static_cast<int>(_widgets.size()) && _widgets[_used].object) _widgets[_used].object->Destroy();
        Widget widget{kind, nullptr};
        SceneObject& object = SceneObject::Create("Gui" + std::to_string(_used), _parents.back());
        object.SetLayer(UILayerIndex);
        RectTransform& rect = object.GetRectTransform();
        rect.SetAnchors({0, 1}, {0, 1});
        rect.SetPivot({0, 1});
        if (kind == Kind::Mask) {
            object.AddComponent<RectMask>();
            object.AddComponent<Image>().color = Color{1, 1, 1, 0.01F};
        } else {
            object.AddComponent<Image>();
            SceneObject& label = SceneObject::Create("Text", &object);
            label.SetLayer(UILayerIndex);
            label.GetRectTransform().Fill();
            label.AddComponent<Text>();
        }
        // Inside this class the bare name Button means the method, so the component type needs the
        // word class.
        if (kind == Kind::Button) object.AddComponent<class Button>();
        widget.object = object;
        if (_used == static_cast<int>(_widgets.size())) {
            _widgets.push_back(widget);
        } else {
            _widgets[_used] = widget;
        }
        if (kind == Kind::Button) {
            // The listener keeps the slot number, not a pointer: the vector may move its widgets
            // as it grows, and _used has moved on by the time of the click.
            const int index = _used;
            object.GetComponent<class Button>()->onClick.Add(this, [this, index] {
                if (index < static_cast<int>(_widgets.size())) _widgets[index].clicked = true;
            });
        }
    }
    Widget& widget = _widgets[_used++];
    // A reused object may hang under another parent from the last pass, for instance when its slot
    // now falls inside a scroll view.
    widget.object->SetParent(_parents.back(), Keep::Local);
    widget.object->SetActive(true);
    // Going last among its siblings keeps their order that of the calls. The object is already one
    // of the children here, hence the minus one.
    widget.object->SetSiblingIndex(static_cast<int>(_parents.back()->Children().size()) - 1);
    return widget;
}

// The GUI counts y downward, the rectangle upward from the corner where Take put anchors and
// pivot. A control at (12, 64) gets the position (12, -64).
SceneObject& ImmediateGui::Place(Widget& widget, Vec2 at, Vec2 size) {
    RectTransform& rect = widget.object->GetRectTransform();
    rect.SetAnchoredPosition({at.x, -at.y});
    rect.SetSizeDelta(size);
    return *widget.object;
}

void ImmediateGui::Paint(SceneObject& object, const GuiStyle& style, Color tint, std::string_view text,
                         TextAlign align) {
    object.GetComponent<Image>()->color = Tinted(style.background, tint);
    if (Text* label = object.GetComponentInChildren<Text>()) {
        label->SetFontSize(style.fontSize);
        label->SetAlign(align);
        label->color = style.text;
        label->SetRichText(false);
        // Comparing first spares a string copy and a SetText call in passes where the text is the
        // same.
        if (label->GetText() != text) label->SetText(std::string(text));
        label->Object().GetRectTransform().SetOffsets({style.padding, 0}, {-style.padding, 0});
    }
}

void ImmediateGui::Advance(float width, float height) {
    if (_inRow) {
        _cursor.x += width + Gap;
        // The tallest control sets the height of the row: after heights of 44 and 52,
        // EndHorizontal moves down by 52 plus the gap, 56 in all.
        _rowHeight = std::max(_rowHeight, height);
    } else {
        _cursor.y += height + Gap;
    }
}

/// Where the next control goes, relative to the object that receives it.
static Vec2 Local(Vec2 cursor, Vec2 origin, const Vec2* scroll) {
    // With the cursor and the origin both at (12, 64) and a scroll of (0, 100), the first control
    // in the view lands at (0, -100), which is above the top edge of the mask.
    return cursor - origin - (scroll ? *scroll : Vec2(0));
}

// Takes two slots, the box and the title over it; later controls are their siblings, not their
// children. A rect of {100, 200, 600, 800} puts the cursor at (112, 264), the content width at 576
// and the bottom at 988, which leaves 12 at either side and below.
void ImmediateGui::BeginWindow(Vec4 rect, std::string_view title) {
    Widget& box = Take(Kind::Box);
    Place(box, {rect.x, rect.y}, {rect.z, rect.w});
    Paint(*box.object, skin.window, Color::White(), "", TextAlign::Center);
    Widget& head = Take(Kind::Label);
    Place(head, {rect.x, rect.y}, {rect.z, TitleHeight});
    GuiStyle titleStyle = skin.window;
    titleStyle.background = {0, 0, 0, 0};
    Paint(*head.object, titleStyle, Color::White(), title, TextAlign::Center);
    _cursor = {rect.x + 12, rect.y + TitleHeight};
    _origin = {0, 0};
    _contentWidth = rect.z - 24;
    _windowBottom = rect.y + rect.w - 12;
}

void ImmediateGui::EndWindow() {
    _parents.resize(1);
    _scroll = nullptr;
    _origin = Vec2(0);
}

void ImmediateGui::BeginScrollView(Vec2& position) {
    Widget& mask = Take(Kind::Mask);
    const Vec2 at = Local(_cursor, _origin, _scroll);
    // The view reaches down to the window's bottom margin; a cursor already past it gives a height
    // of 0, not a negative one.
    Place(mask, at, {_contentWidth, std::max(0.0F, _windowBottom - _cursor.y)});
    _parents.push_back(&*mask.object);
    _origin = _cursor;
    // Only the address is kept, so the caller's vector must live until the view or the window is
    // ended.
    _scroll = &position;
}

void ImmediateGui::EndScrollView() {
    // The first parent is the GUI's own object and has to stay, because Take reads the last entry
    // without a check.
    if (_parents.size() > 1) _parents.pop_back();
    _scroll = nullptr;
    _origin = Vec2(0);
}

void ImmediateGui::BeginHorizontal() {
    _inRow = true;
    _rowHeight = 0;
    _rowStart = _cursor.x;
}

void ImmediateGui::EndHorizontal() {
    if (!_inRow) return;
    _inRow = false;
    _cursor.x = _rowStart;
    _cursor.y += _rowHeight + Gap;
}

void ImmediateGui::Space(float pixels) {
    if (_inRow) {
        _cursor.x += pixels;
    } else {
        _cursor.y += pixels;
    }
}

// Measures with wrapping and rich text off, as Paint shows tags as plain text, and adds the
// padding that Paint takes off at both sides.
float ImmediateGui::MeasureWidth(std::string_view text, const GuiStyle& style) const {
    TextStyle measured;
    measured.fontSize = style.fontSize;
    measured.wrap = false;
    measured.richText = false;
    return TextBlock::Measure(text, measured).x + 2 * style.padding;
}

bool ImmediateGui::Button(std::string_view text, float width, const GuiStyle* style) {
    const GuiStyle& used = style ? *style : skin.button;
    if (width <= 0) width = MeasureWidth(text, used);
    // Reading the flag also clears it, so one tap makes one call return true.
    return std::exchange(Flow(Kind::Button, text, width, used, color, TextAlign::Center).clicked, false);
}

void ImmediateGui::Label(std::string_view text, float width, const GuiStyle* style) {
    const GuiStyle& used = style ? *style : skin.label;
    if (width <= 0) width = MeasureWidth(text, used);
    Flow(Kind::Label, text, width, used, color, TextAlign::Left);
}

void ImmediateGui::TextField(std::string_view text) {
    const float width = _inRow ? MeasureWidth(text, skin.textField) : _contentWidth;
    Flow(Kind::Field, text, width, skin.textField, Color::White(), TextAlign::Left);
}

ImmediateGui::Widget& ImmediateGui::Flow(Kind kind, std::string_view text, float width, const GuiStyle& style,
                                         Color tint, TextAlign align) {
    Widget& widget = Take(kind);
    Place(widget, Local(_cursor, _origin, _scroll), {width, style.height});
    Paint(*widget.object, style, tint, text, align);
    Advance(width, style.height);
    return widget;
}

// Slots count from 0 in call order, and a window takes two of them, a scroll view one. Hidden
// slots from earlier passes give null.
SceneObject* ImmediateGui::ControlAt(int index) const {
    return index >= 0 && index < _used ? _widgets[index].object.Get() : nullptr;
}

}  // namespace hv
