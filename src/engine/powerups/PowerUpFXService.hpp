#pragma once

#include <string_view>
#include "engine/host/BaseService.hpp"
#include "engine/model/ElementTypes.hpp"
#include "platform/scene/SceneObject.hpp"

namespace hv::engine {

/// Plays pooled particle effects by name, and gives them back when they have run.
class PowerUpFXService : public BaseService {
public:
    /// Does nothing for an empty name.
    void PlayFx(Vec3 position, std::string_view type, SceneObject* parent = nullptr);
    void PlayColorFx(Vec3 position, std::string_view type, ElementColors color, SceneObject* parent = nullptr,
                     bool colorAllParts = false);

    OneListener<> OnFieldShake;
};

}  // namespace hv::engine
