#pragma once

#include "contracts/level/ILastLevelResultManager.hpp"
#include "contracts/persistence/save/SaveRecord.hpp"

namespace hv::events {
class IFirstAttemptManager;
}

namespace hv::level {

/// The stored form of the last level's result; a result that the map has not handled survives a restart.
struct LastLevelResultSaveDTO : persistence::ManagerSaveDTOBase {
    bool IsLastGameHillclimb = false;
    bool NeedToTakeLifeOnQuit = false;
    bool IsHavePendingVictory = false;
    bool IsDirty = false;
    bool IsNeedStarReward = false;
    int Score = 0;
    int StarsToAdd = 0;
    int StarsInThisTry = 0;
    int Stars = 0;
    bool IsLevelComplete = false;
    int EpNum = 0;
    int Level = 0;
    int Layer = 0;
    int SelectedLevel = 0;
    std::string SelectedEpisodeName;
    std::string ABLevelType = "Basic";
    int Attempts = 0;
    int FirstCompletionAttempts = 0;
    int ColorConditionNumber = 0;
    std::vector<map::MapPointAttemps> AttemptsStructure;
    Zirur2GameType LastGameMode = Zirur2GameType::Normal;
    int RRAttempts = 0;
    int RRFirstCompletionAttempts = 0;
};
HV_RECORD(LastLevelResultSaveDTO, (),
          (IsLastGameHillclimb, NeedToTakeLifeOnQuit, IsHavePendingVictory, IsDirty, IsNeedStarReward, Score,
           StarsToAdd, StarsInThisTry, Stars, IsLevelComplete, EpNum, Level, Layer, SelectedLevel, SelectedEpisodeName,
           ABLevelType, Attempts, FirstCompletionAttempts, ColorConditionNumber, AttemptsStructure, LastGameMode,
           RRAttempts, RRFirstCompletionAttempts))

/// Keeps the result of the level being played, or played last, until the map has turned it into progress.
class LastLevelResultManager final : public ILastLevelResultManager, public Tracked {
public:
    LevelResult& Result() override { return _result; }
    int Level() const override { return _result.Level; }
    int Score() const override { return _result.Score; }
    int Stars() const override { return _result.Stars; }
    int StarsToAdd() const override { return _result.StarsToAdd; }
    int Attempts() const override { return _result.Attempts; }
    int FirstCompletionAttempts() const override { return _result.FirstCompletionAttempts; }

    void Report(LevelEndResult result, bool isCheat) override;

    void Reset() override;
    persistence::SaveRecord GetSaveDTO() override;
    void ApplySaveDTO(const persistence::SaveRecord& save) override;

private:
    void TryAddFirstAttempt();

    Inject<events::IFirstAttemptManager> _firstAttemptManager{this};
    LevelResult _result = Fresh();

    static LevelResult Fresh();
};

}  // namespace hv::level
