#pragma once

#include "editor/remote/IRemoteStorageService.hpp"

namespace hv::editor {

/// A shared store that is not there: every call fails at once, as the store does with no server in the settings.
/// For an editor that works on its own and shipped files alone.
class AbsentRemoteStorage final : public IRemoteStorageService {
public:
    void LoadAtMost(const std::string& /*remotePath*/, size_t /*largest*/, TextLoaded callback) override {
        callback(false, Error, {});
    }
    void Upload(const std::string& /*remotePath*/, const std::string& /*data*/, Done callback) override {
        callback(false, Error);
    }
    void LoadTexture(const std::string& /*remotePath*/, TextureLoaded callback) override {
        callback(false, Error, nullptr);
    }
    void Delete(const std::string& /*remotePath*/, Done callback) override { callback(false, Error); }
    void Create(const std::string& /*remotePath*/, const std::string& /*data*/, Done callback) override {
        callback(false, Error);
    }
    void Rename(const std::string& /*remotePath*/, const std::string& /*newPath*/, Done callback) override {
        callback(false, Error);
    }
    void Dispose() override {}

private:
    static constexpr const char* Error = "No remote store";
};

}  // namespace hv::editor
