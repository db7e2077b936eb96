#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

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
    /// A transfer that moves nothing for this long fails, and the connection it stalled on is not used again.
    long stallSeconds = 20;
};

enum class SftpOutcome {
    Done,
    /// The file or a folder of its path is not on the server.
    NotFound,
    /// A file already has the name that a create or a rename was to give.
    Exists,
    /// The server does not let the user read the file, or write or change its folder.
    Denied,
    /// The file is larger than the download allows: it was refused by its size, and not read.
    TooLarge,
    /// Anything else: no connection, a refused key, an unknown server, a time-out.
    Failed,
};

struct SftpResult {
    SftpOutcome outcome = SftpOutcome::Failed;
    /// Empty when done.
    std::string error;
    /// What a download read.
    std::string data;
    /// What a listing found: the names in the folder. What a removal of leftovers removed.
    std::vector<std::string> names;
    /// When the file looked at was last changed, in Unix seconds by the server's clock; -1 when not known.
    int64_t time = -1;
    /// The server stopped answering in the middle of the transfer (see `SftpEndpoint::stallSeconds`).
    bool isUnanswered = false;
    /// The kept copy that a download read in place of a missing file, by its name; empty when it read the file.
    std::string keptCopy;
    /// Whether that copy is the one the caller asked for (`Sftp::KeptChoice`), rather than the newest of several.
    bool isKeptChosen = false;

    bool IsDone() const { return outcome == SftpOutcome::Done; }
    bool IsNotFound() const { return outcome == SftpOutcome::NotFound; }
    bool IsExisting() const { return outcome == SftpOutcome::Exists; }
    bool IsDenied() const { return outcome == SftpOutcome::Denied; }
    bool IsTooLarge() const { return outcome == SftpOutcome::TooLarge; }
};

/// The SSH file-transfer client. Transfers run on workers of their own, never on the frame's thread, and every
/// answer comes back on the main thread, in the frame's HTTP phase. Connections to one server are kept and reused,
/// at most `MostConnections` of them: what is called beyond them waits for one to be free. Paths are absolute paths
/// on the server; one that begins with "/~/" lies below the user's home.
///
/// On a virtual clock a poll waits for the answers of a loopback server, so that each comes in the frame after
/// its call.
class Sftp {
public:
    using Handler = Delegate<void(const SftpResult&)>;

    /// The connections kept to the server, and so the transfers that run at once; a server refuses a client that
    /// opens many in a moment.
    static constexpr size_t MostConnections = 4;
    /// The most that a download reads unless it is given less.
    static constexpr size_t LargestDownload = 256 << 20;

    /// Whether the bytes of a kept copy are those of the file that the caller expects.
    using KeptChoice = std::function<bool(std::string_view bytes)>;

    /// Each handler is called once, from a later poll, unless its owner has died. A file larger than `largest` is
    /// refused by its size (`TooLarge`): what the server says of it ends the download before its bytes come, and a
    /// file that grows on the way is cut off once it passes the size. A file that is not there but has kept copies
    /// beside it, which an upload cut off between its two renames leaves, is read from one of them: the first that
    /// `isChosen` takes, else the one last changed by the server's clock; the result names it (`keptCopy`).
    static void Download(const SftpEndpoint& endpoint, const std::string& path, Handler onDone,
                         size_t largest = LargestDownload, KeptChoice isChosen = {});
    /// Writes the bytes beside the file under a temporary name and only when that is done puts them in its place:
    /// the old file is renamed to a kept name beside it ("PATH.previous-..."), the new one renamed into place, and
    /// the kept one then removed, so that wherever the transfer stops the store holds one whole copy, the old or the
    /// new. What a failed upload left is removed unless it is that copy. Folders are never made. The temporary name
    /// carries `owner`, the identity of the writer, and the mark of this run (see `TemporaryName`), so that what a
    /// writer that was killed on the way left behind can be told from an upload in flight.
    static void Upload(const SftpEndpoint& endpoint, const std::string& path, std::string data, Handler onDone,
                       const std::string& owner = {});
    /// Removes the file and then its kept copies, so that no old copy is read in its place; a file that is not
    /// there but had a kept copy counts as removed.
    static void Delete(const SftpEndpoint& endpoint, const std::string& path, Handler onDone);
    /// Writes a new file: the bytes go beside it under a temporary name, which is then renamed to `path`. The
    /// server refuses to rename onto a file that exists, so of several callers racing for one name exactly one
    /// gets it; the others hear `Exists` and the server is left as it was.
    static void Create(const SftpEndpoint& endpoint, const std::string& path, std::string data, Handler onDone,
                       const std::string& owner = {});
    /// Gives the file `from` the name `to`: `NotFound` when there is no `from`, `Exists` when `to` is taken. Kept
    /// copies of `from` are then removed, as by `Delete`.
    static void Rename(const SftpEndpoint& endpoint, const std::string& from, const std::string& to, Handler onDone);
    /// The names in the folder, in `names`.
    static void List(const SftpEndpoint& endpoint, const std::string& folder, Handler onDone);
    /// Removes from the folder what uploads of `owner`, and the files it moved aside, left there in runs that have
    /// ended: a writer killed before it could take them away. An earlier build's aside file, which names no owner,
    /// is taken once it is a day old. A run of this machine has ended when its process no longer runs; one of another
    /// machine, or an earlier build's upload (whose name has no run), counts as ended when the file is a day old by
    /// the server's clock. A kept copy whose file is not there stays, and so do the new bytes while there is
    /// neither file nor kept copy; uploads of runs still going and those of every other owner stay too. `names` are
    /// the files removed; it fails with the listing, or with the first removal that failed, after trying them all.
    static void RemoveLeftovers(const SftpEndpoint& endpoint, const std::string& folder, const std::string& owner,
                                Handler onDone);

    /// The temporary name under which an upload of `owner` writes `path`: "PATH.incoming-OWNER-RUN-RANDOM", where
    /// RUN is "MACHINE.PID.START" (this machine's name, the process and when it began, in the system's ticks since
    /// boot) and RANDOM 16 hexadecimal digits of chance; without an owner, or with one that is not letters, digits
    /// and hyphens, it is "PATH.incoming-RUN-RANDOM". The old file is kept meanwhile as
    /// "PATH.previous-OWNER-RUN-RANDOM". An earlier build wrote "PATH.upload-OWNER-RANDOM", which its own removal
    /// of leftovers takes: no name given now is one of those.
    static std::string TemporaryName(const std::string& path, const std::string& owner);
    /// A name of `owner` and this run beside the file at `path`, "PATH.aside-OWNER-RUN-RANDOM", to move the file to
    /// for a moment: `RemoveLeftovers` takes what a run that ended left under it.
    static std::string AsideName(const std::string& path, const std::string& owner);

    /// Transfers whose end has not been reported yet.
    static size_t PendingCount();
    /// Ends every kept connection once no transfer runs; the next transfer connects again.
    static void Disconnect();
};

}  // namespace hv
