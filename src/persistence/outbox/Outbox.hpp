#pragma once

#include <set>

#include "contracts/persistence/IOutbox.hpp"
#include "contracts/persistence/save/ISavableManager.hpp"
#include "platform/core/Tracked.hpp"

namespace hv::persistence {

class IRuntimeSaveManager;

struct OutboxSaveDTO : ManagerSaveDTOBase {
    std::vector<OutboxEntry> Entries;
};
HV_RECORD(OutboxSaveDTO, (), (Entries))

/// The requests that spend or grant, kept in the save until their answers are settled (`IOutbox`).
class Outbox final : public IOutbox, public ISavableManager, public Tracked {
public:
    void Post(std::string kind, std::string request, Send send) override;
    void Resume(const std::string& kind, Send send) override;
    bool Settle(const std::string& requestId, const std::function<void()>& grant, SaveDone written) override;
    const std::vector<OutboxEntry>& Waiting() const override { return _entries; }

    void Reset() override;
    SaveRecord GetSaveDTO() override;
    void ApplySaveDTO(const SaveRecord& save) override;

private:
    std::vector<OutboxEntry> _entries;
    /// The ids sent in this run, which `Resume` leaves alone.
    std::set<std::string> _sent;
    Inject<IRuntimeSaveManager> _save{this};
};

}  // namespace hv::persistence
