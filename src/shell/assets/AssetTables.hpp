#pragma once

#include <string>
#include <string_view>

#include "platform/core/Strings.hpp"

namespace hv::shell {

/// Where the built-in asset of a short name lies. The configuration "PrefabPaths" lists the names by folder.
class PrefabPathLibrary {
public:
    PrefabPathLibrary();

    /// The resource path of a name in any letter case, or null.
    const std::string* Find(std::string_view name) const;
    /// By lower-case name.
    const StringMap<std::string>& Rows() const { return _paths; }

private:
    StringMap<std::string> _paths;
};

/// Which downloadable bundle holds an asset. The configuration "PrefabBundles" lists the names by bundle.
class PrefabBundlesLibrary {
public:
    PrefabBundlesLibrary();

    /// Empty for a built-in or unknown name. Letter case does not count, but blanks do.
    std::string BundleOf(std::string_view name) const;
    const StringMap<std::string>& Rows() const { return _bundles; }

private:
    StringMap<std::string> _bundles;
};

}  // namespace hv::shell
