#pragma once

#include <initializer_list>
#include <vector>

#include "platform/records/Fields.hpp"
#include "platform/tween/Ease.hpp"

namespace hv {

/// A value over time, through keys. In data it is the name of an ease, one number, or a list of keys:
///     [[0, 0], [0.6, 1.3, "OutQuad"], [1, 1]]
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        /// Shapes the way from the key before to this one.
        Ease ease = Ease::InOutSine;
    };

    /// Without keys a curve gives back the time itself.
    Curve() = default;
    Curve(std::initializer_list<Key> keys);
    /// From (0, 0) to (1, 1).
    explicit Curve(Ease ease) : Curve({{0, 0}, {1, 1, ease}}) {}

    void AddKey(Key key);
    const std::vector<Key>& Keys() const { return _keys; }
    bool IsEmpty() const { return _keys.empty(); }
    /// Holds the first and last values outside the keys.
    float Evaluate(float time) const;

private:
    std::vector<Key> _keys;
};

HV_DECLARE_CODEC(Curve);

}  // namespace hv
