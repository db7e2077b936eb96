#pragma once

#include <memory>
#include "engine/base/BaseService.hpp"
#include "engine/base/FileSystemService.hpp"
#include "engine/config/LevelConfig.hpp"

namespace hv::engine {

/// Holds the level that the engine plays. It outlives the levels: the game hands it the next one between them.
///
/// Reading while no level is held throws ServiceNotInitializedException.
class LevelConfigService : public BaseService {
public:
    /// The one instance, of the class that SetType names.
    static LevelConfigService& Instance();
    /// Has a derived class serve as the one instance. Call it before the first use of Instance().
    template <class T>
    static void SetType() {
        SetFactory([]() -> std::shared_ptr<LevelConfigService> { return std::make_shared<T>(); });
    }

    /// 0 plays the level's own option sets, k its alternative configuration k.
    static int ConfigIndex();
    static void SetConfigIndex(int index);

    /// What a new level sets up beyond itself: its sprites, moves and goals; `withEvent` announces the moves and goals.
    using LevelSetUp = void (*)(const LevelConfigService& level, bool withEvent);
    /// The course of the level enrols its set-up once, in its own source file, so that the level's configuration
    /// stands on none of the services that it sets up.
    static bool EnrolSetUp(LevelSetUp setUp);

    // These three run the set-up of the level that they hold. For a level that cannot be read or played they log one
    // error, change nothing and return false.
    [[nodiscard]] virtual bool SetConfig(std::shared_ptr<LevelConfig> levelConfig, bool withEvent);
    [[nodiscard]] bool Load(std::string_view json, bool needConvert, bool withEvent);
    /// A StreamingAssets `path` is a file of the older format; a Resources `path` is the folder of "Level_N". Throws
    /// when the file cannot be read or converted.
    [[nodiscard]] bool LoadFileAtWindow(int levelNumber, std::string_view path, DirectoryLoad directory);
    void UnLoad() { _config.reset(); }
    bool IsLoaded() const { return _config != nullptr; }

    void SetLevelConfigDirectoryPath(std::string_view path, DirectoryLoad directory);
    /// The text of a level in the folder that was set.
    virtual std::string GetConfigJson(int levelNumber) const;

    const ElementMatrix& GetFillElements() const { return Level().FillElements; }
    const VariantProperty<int>& GetMoves() const { return Level().Moves; }
    const VariantProperty<float>& GetFailRate() const { return Level().FailRate; }
    const std::vector<LevelGoal>& GetGoals() const { return Level().Goals; }
    const std::vector<int>& GetStarsScores() const { return Level().StarsScores; }
    const std::vector<std::string>& GetRequiredSystems() const { return Level().RequiredSystems; }
    /// Default while no level is held.
    engine::LevelDifficulty LevelDifficulty() const;

    /// The options with ConfigIndex applied.
    const LevelCommonOptions& LevelOptions() const;
    const std::optional<std::vector<Matrix>>& GetDropDownPoints() const { return LevelOptions().EndGoals; }
    const std::vector<DropMultiCell>& GetBigDropDownPoint() const { return LevelOptions().EndDropMultiCell; }
    const std::vector<int>& AlternativeColorConfigIndexes() const {
        return LevelOptions().AlternativeColorConfigIndexes;
    }
    const std::vector<PowerUpPercent>& GetLevelPowerUpPercent() const { return LevelOptions().PowerUp; }
    float GetLevelAbilityTargetPoints() const { return static_cast<float>(LevelOptions().Ability); }
    const std::vector<PercentColor>& GetLevelAbilityPercentColor() const { return LevelOptions().LevelAbilityColors; }

    /// How many elements of the type the level starts with, at any depth of their cells.
    int ElementsCount(ElementTypes type) const;
    /// The key of an element's sprite: "cellred", "bomb".
    static std::string GenerateResourceIdFromElement(const Element& element);

private:
    /// Null stands for LevelConfigService itself.
    using Factory = std::shared_ptr<LevelConfigService> (*)();
    static void SetFactory(Factory factory);

    LevelConfig& Level() const;

    std::shared_ptr<LevelConfig> _config;
    std::string _directoryPath = "Json/";
    DirectoryLoad _directory = DirectoryLoad::Resources;
};

}  // namespace hv::engine
