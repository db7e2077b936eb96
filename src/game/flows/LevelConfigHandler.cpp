/*
 * Loads level configurations from JSON and keeps the last one. Get answers from that copy while
 * index, game type and resources version still match, and otherwise calls Load, which records
 * those three on success. Failures are logged and come back as null.
 */
#include "game/flows/LevelConfigHandler.hpp"

#include <filesystem>
#include <ios>
#include <stdexcept>
#include <string>

#include "contracts/persistence/constants/LocalPathConstants.hpp"
#include "engine/config/LevelConfig.hpp"
#include "framework/log/DebugLogger.hpp"
#include "platform/records/Value.hpp"
#include "platform/storage/Resources.hpp"

namespace hv::game {
namespace {

constexpr char FallbackLevelsFolder[] = "QuickPlay";
// The fallback covers the indexes 0 to 29.
constexpr int FallbackLevelsCount = 30;

}  // namespace

std::shared_ptr<engine::LevelConfig> LevelConfigHandler::Get(int levelIndex, level::Zirur2GameType gameType) {
    // Debug levels are read anew on every call, and a new resources version makes the kept copy
    // stale.
    if (_config && levelIndex == _loadedLevelIndex && gameType != level::Zirur2GameType::Debug &&
        gameType == _loadedConfigType && _loadedResourcesVersion == Resources::Version())
        return _config;
    // A failed load leaves null here, so the next call tries again even for the same level.
    _config = Load(levelIndex, gameType);
    return _config;
}

std::shared_ptr<engine::LevelConfig> LevelConfigHandler::Load(int levelIndex, level::Zirur2GameType gameType) {
    using enum level::Zirur2GameType;
    try {
        // Guards against values cast from outside the enum; the throw is caught below and becomes
        // null.
        if (static_cast<int>(gameType) < 0 || static_cast<int>(gameType) > static_cast<int>(RoyalRush))
            throw std::invalid_argument("gameType");
        const std::string folder = gameType == HillClimb ? persistence::LocalPathConstants::HILL_CLIMB_CONFIG_FOLDER
                                                         : persistence::LocalPathConstants::LEVELS_JSON_FOLDER;
        const std::string file = "/level_" + std::to_string(levelIndex);
        std::shared_ptr<engine::LevelConfig> config;
        // A downloaded copy that does not decode is set aside for the built-in one, as the map's files are.
        const auto decode = [&](std::string_view text) {
            try {
                // Assigned only if the whole text was read, so a broken copy leaves nothing
                // behind.
                config = std::make_shared<engine::LevelConfig>(engine::LevelConfig::Read(text));
            } catch (const DataError& error) {
                DebugLogger::LogError(std::string("Config deserialization error! ") + error.what(), LogTags::Configs,
                                      LogColor::Red);
                // Rethrown so that the reader learns of the failure and can turn to the built-in
                // copy.
                throw;
            }
        };
        bool isRead = _localDataManager->ReadTextOverridenByCDN(folder + file, decode);
        // Until the campaign's files are there, the first city plays the quick-play row.
        if (!isRead && gameType != HillClimb && levelIndex >= 0 && levelIndex < FallbackLevelsCount)
            isRead = _localDataManager->ReadTextOverridenByCDN(FallbackLevelsFolder + file, decode);
        if (!isRead) return nullptr;
        // Recorded only once a configuration is in hand, so the key never describes a failed load.
        _loadedConfigType = gameType;
        _loadedLevelIndex = levelIndex;
        _loadedResourcesVersion = Resources::Version();
        return config;
    } catch (const std::ios_base::failure& error) {
        DebugLogger::LogError(std::string("Error on load level config! ") + error.what(), LogTags::Configs,
                              LogColor::Red);
    } catch (const std::filesystem::filesystem_error& error) {
        DebugLogger::LogError(std::string("Error on load level config! ") + error.what(), LogTags::Configs,
                              LogColor::Red);
    } catch (const std::exception& error) {
        // Must stay last: both types caught above derive from std::exception.
        DebugLogger::LogError(std::string("Config loading exception! ") + error.what(), LogTags::Configs,
                              LogColor::Red);
    }
    return nullptr;
}

}  // namespace hv::game
