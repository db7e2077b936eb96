/*
 * Counts the bytes held in all, by newcomers and by each caller, and lets threads wait until
 * theirs fit. `Hold` checks nothing itself, so `MayHold` comes first, under the same lock.
 */
#include "standins/server/SharedRoom.hpp"

#include <algorithm>

namespace hv::standins {

bool SharedRoom::MayHold(const std::string& caller, size_t bytes, bool isNewcomer) const {
    // Subtracting from the capacity, not adding to what is held, keeps a huge `bytes` from
    // wrapping round.
    if (bytes > _capacity - _held) return false;
    if (isNewcomer && _newcomersHeld > 0 && bytes > _newcomersShare - std::min(_newcomersShare, _newcomersHeld))
        return false;
    const size_t own = HeldBy(caller);
    // A first hold may pass the share: with a share of 10 and 12 held, `std::min` leaves 0, not a
    // wrapped number.
    return own == 0 || bytes <= _share - std::min(_share, own);
}

void SharedRoom::Hold(const std::string& caller, size_t bytes, bool isNewcomer) {
    _held += bytes;
    if (isNewcomer) _newcomersHeld += bytes;
    _byCaller[caller] += bytes;
}

void SharedRoom::LetGo(const std::string& caller, size_t bytes, bool isNewcomer) {
    _held -= std::min(_held, bytes);
    if (isNewcomer) _newcomersHeld -= std::min(_newcomersHeld, bytes);
    const auto found = _byCaller.find(caller);
    if (found == _byCaller.end()) return;
    found->second -= std::min(found->second, bytes);
    if (found->second == 0) _byCaller.erase(found);
}

size_t SharedRoom::HeldBy(const std::string& caller) const {
    const auto found = _byCaller.find(caller);
    return found == _byCaller.end() ? 0 : found->second;
}

std::shared_ptr<const void> WaitedRoom::Take(const std::string& caller, size_t bytes) {
    // What can never fit is not counted as smaller than it is.
    if (bytes > _room.Capacity()) throw Busy();
    std::unique_lock lock(_mutex);
    if (!_room.MayHold(caller, bytes)) {
        if (_waiting >= _mostWaiting) throw Busy();
        ++_waiting;
        const bool isFree = _freed.wait_for(lock, _patience, [&] { return _room.MayHold(caller, bytes); });
        --_waiting;
        if (!isFree) throw Busy();
    }
    _room.Hold(caller, bytes);
    // The pointer only carries its deleter, which gives the bytes back, so this room must outlive
    // its holds.
    return {static_cast<const void*>(this), [this, caller, bytes](const void*) { LetGo(caller, bytes); }};
}

size_t WaitedRoom::Held() const {
    const std::lock_guard lock(_mutex);
    return _room.Held();
}

void WaitedRoom::LetGo(const std::string& caller, size_t bytes) {
    {
        const std::lock_guard lock(_mutex);
        _room.LetGo(caller, bytes);
    }
    // Waiters differ in size and caller, so all are woken to check again.
    _freed.notify_all();
}

}  // namespace hv::standins
