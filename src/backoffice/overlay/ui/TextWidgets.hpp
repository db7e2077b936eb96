#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/widgets/events/MethodCall.hpp"
#include "platform/widgets/events/PointerEvents.hpp"
#include "platform/widgets/graphics/Text.hpp"

namespace hv::backoffice {

/// A text whose bracketed spans can be tapped: "Read the [terms]". The brackets are not shown.
class SpanText : public hv::Text, public IClickHandler {
public:
    void SetText(std::string text) override;
    void OnPointerClick(const PointerEvent& event) override;
    /// The spans, in characters of the shown text: [start, end).
    const std::vector<std::pair<int, int>>& Spans() const { return _spans; }

    static void Describe(Fields<SpanText>& f);

protected:
    virtual void Act(size_t span) = 0;

private:
    std::vector<std::pair<int, int>> _spans;
    Vec2 _boundsOffset{0, 0};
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
class TextSizeFitter final : public Component {
public:
    void Rebuild();
    static void Describe(Fields<TextSizeFitter>& f);

private:
    Handle<hv::Text> _textElement;
    float _padding = 0;
};

/// A text that tells the template every time it is set.
class TextWithEvent final : public hv::Text {
public:
    void SetText(std::string text) override;
    static void Describe(Fields<TextWithEvent>& f);

private:
    MethodCall _onValueChanged;
};

/// The font of one platform's texts; nothing in this game sets it.
class IosFontStyle final : public Component {
public:
    static constexpr int FONT_SIZE = 36;
    static const std::string& GetIosFont();
    static void Describe(Fields<IosFontStyle>&) {}
};

}  // namespace hv::backoffice
