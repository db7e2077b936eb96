#pragma once

#include <string>
#include <string_view>

#include "contracts/persistence/network/INetworkManager.hpp"
#include "contracts/persistence/network/IRequestManager.hpp"

namespace hv::persistence {

class RequestManager final : public IRequestManager, public Tracked {
private:
    void Send(const std::string& url, std::string_view requestType, std::string json, Decoder decode,
              Callback fail) override;
    /// The call that reports the answer. Throws DataError for a body that is no record.
    Callback Outcome(const ExtendedResponseData& data, const Decoder& decode, const Callback& fail);
    Callback Failure(const Callback& fail, std::string message);

    Inject<INetworkManager> _networkManager{this};
};

}  // namespace hv::persistence
