/*
 * Runs a real OpenSSH server on loopback, with keys, configuration and logs in a scratch folder.
 * The constructor creates the keys and then pairs UsePort, which writes the configuration, with
 * TryStart, which launches the server and follows its log until it listens. A change of mode stops
 * the server, rewrites the configuration and starts it again only if it was running, on the same
 * port and with the same keys. Holds and request counts pass through files shared with the
 * pass-through program. A `_pid` of 0 means that no server is running.
 */
#include "tests/support/platform/SftpServer.hpp"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

namespace hv::test {
namespace fs = std::filesystem;
namespace {

// An absolute path is needed: sshd refuses to start when called by a bare name, as it executes
// itself again for its sessions.
constexpr const char* ServerProgram = "/usr/sbin/sshd";
constexpr const char* KeyProgram = "/usr/bin/ssh-keygen";
// Bounds both the search for a fresh port in the constructor and the wait for the old one in
// Start.
constexpr int PortAttempts = 5;
constexpr const char* TransferProgram = "/usr/lib/openssh/sftp-server";

// The hold file's path also decides where requests are listed: the program adds ".requests" to it,
// which RequestCount reads.
std::string PassThroughCommand(const fs::path& holdFile) {
    return std::string(HALVANE_SFTP_PASS_THROUGH) + " " + TransferProgram + " " + holdFile.string();
}

// Starts a program with no input and with both outputs appended to the log. The caller owns the
// child and must wait for it. The arguments are taken by value because `argv` points into their
// characters, which must be writable and stay in place until the spawn is done.
pid_t Spawn(std::vector<std::string> arguments, const fs::path& log) {
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (auto& argument : arguments) argv.push_back(argument.data());
    // The list must end with a null pointer, for which the reserve above has the extra place.
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions{};
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    ::posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    ::posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    pid_t child = 0;
    // posix_spawn returns the error itself instead of setting errno, and takes argv[0] as a path
    // without searching PATH.
    const int failure = ::posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) throw std::runtime_error("Cannot start " + arguments[0]);
    return child;
}

// A file that is absent or cannot be read gives an empty text, not an error. The callers count on
// it for a log not yet written and for a process that has just ended.
std::string ReadAll(const fs::path& file) {
    std::ifstream stream(file);
    std::stringstream text;
    text << stream.rdbuf();
    return text.str();
}

void Run(std::vector<std::string> arguments, const fs::path& log) {
    // Copied first, since the arguments are moved away before the name is needed for the error.
    const std::string program = arguments[0];
    const pid_t child = Spawn(std::move(arguments), log);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by a signal has no exit status, so it is tested for first and counts as
    // failed.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error(program + " failed: " + ReadAll(log));
}

// Binds to port 0, so that the kernel picks a free port, and asks which one it was. The probe is
// closed before returning, so the port is not reserved and the caller must be ready to find it
// taken.
int FreePort() {
    const int probe = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (probe < 0) throw std::runtime_error("Cannot open a socket to find a free port");
    // Zeroing the address also sets the port to 0, the request for any free one.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    const bool bound = ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                       ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    ::close(probe);
    if (!bound) throw std::runtime_error("Cannot find a free port on loopback");
    return ntohs(address.sin_port);
}

/// The processes below `root`, found through their parents: the server's sessions.
std::vector<pid_t> Descendants(pid_t root) {
    // From parent to child, one entry for each process seen. It is a snapshot: a process born
    // after the scan passed is not in it.
    std::multimap<pid_t, pid_t> children;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename().string();
        // Only names made of digits are processes; entries such as "meminfo" are skipped.
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        const std::string stat = ReadAll(entry.path() / "stat");
        // The program's name stands in brackets and may itself hold blanks or brackets, so the
        // last one is sought. In "42 (a) b) S 7" the text two places on is "S 7": state S, parent
        // 7.
        const size_t end = stat.rfind(')');
        // The process ended between the listing and the reading.
        if (end == std::string::npos) continue;
        std::istringstream rest(stat.substr(end + 2));
        char state = 0;
        pid_t parent = 0;
        rest >> state >> parent;
        children.emplace(parent, std::stoi(name));
    }
    std::vector<pid_t> found;
    // Each process found is searched for children in turn. With 11 below 10 and 12 below 11, a
    // root of 10 gives 11 and 12; the root itself is not included.
    std::vector<pid_t> open{root};
    while (!open.empty()) {
        const pid_t parent = open.back();
        open.pop_back();
        for (auto [it, last] = children.equal_range(parent); it != last; ++it) {
            found.push_back(it->second);
            open.push_back(it->second);
        }
    }
    return found;
}

