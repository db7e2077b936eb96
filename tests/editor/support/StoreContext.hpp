#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "editor/base/LevelEditorConfig.hpp"
#include "editor/base/LifeCycleSignals.hpp"
#include "editor/base/LocalStorageService.hpp"
#include "editor/base/OperationReport.hpp"
#include "editor/wiring/Wiring.hpp"
#include "platform/storage/Folders.hpp"
#include "tests/editor/document/DocumentFixture.hpp"
#include "tests/editor/support/EditorTestContext.hpp"
#include "tests/editor/support/StoreFixture.hpp"

namespace hv::editor::test {

/// One designer's editor: its own profile folder, the real store, locks and sync over the test's server, the
/// library's and the sync's command tables, and a signed-in user with every right.
class StoreContext final : public EditorTestContext {
public:
    StoreContext(const hv::test::SftpServer& server, const std::string& userName);
    ~StoreContext() override { TearDown(); }

    /// Counts the dispatches of a signal from now on.
    template <class S>
    std::shared_ptr<int> Count() {
        auto count = std::make_shared<int>(0);
        Signals().Get<S>().AddListener(&_listener, [count](auto&&...) { ++*count; });
        return count;
    }
    std::vector<OperationReport> Reports() { return Get<OperationReportsModel>().Reports(); }
    /// "description / result" of the last report; "none" without one.
    std::string LastReport();
    /// "description / result" of every failed report.
    std::vector<std::string> Failures();
    /// Whether a long operation is open: started and not completed since.
    bool IsBusy() const { return *_started > *_completed; }

    FixedConfigs& Configs() { return *_configs; }
    const std::filesystem::path& Profile() const { return _profile.Path(); }
    /// Writes a working copy of a level and rebuilds the folder's manifests, as a save does.
    void SaveWorkingCopy(const std::string& guid, const std::string& text);
    std::string WorkingCopy(const std::string& guid) const;

protected:
    void RaiseStartSignal() override {}
    void RegisterMappings() override;

private:
    ScratchFolder _profile;
    ScratchFolder _shipped;
    std::shared_ptr<FixedConfigs> _configs = std::make_shared<FixedConfigs>();
    std::shared_ptr<LocalStorageService> _storage;
    Tracked _listener;
    std::shared_ptr<int> _started;
    std::shared_ptr<int> _completed;
};

/// A level that the game can play, as a working copy holds it; `moves` tells one apart from another.
std::string PlayableLevel(int moves);

/// Steps the run, beating each context's frame, until `done` holds; false when it still does not after many frames.
template <class F>
bool Pump(Runtime& run, const std::vector<StoreContext*>& contexts, F done, int frames = 300) {
    for (int frame = 0; frame < frames && !done(); ++frame) {
        run.Step();
        for (StoreContext* context : contexts) context->Raise<UpdateSignal>();
    }
    return done();
}

}  // namespace hv::editor::test
