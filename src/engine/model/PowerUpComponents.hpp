#pragma once

#include <vector>

#include "engine/model/BoardComponents.hpp"

// Cubes and power-ups.
namespace hv::engine {

/// A cube.
struct CellComponent {
    bool IsMergingToPowerUp = false;
};

/// A cube without a colour.
struct SuperCellComponent {
    bool IsActive = false;
    PossiblePowerUpTypes PossiblePowerUpType = PossiblePowerUpTypes::None;
};

/// Any power-up; active while it fires.
struct PowerUpComponent {
    bool IsActive = false;
};

/// A line power-up.
struct RocketComponent {
    bool IsActive = false;
    Orientation orientation = Orientation::Horizontal;
};

struct BombComponent {
    bool IsActive = false;
};

struct ColorCompassComponent {
    bool IsActive = false;
    ElementColors Value = ElementColors::None;
};

/// A power-up that takes part in a combination; the others fly to the head.
struct PowerUpAnimationComponent {
    engine::Combination Combination = engine::Combination::None;
    bool IsHead = false;
    bool IsTouch = false;
};

/// Where a power-up came from. One made from a group does not have it.
struct CreatePowerUpTypeComponent {
    ElementCreateType Type = ElementCreateType::InitializationField;
};

}  // namespace hv::engine
