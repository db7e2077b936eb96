#pragma once

#include "platform/core/Event.hpp"
#include "platform/widgets/controls/Control.hpp"
#include "platform/widgets/layout/Layout.hpp"

namespace hv {

enum class SlideDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
HV_ENUM(SlideDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom)

/// A value that is set by moving a handle across the handle's parent. Without a handle it only shows the value.
class Track : public Control, public IDragHandler {
public:
    /// Raised on a real change only.
    Event<float> onValueChanged;

    float GetValue() const { return _value; }
    virtual void SetValue(float value) { Assign(value, true); }
    void SetValueWithoutNotify(float value) { Assign(value, false); }
    /// From 0 at the least value to 1 at the greatest.
    float NormalizedValue() const { return InverseLerp(_min, _max, _value); }
    void SetNormalizedValue(float fraction) { SetValue(Lerp(_min, _max, fraction)); }

    SlideDirection Direction() const { return _direction; }
    void SetDirection(SlideDirection direction);

    void OnEnable() override;
    bool AcceptsPress() const override { return static_cast<bool>(_handle); }
    void OnPointerDown(const PointerEvent& event) override;
    bool AcceptsDrag(const PointerEvent& event) const override { return AcceptsPress(); }
    bool UsesDragThreshold() const override { return !AcceptsPress(); }
    void OnDrag(const PointerEvent& event) override;

    static void Describe(Fields<Track>& f);

protected:
    /// The part of its parent that the handle's anchors span.
    virtual float HandleSpan() const { return 0; }
    /// Makes the picture agree with the value.
    virtual void Show();

    void Assign(float value, bool notify);
    /// Anchors a part between two fractions of the way, and leaves it as it is across.
    void Anchor(RectTransform& part, float from, float to) const;

    float _min = 0;
    float _max = 1;
    bool _wholeNumbers = false;

private:
    Axis SlideAxis() const;
    bool IsReversed() const;
    /// How far along the handle's parent the pointer is.
    float FractionAt(Vec2 screenPoint) const;

    float _value = 0;
    SlideDirection _direction = SlideDirection::LeftToRight;
    Handle<RectTransform> _handle;
    /// From the handle's start to where it was taken, so that it does not jump.
    float _grip = 0;
};

/// A slider, or a progress bar when it has no handle.
class Slider : public Track {
public:
    Slider() { greyWhenDisabled = false; }

    float MinValue() const { return _min; }
    float MaxValue() const { return _max; }
    void SetRange(float min, float max);

    static void Describe(Fields<Slider>& f);

protected:
    void Show() override;

private:
    Handle<RectTransform> _fill;
};

/// Its handle is as long as the part of the content that is seen. It is not shown while that is all of it.
class Scrollbar : public Track {
public:
    float Size() const { return _size; }
    void SetSize(float size);

    bool AcceptsPress() const override { return _size < 1 && Track::AcceptsPress(); }
    void ChangeLook(Look& look) const override;

    static void Describe(Fields<Scrollbar>& f);

protected:
    float HandleSpan() const override { return _size; }

private:
    float _size = 0.2f;
};

}  // namespace hv
