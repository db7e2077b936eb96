#pragma once

#include <cstdint>
#include <vector>

#include "contracts/events/IHillClimbStateFlowManager.hpp"
#include "contracts/persistence/save/IRuntimeSaveManager.hpp"
#include "contracts/shell/Initialization.hpp"

namespace hv {
class IInjector;
class IManageableTaskScheduler;
}  // namespace hv

namespace hv::economy {
class IKestruneBankManager;
}  // namespace hv::economy

namespace hv::game {
class IGameStateManager;
}  // namespace hv::game

namespace hv::level {
class IZirur2Manager;
}  // namespace hv::level

namespace hv::shell {
class IApplication;
}  // namespace hv::shell

namespace hv::persistence {

class ProgressSendAllRequestTask;

/// Marks the save dirty when a tracked manager changes, and writes it when the application leaves the foreground or
/// a flow comes to rest. Only the end of an upload that was started here makes the save clean again, and only as far
/// as a local write of the same changes has reached the disk; the writes' results come in later frames. Leaving the
/// foreground and quitting wait until every write is on the disk. What a server has counted as the player's is written
/// at once, a purchase among them.
class RuntimeSaveManager final : public IRuntimeSaveManager, public game::IInitializeManager, public Tracked {
public:
    void Init() override;
    void ForceSaveProgress(bool withServerProgress) override;
    bool SaveAtOnce(SaveDone onWritten = {}) override;

    bool IsDirty() const { return _changeCount != _savedChangeCount; }

private:
    template <class... Managers>
    void Track();
    void MarkDirty();
    void OnPause();
    void OnFocus(bool hasFocus);
    void OnQuit();
    void OnHillClimbStateChanged(events::HillClimbFlowStates state);
    void Upload();
    void MarkCleanThroughBoth();

    Inject<IInjector> _injector{this};
    Inject<game::IGameStateManager> _gameStateManager{this};
    Inject<shell::IApplication> _application{this};
    Inject<IManageableTaskScheduler> _manageableTaskScheduler{this};
    Inject<events::IHillClimbStateFlowManager> _hillClimbStateFlowManager{this};
    Inject<level::IZirur2Manager> _zirur2Manager{this};
    Inject<economy::IKestruneBankManager> _bankManager{this};

    int64_t _changeCount = 0;
    int64_t _savedChangeCount = 0;
    /// The changes that a local write has put on the disk, and those that an upload has sent.
    int64_t _writtenChangeCount = 0;
    int64_t _uploadedChangeCount = 0;
    std::vector<Handle<ProgressSendAllRequestTask>> _uploads;
};

}  // namespace hv::persistence
