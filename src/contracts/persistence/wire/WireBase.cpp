/*
 * Defines the keys that requests and responses share, and the test that splits failed statuses
 * from the rest.
 */
#include "contracts/persistence/wire/WireBase.hpp"

namespace hv::persistence {

void RequestDTOBase::Describe(Fields<RequestDTOBase>& f) {
    f("id", &RequestDTOBase::PlayerId);
    f("did", &RequestDTOBase::DeviceId);
    f("RequestId", &RequestDTOBase::RequestId).OmitIfNull();
}

void ResponseDTOBase::Describe(Fields<ResponseDTOBase>& f) {
    f("s", &ResponseDTOBase::Status);
    f("m", &ResponseDTOBase::Message);
}

bool ResponseDTOBase::IsFailure() const {
    // Cheater and Refused give false here, so a caller that must tell them from Success has to
    // compare Status.
    return Status == RequestStatus::Error || Status == RequestStatus::Conflict || Status == RequestStatus::Exist;
}

}  // namespace hv::persistence
