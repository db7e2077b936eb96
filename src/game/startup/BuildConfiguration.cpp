/*
 * Keeps the testers' build choices in StoredSettings and pushes them into the settings of the
 * services they concern. The start-up state either moves straight on to ForceUpdate, or loads the
 * choices, opens the pop-up and leaves that move to the pop-up's callback. A load must come before
 * a save: the save writes the fields as they stand, edited or not, and compares the chosen server
 * with the one last loaded to decide whether local progress is cleared.
 */
#include "game/startup/BuildConfiguration.hpp"

#include <filesystem>

#include "contracts/backoffice/CorvellaSettings.hpp"
#include "contracts/editor/LevelEditorBridge.hpp"
#include "contracts/game/PreloadBuildConfigurationData.hpp"
#include "contracts/persistence/constants/LocalPathConstants.hpp"
#include "contracts/persistence/network/ServerConstants.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "framework/tasks/ITimer.hpp"
#include "framework/time/TimeHelper.hpp"
#include "game/startup/ResetProgressCheats.hpp"
#include "persistence/sync/IdentityManager.hpp"
#include "platform/core/Console.hpp"
#include "platform/core/Settings.hpp"
#include "platform/records/Codecs.hpp"
#include "platform/storage/FileWriter.hpp"
#include "platform/storage/StoredSettings.hpp"
#include "services/analytics/AFAnalyticManager.hpp"
#include "services/analytics/BankAnalyticsManager.hpp"
#include "services/backoffice/BOAnalyticManager.hpp"
#include "tutorials/level/GameTutorialManager.hpp"

