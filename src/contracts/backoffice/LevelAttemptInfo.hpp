#pragma once

#include <array>
#include <optional>
#include <string>

#include "contracts/backoffice/CustomParams.hpp"
#include "platform/records/Fields.hpp"

namespace hv::backoffice {

/// One finished attempt at a level, as the back office is told of it. What is optional is sent only when it is set.
struct LevelAttemptInfo {
    std::optional<bool> IsDepositorClient;
    int BundleVersion = 0;
    std::string ABGroup;
    bool IsTutorial = false;
    /// 1 regular, 2 Hill Climb, 3 royal rush.
    int TypeId = 0;
    int LevelId = 0;
    std::array<int, 4> Goals{};
    std::array<int, 4> TilesRec{};
    int StepsLim = 0;
    bool Completed = false;
    int AddSteps = 0;
    int BoostsOnLvl = 0;
    int BoostsBeforeLvl = 0;
    int UnusedSteps = 0;
    int GoldValue = 0;
    int CoinsSpent = 0;
    bool NewDepositor = false;
    double Gross = 0;
    std::optional<int> LevelVer;
    std::optional<int> Crown;
    DateTime LevelVerDate = DateTime::UnixEpoch();
    int CompletedType = 0;
    std::array<std::optional<int>, 5> BeforeLvlBoosters;
    std::array<std::optional<int>, 5> OnLvlBoosters;
    std::array<std::optional<int>, 5> EventsAvailable;

    /// Whole seconds since 1970, cut to 32 bits.
    int LevelVerDateInUnixTime() const;
    /// The parameters of "EventsLevelAttempts".
    CustomParams toCustomParams() const;
};
HV_RECORD(LevelAttemptInfo, (),
          (IsDepositorClient, BundleVersion, ABGroup, IsTutorial, TypeId, LevelId, Goals, TilesRec, StepsLim, Completed,
           AddSteps, BoostsOnLvl, BoostsBeforeLvl, UnusedSteps, GoldValue, CoinsSpent, NewDepositor, Gross, LevelVer,
           Crown, LevelVerDate, CompletedType, BeforeLvlBoosters, OnLvlBoosters, EventsAvailable))

}  // namespace hv::backoffice

namespace hv::backoffice {

/// One grant or spend of an item, as the back office is told of it.
struct ProductMovementInfo {
    std::string ProductType;
    int64_t ProductAmount = 0;
    int64_t ProductBalance = 0;
    std::string Action;
    std::string TriggerId;
    std::string TriggerSourceId;
    int64_t UserCost = 0;
    int LevelId = 0;
    std::optional<int> SecondaryLevelId;
    int BundleVersion = 0;
    bool IsDepositorClient = false;

    /// The parameters of "EventsProductMovement".
    CustomParams toCustomParams() const;
};

}  // namespace hv::backoffice
