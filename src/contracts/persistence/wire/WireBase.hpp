#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/records/Fields.hpp"

namespace hv::persistence {

// Records that travel to and from the game server. Time stamps are seconds since 1970 (UTC); a "time left" counts
// seconds from the moment the record was built.

inline constexpr int64_t NoDeviceId = -1;

struct RequestDTOBase {
    std::string PlayerId;
    /// Assigned by the server.
    int64_t DeviceId = NoDeviceId;
    /// Of a request that spends or grants, as the outbox keeps it (`IOutbox`): the servers answer the same id again
    /// with their first answer. Older games send none.
    std::optional<std::string> RequestId;

    static void Describe(Fields<RequestDTOBase>& f);
};

/// Error, Conflict and Exist are failures; every other value is a success.
enum class RequestStatus {
    Success = 0,
    Error = 1,
    Created = 2,
    Conflict = 3,
    Exist = 4,
    Attached = 5,
    Cheater = 6,
    /// The request names what belongs to another player, such as another's account to link: no lost connection.
    Refused = 7,
};
HV_ENUM(RequestStatus, Success, Error, Created, Conflict, Exist, Attached, Cheater, Refused)

struct ResponseDTOBase {
    RequestStatus Status = RequestStatus::Success;
    std::optional<std::string> Message;

    bool IsFailure() const;
    static void Describe(Fields<ResponseDTOBase>& f);
};

}  // namespace hv::persistence
