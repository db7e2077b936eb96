#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/storage/Folders.hpp"

namespace hv::test {

/// halvane-server beside this program, started with its own folder and a free port, and stopped as a user stops it.
class ServerProgram {
public:
    /// Each a "KEY=VALUE" of its --set.
    explicit ServerProgram(std::vector<std::string> settings);
    ~ServerProgram();
    ServerProgram(const ServerProgram&) = delete;
    ServerProgram& operator=(const ServerProgram&) = delete;

    /// The status of a raw POST.
    int Post(const std::string& path, const std::vector<std::string>& headers, const std::string& body) const;

    std::filesystem::path Data() const { return _folder.Path() / "data"; }
    /// Where it listens, as the setting `server` takes it.
    std::string Url() const;

private:
    ScratchFolder _folder;
    pid_t _pid = 0;
    int _port = 0;
};

}  // namespace hv::test
