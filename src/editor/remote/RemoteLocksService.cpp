/*
 * Takes, checks and releases locks by creating, reading and renaming small record files on the
 * shared store. Lock hands a Taking to TryLock, which creates the file; on a name clash it reads
 * the record in the way, refuses if that is still held, or has MoveAside clear the name before it
 * starts over. UnLock clears the name through the same MoveAside, while CheckHeld just reads. The
 * steps run in one another's callbacks and ask Life before they touch the service again, so the
 * rest is dropped once it is gone.
 */
#include "editor/remote/RemoteLocksService.hpp"

#include <optional>

#include "editor/base/ILocalStorageService.hpp"
#include "editor/remote/EditorIdentity.hpp"
#include "editor/remote/IRemoteStorageService.hpp"
#include "platform/core/Time.hpp"

namespace hv::editor {
namespace {

/// The record of the file, or none when the file does not hold one (a lock that is free).
std::optional<RemoteLockDTO> Decode(const std::string& bytes) {
    try {
        return BinaryRecord<RemoteLockDTO>::Read(bytes);
    } catch (const std::exception&) {
        // Bytes that do not parse count as no lock: TryLock moves such a file aside, UnLock leaves
        // it where it is.
        return std::nullopt;
    }
}

// The end is exclusive: a lock with a LockTime of 12:00:00 is held at 11:59:59 and free at
// 12:00:00.
bool IsHeld(const std::optional<RemoteLockDTO>& record) {
    return record && record->IsLocked && Clock::UtcNow() < record->LockTime;
}

}  // namespace

void RemoteLockDTO::Describe(Fields<RemoteLockDTO>& f) {
    f("IsLocked", &RemoteLockDTO::IsLocked);
    f("Author", &RemoteLockDTO::Author);
    f("LockTime", &RemoteLockDTO::LockTime);
    f("Holder", &RemoteLockDTO::Holder);
}

// An identity given through ActFor fills _holder beforehand, so the profile's own is then not
// asked for. Otherwise the first call fetches it and later ones reuse it.
std::string RemoteLocksService::HolderId() {
    if (_holder.empty()) _holder = EditorIdentity(*_local);
    return _holder;
}

// Where the record has a Holder, the author is not compared at all: a lock that another profile
// took as Ann is not this editor's, even when this user is Ann too.
bool RemoteLocksService::IsMine(const RemoteLockDTO& record, const std::string& author) {
    return record.Holder.empty() ? record.Author == author : record.Holder == HolderId();
}

// The state of one Lock call, shared by the callbacks of its attempts so that they count against
// one limit.
struct RemoteLocksService::Taking {
    std::string file;
    std::string author;
    TimeSpan duration;
    Locked callback;
    int attempts = 0;
};

void RemoteLocksService::Lock(const std::string& lockName, const std::string& author, TimeSpan duration,
                              Locked callback) {
    Locked taken = [this, lockName, author, callback = std::move(callback), life = Life()](
                       bool success, const std::string& error, DateTime endTime) {
        // Noted before the caller hears of the success, so HeldBy already gives the author inside
        // the caller's own callback.
        if (success && life.IsAlive()) _held[lockName] = author;
        callback(success, error, endTime);
    };
    TryLock(std::make_shared<Taking>(Taking{lockName + LockFormat, author, duration, std::move(taken)}));
}

std::optional<std::string> RemoteLocksService::HeldBy(const std::string& lockName) const {
    const auto held = _held.find(lockName);
    return held == _held.end() ? std::nullopt : std::optional<std::string>(held->second);
}

void RemoteLocksService::TryLock(const std::shared_ptr<Taking>& taking) {
    // With MostAttempts at 5, entries one to five each try a Create, and the sixth gives up
    // without asking the store. Clearing a record that has run out costs an attempt as well: the
    // first meets it, the second takes the name.
    if (++taking->attempts > MostAttempts)
        return taking->callback(false, "Other users keep changing the lock " + taking->file + "; try again", {});

    // Built anew in each attempt, so the duration counts from the attempt that succeeds and not
    // from the call to Lock.
    const RemoteLockDTO lock{true, taking->author, Clock::UtcNow() + taking->duration, HolderId()};
    _remote->Create(taking->file, BinaryRecord<RemoteLockDTO>::Write(lock),
                    [this, taking, lock, life = Life()](bool created, const std::string& why) {
                        if (!life.IsAlive()) return;
                        if (created) return taking->callback(true, "", lock.LockTime);
                        if (!IRemoteStorageService::IsExisting(why)) return taking->callback(false, why, {});

                        // A record is in the way: a held lock refuses, anything else is moved aside and the name tried
                        // again.
                        _remote->LoadAtMost(
                            taking->file, LargestRecord,
                            [this, taking, life](bool success, const std::string& error, const std::string& bytes) {
                                if (!life.IsAlive()) return;
                                // The record went away between the Create and this read, so the
                                // name may be free again.
                                if (!success && IRemoteStorageService::IsNotFound(error)) return TryLock(taking);
                                // A store that cannot be read may hide a held lock.
                                if (!success) return taking->callback(false, error, {});
                                // IsMine is not asked here: this editor's own lock refuses too
                                // while it runs, so taking it again does not prolong it.
                                if (const std::optional<RemoteLockDTO> held = Decode(bytes); IsHeld(held))
                                    return taking->callback(false, "Locked by " + held->Author, held->LockTime);
                                MoveAside(taking->file, bytes,
                                          [this, taking, life](bool moved, const std::string& failure) {
                                              if (!life.IsAlive()) return;
                                              if (!moved) return taking->callback(false, failure, {});
                                              TryLock(taking);
                                          });
                            });
                    });
}

// Moves first and compares afterwards, because the record can change between the read and the
// rename. Say this editor read record X, which had run out, and another user then cleared X and
// created Y: the rename here carries off Y, its bytes differ from X, and Y is renamed back.
// Success therefore means that the name was dealt with, not that it is free; TryLock finds out by
// its next Create.
void RemoteLocksService::MoveAside(const std::string& file, const std::string& seen, Done done) {
    const std::string aside = _remote->AsideName(file);
    _remote->Rename(
        file, aside,
        [this, file, seen, aside, done = std::move(done), life = Life()](bool moved, const std::string& why) {
            if (!life.IsAlive()) return;
            // Another caller moved it first.
            if (!moved && IRemoteStorageService::IsNotFound(why)) return done(true, "");
            if (!moved) return done(false, why);
            _remote->LoadAtMost(aside, LargestRecord,
                                [this, file, seen, aside, done, life](bool success, const std::string& error,
                                                                      const std::string& bytes) {
                                    if (!life.IsAlive()) return;
                                    if (!success) return done(false, error);
                                    // The record that was read is gone from the name; the moved copy is no one's.
                                    if (bytes == seen)
                                        return _remote->Delete(aside,
                                                               [done](bool, const std::string&) { done(true, ""); });
                                    // Another user's new lock had taken its place: it goes back. If a third took the
                                    // free name meanwhile, that one holds the lock now and the next attempt meets it.
                                    _remote->Rename(aside, file, [done](bool restored, const std::string& failure) {
                                        if (restored || IRemoteStorageService::IsExisting(failure))
                                            return done(true, "");
                                        done(false, failure);
                                    });
                                });
        });
}

void RemoteLocksService::UnLock(const std::string& lockName, const std::string& author, Done given) {
    const std::string file = lockName + LockFormat;
    Done callback = [this, lockName, given = std::move(given), life = Life()](bool success, const std::string& error) {
        // Any success forgets the lock, also when the store had no record or one of another
        // editor. After a failure the entry stays, so HeldBy still names the lock and the caller
        // can try the release again.
        if (success && life.IsAlive()) _held.erase(lockName);
        given(success, error);
    };
    _remote->LoadAtMost(file, LargestRecord,
                        [this, file, author, callback, life = Life()](bool success, const std::string& error,
                                                                      const std::string& bytes) {
                            if (!life.IsAlive()) return;
                            if (!success && !IRemoteStorageService::IsNotFound(error)) return callback(false, error);
                            const std::optional<RemoteLockDTO> held = success ? Decode(bytes) : std::nullopt;
                            // Nothing to release, or another editor's lock: that one is not ours to free.
                            if (!held || !held->IsLocked || !IsMine(*held, author)) return callback(true, "");
                            // The test above asks IsLocked and not IsHeld, so this editor's record
                            // is removed even when it has run out. The bytes go along so that a
                            // lock which another user took since the read is recognised and put
                            // back.
                            MoveAside(file, bytes, [callback, life](bool released, const std::string& why) {
                                if (life.IsAlive()) callback(released, why);
                            });
                        });
}

// Reads the store and leaves _held as it is, so HeldBy may still name a lock that this check finds
// lost.
void RemoteLocksService::CheckHeld(const std::string& lockName, const std::string& author, Done callback) {
    const std::string file = lockName + LockFormat;
    _remote->LoadAtMost(file, LargestRecord,
                        [this, lockName, author, callback = std::move(callback), life = Life()](
                            bool success, const std::string& error, const std::string& bytes) {
                            if (!life.IsAlive()) return;
                            if (!success && !IRemoteStorageService::IsNotFound(error)) return callback(false, error);
                            const std::optional<RemoteLockDTO> held = success ? Decode(bytes) : std::nullopt;
                            // Expiry is tested before ownership: this editor's own record fails
                            // here once it has run out. Past this test held has a value, which the
                            // lines below rely on.
                            if (!IsHeld(held))
                                return callback(false, "The lock " + lockName + " was given back or ran out");
                            if (!IsMine(*held, author))
                                return callback(false, "The lock " + lockName + " is held by " + held->Author);
                            callback(true, "");
                        });
}

}  // namespace hv::editor
