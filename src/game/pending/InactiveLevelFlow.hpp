#pragma once

#include "contracts/level/ILastLevelResultManager.hpp"
#include "contracts/level/IZirur2Bridge.hpp"
#include "game/pending/InactiveParts.hpp"

// The level flow's own managers and the map's progress, while they are not in the game: no level is remembered and the
// map has no progress.
namespace hv::level {

class InactiveLastLevelResultManager final : public ILastLevelResultManager, public game::NoSave {
public:
    LevelResult& Result() override { return _result; }
    int Level() const override { return _result.Level; }
    int Score() const override { return _result.Score; }
    int Stars() const override { return _result.Stars; }
    int StarsToAdd() const override { return _result.StarsToAdd; }
    int Attempts() const override { return _result.Attempts; }
    int FirstCompletionAttempts() const override { return _result.FirstCompletionAttempts; }

private:
    LevelResult _result;
};

/// No level is chosen from the map: the first one stands.
class InactiveZirur2Bridge final : public IZirur2Bridge {
public:
    int Zirur2SelectedIndex() const override { return 0; }
    void AddMove(int) override {}
    void SetBonusPowerUps(const std::vector<engine::PowerUp>&) override {}
    void ShowBonusPowerUps() override {}
    Zirur2GameType GameType() const override { return Zirur2GameType::Normal; }
    void SetConfigIndex(int) override {}
    void DisableCombinations(const std::vector<engine::PowerUp>&) override {}
    void SetIsInputBlock(bool) override {}
    void SetReshuffleEnabled(bool) override {}
    bool IsMovesEmpty() const override { return false; }
    void OnGoalsShowComplete() override {}
    void ManualFinalization() override {}
    void TrySkipFinalization() override {}
};

}  // namespace hv::level
