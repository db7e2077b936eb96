/*
 * Checks the background file writer: the order of its work, what readers see meanwhile, and how
 * results and failures get back to the game. Requests go into a queue, a writer thread carries
 * them out, and callbacks run on the game thread in a later frame. To make the timing certain, the
 * tests hold the writer with HeldWriter or give it a named pipe, on which opening blocks until the
 * other end is opened too. FullDisk makes writes fail. Requests still waiting when a run ends are
 * written before it is over.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/core/Application.hpp"
#include "platform/storage/FileWriter.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/Folders.hpp"
#include "platform/storage/StoredSettings.hpp"
#include "tests/support/platform/TestFiles.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// What is on the disk, past the writer's queue.
std::optional<std::string> OnDisk(const std::filesystem::path& file) {
    // A pipe is no regular file and counts as absent; opening it here would block or take its
    // content away from the writer.
    if (!std::filesystem::is_regular_file(file)) return std::nullopt;
    // files::Read would answer from the queue, which is the very thing to be told apart from the
    // disk.
    return HeldWriter::Drain(file);
}

TEST(FileWriter, WritesInTheOrderAskedAndALaterContentReplacesOneNotYetWritten) {
    TestRun run;
    const ScratchFolder folder;
    const auto first = folder.Path() / "first";
    const auto second = folder.Path() / "second";
    std::vector<std::string> results;
    // The callback keeps its own copy of the name but refers to results, which outlives the frame
    // step that calls it.
    const auto note = [&](const std::string& name) {
        return [&results, name](const files::Written& result) {
            results.push_back(name + (result.IsWritten() ? "" : " failed"));
        };
    };
    // The first file's temporary name is a pipe too: its write waits for the test, and the second waits behind it.
    ::mkfifo((first.string() + ".partial").c_str(), 0600);
    // Held until all requests are in, so that the writer cannot begin with "1" before "3" has
    // replaced it.
    HeldWriter held;
    files::WriteLater(first, "1", note("first 1"));
    files::WriteLater(first, "3", note("first 3"));
    files::WriteLater(second, "2", note("second"));
    EXPECT_EQ(files::PendingWrites(), 4u);
    // Nothing is on the disk yet: the answer comes from the latest waiting content.
    EXPECT_EQ(files::Read(first), "3");

    held.Release();
    EXPECT_FALSE(OnDisk(second)) << "it waits behind the first";
    // Opening the pipe for reading lets the writer go on. A second write of this file would have
    // left "1" here as well.
    EXPECT_EQ(HeldWriter::Drain(first.string() + ".partial"), "3") << "written once, with the later content";
    files::WaitForWrites();
    EXPECT_EQ(OnDisk(second), "2");
    EXPECT_FALSE(OnDisk(first)) << "a pipe cannot be flushed, so that write failed";
    EXPECT_THAT(results, IsEmpty()) << "results come in a later frame";

    run.Step();
    // The replaced request is answered too, with the result of the write that took its place.
    EXPECT_THAT(results, ElementsAre("first 1 failed", "first 3 failed", "second"));
}

TEST(FileWriter, AFileAskedAgainBehindAnotherReachesTheDiskAfterIt) {
    const TestRun run;
    const ScratchFolder folder;
    const auto settings = folder.Path() / "settings";
    const auto data = folder.Path() / "data";
    files::Write(settings, "0");
    // The data's temporary name is a pipe: the writer waits there until the test reads it.
    ::mkfifo((data.string() + ".partial").c_str(), 0600);
    HeldWriter held;
    files::WriteLater(settings, "1");
    // More than a pipe holds, so that the writer is still at the data when the test looks at the settings.
    files::WriteLater(data, std::string(1'000'000, 'd'));
    // This must not replace the waiting "1": the data was asked for in between, and the new
    // settings would then reach the disk ahead of it.
    files::WriteLater(settings, "2, which needs the data");
    held.Release();
    // Returns once the writer has opened its end. By then it is done with the first settings and
    // busy with the data.
    const int pipe = ::open((data.string() + ".partial").c_str(), O_RDONLY | O_CLOEXEC);
    EXPECT_EQ(OnDisk(settings), "1") << "what a process killed now would leave";
    char buffer[64];
    // Empties the pipe until the writer closes it; otherwise the writer would stay blocked and the
    // wait below would not end.
    while (::read(pipe, buffer, sizeof buffer) > 0) {
    }
    ::close(pipe);
    files::WaitForWrites();
    EXPECT_EQ(OnDisk(settings), "2, which needs the data");
}

TEST(FileWriter, ReadsSeeWhatWaitsAndRemovalsTakeTheirTurn) {
    const TestRun run;
    const ScratchFolder folder;
    // The extra "." makes another spelling of the same path, so the queue has to compare files and
    // not strings.
    const auto file = folder.Path() / "." / "file";
    files::Write(folder.Path() / "file", "old");
    {
        // The end of this block lets the writer go without a call to Release.
        HeldWriter held;
        files::WriteLater(file, "new");
        EXPECT_EQ(files::Read(folder.Path() / "file"), "new") << "the same file however it is named";
        EXPECT_EQ(OnDisk(folder.Path() / "file"), "old");
        files::RemoveLater(folder.Path() / "file");
        // The file is still on the disk, but a waiting removal already counts as done for readers.
        EXPECT_FALSE(files::Exists(file));
        EXPECT_FALSE(files::ReadIfExists(file));
        // The same message as for a file that is really missing, so callers need not know of the
        // queue.
        EXPECT_THAT(ErrorOf([&] { files::Read(file); }), testing::HasSubstr("No such file"));
    }
    files::WaitForWrites();
    EXPECT_FALSE(OnDisk(folder.Path() / "file"));
    EXPECT_EQ(files::PendingWrites(), 0u);
}

TEST(FileWriter, AWriteOrRemovalAskedAfterAnAppendComesAfterIt) {
    const TestRun run;
    const ScratchFolder folder;
    const auto file = folder.Path() / "log";
    // No content stands for the removal, and OnDisk gives the same for a missing file, so one
    // comparison serves both rounds.
    const std::pair<const char*, std::optional<std::string>> lasts[] = {{"write", "last"}, {"removal", std::nullopt}};
    for (const auto& [name, last] : lasts) {
        SCOPED_TRACE(name);
        {
            HeldWriter held;
            files::WriteLater(file, "first ");
            // The append keeps the requests around it apart. If "last" took the place of "first ",
            // the file would end as "lastappended"; a removal moved forward would leave
            // "appended".
            files::AppendLater(file, "appended");
            if (last) {
                files::WriteLater(file, *last);
            } else {
                files::RemoveLater(file);
            }
        }
        files::WaitForWrites();
        EXPECT_EQ(OnDisk(file), last);
    }
}

TEST(FileWriter, AnAppendKeepsItsFileFromTheProgramsThatTheGameStarts) {
    const TestRun run;
    const ScratchFolder folder;
    const auto file = folder.Path() / "log";
    ::mkfifo(file.c_str(), 0600);
    // More than a pipe holds, so that the writer still has the file open once the test has begun to read.
    const std::string text(1'000'000, 'x');
    files::AppendLater(file, text);
    // An append opens the file itself and not a temporary one, so the pipe carries the real name.
    // Close-on-exec is set here as well.
    const int reader = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    // The flags of the writer's descriptors of the file, once it has one.
    std::vector<int> flags;
    // The writer's descriptor may not be listed at once, so the search is repeated for about five
    // seconds at most.
    for (int tries = 0; flags.empty() && tries < 500; ++tries) {
        if (tries > 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
            // Descriptors can vanish while the folder is listed; with an error code the link that
            // cannot be read is skipped and does not throw.
            std::error_code error;
            const std::string number = entry.path().filename().string();
            // Leaves out other files and the test's own reading end, whose flags would prove
            // nothing about the writer.
            if (std::filesystem::read_symlink(entry.path(), error) != file || number == std::to_string(reader))
                continue;
            std::ifstream info("/proc/self/fdinfo/" + number);
            for (std::string line; std::getline(info, line);) {
                // The kernel prints these flags in octal, hence base 8.
                if (line.starts_with("flags:")) flags.push_back(std::stoi(line.substr(6), nullptr, 8));
            }
        }
    }
    std::string read;
    char buffer[65536];
    // Signed, so that an error, -1, ends the loop like the end of the data does.
    for (ssize_t count; (count = ::read(reader, buffer, sizeof buffer)) > 0;) read.append(buffer, count);
    ::close(reader);
    EXPECT_EQ(read.size(), text.size());
    // Without a descriptor the loop below would check nothing and pass.
    ASSERT_FALSE(flags.empty());
    for (const int flag : flags) EXPECT_NE(flag & O_CLOEXEC, 0) << "the writer's descriptor would be inherited";
}

TEST(FileWriter, AFailureWhoseOwnerIsGoneIsLogged) {
    TestRun run;
    const ScratchFolder folder;
    const ExpectLoggedError error((folder.Path() / "file").string());
    {
        // Gone at the end of the block, before the frame that would deliver the result. The
        // callback must then stay uncalled, and the log takes the failure instead.
        const Tracked owner;
        const FullDisk fullDisk;
        files::WriteLater(folder.Path() / "file", std::string(100, 'x'),
                          {&owner, [](const files::Written&) { ADD_FAILURE(); }});
    }
    run.Step();
    EXPECT_EQ(error.Count(), 1);
}

/// A server's thread reads files while the game's runs begin and end, each with its writer: under the sanitizers.
TEST(FileWriter, AnotherThreadReadsSafelyWhileTheWriterComesAndGoes) {
    const ScratchFolder folder;
    const auto file = folder.Path() / "file";
    std::atomic<bool> isDone = false;
    std::thread server([&] {
        while (!isDone) {
            // The answers do not matter, as they depend on the timing; what counts is that the
            // calls may overlap with a writer starting or stopping.
            static_cast<void>(files::Exists(file));
            static_cast<void>(files::ReadIfExists(file));
        }
    });
    for (int round = 0; round < 100; ++round) {
        const TestRun run;
        files::WriteLater(file, std::to_string(round));
    }
    isDone = true;
    server.join();
    // Read after the last run is over: its end has waited for the final write.
    EXPECT_EQ(files::Read(file), "99");
}

TEST(FileWriter, AFailureComesBackOnTheGameThreadInTheNextFrame) {
    TestRun run;
    const ScratchFolder folder;
    std::vector<std::string> errors;
    const auto gameThread = std::this_thread::get_id();
    {
        const FullDisk fullDisk;
        files::WriteLater(folder.Path() / "file", std::string(100, 'x'), [&](const files::Written& result) {
            // The write fails on the writer's thread, so the result has to be carried over to this
            // one.
            EXPECT_EQ(std::this_thread::get_id(), gameThread);
            errors.push_back(result.error);
        });
    }
    EXPECT_THAT(errors, IsEmpty());
    run.Step();
    // Stops the test here if there is no error, since the next line reads the first one.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], testing::HasSubstr((folder.Path() / "file").string()));
}

TEST(FileWriter, AFailureThatTheEndOfTheRunLeavesUntoldIsLogged) {
    const ScratchFolder folder;
    // Declared before the run, so it is still listening when the run's end logs the failure. No
    // frame follows the write, hence the callback has no chance to be called.
    const ExpectLoggedError error((folder.Path() / "file").string());
    const TestRun run;
    const FullDisk fullDisk;
    files::WriteLater(folder.Path() / "file", std::string(100, 'x'), [](const files::Written&) { ADD_FAILURE(); });
    files::WriteLater(folder.Path() / "untold", std::string(100, 'x'));  // nobody asked to hear of this one
}

TEST(FileWriter, PausingAndTheEndOfTheRunWaitForEveryWrite) {
    // Outlives both runs, so that the second one finds what the first has stored.
    const ScratchFolder profile;
    {
        const TestRun run;
        Folders::UseProfile(profile.Path());
        StoredSettings::SetInt("level", 3);
        HeldWriter held;
        files::WriteLater(profile.Path() / "a", "a");
        // The main thread is about to block in SetPaused, so another has to release the writer.
        // The delay gives that wait time to begin.
        std::thread release([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            held.Release();
        });
        Application::SetPaused(true);  // returns once the writer has been let go and has written everything
        release.join();
        EXPECT_EQ(files::PendingWrites(), 0u);
        EXPECT_EQ(OnDisk(profile.Path() / "a"), "a");
        EXPECT_TRUE(OnDisk(Folders::Configuration() / "settings.json"));

        // Changed after the pause has saved the settings, so just the end of the run can bring the
        // 4 to the disk.
        StoredSettings::SetInt("level", 4);
        // Large enough to take the writer some time: an end of the run that did not wait would
        // leave it missing.
        files::WriteLater(profile.Path() / "b", std::string(1'000'000, 'b'));
    }
    EXPECT_EQ(OnDisk(profile.Path() / "b")->size(), 1'000'000u);
    const TestRun run;
    Folders::UseProfile(profile.Path());
    EXPECT_EQ(StoredSettings::GetInt("level"), 4);
}

}  // namespace
}  // namespace hv::test
