#pragma once

#include <string>

namespace hv::system {

/// A store's address for one application: the uri with its "{0}" replaced by the application's id.
std::string WithId(std::string uri, const std::string& id);

}  // namespace hv::system
