#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/text/TextStyle.hpp"

namespace hv {

class Painter;
struct TextLayout;

struct TextLine {
    int firstCharacter = 0;
    /// Around the line's letters, and one line high.
    Rect area;
};

/// A text set in a box: shaped, wrapped, shrunk to fit and drawn. It is laid out when it is asked after a change,
/// the same with drawing on or off. Characters are counted in code points of the text without its tags; points are in
/// the space of the box.
class TextBlock {
public:
    static constexpr float Unbounded = std::numeric_limits<float>::infinity();

    TextBlock();
    ~TextBlock();
    TextBlock(const TextBlock&) = delete;
    TextBlock& operator=(const TextBlock&) = delete;

    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    const TextStyle& Style() const { return _style; }
    void SetStyle(const TextStyle& style);
    /// A side of no length sets no limit: the text is then aligned about that line.
    const Rect& Box() const { return _box; }
    void SetBox(const Rect& box);

    /// The least that the text shrinks to where its style names none, in the units of the box.
    float ReadableSize() const { return _readableSize; }
    void SetReadableSize(float size);

    /// Hides the characters from this one on, without moving the others.
    int maxVisibleCharacters = std::numeric_limits<int>::max();

    /// The box that a text needs at its full size, wrapped at `width` if the style wraps.
    static Vec2 Measure(std::string_view text, const TextStyle& style, float width = Unbounded);
    /// The same for this text, remembered.
    Vec2 PreferredSize(float width = Unbounded) const;

    /// What the player reads: the text without its tags.
    const std::string& PlainText() const;
    int CharacterCount() const;
    /// After shrinking.
    float FittedFontSize() const;
    /// Around all lines.
    Rect Bounds() const;
    /// Never empty.
    const std::vector<TextLine>& Lines() const;
    int LineOf(int character) const;
    /// The caret before a character, or at the end for CharacterCount(): no width, and one line high.
    Rect CursorRect(int character) const;
    /// The caret position nearest to a point.
    int CursorAt(Vec2 point) const;

    const std::vector<std::string>& Links() const;
    std::optional<std::string> LinkAt(Vec2 point) const;

    bool Overflows() const;
    bool HasMissingGlyphs() const;
    const std::vector<std::string>& MissingSprites() const;

    /// `color` is that of the letters; only its alpha reaches outline, sprites and emoji.
    void Draw(Painter& painter, const Color& color) const;

    /// Letters of one size next to each other, as they were drawn.
    struct DrawnRun {
        std::string_view letters;
        /// The em on the screen, in pixels.
        float pixelSize = 0;
    };
    /// Hears of every run of visible letters that a text draws while it lives, on the thread that draws: for checks of
    /// what players can read. A later one stands in for an earlier one until it ends.
    class DrawWatch {
    public:
        using Listener = std::function<void(const TextBlock&, const DrawnRun&)>;

        explicit DrawWatch(Listener listener);
        ~DrawWatch();
        DrawWatch(const DrawWatch&) = delete;
        DrawWatch& operator=(const DrawWatch&) = delete;

    private:
        friend class TextBlock;

        Listener _listener;
        DrawWatch* _outer;
    };

private:
    struct Cache;

    const TextLayout& Layout() const;
    Cache& FreshCache() const;
    void ReportRuns(const DrawWatch& watch, float pixelScale) const;

    std::string _text;
    TextStyle _style;
    Rect _box;
    float _readableSize = TextStyle::ReadableSize;
    mutable std::unique_ptr<Cache> _cache;
};

}  // namespace hv
