#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.hpp"

namespace hv {

/// A text with its tags taken out.
///
///     <b> <i> <u> <s> <color=#RRGGBB[AA]> <color=orange> <#RRGGBB> <size=50> <size=80%>   each with its closing tag
///     <link="id">...</link>  <a href='id'>...</a>  <alpha=#80>  <br>  <noparse>...</noparse>
///     <sprite=3> <sprite index=3> <sprite=3 color=#FF0000>   the sprite "text/3"
///     <sprite="kit/coin">                                    any sprite
///
/// Whatever is not one of these, a bare "<" included, is ordinary text.
struct RichText {
    struct Format {
        bool bold = false;
        bool italic = false;
        bool underline = false;
        bool strike = false;
        std::optional<Color> color;
        std::optional<float> alpha;
        /// Of the text's own font size.
        float scale = 1;
        /// An index into `links`, or -1.
        int link = -1;

        bool operator==(const Format&) const = default;
    };

    /// A run of bytes of `text` in one format. A sprite is a span of its own over one U+FFFC.
    struct Span {
        std::size_t begin = 0;
        std::size_t end = 0;
        Format format;
        std::string sprite;
    };

    /// `fontSize` is what absolute sizes are measured against.
    static RichText Parse(std::string_view markup, float fontSize);
    static RichText Literal(std::string_view text);
    /// Markup that shows `text` as it is, whatever it holds: for players' names and messages.
    static std::string Escape(std::string_view text);

    const Span& SpanAt(std::size_t byte) const;

    /// Valid UTF-8.
    std::string text;
    std::vector<Span> spans;
    std::vector<std::string> links;
};

}  // namespace hv
