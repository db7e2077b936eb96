#pragma once

#include "engine/model/ElementTypes.hpp"

namespace hv::engine {

/// The points of one scoring event. Despite the name they are not stars.
enum class TypeStar {
    RegularElement = 20,
    Rocket = 150,
    Bomb = 250,
    Crash = 250,
    ColorCompas = 500,
    DropElement = 1500,
    FinishLevel = 1500
};

struct TypeStarHelper {
    /// What destroying an element of this type scores.
    static constexpr TypeStar GetStarPoints(ElementTypes type) {
        switch (type) {
            case ElementTypes::Cell:
            case ElementTypes::SuperCell: return TypeStar::RegularElement;
            case ElementTypes::LineVert:
            case ElementTypes::LineHor: return TypeStar::Rocket;
            case ElementTypes::Bomb: return TypeStar::Bomb;
            case ElementTypes::ColorBomb: return TypeStar::ColorCompas;
            case ElementTypes::DropElement:
            case ElementTypes::BigDropElement:
            case ElementTypes::Ufo: return TypeStar::DropElement;
            default: return TypeStar::Crash;
        }
    }
};

}  // namespace hv::engine
