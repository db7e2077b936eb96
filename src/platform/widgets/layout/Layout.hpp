#pragma once

#include "platform/core/Math.hpp"
#include "platform/scene/Component.hpp"

namespace hv {

/// Indexes a Vec2.
enum Axis { AxisX, AxisY };

/// What an object asks for along one axis. A negative part has no opinion.
struct SizeWish {
    float min = -1;
    float preferred = -1;
    /// Its share of what is left over.
    float flexible = -1;
};

/// A component that knows how large its object would like to be. Heights are asked for once widths are settled.
class ILayoutSource {
public:
    virtual SizeWish Measure(Axis axis) = 0;

protected:
    ~ILayoutSource() = default;
};

/// A component that sizes its own object or places its children.
class LayoutController : public Component {
public:
    virtual void FitSelf(Axis axis) {}
    virtual void PlaceChildren(Axis axis) {}
    /// Asked once a frame, for changes that no hook reports.
    virtual bool IsOutdated() const { return false; }

    void OnEnable() override;
    void OnDisable() override;
    void OnRectChanged() override { MarkDirty(); }
    void OnParentChanged() override { MarkDirty(); }

protected:
    void MarkDirty();
    template <class T>
    void Change(T& member, const T& value) {
        if (member == value) return;
        member = value;
        MarkDirty();
    }
};

/// Lays out what has changed, after the late update or when asked.
class Layout {
public:
    /// Makes it run every frame from now on; every canvas asks for that.
    static void Start();

    /// Something that decides the object's size has changed.
    static void MarkDirty(SceneObject& object);
    /// Brings all canvases and layouts up to date now.
    static void Flush();
    /// Lays this subtree out now, changed or not.
    static void Rebuild(SceneObject& root);

    /// The wishes of the object's components, none negative. Those of a LayoutElement win over the others.
    static SizeWish Measure(const SceneObject& object, Axis axis);
    /// How many subtrees were laid out in this run.
    static int RebuildCount();
};

}  // namespace hv
