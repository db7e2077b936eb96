#pragma once

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/storage/Files.hpp"
#include "platform/storage/Folders.hpp"

namespace hv::test {

namespace fs = std::filesystem;

/// halvane-server beside this program, started with its own folder and a free port, and stopped as a user stops it.
class ServerProgram {
public:
    /// `data` is the folder of an earlier one, or else one of its own.
    explicit ServerProgram(std::vector<std::string> settings, std::optional<fs::path> data = std::nullopt)
        : _data(data.value_or(_folder.Path() / "data")) {
        std::vector<std::string> arguments = {(fs::read_symlink("/proc/self/exe").parent_path() / "halvane-server"),
                                              "--data", _data.string(), "--port", "0"};
        for (const std::string& setting : settings) arguments.insert(arguments.end(), {"--set", setting});
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        const fs::path output = _folder.Path() / "output";
        posix_spawn_file_actions_t actions{};
        ::posix_spawn_file_actions_init(&actions);
        ::posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        ::posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT, 0600);
        const int failure = ::posix_spawn(&_pid, argv[0], &actions, nullptr, argv.data(), environ);
        ::posix_spawn_file_actions_destroy(&actions);
        if (failure != 0) throw std::runtime_error("Cannot start halvane-server");
        // It prints its address once it listens.
        for (int wait = 0; wait < 200 && _port == 0; ++wait) {
            const std::string text = files::ReadIfExists(output).value_or("");
            if (const size_t colon = text.rfind(':'); text.ends_with('\n') && colon != text.npos)
                _port = std::stoi(text.substr(colon + 1));
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        if (_port == 0) throw std::runtime_error("halvane-server did not say where it listens");
    }
    ~ServerProgram() {
        if (_pid == 0) return;
        ::kill(_pid, SIGTERM);
        int status = 0;
        ::waitpid(_pid, &status, 0);
    }

    /// Ends it at once, as a crash would: it writes nothing more, and what it wrote stays where the system has it.
    void Kill() {
        ::kill(_pid, SIGKILL);
        int status = 0;
        ::waitpid(_pid, &status, 0);
        _pid = 0;
    }

    /// A connection to it, or -1. Reads on it give up after `patience`.
    int Connect(std::chrono::seconds patience = std::chrono::seconds(10)) const {
        const int connection = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        timeval limit{.tv_sec = patience.count(), .tv_usec = 0};
        ::setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(_port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) return connection;
        ::close(connection);
        return -1;
    }

    /// The status of a raw POST.
    int Post(const std::string& path, const std::vector<std::string>& headers, const std::string& body,
             std::chrono::seconds patience = std::chrono::seconds(10)) const {
        const int connection = Send(path, headers, body, patience);
        const int status = connection < 0 ? -1 : StatusOf(connection);
        if (connection >= 0) ::close(connection);
        return status;
    }

    /// The body of the answer to a raw POST, or empty.
    std::string Ask(const std::string& path, const std::vector<std::string>& headers, const std::string& body) const {
        const int connection = Send(path, headers, body);
        std::string answer;
        char buffer[4096];
        for (ssize_t count = 0; connection >= 0 && (count = ::recv(connection, buffer, sizeof buffer, 0)) > 0;)
            answer.append(buffer, static_cast<size_t>(count));
        if (connection >= 0) ::close(connection);
        const size_t end = answer.find("\r\n\r\n");
        return end == answer.npos ? std::string() : answer.substr(end + 4);
    }

    /// A connection on which a raw POST has gone, whose answer waits; -1 when it cannot connect.
    int Send(const std::string& path, const std::vector<std::string>& headers, const std::string& body,
             std::chrono::seconds patience = std::chrono::seconds(10)) const {
        const int connection = Connect(patience);
        if (connection < 0) return -1;
        std::string request = "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n";
        for (const std::string& header : headers) request += header + "\r\n";
        request += "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
        ::send(connection, request.data(), request.size(), MSG_NOSIGNAL);
        return connection;
    }

    /// The status of the answer that comes on a connection, or -1.
    static int StatusOf(int connection) {
        std::string answer;
        char buffer[512];
        while (answer.find("\r\n") == answer.npos) {
            const ssize_t count = ::recv(connection, buffer, sizeof buffer, 0);
            if (count <= 0) break;
            answer.append(buffer, static_cast<size_t>(count));
        }
        const size_t space = answer.find(' ');
        return answer.starts_with("HTTP/1.1 ") && space != answer.npos ? std::stoi(answer.substr(space + 1)) : -1;
    }

    /// The files that it holds open: its connections among them.
    size_t OpenFiles() const {
        const fs::path folder = "/proc/" + std::to_string(_pid) + "/fd";
        return static_cast<size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
    }
    /// Its resident memory, in bytes.
    size_t ResidentBytes() const { return StatusBytes("VmRSS:"); }
    /// The most resident memory that it has held since it started, in bytes.
    size_t PeakResidentBytes() const { return StatusBytes("VmHWM:"); }

    fs::path Data() const { return _data; }
    /// Where it listens, as the setting `server` takes it.
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port); }

private:
    size_t StatusBytes(std::string_view field) const {
        const std::string status = files::Read("/proc/" + std::to_string(_pid) + "/status");
        const size_t line = status.find(field);
        return line == status.npos ? 0 : std::stoull(status.substr(line + field.size())) * 1024;
    }

    ScratchFolder _folder;
    fs::path _data;
    pid_t _pid = 0;
    int _port = 0;
};

}  // namespace hv::test
