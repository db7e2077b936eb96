#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "editor/base/LocalStorageService.hpp"
#include "editor/base/OperationReport.hpp"
#include "editor/remote/IRemoteStorageService.hpp"
#include "editor/wiring/Wiring.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Template.hpp"
#include "platform/storage/Folders.hpp"
#include "tests/editor/support/EditorTestContext.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::editor::test {

/// A remote store in a folder, which can be made unreachable.
class FolderRemoteStorage final : public IRemoteStorageService {
public:
    explicit FolderRemoteStorage(std::filesystem::path folder) : _folder(std::move(folder)) {}

    void LoadAtMost(const std::string& remotePath, size_t largest, TextLoaded callback) override;
    void Upload(const std::string& remotePath, const std::string& data, Done callback) override;
    void LoadTexture(const std::string& remotePath, TextureLoaded callback) override;
    void Delete(const std::string& remotePath, Done callback) override;
    void Create(const std::string& remotePath, const std::string& data, Done callback) override;
    void Rename(const std::string& remotePath, const std::string& newPath, Done callback) override;
    void Dispose() override { disposed = true; }

    using IRemoteStorageService::Load;
    using IRemoteStorageService::Upload;

    bool reachable = true;
    bool disposed = false;
    int textureReads = 0;

private:
    std::filesystem::path _folder;
};

/// The editor as its composition binds it, over two scratch folders: the profile's and the shipped files'.
class ComposedContext final : public EditorTestContext {
public:
    ComposedContext(const std::filesystem::path& persistent, const std::filesystem::path& shipped,
                    const std::filesystem::path& remote);
    ~ComposedContext() override { TearDown(); }

    /// Every report raised since the context started.
    std::vector<OperationReport> Reports() { return Get<OperationReportsModel>().Reports(); }
    /// The last report's description and result, "none" without one.
    std::string LastReport();

protected:
    void RaiseStartSignal() override {}
    void RegisterMappings() override;

private:
    std::shared_ptr<LocalStorageService> _storage;

public:
    std::shared_ptr<FolderRemoteStorage> remote;
};

/// Gives the views below it the mediators of a context, as the editor's root does.
struct ViewHost final : Component, IMediationHost {
    void ViewAwake(EditorView& view) override {
        if (context) context->ViewAwake(view);
    }
    void ViewDestroyed(EditorView& view) override {
        if (context) context->ViewDestroyed(view);
    }
    BaseVeliskContext* context = nullptr;
};

/// A run with its profile and shipped folders, and the editor's context made over them on demand.
class EditorTest : public testing::Test {
protected:
    ~EditorTest() override;

    /// An instance of the editor's template under a host of the context, mediated.
    SceneObject& Show(const std::string& templateName);

    ComposedContext& Context() {
        if (!_context) _context = std::make_unique<ComposedContext>(persistent.Path(), shipped.Path(), remote.Path());
        return *_context;
    }
    /// As when the editor is left and entered again: a fresh context over the same folders.
    void Reopen();
    void Write(const std::filesystem::path& file, std::string_view text);

    hv::test::TestRun run;
    ScratchFolder persistent;
    ScratchFolder shipped;
    ScratchFolder remote;

private:
    std::unique_ptr<ComposedContext> _context;
    SceneObject* _host = nullptr;
};

}  // namespace hv::editor::test
