#pragma once

#include <optional>
#include <stdexcept>
#include <string_view>

#include "engine/base/BaseService.hpp"
#include "platform/core/Strings.hpp"
#include "platform/scene/Template.hpp"

namespace hv::engine {

class PrefabNotFoundException : public std::runtime_error {
    using runtime_error::runtime_error;
};

/// Makes scene objects from the board's templates, by their lower-case keys.
class PrefabServices : public BaseService {
public:
    /// Throws std::invalid_argument for an unknown key.
    SceneObject& Instantiate(std::string_view name);
    /// Empty for an unknown key. Throws PrefabNotFoundException when its path leads nowhere.
    Template GetPrefab(std::string_view name);
    /// The cache is shared by all levels.
    static void ClearCache();

protected:
    /// From key to resource path; asked once.
    virtual StringMap<std::string> GetPrefabPaths() const;

private:
    std::optional<StringMap<std::string>> _prefabPaths;
};

}  // namespace hv::engine
