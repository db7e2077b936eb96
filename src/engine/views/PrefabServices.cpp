/*
 * Turns a key into a scene object in three steps: key to path, path to template, template to
 * instance. Found templates go into one cache that outlives a single service, while the path table
 * belongs to each service and is built on first use.
 */
#include "engine/views/PrefabServices.hpp"

#include <fmt/core.h>

#include "engine/base/PrefabPathLibrary.hpp"
#include "engine/model/LogChannel.hpp"
#include "framework/log/Log.hpp"
#include "platform/core/PerRun.hpp"

namespace hv::engine {

HV_BOARD_SERVICE(PrefabServices);

namespace {
PerRun<StringMap<Template>> cache;
}

// An unknown key, which GetPrefab merely logs, becomes an exception here, because there is no
// object to refer to.
SceneObject& PrefabServices::Instantiate(std::string_view name) {
    const Template prefab = GetPrefab(name);
    if (!prefab) throw std::invalid_argument(fmt::format("There is no template \"{}\" to instantiate.", name));
    return prefab.Instantiate();
}

Template PrefabServices::GetPrefab(std::string_view name) {
    if (const auto cached = cache->find(name); cached != cache->end()) return cached->second;

    // Asked for on first need and not in a constructor, where a derived class's override would not
    // be reached.
    if (!_prefabPaths) _prefabPaths = GetPrefabPaths();
    const auto path = _prefabPaths->find(name);
    if (path == _prefabPaths->end()) {
        Log::Info(Channel::Warning, fmt::format("Path of the prefab [{0}] not found.", name));
        // The miss is not cached, so asking again logs again.
        return {};
    }
    const Template prefab = Template::Find(path->second);
    if (!prefab) throw PrefabNotFoundException(fmt::format("Prefab {0} not found by path {1}.", name, path->second));
    cache->emplace(name, prefab);
    Log::Info(Channel::Prefab, fmt::format("[{0}] added to prefabs cache.", name));
    return prefab;
}

void PrefabServices::ClearCache() { cache->clear(); }

StringMap<std::string> PrefabServices::GetPrefabPaths() const { return PrefabPathLibrary(); }

}  // namespace hv::engine
