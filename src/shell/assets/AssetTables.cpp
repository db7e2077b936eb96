/*
 * Reads two configurations, each listing names by group, and turns them round into maps from a
 * name to its group. The work is done in the constructors, so lookups touch no files, and a
 * missing configuration shows at once as an exception.
 */
#include "shell/assets/AssetTables.hpp"

#include <fmt/core.h>

#include "platform/records/Codecs.hpp"
#include "platform/storage/Resources.hpp"

namespace hv::shell {
namespace {

using NamesByGroup = OrderedMap<std::string, std::vector<std::string>>;

NamesByGroup ReadTable(std::string_view name) {
    const std::shared_ptr<const Value> table = Resources::ReadJson(ResourceKind::Config, name);
    // Throws instead of returning an empty table, which would look like a game without any listed
    // assets.
    if (!table) throw DataError(fmt::format("The configuration \"{}\" is missing", name));
    return FromValue<NamesByGroup>(*table);
}

}  // namespace

PrefabPathLibrary::PrefabPathLibrary() {
    // Only the key is lowered; the path keeps its case. "Shop" in folder "ui" is stored as "shop"
    // with the path "ui/Shop", and a name in the empty folder is its own path. A repeated name
    // keeps the row read last.
    for (const auto& [folder, names] : ReadTable("PrefabPaths")) {
        for (const std::string& name : names)
            _paths[ToLowerAscii(name)] = folder.empty() ? name : fmt::format("{}/{}", folder, name);
    }
}

// The pointer leads into the map and is good only as long as the library lives.
const std::string* PrefabPathLibrary::Find(std::string_view name) const {
    const auto row = _paths.find(ToLowerAscii(name));
    return row == _paths.end() ? nullptr : &row->second;
}

PrefabBundlesLibrary::PrefabBundlesLibrary() {
    for (const auto& [bundle, names] : ReadTable("PrefabBundles")) {
        for (const std::string& name : names) _bundles[name] = bundle;
    }
}

std::string PrefabBundlesLibrary::BundleOf(std::string_view name) const {
    const auto row = _bundles.find(ToLowerAscii(name));
    return row == _bundles.end() ? "" : row->second;
}

}  // namespace hv::shell
