#pragma once

#include <string>

namespace hv {

/// Tells whether a touch lands on the UI, and lets features switch UI input off independently of each other.
class EventSystemWrapper {
public:
    /// Also true, wherever the finger is, while UI input is off.
    static bool IsPointerOverGameObject(int fingerId = 0);

    /// Input returns once every id that switched it off has switched it on again.
    static void SetEnable(const std::string& id, bool enabled);
    /// Switches input on, whoever wanted it off.
    static void SetEnable();
};

}  // namespace hv
