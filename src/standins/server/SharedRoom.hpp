#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace hv::standins {

/// Room for what callers make the servers hold at once, such as large bodies: so much in all, and so much of it for
/// one caller, so that no one caller can hold out everybody else. A caller that holds nothing may take one thing
/// larger than its share, as long as it fits in what is left. Newcomers, callers that the servers know nothing kept
/// of, may hold together a smaller part of it (`shareOfNewcomers`), so that however many of them are made up the rest
/// stays for the others; a first one larger than that part, while newcomers hold nothing, fits as well. Not safe
/// across threads by itself.
class SharedRoom {
public:
    SharedRoom(size_t capacity, size_t shareOfACaller, size_t shareOfNewcomers = SIZE_MAX)
        : _capacity(capacity), _share(shareOfACaller), _newcomersShare(shareOfNewcomers) {}

    /// Whether `bytes` more for `caller` fit: within what is left in all, within the caller's share unless it holds
    /// nothing yet, and for a newcomer within the newcomers' part unless they hold nothing yet.
    bool MayHold(const std::string& caller, size_t bytes, bool isNewcomer = false) const;
    /// A caller is a newcomer or not for what it holds and lets go alike.
    void Hold(const std::string& caller, size_t bytes, bool isNewcomer = false);
    void LetGo(const std::string& caller, size_t bytes, bool isNewcomer = false);

    size_t Held() const { return _held; }
    size_t HeldBy(const std::string& caller) const;
    size_t HeldByNewcomers() const { return _newcomersHeld; }
    size_t Capacity() const { return _capacity; }

private:
    size_t _capacity;
    size_t _share;
    size_t _newcomersShare;
    size_t _held = 0;
    size_t _newcomersHeld = 0;
    std::unordered_map<std::string, size_t> _byCaller;
};

/// A SharedRoom that threads wait for, such as the workers that make large answers.
class WaitedRoom {
public:
    /// Room that is waited for too long, or by too many at once: the request is answered that the server is busy.
    struct Busy {};

    WaitedRoom(size_t capacity, size_t shareOfACaller, size_t mostWaiting, std::chrono::milliseconds patience)
        : _room(capacity, shareOfACaller), _mostWaiting(mostWaiting), _patience(patience) {}

    /// Waits until `bytes` fit for `caller`, and holds them until the returned hold goes, from any thread. Throws Busy
    /// when they are more than the whole room, when more than `mostWaiting` wait already, or when no room comes in
    /// `patience`: a maker of something larger than the room makes it in parts.
    std::shared_ptr<const void> Take(const std::string& caller, size_t bytes);

    size_t Held() const;

private:
    void LetGo(const std::string& caller, size_t bytes);

    mutable std::mutex _mutex;
    std::condition_variable _freed;
    SharedRoom _room;
    size_t _waiting = 0;
    size_t _mostWaiting;
    std::chrono::milliseconds _patience;
};

}  // namespace hv::standins
