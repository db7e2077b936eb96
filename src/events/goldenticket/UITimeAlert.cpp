/*
 * Turns a mark by setting its angle from the clock on each update instead of adding to it, so
 * uneven frames cause no drift.
 */
#include "events/goldenticket/UITimeAlert.hpp"

#include <cmath>

#include "platform/core/Time.hpp"
#include "platform/widgets/graphics/Image.hpp"

namespace hv::events {

HV_COMPONENT(UITimeAlert);

void UITimeAlert::Describe(Fields<UITimeAlert>& f) {
    f("root", &UITimeAlert::_root);
    f("image", &UITimeAlert::_image);
}

float UITimeAlert::AngleAt(double seconds) {
    double whole = 0;
    // Only the fraction of the second counts: 2.25 gives -90 degrees.
    return static_cast<float>(-360.0 * std::modf(seconds, &whole));
}

void UITimeAlert::Awake() {
    if (!_root) _root = Object();
    if (!_image) _image = Object().GetComponent<Image>();
    if (_image) _image->color = Color(1, 1, 1, 0.6f);
    _root->SetLocalRotation(AngleAt(Time::Now()));
}

void UITimeAlert::Update() { _root->SetLocalRotation(AngleAt(Time::Now())); }

}  // namespace hv::events
