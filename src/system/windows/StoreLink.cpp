/*
 * Fills an application's id into a store address, leaving an address without the placeholder
 * unchanged.
 */
#include "system/windows/StoreLink.hpp"

namespace hv::system {

std::string WithId(std::string uri, const std::string& id) {
    // Only the first "{0}" is replaced: "app/{0}" with id "42" gives "app/42".
    const size_t at = uri.find("{0}");
    return at == std::string::npos ? uri : uri.replace(at, 3, id);
}

}  // namespace hv::system
