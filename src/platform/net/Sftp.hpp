#pragma once

#include <cstddef>
#include <string>

#include "platform/core/Delegate.hpp"

namespace hv {

/// Where a file store reached over SSH lies and how this device signs in to it.
struct SftpEndpoint {
    std::string host;
    int port = 22;
    std::string user;
    /// The private key file (OpenSSH form); the key is only read from it, never copied.
    std::string privateKeyFile;
    /// The known-hosts file that must hold the server's key. Without one, no server is trusted.
    std::string knownHostsFile;
};

enum class SftpOutcome {
    Done,
    /// The file or a folder of its path is not on the server.
    NotFound,
    /// A file already has the name that a create or a rename was to give.
    Exists,
    /// The server does not let the user read the file, or write or change its folder.
    Denied,
    /// Anything else: no connection, a refused key, an unknown server, a time-out.
    Failed,
};

struct SftpResult {
    SftpOutcome outcome = SftpOutcome::Failed;
    /// Empty when done.
    std::string error;
    /// What a download read.
    std::string data;

    bool IsDone() const { return outcome == SftpOutcome::Done; }
    bool IsNotFound() const { return outcome == SftpOutcome::NotFound; }
    bool IsExisting() const { return outcome == SftpOutcome::Exists; }
    bool IsDenied() const { return outcome == SftpOutcome::Denied; }
};

/// The SSH file-transfer client. Transfers run on a multi handle polled in the frame's HTTP phase, so every
/// answer comes back on the main thread; connections to one server are kept and reused. Paths are absolute paths
/// on the server; one that begins with "/~/" lies below the user's home.
///
/// On a virtual clock a poll waits for the answers of a loopback server, so that each comes in the frame after
/// its call.
class Sftp {
public:
    using Handler = Delegate<void(const SftpResult&)>;

    /// Each handler is called once, from a later poll, unless its owner has died.
    static void Download(const SftpEndpoint& endpoint, const std::string& path, Handler onDone);
    /// Writes the bytes beside the file under a temporary name and only when that is done puts them in its place,
    /// so that a failed transfer leaves the old file as it was. Folders are never made.
    static void Upload(const SftpEndpoint& endpoint, const std::string& path, std::string data, Handler onDone);
    static void Delete(const SftpEndpoint& endpoint, const std::string& path, Handler onDone);
    /// Writes a new file: the bytes go beside it under a temporary name, which is then renamed to `path`. The
    /// server refuses to rename onto a file that exists, so of several callers racing for one name exactly one
    /// gets it; the others hear `Exists` and the server is left as it was.
    static void Create(const SftpEndpoint& endpoint, const std::string& path, std::string data, Handler onDone);
    /// Gives the file `from` the name `to`: `NotFound` when there is no `from`, `Exists` when `to` is taken.
    static void Rename(const SftpEndpoint& endpoint, const std::string& from, const std::string& to, Handler onDone);

    /// Transfers whose end has not been reported yet.
    static size_t PendingCount();
    /// Ends every kept connection once no transfer runs; the next transfer connects again.
    static void Disconnect();
};

}  // namespace hv
