/*
 * Answers for the reward managers as if nothing had been earned, collected or offered. Each class
 * joins its own interface with the shared parts for saving, initialization and icons, and adds
 * only the questions those parts do not cover. No class holds state, so the setters have no effect
 * on later answers.
 */
#pragma once

#include "contracts/rewards/ICrossPromoManager.hpp"
#include "contracts/rewards/IDailyBonusManager.hpp"
#include "contracts/rewards/IStarChestManager.hpp"
#include "contracts/rewards/ISystemRewardManager.hpp"
#include "contracts/rewards/IWelcomeBackManager.hpp"
#include "game/pending/InactiveParts.hpp"

// No reward is due.
namespace hv::rewards {

// The counts are fixed: after SetTotalStars(5), TotalStars() still gives 0. ReadyToOpen is
// answered on its own and not worked out from the counts, because 0 stars held against 0 needed
// would otherwise look like enough.
class InactiveStarChestManager final : public IStarChestManager,
                                       public game::NoSave,
                                       public game::NoEarlyInit,
                                       public game::NoIcon {
public:
    int TotalStars() const override { return 0; }
    void SetTotalStars(int stars) override {}
    int NeedStars() const override { return 0; }
    int OverfullStars() const override { return 0; }
    bool ReadyToOpen() const override { return false; }
    int StarChestsOpen() const override { return 0; }
    void SetStarChestsOpen(int count) override {}
    int ChestSequenceNumber() const override { return 0; }
    persistence::StarChestVO CurrentStarChest() const override { return {}; }
    void OnOpenStarChest() override {}
};

// Nothing is kept locally or on the server, and the list of pending rewards is a fresh empty one
// on each call.
class InactiveDailyBonusManager final : public IDailyBonusManager,
                                        public game::NoSave,
                                        public game::NoServerSave,
                                        public game::NoEarlyInit,
                                        public game::NoInit {
public:
    bool IsActive() const override { return false; }
    std::vector<int> PendingRewardsIdList() const override { return {}; }
};

class InactiveWelcomeBackManager final : public IWelcomeBackManager,
                                         public game::NoSave,
                                         public game::NoServerSave,
                                         public game::NoEarlyInit,
                                         public game::NoInit {
public:
    bool HasPendingReward() const override { return false; }
};

// There is no reward to point to, so callers of CurrentReward must be ready for null.
class InactiveSystemRewardManager final : public ISystemRewardManager, public game::NoInit {
public:
    const persistence::SystemRewardItem* CurrentReward() const override { return nullptr; }
    // The refusal is delivered before this call returns. Dropping the callback would leave a
    // caller that waits for the outcome waiting forever.
    void CollectReward(Delegate<void(bool)> callback) override { callback(false); }
    void RequestActivity() override {}
};

// The empty list and the unavailable icon have to agree, so that no icon is offered with nothing
// behind it.
class InactiveCrossPromoManager final : public ICrossPromoManager,
                                        public game::NoSave,
                                        public game::NoInit,
                                        public game::NoIcon {
public:
    std::vector<CrossPromoData> Data() const override { return {}; }
};

}  // namespace hv::rewards
