#pragma once

#include <string_view>
#include "engine/host/BaseService.hpp"
#include "platform/scene/SceneObject.hpp"

namespace hv::engine {

/// Makes scene objects from the board's templates, by their lower-case keys.
class PrefabServices : public BaseService {
public:
    /// Throws when the key has no template.
    SceneObject& Instantiate(std::string_view name);
    /// Forgets the templates that have been loaded.
    void ClearCache();
};

}  // namespace hv::engine
