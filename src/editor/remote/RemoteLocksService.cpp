#include "editor/remote/RemoteLocksService.hpp"

#include <optional>

#include "editor/library/IRemoteStorageService.hpp"
#include "platform/core/Time.hpp"

namespace hv::editor {
namespace {

/// The record of the file, or none when the file does not hold one (a lock that is free).
std::optional<RemoteLockDTO> Decode(const std::string& bytes) {
    try {
        return BinaryRecord<RemoteLockDTO>::Read(bytes);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

void RemoteLockDTO::Describe(Fields<RemoteLockDTO>& f) {
    f("IsLocked", &RemoteLockDTO::IsLocked);
    f("Author", &RemoteLockDTO::Author);
    f("LockTime", &RemoteLockDTO::LockTime);
}

void RemoteLocksService::Lock(const std::string& lockName, const std::string& author, TimeSpan duration,
                              Locked callback) {
    const std::string file = lockName + LockFormat;
    _remote->Load(file, [this, file, author, duration, callback, life = Life()](bool success, const std::string& error,
                                                                                const std::string& bytes) {
        if (!life.IsAlive()) return;
        // Only a missing file or one that holds no lock is free: a store that cannot be read may hide a held lock.
        if (!success && !IRemoteStorageService::IsNotFound(error)) return callback(false, error, {});
        const std::optional<RemoteLockDTO> held = success ? Decode(bytes) : std::nullopt;
        if (held && held->IsLocked && Clock::UtcNow() < held->LockTime)
            return callback(false, "Locked by " + held->Author, held->LockTime);

        const RemoteLockDTO lock{true, author, Clock::UtcNow() + duration};
        _remote->Upload(file, lock, [callback, lock, life](bool uploaded, const std::string& why) {
            if (life.IsAlive()) callback(uploaded, uploaded ? "" : why, lock.LockTime);
        });
    });
}

void RemoteLocksService::UnLock(const std::string& lockName, const std::string& author, Done callback) {
    const std::string file = lockName + LockFormat;
    _remote->Load(file, [this, file, author, callback, life = Life()](bool success, const std::string& error,
                                                                      const std::string& bytes) {
        if (!life.IsAlive()) return;
        if (!success && !IRemoteStorageService::IsNotFound(error)) return callback(false, error);
        std::optional<RemoteLockDTO> held = success ? Decode(bytes) : std::nullopt;
        // Nothing to release, or another user's lock: that one is not ours to free.
        if (!held || !held->IsLocked || held->Author != author) return callback(true, "");
        held->IsLocked = false;
        _remote->Upload(file, *held, [callback, life](bool uploaded, const std::string& why) {
            if (life.IsAlive()) callback(uploaded, uploaded ? "" : why);
        });
    });
}

}  // namespace hv::editor
