#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "platform/core/OrderedMap.hpp"
#include "platform/storage/FileWriter.hpp"
#include "platform/storage/Folders.hpp"

namespace hv::test {

/// While it lives, no file of this process can grow past a few bytes. The writes asked before it are done before it
/// begins, and those asked while it lives before it ends.
class FullDisk {
public:
    FullDisk() {
        files::WaitForWrites();
        ::getrlimit(RLIMIT_FSIZE, &_before);
        const rlimit limit{8, _before.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        files::WaitForWrites();
        ::setrlimit(RLIMIT_FSIZE, &_before);
        std::signal(SIGXFSZ, _handler);
    }

private:
    rlimit _before{};
    void (*_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

/// Keeps the writer of files busy, from the write of a file of its own that it asks for, until Release: the write's
/// temporary file is a pipe, whose opening waits for a reader. Whatever is asked after it waits its turn.
class HeldWriter {
public:
    HeldWriter() {
        ::mkfifo((_folder.Path() / "held.partial").c_str(), 0600);
        files::WriteLater(_folder.Path() / "held", "held");
    }
    ~HeldWriter() { Release(); }
    HeldWriter(const HeldWriter&) = delete;
    HeldWriter& operator=(const HeldWriter&) = delete;

    /// Lets the writer go on, and returns what it wrote into the pipe. Its own write then fails, unseen.
    std::string Release() { return _isReleased ? "" : (_isReleased = true, Drain(_folder.Path() / "held.partial")); }

    /// Reads a pipe until its writer closes it.
    static std::string Drain(const std::filesystem::path& pipe) {
        std::string content;
        const int reader = ::open(pipe.c_str(), O_RDONLY | O_CLOEXEC);
        char buffer[256];
        for (ssize_t count; (count = ::read(reader, buffer, sizeof buffer)) > 0;) content.append(buffer, count);
        ::close(reader);
        return content;
    }

private:
    ScratchFolder _folder;
    bool _isReleased = false;
};

/// A bundle of files, by path, that are each shorter than 256 bytes.
inline std::string PackOf(const OrderedMap<std::string, std::string>& files) {
    const auto number = [](size_t value) { return std::string{static_cast<char>(value), 0, 0, 0}; };
    std::string pack = "HVB1" + number(files.size());
    for (const auto& [path, content] : files) {
        pack += number(path.size());
        pack += path;
        pack += number(content.size());
        pack += content;
    }
    return pack;
}

}  // namespace hv::test
