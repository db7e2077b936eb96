/*
 * Parses request bodies without throwing on bad JSON, reads text members leniently and builds the
 * services' error answer.
 */
#include "standins/account/ServiceRequests.hpp"

namespace hv::standins {

Value BodyOf(const ServerRequest& received) {
    try {
        return Value::ParseJson(received.body);
    } catch (const std::exception&) {
        // A default Value is null, so the callers' IsObject checks catch this case.
        return {};
    }
}

std::string TextOf(const Value& record, std::string_view name) {
    const Value* member = record.Find(name);
    return member && member->IsString() ? member->AsString() : std::string();
}

ServerAnswer ServiceError(int code, std::string msg) {
    Value body = Value::Object{};
    body.Members().push_back({"code", code});
    body.Members().push_back({"msg", std::move(msg)});
    return {.status = 400, .body = body.ToJson()};
}

}  // namespace hv::standins
