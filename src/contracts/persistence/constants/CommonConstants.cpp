/*
 * Builds the shared paths on each call, from the platform's folders and the names in the header.
 */
#include "contracts/persistence/constants/CommonConstants.hpp"

#include "platform/core/Settings.hpp"
#include "platform/storage/Folders.hpp"

namespace hv::persistence::CommonConstants {

std::string PersistentDataPath() { return Folders::Persistent(); }
std::string StreamingAssetsPath() { return Folders::Data() / "resources"; }
std::string ModelsStoreFolder() { return PersistentDataPath() + "/" + ModelStoreFolderName + "/"; }
// The folder already ends in "/", so the name follows directly. The result has no file ending.
std::string ModelsStorePath() { return ModelsStoreFolder() + ModelsStoreName; }
// The address given here is used only when the setting is absent.
std::string SupportEmail() { return Settings::Get("email.developer", "developer@halvane.example"); }

}  // namespace hv::persistence::CommonConstants
