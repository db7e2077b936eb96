#include "editor/library/IRemoteStorageService.hpp"

namespace hv::editor {

void InactiveRemoteStorageService::Load(const std::string& /*remotePath*/, TextLoaded callback) {
    callback(false, Error, {});
}

void InactiveRemoteStorageService::Upload(const std::string& /*remotePath*/, const std::string& /*data*/,
                                          Done callback) {
    callback(false, Error);
}

void InactiveRemoteStorageService::LoadTexture(const std::string& /*remotePath*/, TextureLoaded callback) {
    callback(false, Error, nullptr);
}

void InactiveRemoteStorageService::Delete(const std::string& /*remotePath*/, Done callback) { callback(false, Error); }

}  // namespace hv::editor
