#pragma once

#include <vector>

#include "contracts/events/IEventManager.hpp"
#include "contracts/level/Warnings.hpp"
#include "contracts/persistence/config/RewardItem.hpp"
#include "contracts/persistence/ids/ChestType.hpp"
#include "contracts/persistence/save/ISavableManager.hpp"
#include "contracts/shell/Initialization.hpp"
#include "framework/events/OneListener.hpp"
#include "platform/records/Enum.hpp"

namespace hv::events {

enum class FirstAttemptChestType { None, Small, Medium, Large, Mega };
HV_ENUM(FirstAttemptChestType, None, Small, Medium, Large, Mega)

/// The chest that is being filled.
struct ChestProgressData {
    int Total = 0;
    FirstAttemptChestType Type = FirstAttemptChestType::None;
};

struct FirstAttemptChest {
    int Id = 0;
    std::vector<persistence::RewardItem> RewardItemsForFirstLocation;
    std::vector<persistence::RewardItem> RewardItemsDefault;
    rewards::ChestType Type = rewards::ChestType::Unknown;
    int CrownCountDefault = 0;
    int CrownCountForFirstLocation = 0;
    int CrownCount = 0;
    FirstAttemptChestType ChestTypeForView = FirstAttemptChestType::None;
};

/// Crowns for levels won at the first attempt, and the chest that they earn at the end of a city.
class IFirstAttemptManager : public virtual IEventManager,
                             public virtual persistence::ISavableManager,
                             public virtual game::IEarlyInitializeManager,
                             public virtual game::IInitializeManager,
                             public virtual level::ILoseWarningManager,
                             public virtual level::IPreLevelWarningManager {
public:
    virtual bool IsEnable() const = 0;
    virtual bool IsIconActive() const = 0;
    virtual int Progress() const = 0;
    /// The crowns gathered since the previous chest.
    virtual int ProgressForChest() const = 0;
    virtual ChestProgressData NextChestProgressData() const = 0;
    virtual bool IsRewardPending() const = 0;
    virtual bool IsPendingProgressEffect() const = 0;
    virtual bool IsPendingChestChangeEffect() const = 0;
    /// Null until a city's last level has won one.
    virtual const FirstAttemptChest* WinChest() const = 0;
    virtual FirstAttemptChestType GetChestType() const = 0;
    virtual std::vector<persistence::RewardItem> RewardItems() const = 0;
    virtual void TryToUpdateNextChestData() = 0;
    virtual void OnProgressIconShowed() = 0;
    virtual void OnRewardReceived() = 0;
    virtual void UpdateData() = 0;
    /// The chests of the city in order, and what is needed and held of them.
    virtual std::vector<FirstAttemptChest> Chests() const = 0;
    virtual int TotalProgress() const = 0;
    virtual FirstAttemptChestType MaxChestType() const = 0;
    virtual bool IsChestAvailable(const FirstAttemptChest& chest) const = 0;
    virtual std::vector<persistence::RewardItem> RewardItemsForChest(const FirstAttemptChest& chest) const = 0;
    virtual bool IsFirstChestReached() const = 0;
    /// The chest held now, and the one after it; null when there is none.
    virtual const FirstAttemptChest* ReachedChest() const = 0;
    virtual const FirstAttemptChest* NextChest() const = 0;
    /// The city's name key.
    virtual std::string CurrentCity() const = 0;
    virtual int GetRemainingHours() const = 0;

    OneListener<> OnUpdate;
    OneListener<> OnIconStatusChange;
};

}  // namespace hv::events
