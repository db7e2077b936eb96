#include "persistence/outbox/Outbox.hpp"

#include <algorithm>
#include <iterator>

#include "contracts/persistence/save/IRuntimeSaveManager.hpp"
#include "platform/storage/Crypto.hpp"

namespace hv::persistence {

namespace {

std::string NewRequestId() { return crypto::ToHex(crypto::SecureRandomBytes(16)); }

}  // namespace

void Outbox::Post(std::string kind, std::string request, Send send) {
    auto waiting = std::ranges::find_if(
        _entries, [&](const OutboxEntry& entry) { return entry.Kind == kind && entry.Request == request; });
    if (waiting == _entries.end()) {
        _entries.push_back({NewRequestId(), std::move(kind), std::move(request)});
        waiting = std::prev(_entries.end());
        OnChange.Invoke();
    }
    const OutboxEntry entry = *waiting;
    _sent.insert(entry.RequestId);
    // Sent in either case once the save's turn has come: a refused write is said elsewhere, and playing on without
    // saving must still reach the server.
    if (!_save->SaveAtOnce({this, [entry, send](bool) { send(entry); }})) send(entry);
}

void Outbox::Resume(const std::string& kind, Send send) {
    // A copy: a send may settle at once, as a fake server does.
    const std::vector<OutboxEntry> entries = _entries;
    for (const OutboxEntry& entry : entries) {
        if (entry.Kind != kind || !_sent.insert(entry.RequestId).second) continue;
        send(entry);
    }
}

bool Outbox::Settle(const std::string& requestId, const std::function<void()>& grant, SaveDone written) {
    const auto waiting =
        std::ranges::find_if(_entries, [&](const OutboxEntry& entry) { return entry.RequestId == requestId; });
    if (waiting == _entries.end()) return false;
    if (grant) grant();
    _entries.erase(waiting);
    OnChange.Invoke();
    if (!_save->SaveAtOnce(written) && written) written(false);
    return true;
}

void Outbox::Reset() {
    _entries.clear();
    _sent.clear();
}

SaveRecord Outbox::GetSaveDTO() { return OutboxSaveDTO{.Entries = _entries}; }

void Outbox::ApplySaveDTO(const SaveRecord& save) {
    Reset();
    if (const auto* record = save.As<OutboxSaveDTO>()) _entries = record->Entries;
}

}  // namespace hv::persistence
