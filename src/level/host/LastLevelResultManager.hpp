#pragma once

#include <optional>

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
///
/// A designer's test play from the level editor has a result of its own, which begins fresh with the play and which
/// the level's windows show while it lasts: the player's result is neither written nor saved during it, so that the
/// play counts for nothing however it ends, the game closed on its complete window too.
class LastLevelResultManager final : public ILastLevelResultManager, public Tracked {
public:
    LevelResult& Result() override { return Current(); }
    int Level() const override { return Current().Level; }
    int Score() const override { return Current().Score; }
    int Stars() const override { return Current().Stars; }
    int StarsToAdd() const override { return Current().StarsToAdd; }
    int Attempts() const override { return Current().Attempts; }
    int FirstCompletionAttempts() const override { return Current().FirstCompletionAttempts; }

    void Report(LevelEndResult result, bool isCheat) override;

    void Reset() override;
    persistence::SaveRecord GetSaveDTO() override;
    void ApplySaveDTO(const persistence::SaveRecord& save) override;

private:
    /// The test play's result while one is on, else the player's.
    LevelResult& Current() const;
    void TryAddFirstAttempt();

    Inject<events::IFirstAttemptManager> _firstAttemptManager{this};
    LevelResult _result = Fresh();
    /// Made at a test play's first use and dropped at the first use after it.
    mutable std::optional<LevelResult> _testPlay;

    static LevelResult Fresh();
};

}  // namespace hv::level
