/*
 * Looks up Noto pictures by name in the installed icon package. Body and Search both go through
 * Bodies, which fills a shared map on first use.
 */
#include "tools/assets/art/NotoSet.hpp"
#include "tools/assets/Strings.hpp"

namespace hv::pipeline {

NotoSet::NotoSet(const fs::path& nodeModules) : _folder(nodeModules / "@iconify-json/noto") {}

std::string NotoSet::Version() const { return ReadJson(_folder / "package.json").at("version"); }

// The reference stays valid as long as the set does, since filled entries are not changed or
// removed.
const std::string& NotoSet::Body(const std::string& name) const {
    const auto found = Bodies().find(name);
    if (found == Bodies().end()) {
        throw SourceError("no Noto picture is called \"{}\" (try halvane-assets search)", name);
    }
    return found->second;
}

std::vector<std::string> NotoSet::Search(std::string_view word) const {
    std::vector<std::string> names;
    for (const auto& [name, body] : Bodies()) {
        // Only `word` is lowercased, not the names. Results come in the map's alphabetical order.
        if (name.find(Lower(word)) != name.npos && !name.ends_with("skin-tone")) {
            names.push_back(name);
        }
    }
    return names;
}

const std::map<std::string, std::string>& NotoSet::Bodies() const {
    // Held during the whole load, so threads that arrive meanwhile wait rather than load again.
    // Callers read the map without the lock, which works because it is no longer modified once
    // filled.
    const std::scoped_lock lock(_loading);
    if (_bodies.empty()) {
        const auto set = nlohmann::json::parse(ReadFile(_folder / "icons.json"));
        for (const auto& [name, icon] : set.at("icons").items()) {
            _bodies[name] = icon.at("body");
        }
    }
    return _bodies;
}

}  // namespace hv::pipeline
