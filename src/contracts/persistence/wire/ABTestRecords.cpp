/*
 * Binds the members of the A/B test records to their names in the data. Those names often differ
 * from the members, and the same word can stand for different things in two records, so check the
 * pair before changing either side.
 */
#include "contracts/persistence/wire/ABTestRecords.hpp"

#include <fmt/format.h>

namespace hv::persistence {

void ActiveABTestDTO::Describe(Fields<ActiveABTestDTO>& f) {
    f("gameId", &ActiveABTestDTO::Gid);
    f("ruleId", &ActiveABTestDTO::Id);
    f("userId", &ActiveABTestDTO::Uid);
    f("group", &ActiveABTestDTO::Group);
    f("dataWasLoaded", &ActiveABTestDTO::WasLoaded);
    f("time", &ActiveABTestDTO::Time);
    f("version", &ActiveABTestDTO::Version);
}

void ClientData::Describe(Fields<ClientData>& f) {
    f("cdn", &ClientData::Cdn);
    f("app", &ClientData::App);
    f("plt", &ClientData::Platform);
}

void ABTestCheckRequest::Describe(Fields<ABTestCheckRequest>& f) {
    // Brings in the fields of the base record, which would otherwise be missing from the request.
    f.Base<RequestDTOBase>();
    f("o", &ABTestCheckRequest::ClientData);
}

void ABTestCheckResponse::Describe(Fields<ABTestCheckResponse>& f) {
    f.Base<ResponseDTOBase>();
    f("r", &ABTestCheckResponse::Tests);
}

// The member Id goes under "gameId" here, while in ActiveABTestDTO "gameId" belongs to Gid and Id
// goes under "ruleId".
void ABTestGetAll::Describe(Fields<ABTestGetAll>& f) { f("gameId", &ABTestGetAll::Id); }

void DatePeriodVO::Describe(Fields<DatePeriodVO>& f) {
    f("start", &DatePeriodVO::Start);
    f("end", &DatePeriodVO::End);
}

void ConditionRangeVO::Describe(Fields<ConditionRangeVO>& f) {
    f("s", &ConditionRangeVO::Start);
    f("e", &ConditionRangeVO::End);
}

void FilterVO::Describe(Fields<FilterVO>& f) {
    f("tp", &FilterVO::Type);
    f("value", &FilterVO::Options);
}

void ABTestVO::Describe(Fields<ABTestVO>& f) {
    f("testId", &ABTestVO::TestID);
    f("groups", &ABTestVO::Groups);
    f("date", &ABTestVO::Date);
    f("participation", &ABTestVO::Participations);
    f("selection", &ABTestVO::SelectionPercent);
    f("cdn_ver", &ABTestVO::CdnVer);
    f("app_ver", &ABTestVO::AppVer);
    f("platform", &ABTestVO::platform);
    // "options" carries the condition, whereas FilterVO keeps its own Options under "value".
    f("options", &ABTestVO::condition);
}

void ABTestEditorVO::Describe(Fields<ABTestEditorVO>& f) {
    f("gameId", &ABTestEditorVO::gameID);
    f("conditions", &ABTestEditorVO::conditions);
}

std::string ActiveABTestDTO::ToString() const {
    // The placeholders are numbered, so the arguments must keep this order: {4} is WasLoaded,
    // spelled out as "True" or "False".
    return fmt::format("gid : {0}, id {1}, uid : {2}, group : {3}, wasLoaded : {4}, time {5}, version {6}", Gid, Id,
                       Uid, Group, WasLoaded ? "True" : "False", Time, Version);
}

}  // namespace hv::persistence
