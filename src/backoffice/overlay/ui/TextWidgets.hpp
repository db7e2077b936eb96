#pragma once

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "platform/widgets/events/MethodCall.hpp"
#include "platform/widgets/events/PointerEvents.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "platform/widgets/layout/Layout.hpp"

namespace hv::backoffice {

/// The hit box of one line's piece of a span, in the text's local space.
struct Bounds2D {
    Vec2 min{std::numeric_limits<float>::infinity()};
    Vec2 max{-std::numeric_limits<float>::infinity()};
    /// The link or action that the span stands for.
    int index = 0;

    void AddPoint(Vec2 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    /// Strictly inside, on both axes.
    bool Inside(Vec2 point) const { return point.x > min.x && point.x < max.x && point.y > min.y && point.y < max.y; }
};

/// A text whose bracketed spans can be tapped: "Read the [terms]". The brackets are not shown; the spans are found
/// again from where the laid-out characters stand, so a tap hits what the player sees, wrapped lines included.
class SpanText : public hv::Text, public IClickHandler {
public:
    SpanText() { raycastTarget = true; }
    void SetText(std::string text) override;
    void OnPointerClick(const PointerEvent& event) override;
    /// The spans, in characters of the shown text: [start, end).
    std::vector<std::pair<int, int>> Spans() const;
    /// One box for each line that a span covers, from the text as it is laid out now.
    const std::vector<Bounds2D>& Boxes();
    /// A development aid: every link text outlines its boxes in red.
    static inline bool drawBoxes = false;

    static void Describe(Fields<SpanText>& f);

protected:
    virtual void Act(size_t span) = 0;
    void Paint(Painter& painter) override;

private:
    void AddSpanBoxes(int start, int end, int index);
    void AddLineBox(int from, int to, int index);

    /// Where each bracket stood, in characters of the text without brackets.
    std::vector<int> _marks;
    Vec2 _boundsOffset{0, 0};
    float _cachedLineHeight = 0;
    std::vector<Bounds2D> _bounds;
};

/// Span n opens link n in the browser.
class HyperlinkText final : public SpanText {
public:
    static void Describe(Fields<HyperlinkText>& f);

private:
    void Act(size_t span) override;
    std::vector<std::string> _links;
};

/// Span n calls action n of the template.
class ActionText final : public SpanText {
public:
    static void Describe(Fields<ActionText>& f);

private:
    void Act(size_t span) override;
    std::vector<MethodCall> _actions;
};

/// Cuts its text short with a tail until it fits its rectangle.
class TruncatedText final : public hv::Text {
public:
    void SetText(std::string text) override;
    const std::string& OriginalText() const { return _originalText; }
    std::string GetTruncatedText(const std::string& text) const;
    bool IsTextFit(const std::string& text) const;
    void OnRectChanged() override;

    static void Describe(Fields<TruncatedText>& f);

private:
    std::string _tail = "...";
    int _truncateStep = 1;
    bool _checkHeight = false;
    bool _updateOnRectDimensionsChange = false;
    std::string _originalText;
};

/// Makes its own rectangle as wide as a text wants, with padding on each side; a template calls Rebuild.
class TextSizeFitter final : public Component, public ILayoutSource {
public:
    void Rebuild();
    /// Its own rectangle's size on that axis, as least, preferred and flexible size alike.
    SizeWish Measure(Axis axis) override;
    static void Describe(Fields<TextSizeFitter>& f);

private:
    Handle<hv::Text> _textElement;
    float _padding = 0;
};

/// A handler bound in a template that gets a text.
struct OnChangeEvent : MethodCall {
    void Invoke(const std::string& text) const { MethodCall::Invoke(Value(text)); }
};

/// A text that tells the template every time it is set, also to the text that it holds already.
class TextWithEvent final : public hv::Text {
public:
    void SetText(std::string text) override;
    static void Describe(Fields<TextWithEvent>& f);

private:
    OnChangeEvent _onValueChanged;
};

/// The font of one platform's texts; nothing in this game sets it.
class IosFontStyle final : public Component {
public:
    static constexpr int FONT_SIZE = 36;
    static const std::string& GetIosFont();
    static void Describe(Fields<IosFontStyle>&) {}
};

}  // namespace hv::backoffice

template <>
struct hv::Codec<hv::backoffice::OnChangeEvent> {
    static void Read(const Value& value, backoffice::OnChangeEvent& to, const ReadContext& context) {
        Codec<MethodCall>::Read(value, to, context);
    }
    static Value Write(const backoffice::OnChangeEvent& from, const WriteOptions& options) {
        return Codec<MethodCall>::Write(from, options);
    }
    static void Relink(backoffice::OnChangeEvent& call, const CloneMap& clones) {
        Codec<MethodCall>::Relink(call, clones);
    }
};
