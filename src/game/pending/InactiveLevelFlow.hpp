#pragma once

#include "contracts/level/ILastLevelResultManager.hpp"
#include "contracts/map/IMapProgressManager.hpp"
#include "contracts/tutorials/IGameTutorialManager.hpp"
#include "contracts/tutorials/IHintManager.hpp"
#include "contracts/tutorials/IMapTutorialManager.hpp"
#include "game/pending/InactiveParts.hpp"

// The level flow's own managers, the tutorials and the map's progress, while they are not in the game: no level is
// remembered, no tutorial runs and the map has no progress.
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

}  // namespace hv::level

namespace hv::tutorials {

class InactiveGameTutorialManager final : public IGameTutorialManager {
public:
    void StartTutorial() override { TutorialCompleted.Invoke(); }
};

class InactiveMapTutorialManager final : public IMapTutorialManager, public game::NoSave {
public:
    void CompleteTutorial(TutorialIDS) override {}
};

class InactiveHintManager final : public IHintManager {
public:
    void Notify(HintData hint) override {
        if (hint.OnHide) hint.OnHide();
    }
    void HideNotification() override {}
};

}  // namespace hv::tutorials

namespace hv::map {

class InactiveMapProgressManager final : public IMapProgressManager, public game::NoSave {
public:
    std::vector<MapEpisodeProgress> Episodes() const override { return {}; }
    std::optional<MapPointProgress> MaxOpenedPoint() const override { return std::nullopt; }
    std::optional<MapPointProgress> MaxPassedPoint() const override { return std::nullopt; }
    std::optional<MapPointProgress> FindPoint(int) const override { return std::nullopt; }
    std::vector<MapPointProgress> GetNotSyncedLevels() const override { return {}; }
    void ApplyAllPointsSyncFlag(bool) override {}
    std::vector<persistence::CompletedLevelDTO> GenerateServerProgress() const override { return {}; }
    bool ConvertAndApplyServerProgress(const std::vector<persistence::CompletedLevelDTO>&) override { return false; }
};

}  // namespace hv::map
