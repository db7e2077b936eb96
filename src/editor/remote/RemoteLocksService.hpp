#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "framework/injection/Inject.hpp"
#include "platform/core/DateTime.hpp"
#include "platform/core/Tracked.hpp"
#include "platform/records/Fields.hpp"

namespace hv::editor {

class ILocalStorageService;
class IRemoteStorageService;

/// A lock file of the shared store.
struct RemoteLockDTO {
    bool IsLocked = false;
    /// The user who took it, as "Locked by" names them.
    std::string Author;
    /// When the lock runs out, UTC.
    DateTime LockTime;
    /// The editor that took it (its profile's `RemoteLocksService::HolderId`); empty in the records of earlier
    /// versions, which the author alone decides.
    std::string Holder;
    static void Describe(Fields<RemoteLockDTO>& f);
};

/// Named locks on the shared store, which keep the users of the store out of each other's long operations.
class IRemoteLocksService : public virtual Injectable {
public:
    static constexpr const char* LockFormat = ".dat";

    using Locked = std::function<void(bool success, const std::string& error, DateTime endTime)>;
    using Done = std::function<void(bool success, const std::string& error)>;

    ~IRemoteLocksService() override = default;

    /// Takes the lock for `duration` unless it is held, by anyone, and has not run out. `endTime` is when the lock
    /// taken, or the one in the way, runs out.
    virtual void Lock(const std::string& lockName, const std::string& author, TimeSpan duration, Locked callback) = 0;
    /// Releases the lock if this editor holds it, removing its record; a lock of another editor, or none, is left as
    /// it is and counts as released. A record without an editor's identity is this one's when `author` took it.
    virtual void UnLock(const std::string& lockName, const std::string& author, Done callback) = 0;
    /// Whether the lock on the store is held by this editor and has not run out; `error` says why not, or how the
    /// store failed.
    virtual void CheckHeld(const std::string& lockName, const std::string& author, Done callback) = 0;
    /// The author under whom this service took the lock, while it has not released it.
    virtual std::optional<std::string> HeldBy(const std::string& lockName) const = 0;
    /// The identity of this editor, which its locks are taken and released under.
    virtual std::string HolderId() = 0;
};

/// A held lock is a record under the lock's name; a free one has no file there (or a record that is released or
/// has run out, as earlier versions left them). Taking writes a new file that the store refuses to put over an
/// existing one, so two users taking a free lock at once cannot both get it. A record in the way that holds no
/// lock is first moved aside to a name of its own, which only one caller can do; what was moved is checked to be
/// the record that was read, and put back when another user's new lock took its place in between.
class RemoteLocksService final : public IRemoteLocksService, public Tracked {
public:
    /// How often taking a lock tries again when other users change the record under it.
    static constexpr int MostAttempts = 5;
    /// More than a lock record can hold, whatever names it carries: a larger file under a lock's name is refused by
    /// its size before it is read, and nothing is done to it.
    static constexpr size_t LargestRecord = 64 << 10;

    void Lock(const std::string& lockName, const std::string& author, TimeSpan duration, Locked callback) override;
    void UnLock(const std::string& lockName, const std::string& author, Done callback) override;
    void CheckHeld(const std::string& lockName, const std::string& author, Done callback) override;
    std::optional<std::string> HeldBy(const std::string& lockName) const override;

    /// The identity of this profile's editor (`EditorIdentity`), so that two designers signed in under one name
    /// still hold their locks apart.
    std::string HolderId() override;
    /// Takes and releases locks as the editor of that identity does, for one that is going away.
    void ActFor(std::string holder) { _holder = std::move(holder); }

private:
    /// Whether the record is this editor's.
    bool IsMine(const RemoteLockDTO& record, const std::string& author);
    struct Taking;
    void TryLock(const std::shared_ptr<Taking>& taking);
    /// Takes the record `seen` from the lock's name; `done` hears whether the name may be tried again.
    void MoveAside(const std::string& file, const std::string& seen, Done done);

    Inject<IRemoteStorageService> _remote{this};
    Inject<ILocalStorageService> _local{this};
    std::string _holder;
    /// The locks taken here and not released yet, by name, with their authors.
    std::map<std::string, std::string> _held;
};

}  // namespace hv::editor