namespace hv::game {
namespace {

constexpr game::ServerType ServerTypes[] = {game::ServerType::DEV, game::ServerType::PREDPROD, game::ServerType::PROD};
// With DEV left out, an analytics type stored as DEV has neither of its two items marked as
// chosen.
constexpr game::ServerType AnalyticsServerTypes[] = {game::ServerType::PREDPROD, game::ServerType::PROD};
constexpr BankDebugType PlayerCategoryTypes[] = {BankDebugType::Payed, BankDebugType::NonPayed, BankDebugType::Broad};

// A stored number other than 1 counts as off.
bool IsOn(std::string_view key) { return StoredSettings::GetInt(key) == 1; }

// A value that is none of the three, such as a stray stored number, falls back to DEV.
std::string HostKey(game::ServerType type) {
    using namespace persistence::ServerConstants;
    if (type == game::ServerType::PREDPROD) return PREDPROD;
    return type == game::ServerType::PROD ? PROD : DEV;
}

}  // namespace

void PreloadBuildConfigurationService::LoadConfigurations() {
    // With nothing stored yet, the choice follows what TimeHelper says at this moment.
    TimeCheat = StoredSettings::GetInt(TIME_CHEAT, TimeHelper::IsTimeCheat() ? 1 : 0) == 1;
    // With nothing stored, DEV is taken, whatever the field held before. This copy then stays as
    // it is until the next load, while ServerType may be edited; TryClearProgress compares the
    // two.
    _serverTypeCached =
        static_cast<game::ServerType>(StoredSettings::GetInt(SERVER, static_cast<int>(game::ServerType::DEV)));
    _playerCategoryCached = static_cast<BankDebugType>(StoredSettings::GetInt(PLAYER_CATEGORY));
    IsLevelEditorPermanentStart = IsOn(IS_LEVELEDITOR_PERMANENT_START);
    ServerType = _serverTypeCached;
    PlayerCategoryType = _playerCategoryCached;
    CustomID = StoredSettings::GetString(CUSTOM_ID);
    ForceTutorial = IsOn(FORCE_TUTORIAL);

    // Emptied first, since a second load would otherwise list every server twice.
    _serverEntities.clear();
    for (const game::ServerType type : ServerTypes) _serverEntities.push_back({type, type == _serverTypeCached});

    _analyticEntities.clear();
    for (const AnalyticType analytic : EnumValues<AnalyticType>()) {
        // The enumerator's name is the key, here and in SaveLocal, so renaming an AnalyticType
        // loses its stored server.
        const auto stored = static_cast<game::ServerType>(StoredSettings::GetInt(EnumName(analytic)));
        _analyticMap[analytic] = stored;
        // The account SDK talks to the back office's environment.
        if (analytic == AnalyticType::Backoffice)
            backoffice::CorvellaSettings::Instance().SetIsProduction(stored == game::ServerType::PROD);
        AnalyticEntity entity{.Type = analytic};
        for (const game::ServerType type : AnalyticsServerTypes)
            entity.ServerTypeItems.push_back({type, type == stored});
        _analyticEntities.push_back(std::move(entity));
    }

    // Empty text stands for no saved selection, and then every tag is on. A saved selection
    // without tags is still a JSON array, not empty text, so it stays without tags at the next
    // load.
    const std::string logs = StoredSettings::GetString(LOGS);
    if (logs.empty()) {
        for (const LogTags tag : EnumValues<LogTags>()) {
            DebugLogger::AddTag(tag);
            _selectedLogs.insert(tag);
        }
    } else {
        try {
            // Filled apart from _selectedLogs, so that text which cannot be parsed leaves both the
            // selection and the logger's tags as they were.
            std::set<LogTags> selected;
            for (const int tag : FromJson<std::vector<int>>(logs)) selected.insert(static_cast<LogTags>(tag));
            _selectedLogs = std::move(selected);
            // Goes over every known tag and not just the chosen ones, because tags switched on
            // earlier must also go: with tags 0, 1 and 2 and "[1]" stored, 1 is added while 0 and
            // 2 are removed.
            for (const LogTags tag : EnumValues<LogTags>()) {
                if (_selectedLogs.contains(tag))
                    DebugLogger::AddTag(tag);
                else
                    DebugLogger::RemoveTag(tag);
            }
        } catch (const std::exception& error) {
            Console::Warning("The stored log tags cannot be read: {}", error.what());
        }
    }

    // BankDebugType::None is not among the listed categories, so while it is the stored one no
    // entry is marked.
    _adsEntities.clear();
    for (const BankDebugType category : PlayerCategoryTypes)
        _adsEntities.push_back({category, category == _playerCategoryCached});
}

// The clearing runs first, while the cached server still tells what was loaded, and the choices
// are written after it.
void PreloadBuildConfigurationService::SaveConfigurations() {
    TryClearProgress();
    SaveLocal();
    SaveToProject();
}

// Loaded with PROD and saved with PROD, the progress stays; saved with DEV, it is cleared. Saving
// does not change the cached server, so the comparison is with the last load, not with the last
// save.
void PreloadBuildConfigurationService::TryClearProgress() {
    if (ServerType == _serverTypeCached) return;
    ResetProgressCheats::ClearClientProgress();
}

void PreloadBuildConfigurationService::SaveLocal() {
    StoredSettings::SetInt(TIME_CHEAT, TimeCheat ? 1 : 0);
    StoredSettings::SetInt(IS_LEVELEDITOR_PERMANENT_START, IsLevelEditorPermanentStart ? 1 : 0);
    StoredSettings::SetInt(SERVER, static_cast<int>(ServerType));
    StoredSettings::SetInt(PLAYER_CATEGORY, static_cast<int>(PlayerCategoryType));
    StoredSettings::SetInt(FORCE_TUTORIAL, ForceTutorial ? 1 : 0);
    StoredSettings::SetString(CUSTOM_ID, CustomID);
    for (const auto& [analytic, server] : _analyticMap)
        StoredSettings::SetInt(EnumName(analytic), static_cast<int>(server));
    std::vector<int> tags;
    tags.reserve(_selectedLogs.size());
    // Tags are stored by number, so renumbering LogTags would change what a saved selection means.
    for (const LogTags tag : _selectedLogs) tags.push_back(static_cast<int>(tag));
    StoredSettings::SetString(LOGS, ToJson(tags));
    // One flush after the last write covers all the keys above.
    StoredSettings::Flush();
}

// Applies the choices to the running game, with no restart in between. The custom ID and the log
// tags are not passed on here: the ID is only stored, and the tags reach DebugLogger in
// LoadConfigurations.
void PreloadBuildConfigurationService::SaveToProject() {
    TimeHelper::SetIsTimeCheat(TimeCheat);
    editor::LevelEditorBridge::Instance().IsPermanentStart = IsLevelEditorPermanentStart;
    persistence::ServerConstants::SetHostName(HostKey(ServerType));
    persistence::ServerConstants::SetChatHostName(HostKey(ServerType));
    // An analytics type without an entry counts as DEV, which is the case for all of them before
    // the first load or update.
    const auto server = [this](AnalyticType type) {
        const auto found = _analyticMap.find(type);
        return found == _analyticMap.end() ? ServerType::DEV : found->second;
    };
    const auto& appIds = services::BOAnalyticManager::AppIdAndroidMap();
    // A server without an app id in the map leaves the present id in place.
    if (const auto id = appIds.find(server(AnalyticType::Backoffice)); id != appIds.end())
        services::BOAnalyticManager::BACKOFFICE_APP_ID() = id->second;
    // PREDPROD gives false here, just as DEV does.
    services::AFAndroid::IS_DEBUG_PROD() = server(AnalyticType::AppsFlyer) == ServerType::PROD;
    tutorials::GameTutorialManager::IsCheatForceTutorial() = ForceTutorial;
    // The cast goes by number, so a category needs the same number on both sides.
    const auto category = static_cast<services::BankDebugType>(PlayerCategoryType);
    persistence::IdentityManager::PlayerDebugCategory() = category;
    services::BankAnalyticsManager::DebugType() = category;
}

// The account SDK hears of a new back office server at once; the other uses of the choice wait for
// SaveConfigurations. The lists in _analyticEntities keep their old marks until the next load.
void PreloadBuildConfigurationService::UpdateAnalyticsServer(AnalyticType analyticType, game::ServerType serverType) {
    if (analyticType == AnalyticType::Backoffice)
        backoffice::CorvellaSettings::Instance().SetIsProduction(serverType == game::ServerType::PROD);
    _analyticMap[analyticType] = serverType;
}

namespace {

/// Opens the pop-up at the next frame in place of the start-up's loading screen, which the consent step brings in
/// only after this state has begun, and which would cover the pop-up.
class OpenBuildConfigurationAction final : public ActionBase {
public:
    explicit OpenBuildConfigurationAction(std::shared_ptr<PreloadBuildConfigurationData> data)
        : _data(std::move(data)) {}

private:
    bool Do() override {
        _timer->TICK.Add(this, [this] {
            // Unsubscribes at the first tick, so that the pop-up opens once and not again at every
            // frame.
            _timer->TICK.RemoveAll(this);
            if (_loadingManager) _loadingManager->Hide(false);
            _windowsManager->Open(ui::WindowId::PRELOAD_CONFIGURATION, _data);
            Complete(true);
        });
        // The action stays open until the tick calls Complete.
        return false;
    }

