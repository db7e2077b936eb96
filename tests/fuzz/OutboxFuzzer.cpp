// Whatever a save holds as the outbox's record, the start reads it, and each request that waits there is read as its
// owner reads it when it sends it again: a team's life or help, a chest's report, a personal reward's claim, a prize's
// mark. What cannot be read is refused as its owner refuses it, never a crash, and what was read is written the same.
#include <cstdlib>
#include <set>

#include "clans/hub/ClanLivesAndCoins.hpp"
#include "contracts/persistence/config/RewardConfigs.hpp"
#include "contracts/persistence/config/RewardItem.hpp"
#include "persistence/outbox/Outbox.hpp"

namespace {

using namespace hv;
using namespace hv::persistence;

/// Reads the request as the owner does, and what it read once more from what it writes.
template <class T>
void ReadAgain(const std::string& request) {
    T read;
    try {
        read = FromJson<T>(request);
    } catch (const DataError&) {
        return;
    }
    const std::string written = ToJson(read);
    if (ToJson(FromJson<T>(written)) != written) std::abort();
}

/// Each kind's owner reads only its own; every request is tried as each, since the fuzzer would take long to spell
/// a kind.
void ReadAsEachOwner(const OutboxEntry& entry) {
    if (const std::optional<Value> grant = clans::ClanLivesAndCoins::KeptGrant(entry)) {
        if (!grant->IsObject() || (*grant)[OutboxEntry::Field].AsString() != entry.RequestId) std::abort();
    }
    ReadAgain<std::vector<RewardItem>>(entry.Request);
    ReadAgain<SystemRewardItem>(entry.Request);
    ReadAgain<std::vector<int64_t>>(entry.Request);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Value kept;
    try {
        kept = ToValue(SaveRecord(OutboxSaveDTO{}));
        kept.Set("data", Value::ParseJson(std::string_view(reinterpret_cast<const char*>(data), size)));
    } catch (const DataError&) {
        return 0;
    }
    Outbox outbox;
    try {
        outbox.ApplySaveDTO(FromValue<SaveRecord>(kept));
    } catch (const DataError&) {
        return 0;
    }
    std::set<std::string> kinds;
    for (const OutboxEntry& entry : outbox.Waiting()) kinds.insert(entry.Kind);
    std::size_t sent = 0;
    for (const std::string& kind : kinds) {
        outbox.Resume(kind, {&outbox, [&](const OutboxEntry& entry) {
                                 ++sent;
                                 ReadAsEachOwner(entry);
                             }});
    }
    // Each is sent once a start, whatever its id: two kept under one id are sent once.
    std::set<std::string> ids;
    for (const OutboxEntry& entry : outbox.Waiting()) ids.insert(entry.RequestId);
    if (sent != ids.size()) std::abort();
    return 0;
}
