#pragma once

#include "platform/scene/Component.hpp"
#include "platform/widgets/events/PointerEvents.hpp"

namespace hv::system {

/// A globe that spins by itself and can be turned and flung by dragging.
class EarthController final : public Component, public IPressHandler, public IDragHandler {
public:
    static constexpr float STANDART_DPI = 480;
    static constexpr float USED_DPI = 217;
    static constexpr float DEFAULT_X_SPEED = -20;

    void Start() override;
    void Update() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    static void Describe(Fields<EarthController>& f);

private:
    void Turn(Vec2 delta);

    Handle<SceneObject> _earth;
    Handle<SceneObject> _atmosphere;
    Vec2 _currentInnerSpeed{0};
    Vec2 _startPos{0};
    Vec2 _endPos{0};
    Vec2 _defaultSpeed{0, DEFAULT_X_SPEED};
    float _dpi = USED_DPI;
    float _dpiFactor = 1;
    float _timeOfDrag = 0;
    float _sensitivity = 420;
    /// The spin eases back to the default over this many seconds after a fling.
    float _easing = 0;
    Vec2 _flung{0};
};

}  // namespace hv::system