    std::shared_ptr<PreloadBuildConfigurationData> _data;
    Inject<ITimer> _timer{this};
    Inject<ILoadingManager> _loadingManager{this};
    Inject<ui::IWindowsManager> _windowsManager{this};
};

}  // namespace

bool PreloadBuildConfigurationState::Do() {
    // Testers start with --set devtools.build-config=true to edit the configuration before the game goes on.
    if (!Settings::GetBool("devtools.build-config", false)) {
        _gameStateManager->SetCurrent(GameState::ForceUpdate);
        return true;
    }
    _buildConfigurationService->LoadConfigurations();
    auto data = std::make_shared<PreloadBuildConfigurationData>();
    // The callback holds plain pointers to the two managers instead of `this`, because this state
    // has long returned when the pop-up closes. Both managers must therefore outlive the pop-up.
    IGameStateManager* states = &*_gameStateManager;
    // The start-up's loading screen comes back for the rest of the start-up.
    ILoadingManager* loading = _loadingManager.Get();
    data->OnComplete = [states, loading] {
        if (loading) loading->Show(nullptr, false);
        states->SetCurrent(GameState::ForceUpdate);
    };
    AddAction(std::make_shared<OpenBuildConfigurationAction>(std::move(data)));
    // The game state has not moved yet at this point; OnComplete moves it.
    return true;
}

}  // namespace hv::game
