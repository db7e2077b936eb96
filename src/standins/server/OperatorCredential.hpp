#pragma once

#include <string>
#include <utility>

#include "standins/server/Exchange.hpp"

namespace hv::standins {

/// The requests that only the servers' operator may make: a gift left for players (`v1/editor/reward/add`) and the
/// stand-ins' tuning (`/standin/.../tune`). The caller sends the setting `operator.token` of the servers' process as
/// "Authorization: Bearer <token>"; while that setting is empty, every such request is refused. A new operator
/// endpoint starts its handler with
///
///     if (!IsOperator(request)) return OperatorRefusal();
///
/// The token is compared, never stored or written out.
bool IsOperator(const ServerRequest& request);

/// 401 with the servers' error record.
ServerAnswer OperatorRefusal();

/// The header that an operator's request carries, made from this process's own setting `operator.token`: for the
/// tools and tests that run the operator's side.
std::pair<std::string, std::string> OperatorHeader();

}  // namespace hv::standins
