/*
 * Flattens the scene under each root canvas into sheets, one for each canvas with its own place in
 * the order, and draws and hit-tests from these lists. Refresh rebuilds them when the structure
 * version differs: Collect walks down the objects, and OpenSheet starts a new list. ComputeLooks
 * then fills _looks, index for index with one sheet's entries, so it must run for a sheet before
 * its looks are read. Drawing goes through a sheet forwards, a raycast backwards.
 */
#include "platform/widgets/canvas/CanvasTree.hpp"

#include <algorithm>
#include <ranges>

#include "platform/core/PerRun.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Painter.hpp"
#include "platform/scene/RectTransform.hpp"
#include "platform/widgets/canvas/Canvas.hpp"
#include "platform/widgets/canvas/CanvasGroup.hpp"
#include "platform/widgets/events/PointerEvents.hpp"

namespace hv {
namespace {

constexpr float InvisibleAlpha = 0.002f;

PerRun<CanvasTree> tree;

// Sibling indices from the top down. Compared element by element they give the order of a walk
// through the tree: {0, 2} comes before {1}, and a parent before its children.
std::vector<int> HierarchyPath(const SceneObject& object) {
    std::vector<int> path = object.Parent() ? HierarchyPath(*object.Parent()) : std::vector<int>();
    path.push_back(object.SiblingIndex());
    return path;
}

bool IsVisible(const Look& look) { return look.alpha > InvisibleAlpha && !(look.clip && look.clip->IsEmpty()); }

/// Whether the masks and filters from the object up to its sorting canvas let it have the point.
bool PassesFilters(const SceneObject& start, const Canvas& canvas, Vec2 screenPoint, Vec2 worldPoint) {
    // The canvas's own object is still checked, but nothing above it, so masks above a canvas with
    // its own place do not count.
    for (const SceneObject* object = &start; object != canvas.Object().Parent(); object = object->Parent()) {
        const auto* mask = FindEnabled<RectMask>(*object);
        if (mask && !mask->WorldClip().Contains(worldPoint)) return false;
        for (const auto& component : object->Components()) {
            const auto* filter = dynamic_cast<const IRaycastFilter*>(component.get());
            if (filter && component->IsEnabled() && !filter->CatchesPoint(screenPoint, worldPoint)) return false;
        }
    }
    return true;
}

bool Covers(const SceneObject& object, Vec2 worldPoint) {
    const RectTransform* rect = object.FindRectTransform();
    // A zero determinant, as from a scale of 0, has no inverse to bring the point into the
    // rectangle's space.
    return rect && object.LocalToWorld().Determinant() != 0 && rect->ContainsWorldPoint(worldPoint);
}

}  // namespace

CanvasTree& CanvasTree::Get() { return *tree; }

void CanvasTree::Add(Canvas& canvas) {
    _canvases.push_back(&canvas);
    Invalidate();
}

void CanvasTree::Remove(Canvas& canvas) {
    std::erase(_canvases, &canvas);
    Invalidate();
}

void CanvasTree::FitCanvases() {
    for (size_t i = 0; i < _canvases.size(); ++i) {
        if (_canvases[i]->IsRoot()) _canvases[i]->FitToCamera();
    }
}

void CanvasTree::Refresh() {
    // An invalidated tree holds no version, which equals none, so the lists are rebuilt even if
    // the scene's counter stood still.
    if (_version == Scene::StructureVersion()) return;
    _version = Scene::StructureVersion();
    _sheets.clear();

    std::vector<const SceneObject*> roots;
    for (const Canvas* canvas : _canvases) {
        if (canvas->IsRoot()) roots.push_back(&canvas->Object());
    }
    std::ranges::sort(roots, {}, [](const SceneObject* root) { return HierarchyPath(*root); });
    for (const SceneObject* root : roots) Collect(*root, {});
}

// The cursor is passed by value, so what a child adds to it does not leak to its siblings.
// Returning at a disabled canvas leaves out its whole subtree.
void CanvasTree::Collect(const SceneObject& object, Cursor cursor) {
    if (const auto* canvas = object.GetComponent<Canvas>()) {
        if (!canvas->IsEnabled()) return;
        if (cursor.sheet < 0 || canvas->OverridesSorting()) cursor = OpenSheet(*canvas, cursor);
        cursor.nearestCanvas = canvas;
    }

    // Used only until the children are visited, since a sheet opened further down can grow _sheets
    // and move this list.
    std::vector<Entry>& entries = _sheets[cursor.sheet].entries;
    const size_t first = entries.size();
    for (const auto& component : object.Components()) {
        auto* widget = component->IsEnabled() ? dynamic_cast<Widget*>(component.get()) : nullptr;
        if (!widget) continue;
        entries.push_back({widget, cursor.entry, -1, cursor.nearestCanvas});
        cursor.entry = static_cast<int>(entries.size()) - 1;
    }
    // All widgets of an object are drawn with the look after its last one. With a group at entry 4
    // and an image at 5, the image starts from 4 and both have 5 as their own.
    for (Entry& entry : std::span(entries).subspan(first)) entry.own = cursor.entry;

    for (const SceneObject* child : object.Children()) {
        if (child->ActiveSelf()) Collect(*child, cursor);
    }
}

// Copies the chain of widgets above the canvas into the new sheet, outermost first, so that
// fading, grey and warp still reach it. The null entry comes last and drops the clip gathered so
// far. With two widgets above, the parents are -1, 0 and 1, and the cursor ends on entry 2, the
// null one.
CanvasTree::Cursor CanvasTree::OpenSheet(const Canvas& canvas, const Cursor& from) {
    std::vector<Widget*> inherited{nullptr};
    for (int i = from.entry; i >= 0; i = _sheets[from.sheet].entries[i].parent)
        inherited.push_back(_sheets[from.sheet].entries[i].widget);

    Cursor cursor{.sheet = static_cast<int>(_sheets.size())};
    Sheet& sheet = _sheets.emplace_back(Sheet{&canvas});
    for (Widget* widget : inherited | std::views::reverse)
        sheet.entries.push_back({widget, cursor.entry++, -1, &canvas});
    return cursor;
}

std::vector<const CanvasTree::Sheet*> CanvasTree::SortedSheets() {
    Refresh();
    std::vector<const Sheet*> sorted;
    for (Sheet& sheet : _sheets) {
        sheet.camera = sheet.canvas->GetCamera();
        if (sheet.camera && sheet.camera->IsActiveAndEnabled()) sorted.push_back(&sheet);
    }
    std::ranges::sort(sorted, {}, [](const Sheet* sheet) {
        // The sheet's address breaks ties. All sheets lie in one vector, so equal places keep the
        // order in which they were opened.
        return std::tuple(sheet->camera->Depth(), sheet->canvas->DrawPlace(), sheet);
    });
    return sorted;
}

void CanvasTree::ComputeLooks(const Sheet& sheet) {
    _looks.clear();
    for (const Entry& entry : sheet.entries) {
        // A parent always stands before its children in the list, so one pass forwards finds its
        // look ready.
        Look look = entry.parent < 0 ? Look() : _looks[entry.parent];
        if (entry.widget) {
            entry.widget->ChangeLook(look);
        } else {
            look.clip.reset();
        }
        _looks.push_back(look);
    }
}

void CanvasTree::Draw(const Canvas& canvas, Painter& painter) {
    Refresh();
    const auto sheet = std::ranges::find(_sheets, &canvas, &Sheet::canvas);
    // A canvas without a sheet, such as a nested one without its own place, draws nothing here;
    // its widgets are in the sheet of a canvas above.
    if (sheet == _sheets.end()) return;

    ComputeLooks(*sheet);
    for (const Entry& entry : sheet->entries) {
        if (entry.own < 0 || !IsVisible(_looks[entry.own])) continue;
        const SceneObject& object = entry.widget->Object();
        if (!object.FindRectTransform()) continue;
        const Look& look = _looks[entry.own];
        // The warp goes on top of the object's transform for drawing only. Raycast uses the
        // transform alone, so a squashed button keeps its full tap area.
        painter.SetTransform(look.warp * object.LocalToWorld());
        painter.SetClip(look.clip);
        painter.style = {.tint = Color::White().WithAlpha(look.alpha), .grey = look.grey};
        entry.widget->Draw(painter);
    }
}

std::vector<SceneObject*> CanvasTree::Raycast(Vec2 screenPoint, size_t limit) {
    std::vector<SceneObject*> hits;
    const std::vector<const Sheet*> sheets = SortedSheets();
    for (const Sheet* sheet : sheets | std::views::reverse) {
        const Vec2 worldPoint = sheet->camera->ScreenToWorldPoint(screenPoint);
        for (const Entry& entry : sheet->entries | std::views::reverse) {
            if (entry.own < 0 || !entry.nearestCanvas->raycasts) continue;
            SceneObject& object = entry.widget->Object();
            if (!Covers(object, worldPoint) || !entry.widget->IsRaycastTarget()) continue;
            // The entries of one object stand next to each other, so comparing with the last hit
            // is enough to list it once.
            if (!hits.empty() && hits.back() == &object) continue;
            // Unlike the masks, groups are asked all the way up, beyond the sheet's canvas.
            if (!CanvasGroup::Allows(object, &CanvasGroup::blocksRaycasts)) continue;
            if (!PassesFilters(object, *sheet->canvas, screenPoint, worldPoint)) continue;
            hits.push_back(&object);
            if (hits.size() >= limit) return hits;
        }
    }
    return hits;
}

void CanvasTree::ForEachShown(const std::function<void(Widget&, const Rect&)>& visit) {
    for (const Sheet* sheet : SortedSheets()) {
        ComputeLooks(*sheet);
        const Camera& camera = *sheet->camera;
        for (const Entry& entry : sheet->entries) {
            if (entry.own < 0 || !IsVisible(_looks[entry.own])) continue;
            const RectTransform* rect = entry.widget->Object().FindRectTransform();
            if (!rect) continue;
            // Without a clip, the camera's whole view stands in for it.
            const Rect view = camera.WorldRect().Intersection(_looks[entry.own].clip.value_or(camera.WorldRect()));
            const Rect shown = rect->WorldBounds().Intersection(view);
            if (shown.IsEmpty()) continue;
            visit(*entry.widget,
                  Rect::FromMinMax(camera.WorldToScreenPoint(shown.Min()), camera.WorldToScreenPoint(shown.Max())));
        }
    }
}

}  // namespace hv
