#pragma once

#include "framework/injection/Inject.hpp"

namespace hv::map {

class IMapAnimationManager : public virtual Injectable {
public:
    /// The map holds its own animations back while this is set.
    bool IsAnimating = false;
};

}  // namespace hv::map
