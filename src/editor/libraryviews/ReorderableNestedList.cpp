/*
 * Lets the elements of a list be dragged to a new place in it or into another list, with a
 * placeholder showing where they would land. The list attaches a content component to its layout
 * object; that component gives the children a drag handler and names the list as their source. A
 * drag runs through OnBeginDrag, OnDrag and OnEndDrag of the handler: the object moves to the
 * draggable area, the list under the pointer becomes the target, and the release inserts the
 * object there, leaves it in space or puts it back. Listeners on the source list hear removed (not
 * for clones), grabbed, dropped and added in that order.
 */
#include "editor/libraryviews/ReorderableNestedList.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Console.hpp"
#include "platform/scene/RectTransform.hpp"
#include "platform/widgets/canvas/Canvas.hpp"
#include "platform/widgets/controls/ScrollView.hpp"
#include "platform/widgets/events/EventSystem.hpp"
#include "platform/widgets/graphics/Graphic.hpp"
#include "platform/widgets/layout/Fitters.hpp"
#include "platform/widgets/layout/LayoutGroups.hpp"

namespace hv::editor {

HV_COMPONENT(UIReorderableNestedListView);
HV_COMPONENT(UIReorderableNestedListContentView);
HV_COMPONENT(UIReorderableNestedListElementView);

// --- The list ---------------------------------------------------------------------------------------------------

void UIReorderableNestedListView::Describe(Fields<UIReorderableNestedListView>& f) {
    f("contentLayout", &UIReorderableNestedListView::_contentLayout);
    f("draggableArea", &UIReorderableNestedListView::_draggableArea);
    f("isDraggable", &UIReorderableNestedListView::IsDraggable);
    f("cloneDraggedObject", &UIReorderableNestedListView::CloneDraggedObject);
    f("isDropable", &UIReorderableNestedListView::IsDropable);
    f("draggableAxis", &UIReorderableNestedListView::draggableAxis);
    f("category", &UIReorderableNestedListView::Category);
    f("allowedCategories", &UIReorderableNestedListView::AllowedCategories);
    f("exceptedElements", &UIReorderableNestedListView::ExceptedElements);
}

void UIReorderableNestedListView::Awake() {
    if (!_contentLayout) {
        Console::Error("You need to have a child LayoutGroup content set for the list: {}", Object().Name());
        return;
    }
    if (!_draggableArea) {
        // The first canvas under the list's scene root.
        SceneObject* top = &Object();
        while (top->Parent()) top = top->Parent();
        if (auto* canvas = top->GetComponentInChildren<Canvas>(Inactive::Include)) _draggableArea = canvas->Object();
    }
    // OnDrag finds a target by looking for this component on the raycast hits themselves, not on
    // their parents, so a droppable list needs a Graphic of its own to be hit. Without one, setup
    // stops here and the children are not bound to this list.
    if (IsDropable && !Object().GetComponent<Graphic>()) {
        Console::Error("You need to have a Graphic control (such as an Image) for the list [{}] to be droppable",
                       Object().Name());
        return;
    }
    _listContent = &_contentLayout->Object().GetOrAddComponent<UIReorderableNestedListContentView>();
    _listContent->Init(*this);
}

SceneObject* UIReorderableNestedListView::Content() const {
    return _contentLayout ? &_contentLayout->Object() : nullptr;
}

// Falls back to the list's own object, so a drag has a parent to move to even when Awake found no
// canvas.
SceneObject* UIReorderableNestedListView::DraggableArea() const {
    return _draggableArea ? _draggableArea.Get() : &Object();
}

// The source list asks this about the target, and it asks about itself too: with allowed
// categories {"a"} a target of category "a" passes, while an empty set refuses every list. To
// allow reordering in place, a list must therefore name its own category.
bool UIReorderableNestedListView::Accepts(const UIReorderableNestedListView& target) const {
    return std::ranges::find(AllowedCategories, target.Category) != AllowedCategories.end();
}

// --- The content ------------------------------------------------------------------------------------------------

void UIReorderableNestedListContentView::Init(UIReorderableNestedListView& list) {
    _extList = list;
    // Forgetting the known children makes Refresh bind them all again, now to the new list.
    _cachedChildren.clear();
    Refresh();
}

void UIReorderableNestedListContentView::OnEnable() {
    if (_extList) Refresh();
}

// Changes made while the component is disabled are picked up by the Refresh in OnEnable.
void UIReorderableNestedListContentView::OnChildrenChanged() {
    if (_extList && IsActiveAndEnabled()) Refresh();
}

void UIReorderableNestedListContentView::Refresh() {
    for (SceneObject* child : Object().Children()) {
        const bool known =
            std::ranges::any_of(_cachedChildren, [&](const auto& cached) { return cached.Get() == child; });
        // Excepted children are matched by object name and are not cached, so they are tested
        // again on the next Refresh.
        if (known || std::ranges::find(_extList->ExceptedElements, child->Name()) != _extList->ExceptedElements.end())
            continue;
        // An element that arrives from another list keeps its handler; Init only swaps its source
        // to this list.
        child->GetOrAddComponent<UIReorderableNestedListElementView>().Init(*_extList);
        _cachedChildren.emplace_back(*child);
    }
    _pruneNextFrame = true;
}

// Prunes once after a Refresh rather than in every frame. An element that leaves and returns
// before then stays known.
void UIReorderableNestedListContentView::Update() {
    if (!std::exchange(_pruneNextFrame, false)) return;
    // Runs backwards so that an erase does not shift the entries still to be visited.
    for (size_t index = _cachedChildren.size(); index-- > 0;) {
        SceneObject* child = _cachedChildren[index].Get();
        // Children that left must be forgotten. If an element goes from list A to B and back, B
        // has made itself the source, and A binds it again only if it is no longer known here. An
        // empty handle covers children that were destroyed.
        if (!child || child->Parent() != &Object())
            _cachedChildren.erase(_cachedChildren.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

// --- An element -------------------------------------------------------------------------------------------------

void UIReorderableNestedListElementView::Describe(Fields<UIReorderableNestedListElementView>& f) {
    f("isGrabbable", &UIReorderableNestedListElementView::IsGrabbable);
    f("isTransferable", &UIReorderableNestedListElementView::IsTransferable);
    f("isDroppableInSpace", &UIReorderableNestedListElementView::isDroppableInSpace);
}

void UIReorderableNestedListElementView::Init(UIReorderableNestedListView& list) {
    _sourceListView = list;
    // Init can run again when the element changes lists; a scroll view and its anchors, once
    // found, are kept.
    if (!_scrollRect) {
        if (auto* scroll = Object().GetComponentInParent<ScrollView>()) {
            _scrollRect = *scroll;
            _topAnchor = scroll->Object().FindDescendant("TopAnchor");
            _bottomAnchor = scroll->Object().FindDescendant("BottomAnchor");
        }
    }
}

void UIReorderableNestedListElementView::OnBeginDrag(const PointerEvent& event) {
    // A refused drag leaves _isDragging false and no dragged object, which is what makes the later
    // OnDrag and OnEndDrag calls do nothing.
    if (!_sourceListView || !_sourceListView->IsDraggable || !IsGrabbable || !_sourceListView->IsReady()) return;
    UIReorderableNestedListView& source = *_sourceListView;
    if (source.CloneDraggedObject) {
        _draggingObject = Object().Clone(Object().Parent());
    } else {
        _draggingObject = Object();
        // Read while the element is still a child of the content, because the move to the
        // draggable area below loses it. Abandon puts the element back at this index.
        _fromIndex = Object().SiblingIndex();
        source.OnElementRemoved.Invoke({Object(), _fromIndex, source, false, Object(), 0, {}});
    }
    SceneObject& dragged = *_draggingObject;
    const RectTransform* rect = Object().FindRectTransform();
    _draggingObjectOriginalSize = rect ? rect->Size() : Vec2(0);
    LayoutElement& layout = dragged.GetOrAddComponent<LayoutElement>();
    _draggingObjectLE = layout;
    // RefreshSizes overwrites the preferred sizes during the drag, so the element's own values are
    // saved here for RestoreLayout.
    _draggingObjectDto = {layout.IgnoresLayout(), layout.Wish(AxisX).min, layout.Wish(AxisY).min,
                          layout.Wish(AxisX).preferred, layout.Wish(AxisY).preferred};
    // Keeps a layout group from moving the object while it follows the pointer.
    layout.SetIgnoreLayout(true);

    dragged.SetParent(source.DraggableArea(), Keep::World);
    dragged.SetAsLastSibling();
    Canvas& canvas = dragged.GetOrAddComponent<Canvas>();
    // Draws the object above the other content during the drag; DropOwnCanvas removes this canvas
    // when the element lands in a list.
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(10000);

    SceneObject& fake = SceneObject::Create("Fake", source.DraggableArea());
    fake.GetRectTransform();
    _fakeElement = fake;
    _fakeElementLE = fake.AddComponent<LayoutElement>();
    _targetListView = {};
    RefreshSizes();
    source.OnElementGrabbed.Invoke({dragged, _fromIndex, source, false, Object(), 0, {}});
    _isDragging = true;
    // Places the object and the placeholder at once, without waiting for the first pointer move.
    // It needs _isDragging to be set already.
    OnDrag(event);
}

// Gives the dragged object and the placeholder the size of the target's first child while the
// target is droppable and accepted, otherwise the size at the start of the drag. A 200x40 element
// over a list whose first child is 120x30 becomes 120x30, and returns to 200x40 on leaving.
void UIReorderableNestedListElementView::RefreshSizes() {
    Vec2 size = _draggingObjectOriginalSize;
    if (_targetListView && _targetListView->IsDropable && _targetListView->Content() &&
        _targetListView->Content()->ChildCount() > 0 && _sourceListView && _sourceListView->Accepts(*_targetListView)) {
        if (const RectTransform* first = _targetListView->Content()->Child(0).FindRectTransform()) size = first->Size();
    }
    if (_draggingObject) {
        if (RectTransform* rect = _draggingObject->FindRectTransform()) rect->SetSize(size);
    }
    for (const Handle<LayoutElement>* layout : {&_draggingObjectLE, &_fakeElementLE}) {
        if (!*layout) continue;
        (*layout)->SetPreferred(AxisX, size.x);
        (*layout)->SetPreferred(AxisY, size.y);
    }
}

void UIReorderableNestedListElementView::OnDrag(const PointerEvent& event) {
    if (!_isDragging || !_draggingObject || !_sourceListView) return;
    const UIReorderableNestedListView& source = *_sourceListView;
    SceneObject& dragged = *_draggingObject;
    SceneObject* area = source.DraggableArea();
    const Vec2 world = Canvas::ScreenToWorld(area ? *area : Object(), event.position);
    const Vec3 at = dragged.Position();
    // Follows the pointer only along the axes set above zero: with (0, 1) the object moves up and
    // down and keeps its x.
    dragged.SetPosition(
        Vec3(source.draggableAxis.x > 0 ? world.x : at.x, source.draggableAxis.y > 0 ? world.y : at.y, at.z));

    const std::vector<SceneObject*> hits = EventSystem::RaycastAll(event.position);
    // With no hits at all the last target stays; hits without a list among them clear it.
    if (!hits.empty()) {
        _targetListView = {};
        for (SceneObject* hit : hits) {
            // The dragged object may hold a list of its own, as a block with its levels does, and
            // must not become its own target.
            if (hit == &dragged || hit->IsWithin(dragged)) continue;
            if (auto* list = hit->GetComponent<UIReorderableNestedListView>()) {
                _targetListView = *list;
                break;
            }
        }
    }
    PlaceFake(world);
}

void UIReorderableNestedListElementView::PlaceFake(Vec2 pointer) {
    if (!_fakeElement) return;
    SceneObject& fake = *_fakeElement;
    // Without a usable target the placeholder leaves the list it was in, so no gap stays open
    // there.
    if (!_targetListView || !_targetListView->IsDropable || !_targetListView->Content()) {
        RefreshSizes();
        fake.SetParent(_sourceListView->DraggableArea(), Keep::Local);
        return;
    }
    SceneObject& content = *_targetListView->Content();
    fake.SetParent(&content, Keep::Local);
    const LayoutGroup* layout = content.GetComponent<LayoutGroup>();
    const bool vertical = dynamic_cast<const VerticalLayout*>(layout) != nullptr;
    const bool horizontal = dynamic_cast<const HorizontalLayout*>(layout) != nullptr;
    int nearest = 0;
    float best = std::numeric_limits<float>::max();
    for (int index = 0; index < content.ChildCount(); ++index) {
        const Vec3 at = content.Child(index).Position();
        const float dy = std::abs(at.y - pointer.y);
        const float dx = std::abs(at.x - pointer.x);
        // Only the layout's own direction counts; other layouts use the sum of both. In a vertical
        // list with children at y 100, 60 and 20, a pointer at 55 gives 45, 5 and 35, so index 1
        // wins. On a tie the earlier child stays. The placeholder is itself one of the children
        // compared.
        const float distance = vertical ? dy : horizontal ? dx : dx + dy;
        if (distance < best) {
            best = distance;
            nearest = index;
        }
    }
    RefreshSizes();
    fake.SetSiblingIndex(nearest);
    fake.SetActive(true);
}

void UIReorderableNestedListElementView::OnEndDrag(const PointerEvent& /*event*/) {
    _isDragging = false;
    if (!_draggingObject) {
        if (_fakeElement) _fakeElement->DestroyImmediate();
        return;
    }
    // Held before the move, since the target's content may make itself the element's source once
    // the element arrives; the events still go to the list the drag began in.
    UIReorderableNestedListView& source = *_sourceListView;
    SceneObject& dragged = *_draggingObject;
    UIReorderableNestedListView* target = _targetListView.Get();
    // An element that is not transferable can still be reordered within its own list.
    const bool accepted = target && target->IsDropable && target->Content() && (IsTransferable || target == &source) &&
                          source.Accepts(*target);
    if (accepted) {
        const int toIndex =
            _fakeElement && _fakeElement->Parent() == target->Content() ? _fakeElement->SiblingIndex() : 0;
        const ReorderableListEventStruct drop{dragged,  _fromIndex, source, source.CloneDraggedObject,
                                              Object(), toIndex,    *target};
        // Raised before the move, so listeners see the element still outside the target's content.
        source.OnElementDropped.Invoke(drop);
        RefreshSizes();
        // The placeholder's place goes to the element.
        if (_fakeElement) _fakeElement->DestroyImmediate();
        dragged.SetParent(target->Content(), Keep::Local);
        dragged.SetLocalEulerAngles(target->Object().LocalEulerAngles());
        // With children A, B, placeholder, C the index is 2; once the placeholder is gone and the
        // element is set to 2, the order is A, B, element, C.
        dragged.SetSiblingIndex(toIndex);
        DropOwnCanvas();
        // Must follow the last RefreshSizes, which writes the preferred sizes again.
        RestoreLayout();
        source.OnElementAdded.Invoke(drop);
    } else if (isDroppableInSpace) {
        // No target list is given, and the object stays in the draggable area as the drag left it.
        source.OnElementDropped.Invoke({dragged, _fromIndex, source, source.CloneDraggedObject, Object(), 0, {}});
    } else {
        Abandon();
    }
    if (_fakeElement) _fakeElement->DestroyImmediate();
    _draggingObject = {};
}

// Ends a drag without a drop: a clone is destroyed, while an original returns to its old index.
// Needs a source list and, when not cloning, a dragged object.
void UIReorderableNestedListElementView::Abandon() {
    _isDragging = false;
    DropOwnCanvas();
    UIReorderableNestedListView& source = *_sourceListView;
    if (source.CloneDraggedObject) {
        if (_draggingObject) _draggingObject->DestroyImmediate();
    } else {
        // With no target, RefreshSizes falls back to the original size.
        _targetListView = {};
        RefreshSizes();
        SceneObject& element = *_draggingObject;
        element.SetParent(source.Content(), Keep::Local);
        element.SetLocalEulerAngles(source.Content()->LocalEulerAngles());
        element.SetSiblingIndex(_fromIndex);
        RestoreLayout();
        // Answers the removal raised at the start of the drag, with equal from and to indexes.
        // Clones raised no removal, so they get no such event.
        source.OnElementAdded.Invoke({element, _fromIndex, source, false, Object(), _fromIndex, source});
    }
    if (_fakeElement) _fakeElement->DestroyImmediate();
}

void UIReorderableNestedListElementView::RestoreLayout() {
    if (!_draggingObjectLE) return;
    LayoutElement& layout = *_draggingObjectLE;
    layout.SetIgnoreLayout(_draggingObjectDto.IgnoreLayout);
    layout.SetMin(AxisX, _draggingObjectDto.MinWidth);
    layout.SetMin(AxisY, _draggingObjectDto.MinHeight);
    layout.SetPreferred(AxisX, _draggingObjectDto.PreferredWidth);
    layout.SetPreferred(AxisY, _draggingObjectDto.PreferredHeight);
}

void UIReorderableNestedListElementView::DropOwnCanvas() {
    if (!_draggingObject) return;
    if (Canvas* canvas = _draggingObject->GetComponent<Canvas>()) canvas->DestroyImmediate();
}

// Scrolls while the dragged element is beyond one of the anchors. Clones are left out because the
// position read is that of this object, which stays put when a clone is dragged.
void UIReorderableNestedListElementView::FixedUpdate() {
    if (!_isDragging || !_scrollRect || !_topAnchor || !_bottomAnchor || !_sourceListView ||
        _sourceListView->CloneDraggedObject)
        return;
    const float y = Object().Position().y;
    float velocity = 0;
    if (y > _topAnchor->Position().y) velocity = 0.003f;
    if (y < _bottomAnchor->Position().y) velocity = -0.003f;
    // The step is added per fixed update, so 50 updates above the top anchor add 0.15 to the
    // vertical position. Between the anchors nothing scrolls.
    if (velocity != 0) _scrollRect->SetVerticalPosition(_scrollRect->VerticalPosition() + velocity);
}

}  // namespace hv::editor
