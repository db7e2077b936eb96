/*
 * Maps the account, conflict, nickname, friends' score and traffic-type records to their wire
 * keys. Ids or status come with the Base call, and the extra keys follow it. A key has meaning
 * only within its record: id is the player's in CreateUserResponseDTO but a friend's in
 * FriendScoreItemDTO.
 */
#include "contracts/persistence/wire/UserRecords.hpp"

namespace hv::persistence {

void SocialRequestBase::Describe(Fields<SocialRequestBase>& f) {
    f.Base<RequestDTOBase>();
    // CreateUserRequestDTO and ConnectSocialRequest inherit this function unchanged, so a change
    // to the key reaches both.
    f("soc", &SocialRequestBase::Socials);
}

void CreateUserResponseDTO::Describe(Fields<CreateUserResponseDTO>& f) {
    f.Base<ResponseDTOBase>();
    f("id", &CreateUserResponseDTO::PlayerId);
    // In the responses DeviceId starts at 0, not at NoDeviceId (-1) as in the requests.
    f("did", &CreateUserResponseDTO::DeviceId);
}

void ConflictResponseDTO::Describe(Fields<ConflictResponseDTO>& f) {
    f.Base<ResponseDTOBase>();
    f("did", &ConflictResponseDTO::DeviceId);
    f("otherId", &ConflictResponseDTO::OtherId);
    f("c", &ConflictResponseDTO::Coins);
    f("pp", &ConflictResponseDTO::PaintPoints);
    f("cl", &ConflictResponseDTO::CurrentLevel);
    f("synct", &ConflictResponseDTO::SyncTime);
}

void ConflictSolvedRequestDTO::Describe(Fields<ConflictSolvedRequestDTO>& f) {
    f.Base<RequestDTOBase>();
    f("otherId", &ConflictSolvedRequestDTO::OtherId);
}

void ConnectSocialResponse::Describe(Fields<ConnectSocialResponse>& f) {
    f.Base<ResponseDTOBase>();
    f("did", &ConnectSocialResponse::DeviceId);
    f("otherId", &ConnectSocialResponse::OtherId);
    f("cl", &ConnectSocialResponse::CurrentLevel);
}

void SetNickNameRequestDTO::Describe(Fields<SetNickNameRequestDTO>& f) {
    f.Base<RequestDTOBase>();
    f("n", &SetNickNameRequestDTO::Name);
    // An empty language leaves the key out, so the body then looks like that of an older game.
    f("lng", &SetNickNameRequestDTO::Language).OmitIfDefault();
}

void GetFriendsScoresRequest::Describe(Fields<GetFriendsScoresRequest>& f) {
    f.Base<RequestDTOBase>();
    f("ln", &GetFriendsScoresRequest::Level);
    f("fbfr", &GetFriendsScoresRequest::Friends);
}

void GetFriendsScoresResponse::Describe(Fields<GetFriendsScoresResponse>& f) {
    f.Base<ResponseDTOBase>();
    f("frscr", &GetFriendsScoresResponse::Scores);
}

void FriendScoreItemDTO::Describe(Fields<FriendScoreItemDTO>& f) {
    f("sc", &FriendScoreItemDTO::Score);
    f("n", &FriendScoreItemDTO::Name);
    f("id", &FriendScoreItemDTO::Id);
}

// The key is that of GetFriendsScoresResponse but the shape differs: a list of items with score,
// name and id, not a map from id to score.
void FriendsScoreDTO::Describe(Fields<FriendsScoreDTO>& f) { f("frscr", &FriendsScoreDTO::Scores); }

void GetUserTrafficTypeRequestDTO::Describe(Fields<GetUserTrafficTypeRequestDTO>& f) {
    f.Base<RequestDTOBase>();
    // Base already lists this member as id and the next one as did. Each pair of keys reads one
    // member, so the copies cannot differ.
    f("user_id", &RequestDTOBase::PlayerId);
    f("udid", &RequestDTOBase::DeviceId);
    f("platform", &GetUserTrafficTypeRequestDTO::Platform);
    f("timestamp", &GetUserTrafficTypeRequestDTO::CurrentTime);
    f("language", &GetUserTrafficTypeRequestDTO::Language);
    f("app_id", &GetUserTrafficTypeRequestDTO::AppId);
}

void GetUserTrafficTypeResponseDTO::Describe(Fields<GetUserTrafficTypeResponseDTO>& f) {
    f.Base<ResponseDTOBase>();
    f("inuse", &GetUserTrafficTypeResponseDTO::IsPlayerNotBroad);
}

}  // namespace hv::persistence
