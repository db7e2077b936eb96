#pragma once

#include <string>
#include <string_view>

#include "contracts/persistence/wire/WireBase.hpp"
#include "framework/events/OneListener.hpp"
#include "framework/injection/Inject.hpp"

namespace hv::persistence {

/// One request with two callbacks, for callers that are not tasks.
class IRequestManager : public virtual Injectable {
public:
    /// `success` gets every readable answer with a good HTTP status, whatever status the record itself holds.
    template <class TResponse, class TRequest>
    void HandleRequest(const std::string& url, std::string_view requestType, const TRequest& request,
                       Delegate<void(const TResponse&)> success, Callback fail) {
        const auto decode = [success = std::move(success)](const Value& body) -> Callback {
            return [success, response = FromValue<TResponse>(body)] { success(response); };
        };
        Send(url, requestType, ToJson(request), decode, std::move(fail));
    }

    /// Raised after `fail`.
    OneListener<const std::string&> OnRequestErrorEvent;

protected:
    /// Reads an answer and returns the call that delivers it. Throws DataError.
    using Decoder = std::function<Callback(const Value&)>;

    virtual void Send(const std::string& url, std::string_view requestType, std::string json, Decoder decode,
                      Callback fail) = 0;
};

}  // namespace hv::persistence
