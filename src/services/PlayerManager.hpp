/*
 * Declares the player's state and the services it leans on: identity for the ids, bank analytics
 * for purchases, the server dictionary for dates and the scheduler for sending a changed name.
 * Level and names live here, while DayInstall, LastSessionDate and SessionNumber are inherited.
 * The injected types are only forward-declared, so code that calls them belongs in the source
 * file, which includes their headers.
 */
#pragma once

#include "contracts/services/IPlayerManager.hpp"

namespace hv {
class IInjector;
class IManageableTaskScheduler;
}  // namespace hv
namespace hv::events {
class IServerDictionaryManager;
}
namespace hv::persistence {
class IIdentityManager;
}
namespace hv::services {
class IAnalyticManager;
class IBankAnalyticsManager;
}  // namespace hv::services

namespace hv::services {

class PlayerManager final : public IPlayerManager {
public:
    int Level() const override { return _level; }
    void SetLevel(int level) override;
    void CheatSetLevel(int level, bool ignoreRaiseOnChange) override;
    void SetSilentAnalyticsLevelUp(bool isSilent) override { _silentAnalyticsLevelUp = isSilent; }

    std::string PlayerId() const override;
    int64_t DeviceId() const override;
    bool IsPlayerBroad() const override;
    bool IsPlayerSolvent() const override;

    std::string Name() const override;
    bool IsNameDefault() const override;
    // An empty result means success; any other text is the reason for the refusal.
    std::string SetName(const std::string& name, persistence::NamesSource source, bool validate) override;

    void Reset() override;
    persistence::SaveRecord GetSaveDTO() override;
    void ApplySaveDTO(const persistence::SaveRecord& save) override;
    persistence::SaveRecord GetServerSaveDTO() override;
    void ApplyServerSaveDTO(const persistence::SaveRecord& save, bool isRestore) override;

private:
    std::string NameBase64AssociatedWithSource() const;

    Inject<IInjector> _injector{this};
    Inject<IManageableTaskScheduler> _taskScheduler{this};
    Inject<IAnalyticManager> _analytics{this};
    Inject<IBankAnalyticsManager> _bankAnalytics{this};
    Inject<events::IServerDictionaryManager> _serverDictionary{this};
    Inject<persistence::IIdentityManager> _identity{this};

    int _level = 0;
    // Read by SetLevel alone, and not part of the save.
    bool _silentAnalyticsLevelUp = false;
    /// In Base64, as they are stored and sent.
    OrderedMap<persistence::NamesSource, std::string> _names;
};

}  // namespace hv::services