/// Whether the process still runs: a zombie has already closed its sockets.
bool IsAlive(pid_t process) {
    const std::string stat = ReadAll(fs::path("/proc") / std::to_string(process) / "stat");
    const size_t end = stat.rfind(')');
    // The state is the letter two places behind the name's closing bracket. An ended process has
    // an empty text, hence no bracket, and counts as not alive.
    return end != std::string::npos && end + 2 < stat.size() && stat[end + 2] != 'Z' && stat[end + 2] != 'X';
}

}  // namespace

SftpServer::SftpServer() {
    const fs::path& folder = _folder.Path();
    _root = folder / "root";
    fs::create_directories(_root);
    const fs::path log = folder / "keys.log";
    const fs::path hostKey = folder / "host_key";
    _privateKey = folder / "user_key";
    // ssh-keygen also writes the public half beside the key with ".pub" added; UsePort reads that
    // of the host key.
    Run({KeyProgram, "-q", "-t", "ed25519", "-N", "", "-C", "host", "-f", hostKey.string()}, log);
    Run({KeyProgram, "-q", "-t", "ed25519", "-N", "", "-C", "user", "-f", _privateKey.string()}, log);
    // Makes the user key the one key that the server accepts.
    fs::copy_file(fs::path(_privateKey.string() + ".pub"), folder / "authorized_keys");

    // Logins use the account that runs the tests, because a server without root rights can open
    // sessions only for its own user.
    const passwd* account = ::getpwuid(::geteuid());
    if (!account) throw std::runtime_error("This process's user has no name");
    _user = account->pw_name;
    _knownHosts = folder / "known_hosts";
    _config = folder / "sshd_config";
    // Run as root, the server wants its privilege-separation folder.
    if (::geteuid() == 0) fs::create_directories("/run/sshd");

    // A port found free may be taken by another process before the server binds it, as when many tests start
    // servers at once; then the server gives up, and another port is tried.
    for (int attempt = 1;; ++attempt) {
        // A new port changes both the configuration and the known hosts, so they are written again
        // before every try.
        UsePort(FreePort(), hostKey);
        // TryStart returns false only for a taken port; any other failure leaves the loop as an
        // exception.
        if (TryStart()) return;
        if (attempt == PortAttempts) throw std::runtime_error("The SSH server found no free port: " + Log());
    }
}

// Writes the known hosts and the configuration for the port and the current mode flags. The server
// reads its configuration at start, so a running one does not notice; callers stop it first.
void SftpServer::UsePort(int port, const fs::path& hostKey) {
    _port = port;
    // A public key file holds type, key and comment; the first two are what a known hosts line
    // takes.
    std::istringstream hostPublic(ReadAll(hostKey.string() + ".pub"));
    std::string type;
    std::string key;
    hostPublic >> type >> key;
    // A port other than 22 needs the form "[address]:port", or the client would not find the
    // entry. The temporary stream closes at the end of the statement, so the file is complete
    // before anyone reads it.
    std::ofstream(_knownHosts) << "[127.0.0.1]:" << _port << " " << type << " " << key << "\n";

    const fs::path& folder = _folder.Path();
    // StrictModes is off because sshd would otherwise check owner and mode of the key file and of
    // the folders above it, and might ignore a key kept in a scratch folder.
    std::ofstream(_config) << "ListenAddress 127.0.0.1\n"
                           << "Port " << _port << "\n"
                           << "HostKey " << hostKey.string() << "\n"
                           << "PidFile " << (folder / "sshd.pid").string() << "\n"
                           << "AuthorizedKeysFile " << (folder / "authorized_keys").string() << "\n"
                           << "PubkeyAuthentication yes\n"
                           << "PasswordAuthentication no\n"
                           << "KbdInteractiveAuthentication no\n"
                           << "UsePAM no\n"
                           << "StrictModes no\n"
                           << "Subsystem sftp "
                           << (_isPassingThrough ? PassThroughCommand(folder / "hold") : std::string("internal-sftp"))
                           << (_isReadOnly ? " -R" : "") << "\n";
}

void SftpServer::PassTransfersThrough() {
    // Asked before Stop, after which the answer would be lost.
    const bool wasRunning = IsRunning();
    Stop();
    // Set before UsePort, which chooses the Subsystem line by it.
    _isPassingThrough = true;
    UsePort(_port, _folder.Path() / "host_key");
    if (wasRunning) Start();
}

// Gives only the time, so the pass-through program falls back to its own mark, ".incoming-", and
// to renames. The file is removed when a request matches, so one call holds one request. It has an
// effect only after PassTransfersThrough.
void SftpServer::HoldNextReplace(std::chrono::milliseconds hold) {
    std::ofstream(_folder.Path() / "hold") << hold.count() << "\n";
}

