#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "editor/base/ILocalStorageService.hpp"
#include "platform/core/Tracked.hpp"

namespace hv {
class HttpCall;
}

namespace hv::editor {

/// Plain web requests, at most one live request an address: a second one to the same address aborts the first.
class INetworkService : public virtual Injectable {
public:
    ~INetworkService() override = default;

    virtual void LoadText(const std::string& uri, const StorageText& done) = 0;
    virtual void LoadTexture(const std::string& uri, const StorageImage& done) = 0;
    /// POSTs the text as a form body.
    virtual void UploadText(const std::string& uri, const std::string& text, const StorageDone& done) = 0;
};

class NetworkService final : public INetworkService, public Tracked {
public:
    ~NetworkService() override;

    void LoadText(const std::string& uri, const StorageText& done) override;
    void LoadTexture(const std::string& uri, const StorageImage& done) override;
    void UploadText(const std::string& uri, const std::string& text, const StorageDone& done) override;
    /// Aborts every live request; their callbacks do not come.
    void Dispose();

private:
    using Finished = std::function<void(bool success, const std::string& error, const std::string& body)>;
    void Send(std::string uri, bool post, const std::string& text, Finished finished);

    std::unordered_map<std::string, std::shared_ptr<HttpCall>> _activeRequests;
};

}  // namespace hv::editor
