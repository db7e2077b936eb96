/*
 * Turns the end of a level into stars, score and attempt figures, and converts that result to and
 * from its save record. Report reads the final numbers from the board and writes them to whichever
 * result Current picks, the player's or a test play's. Saving, loading and resetting work on the
 * player's result directly, which keeps a test play out of them. Listeners are told last, when the
 * result is complete.
 */
#include "level/host/LastLevelResultManager.hpp"

#include "contracts/editor/LevelEditorBridge.hpp"
#include "contracts/events/IFirstAttemptManager.hpp"
#include "engine/config/LevelConfigService.hpp"
#include "engine/host/Zirur2Events.hpp"

namespace hv::level {
namespace {

engine::Zirur2Events& Board() { return engine::Zirur2Events::Instance(); }

}  // namespace

// The starting state shared by a new manager, a reset and each test play.
LevelResult LastLevelResultManager::Fresh() {
    LevelResult result;
    result.LastGameMode = Zirur2GameType::Normal;
    result.ColorConditionNumber = 0;
    return result;
}

// Every accessor goes through here, so even a plain read may create or drop the test play's
// result. A reference taken during a test play must not be kept beyond it, since the reset
// destroys what it points to.
LevelResult& LastLevelResultManager::Current() const {
    if (!editor::LevelEditorBridge::Instance().IsEditorPlaying) {
        _testPlay.reset();
        return const_cast<LevelResult&>(_result);
    }
    if (!_testPlay) _testPlay = Fresh();
    return *_testPlay;
}

void LastLevelResultManager::Report(LevelEndResult result, bool isCheat) {
    LevelResult& played = Current();
    const bool isComplete = result == LevelEndResult::Complete;
    played.PreviousLevelEndResult = result;
    played.IsHavePendingVictory = played.IsLevelComplete = isComplete;
    played.Moves = Board().MaxCountMove();
    if (isComplete) {
        const int score = Board().CountStars();
        // A cheated win earns full stars whatever the score, and the thresholds are not read.
        int earned = map::MaxStarsCount;
        if (!isCheat) {
            const std::vector<int>& thresholds = Board().LevelConfigService().GetStarsScores();
            // Each threshold reached is worth a star: with thresholds of 100, 200 and 300, a score
            // of 250 earns two.
            earned = static_cast<int>(std::ranges::count_if(thresholds, [&](int needed) { return score >= needed; }));
        }
        // A level with more thresholds than stars still earns three at most.
        earned = std::clamp(earned, 0, map::MaxStarsCount);
        played.StarsInThisTry = earned;
        // Must be worked out before Stars is raised below, or the difference would be lost. With
        // one star held and three earned, two are added; with two held and one earned, the clamp
        // turns minus one into zero.
        played.StarsToAdd = std::clamp(earned - played.Stars, 0, map::MaxStarsCount);
        played.Stars = std::max(earned, played.Stars);
        played.Score = std::max(score, played.Score);
    } else {
        // Written for a level that was not completed only; after a win the earlier value stays.
        played.MovesLeft = Board().CountMove();
    }
    // A designer's test play tells no one, so that no task, reward or count takes its result for the player's.
    const bool isTestPlay = editor::LevelEditorBridge::Instance().IsEditorPlaying;
    // Zero means that the level has not been completed before, so a later win leaves the recorded
    // number of attempts alone.
    if (played.FirstCompletionAttempts == 0 && isComplete) {
        played.FirstCompletionAttempts = played.Attempts;
        if (!isTestPlay) LevelCompletedFirstTime.Invoke(played.Level + 1);
        TryAddFirstAttempt();
    }
    // The RR attempts are counted separately, and their first completion is recorded by the same
    // rule.
    if (played.RRFirstCompletionAttempts == 0 && isComplete) played.RRFirstCompletionAttempts = played.RRAttempts;
    // Set before the event, so that listeners already see the result as changed.
    played.IsDirty = true;
    if (!isTestPlay) OnChange.Invoke();
}

// Adds an FA entry when the level was won at the first attempt and the manager for it is present
// and enabled.
void LastLevelResultManager::TryAddFirstAttempt() {
    LevelResult& result = Current();
    if (!_firstAttemptManager || !_firstAttemptManager->IsEnable() || result.Attempts != 1) return;
    auto& attempts = result.AttemptsStructure;
    // At most one FA entry is kept, so a second call for the same result adds nothing.
    if (std::ranges::any_of(attempts, [](const auto& one) { return one.Mechanics == map::AttemptMechanics::FA; }))
        return;
    attempts.push_back(
        {.Mechanics = map::AttemptMechanics::FA, .Current = result.Attempts, .Completed = result.Attempts});
}

// Clears the player's result except for the moves left, both RR counts and the previous end
// result, which are copied over first because the assignment replaces everything.
void LastLevelResultManager::Reset() {
    LevelResult fresh = Fresh();
    fresh.MovesLeft = _result.MovesLeft;
    fresh.RRAttempts = _result.RRAttempts;
    fresh.RRFirstCompletionAttempts = _result.RRFirstCompletionAttempts;
    fresh.PreviousLevelEndResult = _result.PreviousLevelEndResult;
    _result = std::move(fresh);
}

// Reads _result and not Current, so a save made during a test play still stores the player's
// result. Moves, MovesLeft and PreviousLevelEndResult have no place in the record.
persistence::SaveRecord LastLevelResultManager::GetSaveDTO() {
    const LevelResult& r = _result;
    return LastLevelResultSaveDTO{.IsLastGameHillclimb = r.IsLastGameHillClimb,
                                  .NeedToTakeLifeOnQuit = r.GameWasAbandoned,
                                  .IsHavePendingVictory = r.IsHavePendingVictory,
                                  .IsDirty = r.IsDirty,
                                  .Score = r.Score,
                                  .StarsToAdd = r.StarsToAdd,
                                  .StarsInThisTry = r.StarsInThisTry,
                                  .Stars = r.Stars,
                                  .IsLevelComplete = r.IsLevelComplete,
                                  .EpNum = r.EpisodeNumber,
                                  .Level = r.Level,
                                  .Layer = r.Layer,
                                  .SelectedLevel = r.SelectedLevel,
                                  .SelectedEpisodeName = r.SelectedEpisodeName,
                                  .Attempts = r.Attempts,
                                  .FirstCompletionAttempts = r.FirstCompletionAttempts,
                                  .ColorConditionNumber = r.ColorConditionNumber,
                                  .AttemptsStructure = r.AttemptsStructure,
                                  .LastGameMode = r.LastGameMode,
                                  .RRAttempts = r.RRAttempts,
                                  .RRFirstCompletionAttempts = r.RRFirstCompletionAttempts};
}

// The counterpart of GetSaveDTO: a field added to one must be added to the other. Fields that the
// record lacks keep the value they had.
void LastLevelResultManager::ApplySaveDTO(const persistence::SaveRecord& save) {
    const auto* record = save.As<LastLevelResultSaveDTO>();
    // A record of another kind counts as no saved result and leads to a reset.
    if (!record) return Reset();
    LevelResult& r = _result;
    r.IsLastGameHillClimb = record->IsLastGameHillclimb;
    r.GameWasAbandoned = record->NeedToTakeLifeOnQuit;
    r.IsHavePendingVictory = record->IsHavePendingVictory;
    r.IsDirty = record->IsDirty;
    r.Score = record->Score;
    r.StarsToAdd = record->StarsToAdd;
    r.StarsInThisTry = record->StarsInThisTry;
    r.Stars = record->Stars;
    r.IsLevelComplete = record->IsLevelComplete;
    r.EpisodeNumber = record->EpNum;
    r.Level = record->Level;
    r.Layer = record->Layer;
    r.SelectedLevel = record->SelectedLevel;
    r.SelectedEpisodeName = record->SelectedEpisodeName;
    r.Attempts = record->Attempts;
    r.FirstCompletionAttempts = record->FirstCompletionAttempts;
    r.ColorConditionNumber = record->ColorConditionNumber;
    r.AttemptsStructure = record->AttemptsStructure;
    r.LastGameMode = record->LastGameMode;
    r.RRAttempts = record->RRAttempts;
    r.RRFirstCompletionAttempts = record->RRFirstCompletionAttempts;
}

}  // namespace hv::level
