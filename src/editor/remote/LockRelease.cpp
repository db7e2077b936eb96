#include "editor/remote/LockRelease.hpp"

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "editor/base/LevelEditorConfig.hpp"
#include "editor/base/LocalStorageService.hpp"
#include "editor/remote/RemoteLocksService.hpp"
#include "editor/remote/SFTPRemoteStorageService.hpp"
#include "editor/wiring/Wiring.hpp"
#include "platform/core/Console.hpp"
#include "platform/core/Frame.hpp"
#include "platform/core/PerRun.hpp"

namespace hv::editor {
namespace {

/// The settings of the editor that asked, as they were then.
class GivenConfigsService final : public ILevelEditorConfigsService {
public:
    explicit GivenConfigsService(const LevelEditorConfigDTO& settings) : _config(settings) {}
    void Load(const std::function<void()>& done) override { done(); }
    LevelEditorConfigDTO GetLevelEditorConfig() const override { return _config; }

private:
    LevelEditorConfigDTO _config;
};

/// The store and the locks of one release, bound once each.
class ReleaseContext final : public BaseVeliskContext {
public:
    explicit ReleaseContext(const LevelEditorConfigDTO& settings) {
        InjectionBinder().Map<ILocalStorageService>().ToValue(
            std::shared_ptr<ILocalStorageService>(std::make_shared<LocalStorageService>()));
        InjectionBinder().Map<ILevelEditorConfigsService>().ToValue(
            std::shared_ptr<ILevelEditorConfigsService>(std::make_shared<GivenConfigsService>(settings)));
        InjectionBinder().Map<IRemoteStorageService>().ToSingleton<SFTPRemoteStorageService>();
        InjectionBinder().Map<RemoteLocksService>().ToSingleton<RemoteLocksService>();
        Start(nullptr);
    }
    ~ReleaseContext() override { TearDown(); }

    RemoteLocksService& Locks() { return InjectionBinder().Require<RemoteLocksService>(); }

protected:
    void RaiseStartSignal() override {}
    void RegisterMappings() override {}
};

struct Release {
    std::shared_ptr<ReleaseContext> context;
    bool isAnswered = false;
};

/// The releases under way. A run that ends while some still wait for the store gives them a few seconds more, so
/// that a game closed with the pop-up open does not leave its lock behind.
class Releases {
public:
    static constexpr std::chrono::seconds LongestFinish{5};

    ~Releases() {
        const auto deadline = std::chrono::steady_clock::now() + LongestFinish;
        while (Pending() > 0 && std::chrono::steady_clock::now() < deadline) {
            Frame::Run(FramePhase::Http);
            if (Pending() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    size_t Pending() const {
        return static_cast<size_t>(
            std::ranges::count_if(list, [](const auto& release) { return !release->isAnswered; }));
    }

    std::vector<std::shared_ptr<Release>> list;
};

PerRun<Releases> running;

}  // namespace

void LockRelease::Start(const LevelEditorConfigDTO& settings, const std::string& lockName, const std::string& author,
                        const std::string& holder) {
    auto release = std::make_shared<Release>(Release{std::make_shared<ReleaseContext>(settings)});
    running->list.push_back(release);
    release->context->Locks().ActFor(holder);
    release->context->Locks().UnLock(
        lockName, author, [lockName, answered = std::weak_ptr(release)](bool success, const std::string& error) {
            if (!success) Console::Error("The lock {} of the shared store was not given back: {}", lockName, error);
            const std::shared_ptr<Release> done = answered.lock();
            if (!done) return;
            done->isAnswered = true;
            // Ending with the run, the list lets its releases go itself.
            Releases* const releases = running.IfCreated();
            if (!releases) return;
            std::erase(releases->list, done);
            // This is one of the release's own calls: it ends with the frame.
            Frame::KeepUntilEnd(done);
        });
}

size_t LockRelease::PendingCount() { return running.IfCreated() ? running->Pending() : 0; }

}  // namespace hv::editor
