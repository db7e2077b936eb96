#pragma once

#include "engine/views/StatefulViews.hpp"

namespace hv::engine {

/// A bolt from a compass to one of its targets. Its sprite runs to the right from its pivot.
class Lightning : public PrefabItemView {
public:
    /// Hangs it on the compass and stretches it to the target.
    virtual void Init(BaseItemView& headItemView, const BaseItemView& itemView);
    void ShowLightning(Vec3 initialPosition, const BaseItemView& itemView);
};

}  // namespace hv::engine
