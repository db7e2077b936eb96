/*
 * Binds the requests and responses that carry progress to their wire keys. FullProgressGroups
 * lists the groups that upload and download share, so both directions use the same keys for them.
 * The other types build on it or on BalanceBase through calls to Base, which must match the bases
 * that the struct declares.
 */
#include "contracts/persistence/wire/ProgressRecords.hpp"

namespace hv::persistence {

void BalanceBase::Describe(Fields<BalanceBase>& f) {
    f.Base<RequestDTOBase>();
    f("i", &BalanceBase::Inventory);
}

void CompleteLevelRequestDTO::Describe(Fields<CompleteLevelRequestDTO>& f) {
    // BalanceBase takes in RequestDTOBase itself, so the request fields must not be added again
    // here.
    f.Base<BalanceBase>();
    f("cmpl", &CompleteLevelRequestDTO::CompletedLevels);
}

void LivesChangedRequest::Describe(Fields<LivesChangedRequest>& f) {
    f.Base<RequestDTOBase>();
    f("t", &LivesChangedRequest::Time);
}

void ReceivedUnlimitedLivesRequest::Describe(Fields<ReceivedUnlimitedLivesRequest>& f) {
    f.Base<RequestDTOBase>();
    f("t", &ReceivedUnlimitedLivesRequest::Time);
}

void RealPurchaseRequest::Describe(Fields<RealPurchaseRequest>& f) {
    f.Base<BalanceBase>();
    f("tg", &RealPurchaseRequest::TimeGroup);
}

void GetServerDictionaryResponseDTO::Describe(Fields<GetServerDictionaryResponseDTO>& f) {
    f.Base<ResponseDTOBase>();
    // The dictionary comes down under "r" but is reported under "trl".
    f("r", &GetServerDictionaryResponseDTO::Tutorials);
}

void ReportServerDictionaryRequestDTO::Describe(Fields<ReportServerDictionaryRequestDTO>& f) {
    f.Base<RequestDTOBase>();
    f("trl", &ReportServerDictionaryRequestDTO::Tutorials);
}

void FullProgressGroups::Describe(Fields<FullProgressGroups>& f) {
    f("gen", &FullProgressGroups::ServerGeneralGroup);
    f("tg", &FullProgressGroups::ServerTimeGroup);
    f("cmpl", &FullProgressGroups::CompletedLevels);
    f("cr", &FullProgressGroups::CrownRushData);
    f("tc", &FullProgressGroups::TreasureChestData);
    f("hc", &FullProgressGroups::HcProgress);
    f("cacc", &FullProgressGroups::ChosenAccount);
    // The value is a string that holds JSON, so the keys of PostcardStorageDTO apply only once
    // that text is parsed by itself.
    f("ptrd", &FullProgressGroups::PostCardStorage);
    f("ads", &FullProgressGroups::AdsPlacement);
    f("dbs2", &FullProgressGroups::DailyBonus);
    f("ofs", &FullProgressGroups::MultiOffers);
    f("firstAttempt", &FullProgressGroups::FirstAttempt);
    f("DailyTask", &FullProgressGroups::DailyTask);
}

void ProgressRequestBase::Describe(Fields<ProgressRequestBase>& f) {
    f.Base<BalanceBase>();
    // The second base needs its own call. Its keys must stay different from the "i" of BalanceBase
    // and from the two below, because they all belong to the same record.
    f.Base<FullProgressGroups>();
    f("app_ver", &ProgressRequestBase::ApplicationVersion);
    f("pps2", &ProgressRequestBase::PromoPackData);
}

void GetAllProgressResponseDTO::Describe(Fields<GetAllProgressResponseDTO>& f) {
    f.Base<ResponseDTOBase>();
    f.Base<FullProgressGroups>();
    // Uses the same key as BalanceBase, so the inventory looks alike in both directions.
    f("i", &GetAllProgressResponseDTO::Inventory);
    // Matches ProgressRequestBase::PromoPackData, although the members have different names.
    f("pps2", &GetAllProgressResponseDTO::PromoStorage);
}

}  // namespace hv::persistence
