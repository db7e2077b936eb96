#pragma once

#include <optional>
#include <string>

#include "platform/render/Renderer.hpp"
#include "platform/text/TextStyle.hpp"

namespace hv {

/// Draws the graphics on and below its object and lets them be tapped. A root canvas, one with no other above it,
/// stands in front of its camera and fills the view. Switched off, a canvas hides its whole subtree.
class Canvas : public Renderer {
public:
    static constexpr Vec2 ReferenceSize{1080, 1920};

    /// The root canvas on or above an object, or null.
    static Canvas* RootOf(const SceneObject& object);
    /// Conversions through the camera that shows `object`. With none, the screen is the world.
    static Vec2 ScreenToWorld(const SceneObject& object, Vec2 screenPoint);
    static Vec2 WorldToScreen(const SceneObject& object, Vec2 worldPoint);
    static Vec2 ScreenToLocal(const SceneObject& object, Vec2 screenPoint);
    /// The upright box of the object's rectangle, in screen pixels.
    static Rect ScreenRect(SceneObject& object);

    bool IsRoot() const { return RootOf(Object()) == this; }
    /// That of the root canvas: the one it was given, or else the topmost that sees its layer. Null if there is none.
    Camera* GetCamera() const;
    void SetCamera(Camera* camera);
    /// Screen pixels to a unit of the UI.
    float ScaleFactor() const;
    /// The least em that its texts shrink to, in its units: see CanvasScaler.
    float ReadableFontSize() const;

    /// Whether a nested canvas has a place of its own in the order, and is free of the masks above it.
    bool OverridesSorting() const { return _overridesSorting; }
    void SetOverrideSorting(bool overrides);

    /// Off, taps pass through the graphics whose nearest canvas this is.
    bool raycasts = true;

    /// Brings a root canvas in line with its camera and the screen.
    void FitToCamera();

    /// A nested canvas with a place of its own keeps its order within the layer of the canvas that holds it, or a
    /// layer further to the front; one in a layer further back would vanish behind what holds it, so it is raised
    /// into that layer, no further back than the canvas that holds it, and is drawn after it.
    SortingPlace DrawPlace() const override;
    bool IsSeenBy(const Camera& camera) const override;
    void Draw(Painter& painter) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

    static void Describe(Fields<Canvas>& f);

private:
    /// The rectangle as it was before the canvas was fitted, to go back to when it is put under another.
    struct Placement {
        Rect anchors;
        Vec2 position;
        Vec2 sizeDelta;
        Vec2 pivot;
        Vec3 scale;
    };

    std::string _cameraName;
    Handle<Camera> _camera;
    bool _overridesSorting = false;
    bool _isWorldSpace = false;
    std::optional<Placement> _authored;
};

/// Gives a root canvas another size to fit than Canvas::ReferenceSize. The canvas is never smaller than this, and
/// grows along one axis to fill the screen.
class CanvasScaler : public Component {
public:
    Vec2 reference = Canvas::ReferenceSize;
    /// The least em that reads in these units, which its texts shrink no further than. A canvas of the game's own size
    /// has TextStyle::ReadableSize; one made for a desk's screen, as the level editor's, less.
    float readableFontSize = TextStyle::ReadableSize;

    static void Describe(Fields<CanvasScaler>& f);
};

}  // namespace hv
