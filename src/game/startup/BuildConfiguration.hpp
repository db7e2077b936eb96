/*
 * Declares the service that holds the testers' choices between loading, editing and saving, and
 * the start-up state that may offer them for editing. Callers edit the inherited public fields,
 * the set of log tags and the analytics servers; nothing is stored until SaveConfigurations runs.
 */
#pragma once

#include <map>

#include "contracts/game/IGameStateManager.hpp"
#include "contracts/game/ILoadingManager.hpp"
#include "contracts/game/IPreloadBuildConfigurationService.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "framework/actions/ActionBase.hpp"

namespace hv::game {

class PreloadBuildConfigurationService final : public IPreloadBuildConfigurationService {
public:
    // These names are the keys in StoredSettings, so changing one drops the value already kept
    // under it. The analytics servers have no constant here, as their keys come from the
    // enumerators' names.
    static constexpr char TIME_CHEAT[] = "IsTimeCheat";
    static constexpr char IS_LEVELEDITOR_PERMANENT_START[] = "IsLevelEditorPermanentStart";
    static constexpr char SERVER[] = "ServerType";
    static constexpr char PLAYER_CATEGORY[] = "PlayerCategory";
    static constexpr char LOGS[] = "SelectedLogs";
    static constexpr char FORCE_TUTORIAL[] = "ForceTutorial";
    static constexpr char CUSTOM_ID[] = "CustomID";

    const std::vector<std::string>& DisabledRequests() const override { return _disabledRequests; }
    // Kept in memory only: neither loading nor saving touches this list.
    void SetDisabledRequests(std::vector<std::string> requests) override { _disabledRequests = std::move(requests); }
    // Each load rebuilds the three entity lists, so a reference to one of their elements must not
    // be kept across it.
    const std::vector<ServerEntity>& ServerEntities() const override { return _serverEntities; }
    const std::vector<AdsEntity>& AdsEntities() const override { return _adsEntities; }
    const std::vector<AnalyticEntity>& AnalyticEntities() const override { return _analyticEntities; }
    bool IsAllLogsSelected() const override { return _selectedLogs.size() == EnumValues<LogTags>().size(); }
    // Callers change the set in place. The next save stores the change, but nothing here tells
    // DebugLogger of it before the following load.
    std::set<LogTags>& SelectedLogs() override { return _selectedLogs; }
    void LoadConfigurations() override;
    void SaveConfigurations() override;
    void UpdateAnalyticsServer(AnalyticType analyticType, game::ServerType serverType) override;

private:
    void TryClearProgress();
    void SaveLocal();
    void SaveToProject();

    std::vector<ServerEntity> _serverEntities;
    std::vector<AdsEntity> _adsEntities;
    std::vector<AnalyticEntity> _analyticEntities;
    // Holds only until the first load, which replaces it with the stored server or DEV.
    game::ServerType _serverTypeCached = game::ServerType::PREDPROD;
    BankDebugType _playerCategoryCached = BankDebugType::None;
    std::vector<std::string> _disabledRequests;
    std::map<AnalyticType, game::ServerType> _analyticMap;
    std::set<LogTags> _selectedLogs;
};

/// Goes straight on, unless the run was started with devtools.build-config: then the testers' pop-up opens first,
/// and start-up goes on once it closes.
class PreloadBuildConfigurationState final : public ActionBase {
    bool Do() override;

    Inject<IGameStateManager> _gameStateManager{this};
    Inject<IPreloadBuildConfigurationService> _buildConfigurationService{this};
    // May be absent: the state checks it before bringing the loading screen back.
    Inject<ILoadingManager> _loadingManager{this};
};

}  // namespace hv::game
