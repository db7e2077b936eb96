#pragma once

#include "stubs/ILastLevelResultManager.hpp"
#include "stubs/IZirur2Bridge.hpp"
#include "stubs/IZirur2Manager.hpp"
#include "tests/events/EventWorld.hpp"

// The level that the daily task and the first attempt watch: the board's bridge, the last level's result and the board.
namespace hv::events::fakes {

struct Bridge : level::IZirur2BridgeStub {
    int Zirur2SelectedIndex() const override { return selected; }
    level::Zirur2GameType GameType() const override { return level::Zirur2GameType::Normal; }
    int selected = 0;
};

struct LastLevel : level::ILastLevelResultManagerStub {
    level::LevelResult& Result() override { return result; }
    int Attempts() const override { return result.Attempts; }
    int FirstCompletionAttempts() const override { return result.FirstCompletionAttempts; }
    /// The level ends, and says so.
    void End(bool isWon) {
        result.IsLevelComplete = isWon;
        RaiseOnChanged();
    }
    level::LevelResult result;
};

struct Board : level::IZirur2ManagerStub {};

struct Neighbours : EventWorld {
    Neighbours() {
        context->Injector().Map<level::IZirur2Bridge>().ToValue(bridge);
        context->Injector().Map<level::ILastLevelResultManager>().ToValue(lastLevel);
        context->Injector().Map<level::IZirur2Manager>().ToValue(board);
    }
    Bridge bridge;
    LastLevel lastLevel;
    Board board;
};

}  // namespace hv::events::fakes
