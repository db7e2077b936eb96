/*
 * Turns the answer to a JSON request into one outcome to run: what the decoder returned, or a
 * failure that calls the caller back and then raises the error event. Send fails at once when
 * offline; otherwise Outcome chooses by timeout, body and protocol status. Requests go out as not
 * repeatable, so the network manager does not replay them.
 */
#include "persistence/network/RequestManager.hpp"

#include <fmt/format.h>
#include "contracts/persistence/network/RequestHeaders.hpp"

namespace hv::persistence {

namespace {

constexpr char NetworkError[] = "Network error!";

}  // namespace

void RequestManager::Send(const std::string& url, std::string_view requestType, std::string json, Decoder decode,
                          Callback fail) {
    if (!_networkManager->IsInternetAvailable()) return Failure(fail, NetworkError)();

    const auto onDone = [this, decode, fail](const ExtendedResponseData& data) {
        Callback outcome;
        try {
            // The outcome is built inside the try but run after it, so a DataError thrown while it
            // runs is not taken for an unreadable answer.
            outcome = Outcome(data, decode, fail);
        } catch (const DataError&) {
            outcome = Failure(fail, NetworkError);
        }
        outcome();
    };
    _networkManager->SendRequest(url, RequestHeadersDirector::CreateDefaultHeaders(), requestType, std::move(json),
                                 {this, onDone});
}

Callback RequestManager::Outcome(const ExtendedResponseData& data, const Decoder& decode, const Callback& fail) {
    // A timeout is settled before parsing, so its body plays no part.
    if (data.StatusCode == ExtendedResponseData::TimeOut) return Failure(fail, NetworkError);
    const Value body = Value::ParseJson(data.Json);
    if (!body.IsObject()) body.Reject("a record");
    if (!data.IsProtocolError()) return decode(body);

    const auto response = FromValue<ResponseDTOBase>(body);
    // A status of 3 with no message gives "Status : 3 | Message : ".
    return Failure(fail, fmt::format("Status : {0} | Message : {1}", static_cast<int>(response.Status),
                                     response.Message.value_or("")));
}

Callback RequestManager::Failure(const Callback& fail, std::string message) {
    return [this, fail, message = std::move(message)] {
        fail();
        OnRequestErrorEvent.Invoke(message);
    };
}

}  // namespace hv::persistence