// The mark is read as one word, so it must not hold a blank. The type is left out and stays that
// of a rename.
void SftpServer::HoldNextRename(const std::string& mark, std::chrono::milliseconds hold) {
    std::ofstream(_folder.Path() / "hold") << hold.count() << " " << mark << "\n";
}

// The 3 is the request type of an open, which the pass-through program compares with the first
// byte of a request.
void SftpServer::HoldNextOpen(const std::string& mark, std::chrono::milliseconds hold) {
    std::ofstream(_folder.Path() / "hold") << hold.count() << " " << mark << " 3\n";
}

void SftpServer::SetReadOnly(bool isReadOnly) {
    const bool wasRunning = IsRunning();
    Stop();
    _isReadOnly = isReadOnly;
    UsePort(_port, _folder.Path() / "host_key");
    if (wasRunning) Start();
}

// Runs before the members are destroyed, so the server has ended before its folder object goes.
SftpServer::~SftpServer() { Stop(); }

// Stays valid over a stop and a restart, as port and keys are kept.
SftpEndpoint SftpServer::Endpoint() const {
    return {"127.0.0.1", _port, _user, _privateKey.string(), _knownHosts.string()};
}

// Does nothing if the server runs. It insists on the old port, since clients already hold an
// endpoint with it, and waits 200 ms between at most five tries.
void SftpServer::Start() {
    if (_pid > 0) return;
    // The port may be held for a moment by whoever took it while the server was down.
    for (int attempt = 1; !TryStart(); ++attempt) {
        if (attempt == PortAttempts) throw std::runtime_error("The SSH server cannot have its port again: " + Log());
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
}

bool SftpServer::TryStart() {
    const fs::path log = _folder.Path() / "sshd.log";
    // The log grows over restarts, so only what follows this point counts; an earlier start on the
    // same port left the same line.
    const size_t logStart = fs::exists(log) ? static_cast<size_t>(fs::file_size(log)) : 0;
    // With -D the server stays in the foreground, so `_pid` is the server itself and its end can
    // be seen; -e sends its messages to the error output, which Spawn writes to the log.
    _pid = Spawn({ServerProgram, "-D", "-e", "-f", _config.string()}, log);
    // Only the server's own word tells that it listens: another process may answer on a port it failed to bind.
    const std::string listening = "Server listening on 127.0.0.1 port " + std::to_string(_port);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (Log().find(listening, logStart) == std::string::npos) {
        int status = 0;
        // WNOHANG only looks. Once the ended server is collected its number may be given to
        // another process, so `_pid` is cleared before Stop could signal it.
        if (::waitpid(_pid, &status, WNOHANG) == _pid) {
            _pid = 0;
            if (Log().find("Address already in use", logStart) != std::string::npos) return false;
            throw std::runtime_error("The SSH server ended at start: " + Log());
        }
        // Stop comes before the exception, so that no server is left behind when the constructor
        // fails and the destructor does not run.
        if (std::chrono::steady_clock::now() > deadline) {
            Stop();
            throw std::runtime_error("The SSH server does not listen: " + Log());
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// Counts over the folder's whole life, restarts included: types 3, 18, 3 on file give 2 for type
// 3. Without the file the count is 0.
int SftpServer::RequestCount(int type) const {
    std::istringstream lines(ReadAll(_folder.Path() / "hold.requests"));
    int count = 0;
    for (int request = 0; lines >> request;) count += request == type ? 1 : 0;
    return count;
}

// Counts logins since the server was first started, not the sessions now open; the log is kept
// over restarts.
int SftpServer::SessionCount() const {
    const std::string log = Log();
    int count = 0;
    for (size_t at = log.find("Accepted publickey"); at != std::string::npos;
         at = log.find("Accepted publickey", at + 1))
        ++count;
    return count;
}

std::string SftpServer::Log() const { return ReadAll(_folder.Path() / "sshd.log"); }

void SftpServer::Stop() {
    if (_pid <= 0) return;
    // A signalled process lives on for a moment; the sessions must have let go of their connections on return, or a
    // client could still be answered by the server it was told is down.
    const std::vector<pid_t> sessions = Descendants(_pid);
    // The sessions were listed while the server still lived: once it is gone they get another
    // parent and cannot be found through it.
    for (const pid_t session : sessions) ::kill(session, SIGKILL);
    ::kill(_pid, SIGTERM);
    int status = 0;
    ::waitpid(_pid, &status, 0);
    _pid = 0;
    // The sessions are not children of this process, so waitpid cannot wait for them and /proc is
    // polled instead. The 10 seconds are shared by all sessions, and after them Stop returns
    // regardless.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (const pid_t session : sessions) {
        while (IsAlive(session) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

}  // namespace hv::test
