#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>

#include "platform/core/DateTime.hpp"
#include "platform/core/Tracked.hpp"

namespace hv {
class ITimer;
}

namespace hv::game {

/// Whether a downloaded text is a record that has all these members. An error page, a cut answer or a server's error
/// record is not, and must not take the place of a good copy.
bool IsRecordWith(std::string_view json, std::initializer_list<std::string_view> members);

/// A wait of the start for a server's answer, behind the loading screen. The start waits for the servers `Limit` in
/// all, counted from its first wait: past it, each step that waits goes on without its answer, as when the server
/// cannot be reached, so that a server that takes connections and never answers holds the map back a few seconds
/// rather than a minute a download. An answer that comes later changes nothing; the next start asks again.
///
/// A step calls `Begin` as it sends, with what moves it on when the time runs out, and `Answer` when the answer has
/// come, which is then the step's to handle, and to move it on, unless the time ran out first: `Answer` is false then,
/// and the late answer is left alone.
class ServerWait final : public Tracked {
public:
    static constexpr TimeSpan Limit = std::chrono::seconds(4);

    /// The end of the start's time for the servers; the first call of a run sets it.
    static DateTime Deadline();

    /// Until the start's deadline, or one of the caller's own, as for a try again that the player asked for.
    void Begin(ITimer& timer, std::function<void()> goOn);
    void Begin(ITimer& timer, std::function<void()> goOn, DateTime until);
    /// False when the time had run out before, and the step has gone on already.
    bool Answer();
    bool HasGoneOn() const { return _hasGoneOn; }

private:
    void OnTick();
    /// True the first time: the wait is over.
    bool Stop();

    ITimer* _timer = nullptr;
    DateTime _until;
    std::function<void()> _goOn;
    bool _hasGoneOn = false;
};

}  // namespace hv::game
