#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "contracts/persistence/wire/WireBase.hpp"

namespace hv::persistence {

struct SocialRequestBase : RequestDTOBase {
    /// The player's id on each social network, in decimal, by the network's key.
    std::map<std::string, std::string> Socials;

    static void Describe(Fields<SocialRequestBase>& f);
};

struct CreateUserRequestDTO : SocialRequestBase {};

struct CreateUserResponseDTO : ResponseDTOBase {
    std::string PlayerId;
    int64_t DeviceId = 0;

    static void Describe(Fields<CreateUserResponseDTO>& f);
};

/// How the server answers when the ids in a request already belong to another progress.
struct ConflictResponseDTO : ResponseDTOBase {
    int64_t DeviceId = 0;
    std::string OtherId;
    int Coins = 0;
    int PaintPoints = 0;
    int CurrentLevel = 0;
    int64_t SyncTime = 0;

    static void Describe(Fields<ConflictResponseDTO>& f);
};

struct ConflictSolvedRequestDTO : RequestDTOBase {
    std::string OtherId;

    static void Describe(Fields<ConflictSolvedRequestDTO>& f);
};

struct ConflictSolvedResponseDTO : ResponseDTOBase {};

struct ConnectSocialRequest : SocialRequestBase {};

/// With the status Error or Conflict, it names the account that already holds the social one.
struct ConnectSocialResponse : ResponseDTOBase {
    int64_t DeviceId = 0;
    std::string OtherId;
    int CurrentLevel = 0;

    static void Describe(Fields<ConnectSocialResponse>& f);
};

struct SetNickNameRequestDTO : RequestDTOBase {
    /// Base64 of the UTF-8 text.
    std::string Name;
    /// The language that the player writes in, as "en", for the word filter; older games send none.
    std::string Language;

    static void Describe(Fields<SetNickNameRequestDTO>& f);
};

struct SetNickNameResponseDTO : ResponseDTOBase {};

struct GetFriendsScoresRequest : RequestDTOBase {
    int Level = 0;
    /// Social ids, the player's own last.
    std::vector<std::string> Friends;

    static void Describe(Fields<GetFriendsScoresRequest>& f);
};

struct GetFriendsScoresResponse : ResponseDTOBase {
    /// By social id.
    OrderedMap<std::string, int> Scores;

    static void Describe(Fields<GetFriendsScoresResponse>& f);
};

struct FriendScoreItemDTO {
    int Score = 0;
    std::string Name;
    std::string Id;

    static void Describe(Fields<FriendScoreItemDTO>& f);
};

struct FriendsScoreDTO {
    std::vector<FriendScoreItemDTO> Scores;

    static void Describe(Fields<FriendsScoreDTO>& f);
};

struct GetTimeRequest : RequestDTOBase {};

struct TimeResponse : ResponseDTOBase {
    int64_t time = 0;
};
HV_RECORD(TimeResponse, (ResponseDTOBase), (time))

/// Goes to the advertising service, which wants the two ids under names of its own as well.
struct GetUserTrafficTypeRequestDTO : RequestDTOBase {
    int Platform = 0;
    int CurrentTime = 0;
    std::string Language;
    std::string AppId;

    static void Describe(Fields<GetUserTrafficTypeRequestDTO>& f);
};

struct GetUserTrafficTypeResponseDTO : ResponseDTOBase {
    bool IsPlayerNotBroad = false;

    static void Describe(Fields<GetUserTrafficTypeResponseDTO>& f);
};

}  // namespace hv::persistence
