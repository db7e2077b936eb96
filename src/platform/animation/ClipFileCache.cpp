/*
 * Parses each clip file once, after Theme::Apply, and hands out the shared result from then on. A
 * null entry marks a file that is still being read, which is how a circle of includes is noticed.
 */
#include "platform/animation/ClipFileCache.hpp"

#include <fmt/core.h>

#include "platform/scene/Template.hpp"
#include "platform/storage/Resources.hpp"

namespace hv {

std::vector<std::string> NamesIn(const Value& value) {
    return value.IsString() ? std::vector{value.AsString()} : FromValue<std::vector<std::string>>(value);
}

ClipFileCache::Erased ClipFileCache::GetErased(std::string_view name,
                                               const std::function<Erased(const Value&)>& parse) {
    if (const auto known = _files.find(name); known != _files.end()) {
        if (!known->second) throw DataError(fmt::format("\"{}\" includes itself", name));
        return known->second;
    }
    const std::shared_ptr<const Value> document = Resources::ReadJson(ResourceKind::Clip, name);
    if (!document) throw DataError(fmt::format("there is no clip file \"{}\"", name));

    const std::string key(name);
    _files[key] = nullptr;
    try {
        Erased parsed = parse(Theme::Apply(*document));
        // Looks the entry up again, because parsing may have added included files to the map.
        return _files[key] = std::move(parsed);
    } catch (DataError& error) {
        // Left null, the entry would make the next attempt report a file that includes itself.
        _files.erase(key);
        error.AddSource(name);
        throw;
    }
}

}  // namespace hv
