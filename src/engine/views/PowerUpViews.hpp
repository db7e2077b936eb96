#pragma once

#include "engine/model/BoardEnums.hpp"
#include "engine/model/ElementTypes.hpp"
#include "engine/views/BaseItemView.hpp"

namespace hv::engine {

class BasePowerUpView : public BaseItemView {};

class LineBombView : public BasePowerUpView {
public:
    /// Turns the rocket with a tween.
    virtual void SetDirection(Orientation orientation);
    virtual void SetInstantDirection(Orientation orientation);
};

/// The colour compass.
class ColorItemView : public BasePowerUpView {
public:
    virtual void SetSpriteColor(ElementColors color);
};

}  // namespace hv::engine
