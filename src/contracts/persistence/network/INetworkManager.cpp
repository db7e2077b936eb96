#include "contracts/persistence/network/INetworkManager.hpp"

#include <fmt/format.h>

namespace hv::persistence {

std::string NetworkManagerExtensions::ConvertToString(const ExtendedResponseData* response) {
    return response ? fmt::format(" {0} | {1}", response->StatusCode, response->Json) : "Response is null!";
}

}  // namespace hv::persistence
