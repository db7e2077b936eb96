#pragma once

#include <filesystem>

#include "platform/core/DateTime.hpp"
#include "platform/core/Tracked.hpp"

namespace hv::drive {

/// Every run starts its clock at the same moment. A profile keeps the moment that its last run reached, in the file
/// `drive-clock`, and the next run goes on from there, as a phone's clock would: otherwise the game would take it for
/// a clock set back, and a full stock of lives would lose one at every start.
///
/// The moment is written as the clock moves, not only at the end of the run: after every command and every second of
/// the game's time, so that a run that is killed sets the clock back by nothing. The next run goes on from a second
/// after the kept moment, the most that a kill can have cost; a command that moves the clock on by more (a skip)
/// answers only once its moment is on the disk.
class ProfileClock : public Tracked {
public:
    /// In the profile's folder, which must be chosen; goes on from the moment kept there.
    ProfileClock();
    /// Writes the moment at once.
    ~ProfileClock();
    ProfileClock(const ProfileClock&) = delete;
    ProfileClock& operator=(const ProfileClock&) = delete;

    /// Hands the moment to the writer, if it has moved since the last time; writes it at once if by more than a second.
    void Keep();

private:
    /// At the end of each frame: keeps the moment once a second of it has passed since the last.
    void OnFrame();

    std::filesystem::path _file;
    DateTime _kept;
};

}  // namespace hv::drive
