#pragma once

#include <string>
#include "engine/base/BaseService.hpp"
#include "engine/model/ElementTypes.hpp"

namespace hv::engine {

/// Lets the game name the effect that goes with an element's animation.
class FXNamesService : public BaseService {
public:
    /// Empty for none.
    virtual std::string GetName(ElementTypes type, std::string_view animationName) const;
};

}  // namespace hv::engine
