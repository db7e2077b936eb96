#include <gmock/gmock.h>

#include "contracts/persistence/wire/WireBase.hpp"
#include "platform/records/Codecs.hpp"
#include "standins/server/RequestMemory.hpp"

namespace hv::test {
namespace {

using standins::RequestMemory;

TEST(RequestMemory, ReadsTheIdAsTheRecordsReadTheirMembers) {
    const struct {
        std::string body;
        std::string id;
    } cases[] = {
        {R"({"RequestId": "7f3a"})", "7f3a"},
        {R"({"requestid": "7f3a", "id": "p"})", "7f3a"},
        {R"({"REQUESTID": "7f3a"})", "7f3a"},
        {R"({"Request\u0049d": "7f3a"})", "7f3a"},
        {R"({"requestId": "other", "RequestId": "7f3a"})", "7f3a"},  // The exact spelling wins, as in a record.
        {R"({"RequestId": ")" + std::string(64, 'f') + R"("})", std::string(64, 'f')},
        {R"({"RequestId": null})", ""},
        {R"({"RequestId": ""})", ""},
        {R"({"RequestId": 7})", "7"},  // A text member takes a number.
        {R"({"id": "RequestId"})", ""},
        // What the handler refuses in its own words is no id to the memory.
        {R"({"RequestId": [7]})", ""},
        {R"(["RequestId"])", ""},
        {R"({"RequestId": "7f3a")", ""},
    };
    for (const auto& [body, id] : cases) EXPECT_EQ(RequestMemory::IdOf(body), id) << body;

    // What a handler's record would take for the id, the memory takes too.
    for (const auto& [body, id] : cases) {
        if (id.empty()) continue;
        EXPECT_EQ(FromJson<persistence::RequestDTOBase>(body).RequestId, id) << body;
    }
}

TEST(RequestMemory, RefusesAnIdTooLongToKeepInAnySpelling) {
    for (const std::string member : {"RequestId", "requestid"}) {
        const std::string body = R"({")" + member + R"(": ")" + std::string(65, 'f') + R"("})";
        EXPECT_THROW(RequestMemory::IdOf(body), DataError) << member;
    }
}

}  // namespace
}  // namespace hv::test
