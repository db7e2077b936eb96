#pragma once

#include <map>
#include <string>

#include "stubs/IHillClimbManager.hpp"
#include "stubs/ILastLevelResultManager.hpp"
#include "stubs/IServerDictionaryManager.hpp"
#include "stubs/IZirur2Bridge.hpp"
#include "tests/support/FakeDictionary.hpp"

namespace hv::services::fakes {

using Dictionary = hv::test::FakeDictionary;

/// The last level's result as a plain record, which a test fills in.
struct LastLevel : level::ILastLevelResultManagerStub {
    level::LevelResult& Result() override { return result; }
    int Level() const override { return result.Level; }
    int Score() const override { return result.Score; }
    int Stars() const override { return result.Stars; }
    int StarsToAdd() const override { return result.StarsToAdd; }
    int Attempts() const override { return result.Attempts; }
    int FirstCompletionAttempts() const override { return result.FirstCompletionAttempts; }
    void Reset() override {}
    persistence::SaveRecord GetSaveDTO() override { return {}; }
    void ApplySaveDTO(const persistence::SaveRecord&) override {}

    level::LevelResult result;
};

/// A board on which the first level of a normal game is being played.
struct Bridge : level::IZirur2BridgeStub {
    int Zirur2SelectedIndex() const override { return 0; }
    level::Zirur2GameType GameType() const override { return level::Zirur2GameType::Normal; }
    bool IsMovesEmpty() const override { return false; }
};

/// No Hill Climb event runs.
struct NoHillClimb : events::IHillClimbManagerStub {
    bool IsHillClimbGame() const override { return false; }
    bool IsEventActive() const override { return false; }
    int Level() const override { return 0; }
    int AttemptsCount() const override { return 0; }
    std::string EventId() const override { return {}; }
    double GetRemainingHours() const override { return 0; }
};

}  // namespace hv::services::fakes
