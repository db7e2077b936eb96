/*
 * Translates element types into power-ups with one switch; LineVert and LineHor both become
 * LinePowerUp, so the orientation is lost on the way.
 */
#include "engine/match/PowerUpTypeService.hpp"

namespace hv::engine {

HV_BOARD_SERVICE(PowerUpTypeService);

PowerUp PowerUpTypeService::ConvertToPowerUp(ElementTypes elementType) {
    switch (elementType) {
        case ElementTypes::Bomb: return PowerUp::RadialBomb;
        case ElementTypes::LineVert:
        case ElementTypes::LineHor: return PowerUp::LinePowerUp;
        case ElementTypes::ColorBomb: return PowerUp::ColorCompass;
        default: return PowerUp::None;
    }
}

}  // namespace hv::engine
