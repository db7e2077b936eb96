#include "tools/drive/ProfileClock.hpp"

#include <string>

#include "platform/core/Console.hpp"
#include "platform/core/Frame.hpp"
#include "platform/core/Strings.hpp"
#include "platform/core/Time.hpp"
#include "platform/storage/FileWriter.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/Folders.hpp"

namespace hv::drive {

namespace {

/// How often the moment is kept, in the game's time, and so how far a kill can set it back.
constexpr TimeSpan Pause = std::chrono::seconds(1);

}  // namespace

ProfileClock::ProfileClock() : _file(Folders::Persistent() / "drive-clock") {
    // A run on the machine's clock keeps that clock, and leaves its moment for the next.
    if (const std::optional<std::string> stored = Clock::IsVirtual() ? files::ReadIfExists(_file) : std::nullopt) {
        try {
            const DateTime then = DateTime{std::stoll(*stored)} + Pause;
            if (then > Clock::UtcNow()) Clock::StartAt(then);
        } catch (const std::exception&) {
            Console::Warning("The profile's clock \"{}\" cannot be read; the run starts at its usual moment.",
                             Trim(*stored));
        }
    }
    _kept = Clock::UtcNow();
    Frame::Subscribe(FramePhase::EndOfFrame, {this, &ProfileClock::OnFrame});
}

ProfileClock::~ProfileClock() {
    try {
        files::Write(_file, std::to_string(Clock::UtcNow().Ticks));
    } catch (const std::exception& error) {
        Console::Warning("The profile's clock cannot be kept: {}", error.what());
    }
}

void ProfileClock::OnFrame() {
    if (Clock::UtcNow() - _kept >= Pause) Keep();
}

void ProfileClock::Keep() {
    const DateTime now = Clock::UtcNow();
    if (now == _kept) return;
    // A moment more than the next run's second ahead of the last one kept (a skip) is on the disk before the command
    // answers: handed to the writer, a kill right after the answer could lose it and set the clock back by the skip.
    const bool isJump = now - _kept > Pause;
    _kept = now;
    if (isJump) {
        try {
            files::Write(_file, std::to_string(now.Ticks));
        } catch (const std::exception& error) {
            Console::Warning("The profile's clock cannot be kept: {}", error.what());
        }
        return;
    }
    files::WriteLater(_file, std::to_string(now.Ticks), [](const files::Written& result) {
        if (!result.IsWritten()) Console::Warning("The profile's clock cannot be kept: {}", result.error);
    });
}

}  // namespace hv::drive
