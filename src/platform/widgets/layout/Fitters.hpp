#pragma once

#include <array>
#include <optional>

#include "platform/widgets/layout/Layout.hpp"

namespace hv {

/// Tells the layout group above how to treat its object. Negative sizes have no opinion.
class LayoutElement : public LayoutController {
public:
    bool IgnoresLayout() const { return _ignore; }
    void SetIgnoreLayout(bool ignore) { Change(_ignore, ignore); }

    const SizeWish& Wish(Axis axis) const { return _wishes[axis]; }
    void SetMin(Axis axis, float size) { Change(_wishes[axis].min, size); }
    void SetPreferred(Axis axis, float size) { Change(_wishes[axis].preferred, size); }
    void SetFlexible(Axis axis, float share) { Change(_wishes[axis].flexible, share); }

    bool HasOpinion(Axis axis) const;
    /// Replaces the parts of `wish` on which it has an opinion.
    void Override(SizeWish& wish, Axis axis) const;

    static void Describe(Fields<LayoutElement>& f);

private:
    bool _ignore = false;
    std::array<SizeWish, 2> _wishes;
};

/// Gives its object the size that the object's group, text or image prefers. Without one it does nothing.
class ContentSizeFitter : public LayoutController {
public:
    bool Fits(Axis axis) const { return _fits[axis]; }
    void SetFits(Axis axis, bool fits) { Change(_fits[axis], fits); }
    /// Keeps the size that the object first had as its least, so that it only grows for more content: a badge stays
    /// round for one digit and stretches for three.
    bool Grows() const { return _grows; }
    void SetGrows(bool grows) { Change(_grows, grows); }

    void FitSelf(Axis axis) override;

    static void Describe(Fields<ContentSizeFitter>& f);

private:
    std::array<bool, 2> _fits{};
    bool _grows = false;
    /// The size before the first fit, for `_grows`.
    std::optional<Vec2> _least;
};

/// Makes its object as large as fits inside its parent, or as small as covers it, at a ratio of width to height.
class AspectFitter : public LayoutController {
public:
    /// 0 takes the ratio of the object's own picture.
    float Ratio() const { return _ratio; }
    void SetRatio(float ratio) { Change(_ratio, ratio); }

    void FitSelf(Axis axis) override;

    static void Describe(Fields<AspectFitter>& f);

private:
    float _ratio = 0;
    bool _cover = false;
};

/// Anchors its object, whose parent fills the screen, to the part that no notch or system bar covers.
class SafeArea : public LayoutController {
public:
    void OnEnable() override;
    void FitSelf(Axis axis) override;
    bool IsOutdated() const override;

private:
    Rect _applied;
};

}  // namespace hv
