#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/Delegate.hpp"

/// Writing files away from the game's thread. One writer thread takes what the game hands it and writes each file as
/// `files::Write` does, in the order asked, so that a process ended at any moment leaves the files as they were at
/// some point of the asking; a file asked again while it is the last one waiting is written once, with the later
/// content. Reads through `files::` see what is still waiting.
namespace hv::files {

/// What became of a write: an empty error when it is on the disk.
struct Written {
    std::string error;

    bool IsWritten() const { return error.empty(); }
};

/// Called on the game's thread, in the HTTP phase of a later frame, in the order of asking. A write that a later one
/// replaced before its turn gets the result of that one.
using WriteDone = Delegate<void(const Written&)>;

/// Hands the content over and returns at once.
void WriteLater(const std::filesystem::path& file, std::string content, WriteDone onDone = {});
/// Removes the file in its turn; until then it reads as absent. A file that is not there is no failure.
void RemoveLater(const std::filesystem::path& file, WriteDone onDone = {});
/// Adds the text to the end of the file in its turn, unflushed, as a log is written. Once the file has reached
/// `rollOverAt` bytes (0 for never) it first becomes "<stem>.1<extension>", replacing the one before. Reading the
/// file waits for it.
void AppendLater(const std::filesystem::path& file, std::string text, uintmax_t rollOverAt = 0, WriteDone onDone = {});

/// Blocks until everything asked so far is on the disk: for quitting, pausing and going to the background, and for
/// whatever reads files past `files::`.
void WaitForWrites();
/// The same for the writes of one file, which a synchronous `files::Write` of it waits for.
void WaitForWritesOf(const std::filesystem::path& file);
/// The writes and removals asked and not yet done.
size_t PendingWrites();

/// For the readers of `files::`: nothing when no write of the file is waiting, else its content, which is nothing
/// for a removal.
std::optional<std::optional<std::string>> PendingContent(const std::filesystem::path& file);

/// The wall time that frames of this run have spent waiting for writes, which only a virtual clock does: there a
/// frame waits for the writes of the frames before it, so that their results come back in the same frame on every
/// machine.
double SecondsAwaited();

}  // namespace hv::files
