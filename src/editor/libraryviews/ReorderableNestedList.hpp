#pragma once

#include <string>
#include <vector>

#include "platform/core/Event.hpp"
#include "platform/core/Math.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/widgets/events/PointerEvents.hpp"

namespace hv {
class LayoutGroup;
class LayoutElement;
class RectTransform;
class ScrollView;
class Canvas;
}  // namespace hv

namespace hv::editor {

class UIReorderableNestedListView;
class UIReorderableNestedListContentView;

/// What one drag of a list's element did.
struct ReorderableListEventStruct {
    Handle<SceneObject> DroppedObject;
    int FromIndex = 0;
    Handle<UIReorderableNestedListView> FromList;
    bool IsAClone = false;
    Handle<SceneObject> SourceObject;
    int ToIndex = 0;
    Handle<UIReorderableNestedListView> ToList;
};

using ReorderableListHandler = Event<const ReorderableListEventStruct&>;

/// A list whose elements the designer drags to another place of it or, where the categories allow, into another
/// list. It only moves objects and tells what moved where; its owner changes its models.
class UIReorderableNestedListView final : public Component {
public:
    ReorderableListHandler OnElementDropped;
    ReorderableListHandler OnElementGrabbed;
    ReorderableListHandler OnElementRemoved;
    ReorderableListHandler OnElementAdded;

    void Awake() override;

    /// The object whose children are the elements.
    SceneObject* Content() const;
    SceneObject* DraggableArea() const;
    bool IsReady() const { return _listContent != nullptr; }
    bool Accepts(const UIReorderableNestedListView& target) const;

    bool IsDraggable = true;
    bool CloneDraggedObject = false;
    bool IsDropable = true;
    Vec3 draggableAxis{1, 1, 1};
    std::string Category;
    std::vector<std::string> AllowedCategories{""};
    std::vector<std::string> ExceptedElements{""};

    static void Describe(Fields<UIReorderableNestedListView>& f);

private:
    Handle<LayoutGroup> _contentLayout;
    Handle<SceneObject> _draggableArea;
    UIReorderableNestedListContentView* _listContent = nullptr;
};

/// Makes every child of a list's content a draggable element, and forgets those that have left.
class UIReorderableNestedListContentView final : public Component {
public:
    void Init(UIReorderableNestedListView& list);
    void OnEnable() override;
    void OnChildrenChanged() override;
    void Update() override;

    static void Describe(Fields<UIReorderableNestedListContentView>& /*f*/) {}

private:
    void Refresh();

    Handle<UIReorderableNestedListView> _extList;
    std::vector<Handle<SceneObject>> _cachedChildren;
    bool _pruneNextFrame = false;
};

/// An element of a list: a pointer drag takes it (or a copy) over the draggable area and drops it where a list
/// accepts it, or puts it back.
class UIReorderableNestedListElementView final : public Component, public IDragHandler {
public:
    void Init(UIReorderableNestedListView& list);
    bool UsesDragThreshold() const override { return true; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void FixedUpdate() override;

    bool IsDragging() const { return _isDragging; }

    bool IsGrabbable = true;
    bool IsTransferable = true;
    bool isDroppableInSpace = false;

    static void Describe(Fields<UIReorderableNestedListElementView>& f);

private:
    struct SavedLayout {
        bool IgnoreLayout = false;
        float MinWidth = -1;
        float MinHeight = -1;
        float PreferredWidth = -1;
        float PreferredHeight = -1;
    };

    void RefreshSizes();
    void Abandon();
    void PlaceFake(Vec2 pointer);
    void RestoreLayout();
    void DropOwnCanvas();

    Handle<UIReorderableNestedListView> _sourceListView;
    Handle<UIReorderableNestedListView> _targetListView;
    Handle<SceneObject> _draggingObject;
    Handle<LayoutElement> _draggingObjectLE;
    Vec2 _draggingObjectOriginalSize{0};
    SavedLayout _draggingObjectDto;
    Handle<SceneObject> _fakeElement;
    Handle<LayoutElement> _fakeElementLE;
    int _fromIndex = 0;
    bool _isDragging = false;
    Handle<ScrollView> _scrollRect;
    Handle<SceneObject> _topAnchor;
    Handle<SceneObject> _bottomAnchor;
};

}  // namespace hv::editor
