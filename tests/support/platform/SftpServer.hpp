#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "platform/net/Sftp.hpp"
#include "platform/storage/Folders.hpp"

namespace hv::test {

/// The system's own SSH server on a free loopback port, with keys made for this run, serving a scratch folder over
/// SFTP. It is ended, with every connection it serves, when this object dies or by Stop.
class SftpServer {
public:
    /// Throws std::runtime_error when the server cannot be made or does not start.
    SftpServer();
    ~SftpServer();
    SftpServer(const SftpServer&) = delete;
    SftpServer& operator=(const SftpServer&) = delete;

    /// The folder the server serves; the client reaches it by its absolute path.
    const std::filesystem::path& Root() const { return _root; }
    int Port() const { return _port; }
    /// The user's key and the known-hosts file that trusts this server's key.
    const std::filesystem::path& PrivateKeyFile() const { return _privateKey; }
    const std::filesystem::path& KnownHostsFile() const { return _knownHosts; }
    /// The login of this process's user.
    const std::string& UserName() const { return _user; }
    SftpEndpoint Endpoint() const;

    /// Ends the server and the sessions it has open; the files stay.
    void Stop();
    /// Starts it again on the same port with the same keys.
    void Start();
    /// Serves the same folder from now on without letting any file or folder be written or changed, whoever the
    /// user is (a folder's mode does not hold back a server that runs as root); it starts again if it was running.
    void SetReadOnly(bool isReadOnly);
    bool IsRunning() const { return _pid > 0; }
    /// The sessions that clients have signed in to since the server was made, as its log tells.
    int SessionCount() const;
    /// Passes the file transfers from now on through a program that can hold one request (`HoldNextReplace`); it
    /// starts again if it was running.
    void PassTransfersThrough();
    /// Holds the next rename that puts an upload's new bytes in place for `hold`, then lets it through: a store that
    /// stops answering in the middle of a replace. The server must pass its transfers through.
    void HoldNextReplace(std::chrono::milliseconds hold);
    /// The requests of one type that the transfers passed through have made: 3 opens a file, 11 a folder's listing.
    int RequestCount(int type) const;
    /// Holds the next rename to or from a name that holds `mark` so.
    void HoldNextRename(const std::string& mark, std::chrono::milliseconds hold);
    /// Holds the next opening of a file whose name holds `mark` so: a store that stops answering a read.
    void HoldNextOpen(const std::string& mark, std::chrono::milliseconds hold);

private:
    /// Writes the server's settings and the known-hosts line for this port.
    void UsePort(int port, const std::filesystem::path& hostKey);
    /// False when the port was taken; throws on any other failure to start.
    bool TryStart();
    std::string Log() const;

    ScratchFolder _folder;
    std::filesystem::path _root;
    std::filesystem::path _privateKey;
    std::filesystem::path _knownHosts;
    std::filesystem::path _config;
    std::string _user;
    int _port = 0;
    pid_t _pid = 0;
    bool _isReadOnly = false;
    bool _isPassingThrough = false;
};

}  // namespace hv::test
