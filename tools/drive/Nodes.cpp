/*
 * Turns the scene as drawn at this moment into data for a driver: which objects show, what text
 * they bear and where a tap would land on them. Paths typed by the driver are matched against
 * active objects, and ties are settled by visibility and then by tap reach. Both the listing and
 * the lookup judge reach by the same raycast helpers, so they agree on what can be tapped.
 * VisibleNodes, FindObject and DescribeTree flush the layout before reading positions; AimAt does
 * not, and reads them as they stand.
 */
#include "tools/drive/Nodes.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <ranges>

#include "platform/core/Application.hpp"
#include "platform/core/Strings.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/RectTransform.hpp"
#include "platform/text/WorldText.hpp"
#include "platform/widgets/canvas/Canvas.hpp"
#include "platform/widgets/canvas/CanvasTree.hpp"
#include "platform/widgets/controls/Control.hpp"
#include "platform/widgets/events/EventSystem.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "platform/widgets/layout/Layout.hpp"

namespace hv::drive {
namespace {

Rect WholeScreen() { return Rect::FromMinMax(Vec2(0), Screen::Size()); }

const Camera* CameraSeeing(const SceneObject& object) {
    for (const Camera* camera : Camera::All()) {
        // Cameras with a target are passed over. A null result makes AddWorldTexts skip the text
        // and ShownArea report nothing.
        if (!camera->target && camera->Sees(object.Layer())) return camera;
    }
    return nullptr;
}

bool TakesTaps(const SceneObject& object) {
    // An enabled control decides alone: if it refuses presses, a click handler on the same object
    // is not asked.
    if (const auto* control = FindEnabled<Control>(object)) return control->AcceptsPress();
    return FindEnabled<IClickHandler>(object) != nullptr;
}

/// Whether a tap there lands on the object rather than on something over it or on a control inside it.
bool Reaches(Vec2 point, const SceneObject& object) {
    // The hit climbs through its parents until it meets the object or something that takes taps
    // itself. A hit on a button's label thus counts for the button, while a hit on a button inside
    // a panel stops there and does not count for the panel. Hitting nothing gives false.
    const SceneObject* hit = EventSystem::Raycast(point);
    while (hit && hit != &object && !TakesTaps(*hit)) hit = hit->Parent();
    return hit == &object;
}

std::optional<Vec2> FindTapPoint(const SceneObject& object, const Rect& area) {
    // The middle is tried first, then the rest of a five by five grid, row by row. For an area at
    // the origin of 200 by 100, the first points are (100, 50), (50, 50), (150, 50), (8, 50) and
    // (192, 50).
    constexpr float Fractions[] = {0.5f, 0.25f, 0.75f, 0.04f, 0.96f};
    for (const float y : Fractions) {
        for (const float x : Fractions) {
            const Vec2 point = area.Min() + area.Size() * Vec2(x, y);
            if (Reaches(point, object)) return point;
        }
    }
    return std::nullopt;
}

/// What masks and the edges of the screen leave of the object; a point for one that is not UI.
std::optional<Rect> ShownArea(SceneObject& object) {
    if (!object.FindRectTransform() || !Canvas::RootOf(object)) {
        const Camera* camera = CameraSeeing(object);
        // Without a camera the point falls at -1, outside the screen, so the result is empty.
        const Vec2 point = camera ? camera->WorldToScreenPoint(Vec2(object.Position())) : Vec2(-1);
        return WholeScreen().Contains(point) ? std::optional(Rect::FromCenter(point, Vec2(0))) : std::nullopt;
    }
    std::optional<Rect> own;
    std::optional<Rect> below;
    CanvasTree::Get().ForEachShown([&](Widget& widget, const Rect& area) {
        if (&widget.Object() == &object) own = area;
        // The first area is joined with itself, so that no default rectangle stretches the union.
        // Gaps between the descendants count as covered: parts spanning 0 to 10 and 20 to 30 give
        // 0 to 30.
        if (widget.Object().IsWithin(object)) below = area.Union(below.value_or(area));
    });
    return own ? own : below;
}

std::string LabelOf(const SceneObject& object, bool withDescendants) {
    for (Text* label : withDescendants ? object.GetComponentsInChildren<Text>() : object.GetComponents<Text>()) {
        if (label->IsEnabled() && label->color.a > 0 && !label->GetText().empty()) return label->Block().PlainText();
    }
    return {};
}

void AddWorldTexts(std::vector<Node>& nodes) {
    for (const WorldText* text : Scene::FindComponents<WorldText>()) {
        const Camera* camera = CameraSeeing(text->Object());
        if (!camera || !text->IsEnabled() || text->GetText().empty()) continue;
        const Rect world = text->Bounds();
        const Rect area =
            Rect::FromMinMax(camera->WorldToScreenPoint(world.Min()), camera->WorldToScreenPoint(world.Max()));
        if (area.Overlaps(WholeScreen())) nodes.push_back({&text->Object(), text->Block().PlainText(), area});
    }
}

bool EndsWithPath(std::string_view path, std::string_view end) {
    // The end must start at a whole name: "Play" fits "Hud/Play" but not "Hud/AutoPlay". Equal
    // sizes are tested first, because the index would wrap below zero for them.
    return path.ends_with(end) && (path.size() == end.size() || path[path.size() - end.size() - 1] == '/');
}

/// Keeps the objects that pass, unless none does.
void Prefer(std::vector<SceneObject*>& objects, bool (*passes)(SceneObject*)) {
    if (objects.size() > 1 && std::ranges::any_of(objects, passes)) std::erase_if(objects, std::not_fn(passes));
}

void DescribeInto(std::vector<std::string>& lines, SceneObject& object, int depth) {
    std::vector<std::string> components;
    for (const auto& component : object.Components()) {
        // The rect transform is left out here because its rectangle closes the line instead.
        if (component.get() == object.FindRectTransform()) continue;
        components.push_back(component->Type().name + (component->IsEnabled() ? "" : " (off)"));
    }
    std::string line = std::string(static_cast<size_t>(depth) * 2, ' ') + object.Name();
    if (!object.ActiveSelf()) line += " (inactive)";
    if (!components.empty()) line += ": " + Join(components, ", ");
    if (object.FindRectTransform()) line += " " + RectFromTopLeft(Canvas::ScreenRect(object)).ToJson();
    lines.push_back(std::move(line));
    // An inactive object gets its own line, but its descendants are not listed.
    if (!object.ActiveSelf()) return;
    for (SceneObject* child : object.Children()) DescribeInto(lines, *child, depth + 1);
}

}  // namespace

std::vector<Node> VisibleNodes() {
    Layout::Flush();
    std::vector<Node> shown;
    CanvasTree::Get().ForEachShown([&](Widget& widget, const Rect& area) {
        // Consecutive widgets of one object make a single node, which keeps the first widget's
        // area.
        if (shown.empty() || shown.back().object != &widget.Object()) shown.push_back({&widget.Object(), {}, area});
    });

    std::vector<Node> nodes;
    for (Node& node : shown) {
        const bool takesTaps = TakesTaps(*node.object);
        const auto* control = FindEnabled<Control>(*node.object);
        // Only what takes taps borrows text from its descendants; anything else must bear its own,
        // or every panel around a label would be listed.
        node.text = LabelOf(*node.object, takesTaps);
        // A disabled control, or any while the event system is off, is still listed, only without
        // a tap point.
        if (takesTaps && EventSystem::IsEnabled() && (!control || control->IsInteractable()))
            node.tapPoint = FindTapPoint(*node.object, node.area);
        if (takesTaps || !node.text.empty()) nodes.push_back(std::move(node));
    }
    AddWorldTexts(nodes);
    return nodes;
}

std::string UniquePath(const SceneObject& object) {
    int index = 0;
    int namesakes = 0;
    for (const SceneObject* sibling : object.Parent() ? object.Parent()->Children() : Scene::Roots()) {
        if (sibling == &object) index = namesakes;
        // Only active siblings count. Of three named "Row" with the second inactive, the third
        // sees one before it and two in all, and becomes "Row[1]".
        if (sibling->ActiveSelf() && sibling->Name() == object.Name()) ++namesakes;
    }
    const std::string name = namesakes > 1 ? fmt::format("{}[{}]", object.Name(), index) : object.Name();
    return object.Parent() ? UniquePath(*object.Parent()) + "/" + name : name;
}

SceneObject& FindObject(std::string_view pathEnd) {
    Layout::Flush();
    std::vector<SceneObject*> found;
    for (const SceneObject* root : Scene::Roots()) {
        for (SceneObject* object : root->Tree(Inactive::Skip)) {
            // A cheap test before two paths are built: a match must contain the object's full
            // name.
            if (!object->ActiveInHierarchy() || pathEnd.find(object->Name()) == std::string_view::npos) continue;
            // The plain path lets "List/Row" match every such row, and the numbered one lets
            // "List/Row[1]" pick one.
            if (EndsWithPath(object->Path(), pathEnd) || EndsWithPath(UniquePath(*object), pathEnd))
                found.push_back(object);
        }
    }
    // The raycasts of the second preference run only if several candidates remain after this one.
    Prefer(found, [](SceneObject* object) { return ShownArea(*object).has_value(); });
    Prefer(found, [](SceneObject* object) {
        const std::optional<Rect> area = ShownArea(*object);
        return area && TakesTaps(*object) && FindTapPoint(*object, *area);
    });
    if (found.empty()) throw std::runtime_error(fmt::format("no active object's path ends in \"{}\"", pathEnd));
    if (found.size() > 1) {
        throw std::runtime_error(fmt::format("{} paths end in \"{}\", such as {} and {}", found.size(), pathEnd,
                                             UniquePath(*found[0]), UniquePath(*found[1])));
    }
    return *found.front();
}

Vec2 AimAt(SceneObject& object) {
    const std::optional<Rect> area = ShownArea(object);
    if (!area) throw std::runtime_error(UniquePath(object) + " is not on the screen");
    // The middle is returned even if something covers it, so a tap there may land elsewhere.
    return FindTapPoint(object, *area).value_or(area->Center());
}

Value RectFromTopLeft(const Rect& area) {
    // The upper edge is measured down from the screen's top: at height 1000, an area from 100 to
    // 150 gives 850.
    const float top = static_cast<float>(Screen::Height()) - area.Max().y;
    return Value::Array{std::lround(area.x), std::lround(top), std::lround(area.width), std::lround(area.height)};
}

std::vector<std::string> DescribeTree(SceneObject& root) {
    Layout::Flush();
    std::vector<std::string> lines;
    DescribeInto(lines, root, 0);
    return lines;
}

}  // namespace hv::drive
