// Stands between the SSH server and its file-transfer program, passing every request and answer as it is, and holds
// the next rename of a name that holds a mark (that of an upload's new bytes unless the hold file gives another), or
// the next request of another type that the hold file gives, for as long as it says, once: a store that stops
// answering in the middle of a replace or a read.
//
// sftp_pass_through PROGRAM HOLD-FILE, where HOLD-FILE holds the milliseconds of the next hold and, after them, the
// mark and the request's type. The type of every request is added, one a line, to HOLD-FILE.requests.

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>

namespace {

constexpr unsigned char RenameRequest = 18;
constexpr std::string_view IncomingMark = ".incoming-";

bool ReadAll(int file, char* data, size_t size) {
    while (size > 0) {
        const ssize_t count = ::read(file, data, size);
        if (count <= 0) return false;
        data += count;
        size -= static_cast<size_t>(count);
    }
    return true;
}

bool WriteAll(int file, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t count = ::write(file, data, size);
        if (count <= 0) return false;
        data += count;
        size -= static_cast<size_t>(count);
    }
    return true;
}

uint32_t NumberAt(const std::string& bytes, size_t at) {
    uint32_t number = 0;
    for (size_t i = 0; i < 4; ++i) number = (number << 8) | static_cast<unsigned char>(bytes[at + i]);
    return number;
}

/// Whether the request is of the type and names a file whose name holds the mark; the names follow its type and its
/// id.
bool IsRequestWith(const std::string& request, unsigned type, std::string_view mark) {
    if (request.size() < 13 || static_cast<unsigned char>(request[0]) != type) return false;
    return std::string_view(request).substr(5).find(mark) != std::string_view::npos;
}

void HoldIfAsked(const std::string& request, const char* holdFile) {
    std::ifstream file(holdFile);
    long milliseconds = 0;
    std::string mark(IncomingMark);
    unsigned type = RenameRequest;
    if (!(file >> milliseconds)) return;
    file >> mark >> type;
    if (!IsRequestWith(request, type, mark)) return;
    file.close();
    ::unlink(holdFile);
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    int requests[2];
    int answers[2];
    if (::pipe(requests) != 0 || ::pipe(answers) != 0) return 1;
    const pid_t server = ::fork();
    if (server == 0) {
        ::dup2(requests[0], STDIN_FILENO);
        ::dup2(answers[1], STDOUT_FILENO);
        for (const int file : {requests[0], requests[1], answers[0], answers[1]}) ::close(file);
        ::execl(argv[1], argv[1], static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(requests[0]);
    ::close(answers[1]);
    const pid_t relay = ::fork();
    if (relay == 0) {
        ::close(requests[1]);
        char buffer[65536];
        for (ssize_t count; (count = ::read(answers[0], buffer, sizeof buffer)) > 0;)
            if (!WriteAll(STDOUT_FILENO, buffer, static_cast<size_t>(count))) break;
        ::_exit(0);
    }
    ::close(answers[0]);

    const std::string requestsFile = std::string(argv[2]) + ".requests";
    for (;;) {
        std::string header(4, '\0');
        if (!ReadAll(STDIN_FILENO, header.data(), header.size())) break;
        std::string request(NumberAt(header, 0), '\0');
        if (!ReadAll(STDIN_FILENO, request.data(), request.size())) break;
        if (!request.empty()) {
            const std::string line = std::to_string(static_cast<unsigned char>(request[0])) + "\n";
            const int requests = ::open(requestsFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
            if (requests >= 0 && WriteAll(requests, line.data(), line.size())) ::close(requests);
            HoldIfAsked(request, argv[2]);
        }
        if (!WriteAll(requests[1], header.data(), header.size()) ||
            !WriteAll(requests[1], request.data(), request.size()))
            break;
    }
    ::close(requests[1]);
    int status = 0;
    ::waitpid(server, &status, 0);
    ::waitpid(relay, &status, 0);
    return 0;
}
