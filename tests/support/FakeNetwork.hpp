#pragma once

#include <functional>
#include <optional>

#include "contracts/persistence/network/INetworkManager.hpp"

namespace hv::test {

/// A connection that the test switches; it answers what `answer` gives for a request's address, and else nothing.
struct FakeNetwork : persistence::INetworkManager {
    bool IsInternetAvailable() const override { return online; }
    void SendRequest(const std::string& url, const HttpHeaders&, std::string_view, std::string, DoneCallback done, bool,
                     bool) override {
        if (!answer) return;
        if (const std::optional<persistence::ExtendedResponseData> data = answer(url)) done(*data);
    }
    void SendRequest(const std::string&, DoneCallback, bool) override {}
    bool online = true;
    std::function<std::optional<persistence::ExtendedResponseData>(const std::string& url)> answer;
};

}  // namespace hv::test
