#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace hv::standins {

/// Room for what callers make the servers hold at once, such as large bodies: so much in all, and so much of it for
/// one caller, so that no one caller can hold out everybody else. A caller that holds nothing may take one thing
/// larger than its share, as long as it fits in what is left. Not safe across threads by itself.
class SharedRoom {
public:
    SharedRoom(size_t capacity, size_t shareOfACaller) : _capacity(capacity), _share(shareOfACaller) {}

    /// Whether `bytes` more for `caller` fit: within what is left in all, and within the caller's share unless it
    /// holds nothing yet.
    bool MayHold(const std::string& caller, size_t bytes) const;
    void Hold(const std::string& caller, size_t bytes);
    void LetGo(const std::string& caller, size_t bytes);

    size_t Held() const { return _held; }
    size_t HeldBy(const std::string& caller) const;
    size_t Capacity() const { return _capacity; }

private:
    size_t _capacity;
    size_t _share;
    size_t _held = 0;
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
