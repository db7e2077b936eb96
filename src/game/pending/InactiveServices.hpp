#pragma once

#include "contracts/services/IBankAnalyticsManager.hpp"
#include "contracts/services/ICorvellaIDManager.hpp"
#include "contracts/services/ISocialManager.hpp"
#include "contracts/services/ISocialServiceConnection.hpp"
#include "game/pending/InactiveParts.hpp"

// No account is connected and nothing has been paid.
namespace hv::services {

class InactiveSocialManager final : public ISocialManager, public game::NoSave, public game::NoInit {
public:
    bool IsConnected() const override { return false; }
    std::string GetSocialId(const std::string& social) const override { return {}; }
    void AutoConnect() override {}
    void Disconnect() override {}
};

class InactiveSocialServiceConnection final : public ISocialServiceConnection {
public:
    bool IsConnected() const override { return false; }
    const UserServiceData* GetUserData() const override { return nullptr; }
    std::vector<UserServiceData> FriendsData() const override { return {}; }
    void SetFriendsScore(persistence::FriendsScoreDTO scores) override {}
    void SetPlayerScoreForComplete(persistence::FriendScoreItemDTO score) override {}
};

class InactiveCorvellaIDManager final : public ICorvellaIDManager,
                                        public game::NoSave,
                                        public game::NoEarlyInit,
                                        public game::NoInit {
public:
    bool IsLoggedIn() const override { return false; }
    bool OverlayIsOpen() const override { return false; }
    std::vector<persistence::RewardItem> ConnectReward() const override { return {}; }
    bool NeedGiveReward() const override { return false; }
    void TryGiveFirstConnectReward() override {}
    bool NeedShowWindow() const override { return false; }
    void ShowWindow() override {}
    bool NeedProcessCorvellaAccount() const override { return false; }
    void ProccessCorvellaIDAccount() override {}
};

class InactiveBankAnalyticsManager final : public IBankAnalyticsManager,
                                           public game::NoSave,
                                           public game::NoServerSave,
                                           public game::NoEarlyInit {
public:
    bool IsPayer() const override { return false; }
    float MaxPurchasePrice() const override { return 0; }
    DateTime LastPurchaseDate() const override { return {}; }
};

}  // namespace hv::services
