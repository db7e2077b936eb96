#pragma once

#include <set>
#include <string>
#include <vector>

#include "framework/injection/Inject.hpp"
#include "framework/log/DebugLogger.hpp"
#include "platform/records/Enum.hpp"

namespace hv::game {

enum class ServerType { PREDPROD = 0, PROD = 1, DEV = 2 };
HV_ENUM(ServerType, PREDPROD, PROD, DEV)
enum class AnalyticType { Backoffice = 0, AppsFlyer = 1 };
HV_ENUM(AnalyticType, Backoffice, AppsFlyer)
enum class BankDebugType { None = 0, Payed = 1, NonPayed = 2, Broad = 3 };
HV_ENUM(BankDebugType, None, Payed, NonPayed, Broad)

struct ServerEntity {
    game::ServerType Type = game::ServerType::PREDPROD;
    bool IsActive = false;
};
struct AdsEntity {
    BankDebugType Category = BankDebugType::None;
    bool IsActive = false;
};
struct AnalyticEntity {
    std::vector<ServerEntity> ServerTypeItems;
    AnalyticType Type = AnalyticType::Backoffice;
};

/// The testers' switches that are set before launch, kept in stored settings.
class IPreloadBuildConfigurationService : public virtual Injectable {
public:
    static constexpr char FB_STATUS_PROD[] = "PRODUCTION";
    static constexpr char FB_STATUS_TEST[] = "TEST";

    std::string FacebookStatus() const { return FB_STATUS_PROD; }

    bool TimeCheat = false;
    std::string CustomID;
    bool ForceTutorial = false;
    bool ClearProgress = false;
    bool ClearBundlesCache = false;
    bool IsLevelEditorPermanentStart = false;
    game::ServerType ServerType = game::ServerType::PREDPROD;
    BankDebugType PlayerCategoryType = BankDebugType::None;

    /// Addresses that request tasks must not send to.
    virtual const std::vector<std::string>& DisabledRequests() const = 0;
    virtual void SetDisabledRequests(std::vector<std::string> requests) = 0;
    virtual const std::vector<ServerEntity>& ServerEntities() const = 0;
    virtual const std::vector<AdsEntity>& AdsEntities() const = 0;
    virtual const std::vector<AnalyticEntity>& AnalyticEntities() const = 0;
    virtual bool IsAllLogsSelected() const = 0;
    /// The window adds and removes tags in it.
    virtual std::set<LogTags>& SelectedLogs() = 0;
    /// Reads the stored settings.
    virtual void LoadConfigurations() = 0;
    /// Clears the progress if the server changed, stores the switches and applies them. Load first.
    virtual void SaveConfigurations() = 0;
    virtual void UpdateAnalyticsServer(AnalyticType analyticType, game::ServerType serverType) = 0;
};

}  // namespace hv::game
