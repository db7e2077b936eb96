#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "contracts/persistence/wire/UserRecords.hpp"
#include "framework/events/OneListener.hpp"
#include "framework/injection/Inject.hpp"

namespace hv::services {

struct UserServiceData {
    int64_t ID = 0;
    std::string userName;
};

/// The client of the social network.
class ISocialServiceConnection : public virtual Injectable {
public:
    virtual bool IsConnected() const = 0;
    /// Null until the profile has been loaded.
    virtual const UserServiceData* GetUserData() const = 0;
    virtual std::vector<UserServiceData> FriendsData() const = 0;
    virtual void SetFriendsScore(persistence::FriendsScoreDTO scores) = 0;
    virtual void SetPlayerScoreForComplete(persistence::FriendScoreItemDTO score) = 0;

    /// The social network's SDK is ready.
    OneListener<> OnInitialized;
    OneListener<> OnConnect;
    OneListener<> OnDisconnect;
    OneListener<> OnUserLoad;
};

}  // namespace hv::services
