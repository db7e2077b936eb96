#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/widgets/Widget.hpp"

namespace hv {

class Camera;
class Canvas;

/// All canvases with their widgets in drawing order. The lists are made anew only when they are needed after the
/// scene's structure has changed.
class CanvasTree {
public:
    static CanvasTree& Get();

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    void Invalidate() { _version.reset(); }

    void FitCanvases();
    void Draw(const Canvas& canvas, Painter& painter);
    /// At most `limit` objects, topmost first.
    std::vector<SceneObject*> Raycast(Vec2 screenPoint, size_t limit);
    /// Visits, back to front, the widgets that are neither faded out nor clipped away, each with the part of the
    /// screen that it covers. The visitor must not change the scene.
    void ForEachShown(const std::function<void(Widget&, const Rect&)>& visit);

private:
    struct Entry {
        /// Null where a canvas leaves the masks above it.
        Widget* widget;
        /// The entry whose look this one starts from, or -1.
        int parent;
        /// The last entry of its object, whose look it is drawn with; -1 for an entry that only passes a look on.
        int own;
        const Canvas* nearestCanvas;
    };

    /// What one canvas with a place of its own in the order draws.
    struct Sheet {
        const Canvas* canvas;
        std::vector<Entry> entries;
        const Camera* camera = nullptr;
    };

    /// Where a walk down the tree has got to.
    struct Cursor {
        int sheet = -1;
        int entry = -1;
        const Canvas* nearestCanvas = nullptr;
    };

    void Refresh();
    void Collect(const SceneObject& object, Cursor cursor);
    Cursor OpenSheet(const Canvas& canvas, const Cursor& from);
    /// Those that a camera shows, back to front.
    std::vector<const Sheet*> SortedSheets();
    void ComputeLooks(const Sheet& sheet);

    std::vector<Canvas*> _canvases;
    std::vector<Sheet> _sheets;
    std::vector<Look> _looks;
    std::optional<uint64_t> _version;
};

}  // namespace hv
