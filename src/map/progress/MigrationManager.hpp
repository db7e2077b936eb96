#pragma once

#include <string>

#include "contracts/map/IMigrationManager.hpp"
#include "framework/util/ClientVersionUtilites.hpp"

namespace hv::economy {
class IAdsManager;
class IInventoryManager;
}  // namespace hv::economy
namespace hv::rewards {
class IStarChestManager;
}

namespace hv::map {

class IMapProgressManager;

/// The versions that the migration compares a save with.
struct AppVersionsConstants {
    static const ClientVersionUtilites::VersionNumber v1_1_12;
    static const ClientVersionUtilites::VersionNumber v1_1_15;
    static const ClientVersionUtilites::VersionNumber v1_1_19;
};

/// The version that wrote the save.
struct ClientSaveDTO {
    std::string Version;
};
HV_RECORD(ClientSaveDTO, (), (Version))

/// Remembers which version wrote the save, and runs each step for a newer version once.
class MigrationManager final : public IMigrationManager {
public:
    void Init() override;
    void Reset() override;
    persistence::SaveRecord GetSaveDTO() override;
    void ApplySaveDTO(const persistence::SaveRecord& save) override;

    const ClientVersionUtilites::VersionNumber& ClientVersion() const { return _clientVersion; }
    /// The running game's, or "0.0.0" where the platform has none.
    static ClientVersionUtilites::VersionNumber RuntimeVersion();

private:
    Inject<IMapProgressManager> _mapProgressManager{this};
    Inject<economy::IInventoryManager> _inventoryManager{this};
    Inject<rewards::IStarChestManager> _starChestManager{this};
    Inject<economy::IAdsManager> _adsManager{this};

    ClientVersionUtilites::VersionNumber _clientVersion = RuntimeVersion();
};

/// Runs a conversion of save data, and logs and gives the default when it throws.
struct SavableHelper {
    template <class Result, class Value, class Handler, class Default>
    static Result SafeConvert(const Value& value, std::string_view message, Handler handler, Default defaultValue) {
        try {
            return handler(value);
        } catch (const std::exception&) {
            LogFailure(message);
            return defaultValue();
        }
    }
    static void LogFailure(std::string_view message);
};

}  // namespace hv::map
