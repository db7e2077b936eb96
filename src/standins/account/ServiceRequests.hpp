#pragma once

#include <string>
#include <string_view>

#include "platform/records/Value.hpp"
#include "standins/server/Exchange.hpp"

namespace hv::standins {

/// Where the maker's services answer: the account server, its icons, the promo codes and the remote configuration.
inline const std::string ServicesPath = "/corvella/";

/// A request's body as JSON, or null where it is none; each endpoint answers null as a request of the wrong shape.
Value BodyOf(const ServerRequest& received);

/// The text of a member of the record, or empty where it is missing or no text.
std::string TextOf(const Value& record, std::string_view name);

/// The answer of the maker's promo-code and configuration services to what they cannot grant: HTTP 400 with the
/// service's code and message.
ServerAnswer ServiceError(int code, std::string msg);

}  // namespace hv::standins
