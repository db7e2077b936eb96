/*
 * Binds the members of the event requests and responses to their short wire keys. The Describe of
 * a request or response first takes in the fields of its base and then adds its own.
 * PersonalRewardDTO has no base, since it only travels inside CheckPersonalRewardResponse. Members
 * can be renamed freely, but a changed key no longer matches what the other side sends or expects.
 */
#include "contracts/persistence/wire/EventRecords.hpp"

namespace hv::persistence {

void GetCrownRushResponseDTO::Describe(Fields<GetCrownRushResponseDTO>& f) {
    f.Base<ResponseDTOBase>();
    f("cr", &GetCrownRushResponseDTO::CrownRushData);
}

void CrownRushLevelRequestDTO::Describe(Fields<CrownRushLevelRequestDTO>& f) {
    f.Base<RequestDTOBase>();
    f("crl", &CrownRushLevelRequestDTO::CrownRushLevel);
}

void GetTreasureChestResponse::Describe(Fields<GetTreasureChestResponse>& f) {
    f.Base<ResponseDTOBase>();
    f("tc", &GetTreasureChestResponse::TreasureChestData);
}

void TreasureChestLevelRequest::Describe(Fields<TreasureChestLevelRequest>& f) {
    f.Base<RequestDTOBase>();
    f("cl", &TreasureChestLevelRequest::TreasureChestLevel);
}

void HillClimbGetActivityResponseDTO::Describe(Fields<HillClimbGetActivityResponseDTO>& f) {
    f.Base<ResponseDTOBase>();
    f("r", &HillClimbGetActivityResponseDTO::Data);
}

void HillClimbSetProgressRequestDTO::Describe(Fields<HillClimbSetProgressRequestDTO>& f) {
    f.Base<RequestDTOBase>();
    f("hc", &HillClimbSetProgressRequestDTO::Progress);
}

// IsDirty is not listed, so it is no part of the wire record.
void PersonalRewardDTO::Describe(Fields<PersonalRewardDTO>& f) {
    f("id", &PersonalRewardDTO::ID);
    f("d", &PersonalRewardDTO::Date);
    f("m", &PersonalRewardDTO::Message);
    f("b", &PersonalRewardDTO::Boosters);
    f("p", &PersonalRewardDTO::Players);
}

void CheckPersonalRewardResponse::Describe(Fields<CheckPersonalRewardResponse>& f) {
    f.Base<ResponseDTOBase>();
    f("r", &CheckPersonalRewardResponse::Rewards);
}

void PersonalRewardClaimDTO::Describe(Fields<PersonalRewardClaimDTO>& f) {
    f.Base<RequestDTOBase>();
    // The reward's id goes under "ser" here, not under the "id" of PersonalRewardDTO.
    f("ser", &PersonalRewardClaimDTO::RewardID);
}

}  // namespace hv::persistence
