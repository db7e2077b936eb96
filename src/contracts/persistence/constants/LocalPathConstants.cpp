/*
 * Composes the data and save paths on each call from the platform's folders and the application's
 * version.
 */
#include "contracts/persistence/constants/LocalPathConstants.hpp"

#include "platform/device/Device.hpp"
#include "platform/storage/Folders.hpp"

namespace hv::persistence::LocalPathConstants {

std::string APPLICATION() { return Folders::Persistent(); }
std::string JSON_STREAMING_ASSETS() { return Folders::Data() / "resources"; }
std::string JSON() { return APPLICATION() + "/CDN/" + AppInfo::Version(); }
std::string ModelsStoreFolder() { return APPLICATION() + "/" + ModelStoreFolderName + "/"; }
std::string ModelsStorePath() { return ModelsStoreFolder() + ModelsStoreName; }

}  // namespace hv::persistence::LocalPathConstants
