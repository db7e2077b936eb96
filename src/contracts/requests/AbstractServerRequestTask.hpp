#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "contracts/persistence/network/INetworkManager.hpp"
#include "contracts/persistence/network/ServerConstants.hpp"
#include "contracts/persistence/wire/WireBase.hpp"
#include "framework/injection/Injector.hpp"
#include "framework/tasks/FlowTasks.hpp"

namespace hv::persistence {

/// The one rule by which the game reads an answer of its game server: the request failed when it got no answer (a
/// transport error or a time-out) or a status above 299, an empty body, a body that does not read as the record that
/// it must be (`record` is null), or a record whose status is Error, Conflict or Exist. An answer that cannot be read
/// is a failed request like any other, to the request tasks and to the probe of the connection alike.
bool IsFailedAnswer(const ExtendedResponseData& answer, const ResponseDTOBase* record);

/// Reads a body as the record that it must be; throws DataError when it is not one.
template <class TResponse>
TResponse ReadResponseBody(const std::string& json) {
    const Value body = Value::ParseJson(json);
    if (body.IsNull()) body.Reject("a record");
    return FromValue<TResponse>(body);
}

/// The record of an answer, or nothing when the request failed by the rule of IsFailedAnswer.
template <class TResponse>
std::optional<TResponse> ReadAnswer(const ExtendedResponseData& answer) {
    std::optional<TResponse> record;
    if (!answer.IsProtocolError()) {
        try {
            record = ReadResponseBody<TResponse>(answer.Json);
        } catch (const DataError&) {
        }
    }
    if (IsFailedAnswer(answer, record ? &*record : nullptr)) return std::nullopt;
    return record;
}

/// What AbstractServerRequestTask does without knowing its records: sending, and sorting the answer to a hook.
class ServerRequestTaskBase : public AsyncTaskBase {
public:
    /// Empty until the answer has come, and for a request that testers have disabled.
    std::optional<ExtendedResponseData> ResponseData;
    bool HasErrors = false;

protected:
    explicit ServerRequestTaskBase(IInjector& injector) : _injector(injector) {}

    /// Every failure comes here first, and goes on to one of the hooks below.
    virtual void OnErrorCallback();
    /// An HTTP status above 299, or no answer at all.
    virtual void OnProtocolErrorCallback();
    /// A time-out.
    virtual void OnConnectionErrorCallback() {}
    virtual void OnServerSideErrorCallback();
    virtual void OnServerSideEmptyStringErrorCallback() {}
    /// The record's status is Error, Conflict or Exist.
    virtual void OnServerSideTypedErrorCallback() {}
    /// The body is not the expected record.
    virtual void OnUnknownErrorCallback() {}

    /// The answer; throws std::logic_error before it has come.
    const ExtendedResponseData& Answer() const;
    bool IsProtocolError() const { return Answer().IsProtocolError(); }
    bool IsTypedError() const { return _response && _response->IsFailure(); }
    bool IsEmptyResponseError() const { return Answer().Json.empty(); }
    bool IsServerSideError() const { return IsTypedError() || IsEmptyResponseError(); }
    bool IsError() const { return IsFailedAnswer(Answer(), _response.get()); }

    template <class T>
    T& Require() const {
        return _injector.Require<T>();
    }
    /// The identity's ids at this moment.
    RequestDTOBase Ids() const;

    void Send(const std::string& uri, std::string_view requestType, std::string json, bool repeatOnFail,
              bool isProgressRequest);

    IInjector& _injector;

private:
    /// Throws DataError.
    virtual std::shared_ptr<const ResponseDTOBase> Decode(const std::string& json) = 0;
    virtual void Succeed(const ResponseDTOBase& response) = 0;

    void OnDoneCallback(const ExtendedResponseData& responseData);

    std::shared_ptr<const ResponseDTOBase> _response;
};

/// One call of one endpoint. The task completes after its answer, good or bad. A repeatable request may run the
/// hooks once more, long after that.
template <class TRequest, class TResponse>
class AbstractServerRequestTask : public ServerRequestTaskBase {
public:
    struct RequestContent {
        std::string URI;
        std::string_view requestType = RequestTypes::POST;
        TRequest requestDTO;
        bool repeatOnFail = false;
        bool isProgressRequest = false;
    };

    explicit AbstractServerRequestTask(IInjector& injector) : ServerRequestTaskBase(injector) {}

protected:
    /// Read once, when the task starts.
    virtual RequestContent Content() = 0;
    virtual void OnSuccessCallback(const TResponse& response) {}

    virtual std::string SerializeRequest(const TRequest& requestDTO) { return ToJson(requestDTO); }
    virtual TResponse DeserializeResponse(const std::string& json) { return ReadResponseBody<TResponse>(json); }

    void Execute() override {
        const RequestContent content = Content();
        Send(content.URI, content.requestType, SerializeRequest(content.requestDTO), content.repeatOnFail,
             content.isProgressRequest);
    }

private:
    std::shared_ptr<const ResponseDTOBase> Decode(const std::string& json) final {
        return std::make_shared<TResponse>(DeserializeResponse(json));
    }
    void Succeed(const ResponseDTOBase& response) final { OnSuccessCallback(static_cast<const TResponse&>(response)); }
};

}  // namespace hv::persistence
