#pragma once

#include <functional>
#include <string>

#include "framework/injection/Inject.hpp"
#include "platform/core/DateTime.hpp"
#include "platform/core/Tracked.hpp"
#include "platform/records/Fields.hpp"

namespace hv::editor {

class IRemoteStorageService;

/// A lock file of the shared store.
struct RemoteLockDTO {
    bool IsLocked = false;
    std::string Author;
    /// When the lock runs out, UTC.
    DateTime LockTime;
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
    /// Releases the lock if `author` holds it; a lock of another author, or none, is left as it is and counts as
    /// released.
    virtual void UnLock(const std::string& lockName, const std::string& author, Done callback) = 0;
};

class RemoteLocksService final : public IRemoteLocksService, public Tracked {
public:
    void Lock(const std::string& lockName, const std::string& author, TimeSpan duration, Locked callback) override;
    void UnLock(const std::string& lockName, const std::string& author, Done callback) override;

private:
    Inject<IRemoteStorageService> _remote{this};
};

}  // namespace hv::editor
