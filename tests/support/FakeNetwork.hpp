#pragma once

#include "contracts/persistence/network/INetworkManager.hpp"

namespace hv::test {

/// A connection that the test switches; it sends nothing.
struct FakeNetwork : persistence::INetworkManager {
    bool IsInternetAvailable() const override { return online; }
    void SendRequest(const std::string&, const HttpHeaders&, std::string_view, std::string, DoneCallback, bool,
                     bool) override {}
    void SendRequest(const std::string&, DoneCallback, bool) override {}
    bool online = true;
};

}  // namespace hv::test
