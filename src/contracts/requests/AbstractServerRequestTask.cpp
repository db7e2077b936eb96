/*
 * Sends one request and sorts its answer to a hook. Send gives the network manager a callback;
 * OnDoneCallback stores the answer, decodes the body and calls either Succeed or OnErrorCallback,
 * which narrows the failure down. The hooks and the error tests read ResponseData and _response,
 * so both are set before any of them runs.
 */
#include "contracts/requests/AbstractServerRequestTask.hpp"

#include <algorithm>
#include <stdexcept>

#include "contracts/game/IPreloadBuildConfigurationService.hpp"
#include "contracts/persistence/IIdentityManager.hpp"
#include "contracts/persistence/network/RequestHeaders.hpp"
#include "framework/log/DebugLogger.hpp"

namespace hv::persistence {

bool IsFailedAnswer(const ExtendedResponseData& answer, const ResponseDTOBase* record) {
    // The null test must come before IsFailure, which would otherwise be called through a null
    // pointer.
    return answer.IsProtocolError() || answer.Json.empty() || !record || record->IsFailure();
}

RequestDTOBase ServerRequestTaskBase::Ids() const { return Require<IIdentityManager>().RequestIds(); }

void ServerRequestTaskBase::Send(const std::string& uri, std::string_view requestType, std::string json,
                                 bool repeatOnFail, bool isProgressRequest) {
    const auto* configuration = _injector.Get<game::IPreloadBuildConfigurationService>();
    // A disabled address completes the task at once: nothing is sent, no hook runs and
    // ResponseData stays empty.
    if (configuration && std::ranges::count(configuration->DisabledRequests(), uri) > 0) return SetCompleted();

    // The callback holds the task, because a replay outlives it.
    const auto onDone = [this, self = shared_from_this()](const ExtendedResponseData& data) { OnDoneCallback(data); };
    Require<INetworkManager>().SendRequest(uri, RequestHeadersDirector::CreateDefaultHeaders(), requestType,
                                           std::move(json), onDone, repeatOnFail, isProgressRequest);
}

const ExtendedResponseData& ServerRequestTaskBase::Answer() const {
    if (!ResponseData) throw std::logic_error("The request has no answer yet");
    return *ResponseData;
}

void ServerRequestTaskBase::OnDoneCallback(const ExtendedResponseData& responseData) {
    SetCompleted();  // It takes effect in the next pass, and so holds even if a hook throws.
    ResponseData = responseData;
    // A replay can bring a second answer; without this, a body that fails to decode would leave
    // the earlier record in place.
    _response = nullptr;
    try {
        if (!IsProtocolError()) _response = Decode(responseData.Json);
    } catch (const DataError& error) {
        DebugLogger::LogError(error.what(), LogTags::Default, LogColor::SlateBlue);
    }

    if (IsError()) {
        OnErrorCallback();
    } else {
        // IsError is false only when a record was decoded, so the pointer is not null here.
        Succeed(*_response);
    }
}

void ServerRequestTaskBase::OnErrorCallback() {
    HasErrors = true;
    // This test goes first: a status of 500 with an empty body is a protocol error, not an empty
    // response.
    if (IsProtocolError()) {
        OnProtocolErrorCallback();
    } else if (IsServerSideError()) {
        OnServerSideErrorCallback();
    } else {
        OnUnknownErrorCallback();
    }
}

void ServerRequestTaskBase::OnProtocolErrorCallback() {
    if (Answer().StatusCode == ExtendedResponseData::TimeOut) OnConnectionErrorCallback();
}

void ServerRequestTaskBase::OnServerSideErrorCallback() {
    if (IsEmptyResponseError()) {
        OnServerSideEmptyStringErrorCallback();
    } else {
        OnServerSideTypedErrorCallback();
    }
}

}  // namespace hv::persistence
