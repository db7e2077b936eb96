#include "level/board/AnimationSettingsManager.hpp"

#include <fmt/format.h>

#include "platform/storage/Resources.hpp"

namespace hv::level {

Value AnimationSettingsManager::Read(std::string_view path) const {
    const auto settings = Resources::ReadJson(ResourceKind::Config, path);
    if (!settings) throw DataError(fmt::format("there are no animation settings \"{}\"", path));
    return *settings;
}

}  // namespace hv::level
