/*
 * Carries two kinds of news from the board to outer features: that something counted has
 * progressed, and where an effect may be shown. Both hubs share one template and differ in the
 * kind they pass, a daily task or a power-up. The Task functions pass their arguments straight on
 * to the matching listener.
 */
#pragma once

#include "engine/model/BoardEnums.hpp"
#include "framework/events/OneListener.hpp"
#include "platform/core/Math.hpp"

// What the board reports to features of the outer game that count things.
namespace hv::engine {

// Explicit numbers start the ranges and the rest count on from them: CollectVioletItems is 7,
// UseCompasses 503, CreateCompass 1010. An entry inserted inside a range shifts those after it.
enum class DailyTaskTypeEvent {
    None = 0,
    CollectRedItems = 2,
    CollectYellowItems,
    CollectBlueItems,
    CollectGreenItems,
    CollectOrangeItems,
    CollectVioletItems,
    UseRockets = 501,
    UseBombs,
    UseCompasses,
    MixRocketsAndBombs = 1001,
    MixRocketsAndRockets,
    MixRocketAndCompasses,
    MixBombsAndBombs,
    MixBombsAndCompasses,
    MixCompassesAndCompasses,
    BeatLevels,
    CreateRocket,
    CreateBomb,
    CreateCompass
};
HV_ENUM(DailyTaskTypeEvent, None, CollectRedItems, CollectYellowItems, CollectBlueItems, CollectGreenItems,
        CollectOrangeItems, CollectVioletItems, UseRockets, UseBombs, UseCompasses, MixRocketsAndBombs,
        MixRocketsAndRockets, MixRocketAndCompasses, MixBombsAndBombs, MixBombsAndCompasses, MixCompassesAndCompasses,
        BeatLevels, CreateRocket, CreateBomb, CreateCompass)

template <class Kind>
struct TaskEvents {
    void TaskProgressChange(Kind kind) { OnTaskProgressChange.Invoke(kind); }
    void TaskShowEffect(Kind kind, Vec2 position) { OnTaskShowEffect.Invoke(kind, position); }

    OneListener<Kind> OnTaskProgressChange;
    /// With the board-local position at which the game may show an effect.
    OneListener<Kind, Vec2> OnTaskShowEffect;
};

struct Zirur2DailyTasksEvents : TaskEvents<DailyTaskTypeEvent> {
    static Zirur2DailyTasksEvents& Instance();
};

struct Zirur2QuickBattleEvents : TaskEvents<PowerUp> {
    static Zirur2QuickBattleEvents& Instance();
};

}  // namespace hv::engine
