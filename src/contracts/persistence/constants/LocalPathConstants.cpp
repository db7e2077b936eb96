#include "contracts/persistence/constants/LocalPathConstants.hpp"

#include "contracts/persistence/constants/CommonConstants.hpp"
#include "platform/device/Device.hpp"

namespace hv::persistence::LocalPathConstants {

std::string APPLICATION() { return CommonConstants::PersistentDataPath(); }
std::string JSON_STREAMING_ASSETS() { return CommonConstants::StreamingAssetsPath(); }
std::string JSON() { return APPLICATION() + "/CDN/" + AppInfo::Version(); }

}  // namespace hv::persistence::LocalPathConstants
