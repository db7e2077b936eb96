#pragma once

#include "engine/base/BaseService.hpp"
#include "engine/model/BoardEnums.hpp"
#include "engine/model/ElementTypes.hpp"

namespace hv::engine {

class PowerUpTypeService : public BaseService {
public:
    /// None for a type that is no power-up.
    static PowerUp ConvertToPowerUp(ElementTypes elementType);
};

}  // namespace hv::engine
