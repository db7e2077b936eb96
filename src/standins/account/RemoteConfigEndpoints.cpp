/*
 * Answers the configuration request with one of two fixed records, chosen by whether the request
 * has an "ab" member.
 */
#include "standins/account/AccountEndpoints.hpp"

#include "standins/Endpoints.hpp"
#include "standins/account/ServiceRequests.hpp"

namespace hv::standins {

/// The remote-configuration service of the same maker.
void AddRemoteConfigEndpoints(Router& router, ServerState&) {
    router.Add(HttpMethod::POST, ServicesPath + "configs", [](const ServerRequest& received) -> ServerAnswer {
        const Value request = BodyOf(received);
        if (!request.IsObject()) return ServiceError(1, "The request is no record");
        // Only the member's presence counts, not its value: even {"ab":null} gets the short
        // record, without "ab" and "configs".
        const bool assigned = request.Find("ab") != nullptr;
        const Value answer = Value::ParseJson(
            assigned ? R"({"$":1,"f":1,"c":1})"
                     : R"({"$":1,"f":0,"ab":{"id":7,"key":"map_tips","gid":2,"g":"B","u":0,"v":{"$":true}},"c":1,)"
                       R"("configs":{"welcome":"Bon voyage"}})");
        return {.body = answer.ToJson()};
    });
}

}  // namespace hv::standins
