#pragma once

#include "platform/render/Renderer.hpp"
#include "platform/text/TextBlock.hpp"

namespace hv {

/// A text among the sprites of the world, centred on its object. Font size and box are in design pixels, a hundred
/// to the unit, so it takes the same styles as the UI.
class WorldText : public Renderer {
public:
    const std::string& GetText() const { return _block.Text(); }
    void SetText(std::string text) { _block.SetText(std::move(text)); }
    const TextStyle& Style() const { return _block.Style(); }
    void SetStyle(const TextStyle& style) { _block.SetStyle(style); }
    /// What the text wraps in and shrinks to; a side of 0 sets no limit.
    Vec2 BoxSize() const { return _block.Box().Size(); }
    void SetBoxSize(Vec2 size) { _block.SetBox(Rect::FromCenter(Vec2(0), size)); }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }
    void SetMaxVisibleCharacters(int count) { _block.maxVisibleCharacters = count; }
    const TextBlock& Block() const { return _block; }

    Color color;
    bool grey = false;

    /// The upright box around it in the world.
    Rect Bounds() const;

    void Draw(Painter& painter) override;

    /// text, color, alpha, grey, box, and the members of TextStyle.
    static void Describe(Fields<WorldText>& f);

private:
    Affine BlockToWorld() const;

    TextBlock _block;
};

}  // namespace hv
