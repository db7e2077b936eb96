#include "platform/net/Sftp.hpp"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <string_view>
#include <tuple>
#include <vector>

#include <sys/socket.h>

#include "platform/core/PerRun.hpp"
#include "platform/core/Processes.hpp"
#include "platform/core/Strings.hpp"
#include "platform/net/SftpClient.hpp"
#include "platform/net/SftpNames.hpp"

namespace hv {
namespace {

constexpr long ConnectSeconds = 20;
constexpr long KeepAliveSeconds = 20;
/// A kept connection is given up after this long and made anew.
constexpr long LongestConnectionSeconds = 180L * 60;

bool IsLoopbackHost(std::string_view host) { return host == "127.0.0.1" || host == "localhost" || host == "::1"; }

std::string QuotedPath(std::string_view path) {
    std::string quoted = "\"";
    for (const char c : path) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

/// This machine's name as a run's mark holds it.
std::string MachineMark() { return SftpNames::MachineMark(Processes::HostName()); }

/// The mark of this run that its uploads' names carry.
std::string ThisRun() {
    static long pid = 0;
    static std::string mark;
    // A process made by forking is a run of its own.
    if (pid != Processes::ThisId()) {
        pid = Processes::ThisId();
        mark = SftpNames::RunMark(MachineMark(), pid, Processes::StartOf(pid).value_or("0"));
    }
    return mark;
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos || slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string NameOf(const std::string& path) { return SftpNames::NameOf(path); }

std::string PathIn(const std::string& folder, const std::string& name) {
    return folder.ends_with('/') ? folder + name : folder + "/" + name;
}

enum class Kind { Download, Upload, Delete, Create, Rename, List, Look };

class SftpTransfer;
/// Removes what a failed transfer left, unless it is the only copy of the file.
void TidyAfter(const SftpTransfer& transfer);
/// After an upload: one that failed may leave a copy of the old file kept beside it even after the tidying (a move
/// aside that the server carried out late); once a later upload of the file is done, what this run kept of it goes.
void AfterUpload(const SftpTransfer& transfer, std::function<void()> then);

class SftpTransfer final : public sftp::Work {
public:
    SftpTransfer(Kind kind, SftpEndpoint endpoint, std::string path, std::string data, Sftp::Handler onDone,
                 std::string target = {})
        : _kind(kind),
          _endpoint(std::move(endpoint)),
          _path(std::move(path)),
          _target(std::move(target)),
          _sent(std::move(data)),
          _onDone(std::move(onDone)) {}
    ~SftpTransfer() override { Release(); }
    SftpTransfer(const SftpTransfer&) = delete;
    SftpTransfer& operator=(const SftpTransfer&) = delete;

    /// A download refuses a file larger than this; an upload or a create names its temporary file after `owner`.
    void Limit(size_t largest) { _largest = largest; }
    /// A download also asks when the server last changed the file.
    void AskTime() { _isTimeAsked = true; }
    void SetOwner(std::string owner) { _owner = std::move(owner); }
    const std::string& Temporary() const { return _temporary; }
    const std::string& Kept() const { return _kept; }
    const std::string& Path() const { return _path; }
    Kind What() const { return _kind; }

    bool IsLoopback() const override { return IsLoopbackHost(_endpoint.host); }

    /// Runs the whole transfer on the calling worker's thread.
    void Perform(CURLSH* share, bool isApart) override {
        Setup(share, isApart);
        if (!_isDone && _easy) _code = curl_easy_perform(_easy);
        Settle();
    }

    void Abort() override { _isAborting = true; }

private:
    void Setup(CURLSH* share, bool isApart) {
        if (_isAborting) return Refuse("The client was shut down");
        if (_endpoint.host.empty()) return Refuse("No server is set for the file store");
        if (_endpoint.knownHostsFile.empty()) return Refuse("No known-hosts file is set, so no server is trusted");
        for (const std::string* path : {&_path, &_target}) {
            if (path == &_target && _kind != Kind::Rename) break;
            if (!path->starts_with('/')) return Refuse("Not an absolute path on the server: " + *path);
            if (path->find_first_of("\r\n") != std::string::npos) return Refuse("A path holds a line break");
        }

        _easy = curl_easy_init();
        SetOption(CURLOPT_SHARE, share);
        SetOption(CURLOPT_MAXCONNECTS, static_cast<long>(Sftp::MostConnections));
        SetOption(CURLOPT_PROTOCOLS_STR, "sftp");
        SetOption(CURLOPT_NOSIGNAL, 1L);
        SetOption(CURLOPT_ERRORBUFFER, _reason.data());
        SetOption(CURLOPT_PRIVATE, this);
        SetOption(CURLOPT_USERNAME, _endpoint.user.c_str());
        SetOption(CURLOPT_SSH_AUTH_TYPES, static_cast<long>(CURLSSH_AUTH_PUBLICKEY));
        SetOption(CURLOPT_SSH_PRIVATE_KEYFILE, _endpoint.privateKeyFile.c_str());
        SetOption(CURLOPT_SSH_KNOWNHOSTS, _endpoint.knownHostsFile.c_str());
        SetOption(CURLOPT_SSH_KEYFUNCTION, &SftpTransfer::CheckHostKey);
        SetOption(CURLOPT_SSH_KEYDATA, this);
        SetOption(CURLOPT_CONNECTTIMEOUT, ConnectSeconds);
        SetOption(CURLOPT_LOW_SPEED_LIMIT, 1L);
        SetOption(CURLOPT_LOW_SPEED_TIME, std::max(_endpoint.stallSeconds, 1L));
        SetOption(CURLOPT_TCP_KEEPALIVE, 1L);
        SetOption(CURLOPT_TCP_KEEPIDLE, KeepAliveSeconds);
        SetOption(CURLOPT_TCP_KEEPINTVL, KeepAliveSeconds);
        SetOption(CURLOPT_MAXAGE_CONN, LongestConnectionSeconds);
        if (IsLoopbackHost(_endpoint.host)) SetOption(CURLOPT_PROXY, "");
        // libcurl's own measure of a stall counts bytes alone, over several seconds, and does not reach the commands
        // after a transfer: the progress callback watches every phase.
        _lastMoved = std::chrono::steady_clock::now();
        SetOption(CURLOPT_NOPROGRESS, 0L);
        SetOption(CURLOPT_XFERINFODATA, this);
        SetOption(CURLOPT_XFERINFOFUNCTION, &SftpTransfer::Progress);
        if (isApart) SetOption(CURLOPT_FRESH_CONNECT, 1L);
        if (isApart) SetOption(CURLOPT_FORBID_REUSE, 1L);

        switch (_kind) {
            case Kind::Download:
                SetOption(CURLOPT_URL, Url(_path).c_str());
                SetOption(CURLOPT_WRITEDATA, this);
                SetOption(CURLOPT_WRITEFUNCTION, &SftpTransfer::Receive);
                // The server tells the file's size before its bytes: one that is too large is refused on that.
                SetOption(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(_largest));
                if (_isTimeAsked) SetOption(CURLOPT_FILETIME, 1L);
                break;
            case Kind::List:
                SetOption(CURLOPT_URL, (_path == "/" ? Url(_path) : Url(_path) + "/").c_str());
                SetOption(CURLOPT_DIRLISTONLY, 1L);
                SetOption(CURLOPT_WRITEDATA, this);
                SetOption(CURLOPT_WRITEFUNCTION, &SftpTransfer::Receive);
                break;
            case Kind::Upload:
            case Kind::Create:
                _temporary = Sftp::TemporaryName(_path, _owner);
                SetOption(CURLOPT_URL, Url(_temporary).c_str());
                SetOption(CURLOPT_UPLOAD, 1L);
                SetOption(CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(_sent.size()));
                SetOption(CURLOPT_READDATA, this);
                SetOption(CURLOPT_READFUNCTION, &SftpTransfer::Send);
                // The server refuses to rename onto a file that exists, so for an upload the old one is first moved
                // aside under a kept name, never removed: whenever the commands stop, one whole copy stays, which a
                // read finds (see `Sftp::Download`). A missing old file is no fault, nor is a kept one that cannot
                // be removed at the end. None runs unless every byte arrived.
                if (_kind == Kind::Upload) {
                    _kept = SftpNames::KeptName(_path, _temporary);
                    AddCommand("*rename " + QuotedPath(_path) + " " + QuotedPath(_kept));
                }
                AddCommand("rename " + QuotedPath(_temporary) + " " + QuotedPath(_path));
                if (_kind == Kind::Upload) AddCommand("*rm " + QuotedPath(_kept));
                SetOption(CURLOPT_POSTQUOTE, _commands);
                break;
            case Kind::Look:
                SetOption(CURLOPT_URL, Url(_path).c_str());
                SetOption(CURLOPT_NOBODY, 1L);
                SetOption(CURLOPT_FILETIME, 1L);
                break;
            case Kind::Delete:
                SetOption(CURLOPT_URL, Url("/").c_str());
                SetOption(CURLOPT_NOBODY, 1L);
                AddCommand("rm " + QuotedPath(_path));
                SetOption(CURLOPT_QUOTE, _commands);
                break;
            case Kind::Rename:
                SetOption(CURLOPT_URL, Url("/").c_str());
                SetOption(CURLOPT_NOBODY, 1L);
                AddCommand("rename " + QuotedPath(_path) + " " + QuotedPath(_target));
                SetOption(CURLOPT_QUOTE, _commands);
                break;
        }
    }

    /// Ends the transfer once libcurl is done with it.
    void Settle() {
        if (_isDone || !_code) return Release();
        _isDone = true;
        if (*_code == CURLE_OK) {
            _result.outcome = SftpOutcome::Done;
            if (_kind == Kind::Download) {
                _result.data = std::move(_received);
            } else if (_kind == Kind::List) {
                _result.names = Names(_received);
            }
            if (_kind == Kind::Look || _isTimeAsked) {
                curl_off_t time = -1;
                curl_easy_getinfo(_easy, CURLINFO_FILETIME_T, &time);
                _result.time = static_cast<int64_t>(time);
            }
        } else if (_isAborting) {
            _result = {SftpOutcome::Failed, "The client was shut down", {}};
        } else if (_isTooLarge || *_code == CURLE_FILESIZE_EXCEEDED) {
            _result.outcome = SftpOutcome::TooLarge;
            _result.error = fmt::format("The file is larger than the {} bytes it may be, and was not read", _largest);
        } else {
            _result.outcome = IsNotFound(*_code)   ? SftpOutcome::NotFound
                              : IsExisting(*_code) ? SftpOutcome::Exists
                              : IsDenied(*_code)   ? SftpOutcome::Denied
                                                   : SftpOutcome::Failed;
            _result.error = ErrorText(*_code);
            _result.isUnanswered = _isStalled;
        }
        Release();
    }

public:
    /// Tidies what a failed upload or create left first.
    void Report() override {
        if (MayHaveLeftFiles()) TidyAfter(*this);
        if (_kind != Kind::Upload) return _onDone(_result);
        AfterUpload(*this, [onDone = _onDone, result = _result] { onDone(result); });
    }
    bool IsDone() const { return _result.IsDone(); }

    /// Whether the transfer failed in a way that may leave its connection in the middle of a request: a stall, a
    /// cut, anything but the server's own answer. libcurl keeps a connection whose commands after the transfer
    /// timed out, and the next transfer on it would take the late answer for its own.
    bool LeavesConnectionUnsure() const override {
        return _code && *_code != CURLE_OK && *_code != CURLE_QUOTE_ERROR && *_code != CURLE_REMOTE_FILE_NOT_FOUND &&
               *_code != CURLE_REMOTE_ACCESS_DENIED;
    }

    /// Whether a failed upload or create may have left files on the server.
    bool MayHaveLeftFiles() const {
        if (_result.IsDone() || !_code || (_kind != Kind::Create && _kind != Kind::Upload)) return false;
        return _hasSent || *_code == CURLE_QUOTE_ERROR;
    }
    const SftpEndpoint& Endpoint() const override { return _endpoint; }

private:
    template <class T>
    void SetOption(CURLoption option, T value) {
        curl_easy_setopt(_easy, option, value);
    }

    void AddCommand(const std::string& command) { _commands = curl_slist_append(_commands, command.c_str()); }

    std::string Url(const std::string& path) const {
        std::string url = "sftp://";
        url += _endpoint.host.find(':') != std::string::npos ? "[" + _endpoint.host + "]" : _endpoint.host;
        url += fmt::format(":{}", _endpoint.port);
        for (const std::string& part : Split(path.substr(1), '/')) {
            char* escaped = curl_easy_escape(_easy, part.data(), static_cast<int>(part.size()));
            url += "/";
            url += escaped;
            curl_free(escaped);
        }
        return url;
    }

    void Refuse(std::string reason) {
        _isDone = true;
        _result = {SftpOutcome::Failed, std::move(reason), {}};
    }

    bool IsNotFound(CURLcode code) const {
        if (code == CURLE_REMOTE_FILE_NOT_FOUND) return true;
        return (_kind == Kind::Delete || _kind == Kind::Rename) && code == CURLE_QUOTE_ERROR &&
               std::string_view(_reason.data()).find("No such file") != std::string_view::npos;
    }

    /// The server answers a rename onto a taken name with its generic failure, and a missing source apart.
    bool IsExisting(CURLcode code) const {
        return (_kind == Kind::Create || _kind == Kind::Rename) && code == CURLE_QUOTE_ERROR &&
               std::string_view(_reason.data()).find("Operation failed") != std::string_view::npos;
    }

    bool IsDenied(CURLcode code) const {
        if (code == CURLE_REMOTE_ACCESS_DENIED) return true;
        return code == CURLE_QUOTE_ERROR &&
               std::string_view(_reason.data()).find("Permission denied") != std::string_view::npos;
    }

    std::string ErrorText(CURLcode code) const {
        if (_isStalled)
            return fmt::format("The store did not answer for {} seconds (sftp {})",
                               std::max(_endpoint.stallSeconds, 1L), static_cast<int>(code));
        if (_hostKey == CURLKHMATCH_MISSING) return "The server's key is not in the known-hosts file";
        if (_hostKey == CURLKHMATCH_MISMATCH) return "The server's key differs from the one in the known-hosts file";
        const std::string reason = _reason[0] ? _reason.data() : curl_easy_strerror(code);
        return fmt::format("{} (sftp {})", reason, static_cast<int>(code));
    }

    void Release() {
        if (_easy) {
            curl_off_t sent = 0;
            curl_easy_getinfo(_easy, CURLINFO_SIZE_UPLOAD_T, &sent);
            _hasSent = sent > 0 || _sentCount > 0;
            if (LeavesConnectionUnsure()) DropConnection();
            curl_easy_cleanup(std::exchange(_easy, nullptr));
        }
        curl_slist_free_all(std::exchange(_commands, nullptr));
    }

    /// Shuts the socket of the connection that libcurl kept for this transfer, if it kept one: it is then found
    /// dead and never used again, and taking it down waits for nothing from the server.
    void DropConnection() {
        curl_socket_t socket = CURL_SOCKET_BAD;
        if (curl_easy_getinfo(_easy, CURLINFO_ACTIVESOCKET, &socket) == CURLE_OK && socket != CURL_SOCKET_BAD)
            ::shutdown(socket, SHUT_RDWR);
    }

    static int CheckHostKey(CURL* /*easy*/, const curl_khkey* /*known*/, const curl_khkey* /*found*/,
                            curl_khmatch match, void* transfer) {
        static_cast<SftpTransfer*>(transfer)->_hostKey = match;
        return match == CURLKHMATCH_OK ? CURLKHSTAT_FINE : CURLKHSTAT_REJECT;
    }

    static size_t Receive(char* data, size_t, size_t size, void* transfer) {
        auto& self = *static_cast<SftpTransfer*>(transfer);
        if (self._received.size() + size > self._largest) {
            self._isTooLarge = true;
            return 0;
        }
        self._received.append(data, size);
        return size;
    }

    /// Ends a download that the server says is too large, and any transfer that has moved nothing, in whatever
    /// phase, for the endpoint's stall limit.
    static int Progress(void* transfer, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t sent) {
        auto& self = *static_cast<SftpTransfer*>(transfer);
        if (self._kind == Kind::Download && total > 0 && static_cast<uint64_t>(total) > self._largest) {
            self._isTooLarge = true;
            return 1;
        }
        const auto now = std::chrono::steady_clock::now();
        if (received + sent != self._moved) {
            self._moved = received + sent;
            self._lastMoved = now;
        }
        if (self._isAborting) return self.Cut();
        if (now - self._lastMoved < std::chrono::seconds(std::max(self._endpoint.stallSeconds, 1L))) return 0;
        self._isStalled = true;
        return self.Cut();
    }

    /// Ends the transfer from its progress callback, shutting its connection first: libcurl then closes it at once,
    /// where a close over a server that stopped answering would wait for the server.
    int Cut() {
        curl_socket_t socket = CURL_SOCKET_BAD;
        if (curl_easy_getinfo(_easy, CURLINFO_ACTIVESOCKET, &socket) == CURLE_OK && socket != CURL_SOCKET_BAD)
            ::shutdown(socket, SHUT_RDWR);
        return 1;
    }

    /// The names of a listing, one a line, without the folder itself and its parent.
    static std::vector<std::string> Names(const std::string& listing) {
        std::vector<std::string> names;
        for (std::string name : Split(listing, '\n')) {
            if (!name.empty() && name.back() == '\r') name.pop_back();
            if (!name.empty() && name != "." && name != "..") names.push_back(std::move(name));
        }
        return names;
    }

    static size_t Send(char* buffer, size_t, size_t size, void* transfer) {
        auto& self = *static_cast<SftpTransfer*>(transfer);
        const size_t count = std::min(size, self._sent.size() - self._sentCount);
        std::copy_n(self._sent.data() + self._sentCount, count, buffer);
        self._sentCount += count;
        return count;
    }

    const Kind _kind;
    const SftpEndpoint _endpoint;
    const std::string _path;
    /// The new name of a rename.
    const std::string _target;
    const std::string _sent;
    const Sftp::Handler _onDone;
    std::string _temporary;
    /// The name under which an upload keeps the file it replaces.
    std::string _kept;
    std::string _owner;
    size_t _largest = Sftp::LargestDownload;
    bool _isTimeAsked = false;
    bool _isTooLarge = false;
    bool _isStalled = false;
    curl_off_t _moved = 0;
    std::chrono::steady_clock::time_point _lastMoved;
    size_t _sentCount = 0;
    std::string _received;
    std::optional<CURLcode> _code;
    curl_khmatch _hostKey = CURLKHMATCH_OK;
    bool _isDone = false;
    std::atomic<bool> _isAborting = false;
    bool _hasSent = false;
    SftpResult _result;
    std::array<char, CURL_ERROR_SIZE> _reason{};
    CURL* _easy = nullptr;
    curl_slist* _commands = nullptr;
};

PerRun<sftp::Client> client;

void Begin(Kind kind, const SftpEndpoint& endpoint, const std::string& path, Sftp::Handler onDone,
           const std::string& target = {}) {
    client->Start(std::make_shared<SftpTransfer>(kind, endpoint, path, "", std::move(onDone), target));
}

void ListFolder(const SftpEndpoint& endpoint, const std::string& folder, Sftp::Handler onDone) {
    std::string path = folder;
    while (path.size() > 1 && path.ends_with('/')) path.pop_back();
    Begin(Kind::List, endpoint, path, std::move(onDone));
}

/// Removes the files one after another, so that a removal holds no more than one connection; `done` hears the
/// names removed and the first failure.
void RemoveEach(const SftpEndpoint& endpoint, std::vector<std::string> paths, SftpResult result, Sftp::Handler done) {
    if (paths.empty()) return done(result);
    const std::string path = paths.back();
    paths.pop_back();
    Begin(Kind::Delete, endpoint, path,
          [endpoint, path, paths = std::move(paths), result = std::move(result),
           done = std::move(done)](const SftpResult& removed) mutable {
              if (removed.IsDone()) {
                  result.names.push_back(NameOf(path));
              } else if (result.IsDone() && !removed.IsNotFound()) {
                  result.outcome = removed.outcome;
                  result.error = removed.error;
              }
              RemoveEach(endpoint, std::move(paths), std::move(result), std::move(done));
          });
}

SftpResult Done() { return SftpResult{SftpOutcome::Done, {}, {}, {}}; }

/// Removes every kept copy of the file at `path`, of any writer: once the file itself is gone by the caller's will,
/// an old copy of it must not be read in its place.
void RemoveKeptCopies(const SftpEndpoint& endpoint, const std::string& path, Sftp::Handler done) {
    const std::string folder = FolderOf(path);
    ListFolder(endpoint, folder, [endpoint, path, folder, done = std::move(done)](const SftpResult& listed) {
        if (listed.IsNotFound()) return done(Done());
        if (!listed.IsDone()) return done(listed);
        std::vector<std::string> kept;
        for (const std::string& name : listed.names)
            if (SftpNames::IsKeptCopyOf(name, NameOf(path))) kept.push_back(PathIn(folder, name));
        RemoveEach(endpoint, std::move(kept), Done(), done);
    });
}

/// A delete or a rename, after which the kept copies of the file that went are removed; a file that is not there
/// but had a kept copy counts as removed.
void ChangeThenRemoveKept(Kind kind, const SftpEndpoint& endpoint, const std::string& path, Sftp::Handler onDone,
                          const std::string& target = {}) {
    Begin(
        kind, endpoint, path,
        [endpoint, path, onDone = std::move(onDone)](const SftpResult& changed) {
            if (!changed.IsDone() && !changed.IsNotFound()) return onDone(changed);
            RemoveKeptCopies(endpoint, path, [changed, onDone](const SftpResult& removed) {
                if (!removed.IsDone()) return onDone(removed);
                onDone(changed.IsNotFound() && !removed.names.empty() ? Done() : changed);
            });
        },
        target);
}

void TidyAfter(const SftpTransfer& transfer) {
    const SftpEndpoint endpoint = transfer.Endpoint();
    if (transfer.What() == Kind::Create) {
        // A create never touches the file it was to make: its temporary file is all it left.
        return Begin(Kind::Delete, endpoint, transfer.Temporary(), nullptr);
    }
    // An upload may have stopped at any of its commands: the new bytes stay while they are the only copy, and the
    // kept old file while the file itself is not there.
    const std::string folder = FolderOf(transfer.Path());
    ListFolder(endpoint, folder,
               [endpoint, folder, path = transfer.Path(), temporary = transfer.Temporary(),
                kept = transfer.Kept()](const SftpResult& listed) {
                   if (!listed.IsDone()) return;
                   RemoveEach(endpoint, SftpNames::TidyAfter(listed.names, path, temporary, kept), Done(),
                              [](const SftpResult&) {});
               });
}

/// The files on a server whose uploads this run left unsure, by server and path.
std::set<std::string> unsureUploads;

void AfterUpload(const SftpTransfer& transfer, std::function<void()> then) {
    const SftpEndpoint& endpoint = transfer.Endpoint();
    const std::string key = fmt::format("{}:{}:{}", endpoint.host, endpoint.port, transfer.Path());
    if (!transfer.IsDone()) {
        unsureUploads.insert(key);
        return then();
    }
    if (unsureUploads.erase(key) == 0) return then();
    const std::string folder = FolderOf(transfer.Path());
    // This run's kept names of the file differ from the upload's own in their chance alone.
    const std::string kept = NameOf(transfer.Kept());
    const std::string own = kept.substr(0, kept.size() - std::min(kept.size(), SftpNames::ChanceDigits));
    ListFolder(
        endpoint, folder,
        [endpoint, folder, name = NameOf(transfer.Path()), own, then = std::move(then)](const SftpResult& listed) {
            std::vector<std::string> paths;
            for (const std::string& other : listed.names) {
                if (other.starts_with(own) && SftpNames::IsKeptCopyOf(other, name))
                    paths.push_back(PathIn(folder, other));
            }
            RemoveEach(endpoint, std::move(paths), Done(), [then](const SftpResult&) { then(); });
        });
}

}  // namespace

namespace {

/// Reads the kept copies of a missing file one after another, then hands on the one that `isChosen` takes, else the
/// one that the server last changed.
struct KeptRead {
    SftpEndpoint endpoint;
    std::string folder;
    size_t largest = 0;
    Sftp::KeptChoice isChosen;
    /// The missing file's own answer, for when no copy can be read.
    SftpResult missing;
    Sftp::Handler onDone;
    std::vector<std::string> left;
    std::vector<SftpResult> read;

    static void Next(std::shared_ptr<KeptRead> self) {
        if (self->left.empty()) return self->Finish();
        const std::string name = self->left.back();
        self->left.pop_back();
        auto transfer = std::make_shared<SftpTransfer>(
            Kind::Download, self->endpoint, PathIn(self->folder, name), "", [self, name](const SftpResult& copy) {
                if (copy.IsNotFound()) return Next(self);
                SftpResult kept = copy;
                kept.keptCopy = name;
                kept.isKeptChosen = kept.IsDone() && self->isChosen && self->isChosen(kept.data);
                // The one asked for ends the search.
                if (kept.isKeptChosen) return self->onDone(kept);
                self->read.push_back(std::move(kept));
                Next(self);
            });
        transfer->Limit(self->largest);
        transfer->AskTime();
        client->Start(std::move(transfer));
    }

    void Finish() {
        if (read.empty()) return onDone(missing);
        const auto newest = std::ranges::max_element(read, [](const SftpResult& a, const SftpResult& b) {
            return std::tie(a.time, a.keptCopy) < std::tie(b.time, b.keptCopy);
        });
        onDone(*newest);
    }
};

}  // namespace

void Sftp::Download(const SftpEndpoint& endpoint, const std::string& path, Handler onDone, size_t largest,
                    KeptChoice isChosen) {
    auto transfer = std::make_shared<SftpTransfer>(
        Kind::Download, endpoint, path, "", [endpoint, path, largest, isChosen, onDone](const SftpResult& read) {
            if (!read.IsNotFound()) return onDone(read);
            // An upload cut off between moving the old file aside and putting the new one in its place left the
            // old one under a kept name: that is the file as it stands. Several are told apart by what the caller
            // expects, else by age: their names carry chance, not order.
            const std::string folder = FolderOf(path);
            ListFolder(
                endpoint, folder, [endpoint, path, folder, largest, isChosen, read, onDone](const SftpResult& listed) {
                    auto kept =
                        std::make_shared<KeptRead>(KeptRead{endpoint, folder, largest, isChosen, read, onDone, {}, {}});
                    for (const std::string& name : listed.names)
                        if (SftpNames::IsKeptCopyOf(name, NameOf(path))) kept->left.push_back(name);
                    if (kept->left.empty()) return onDone(read);
                    // Asked for from the back: in the order of their names.
                    std::ranges::sort(kept->left, std::greater<>());
                    KeptRead::Next(kept);
                });
        });
    transfer->Limit(largest);
    client->Start(std::move(transfer));
}

void Sftp::Upload(const SftpEndpoint& endpoint, const std::string& path, std::string data, Handler onDone,
                  const std::string& owner) {
    auto transfer = std::make_shared<SftpTransfer>(Kind::Upload, endpoint, path, std::move(data), std::move(onDone));
    transfer->SetOwner(owner);
    client->Start(std::move(transfer));
}

void Sftp::Delete(const SftpEndpoint& endpoint, const std::string& path, Handler onDone) {
    ChangeThenRemoveKept(Kind::Delete, endpoint, path, std::move(onDone));
}

void Sftp::Create(const SftpEndpoint& endpoint, const std::string& path, std::string data, Handler onDone,
                  const std::string& owner) {
    auto transfer = std::make_shared<SftpTransfer>(Kind::Create, endpoint, path, std::move(data), std::move(onDone));
    transfer->SetOwner(owner);
    client->Start(std::move(transfer));
}

void Sftp::Rename(const SftpEndpoint& endpoint, const std::string& from, const std::string& to, Handler onDone) {
    ChangeThenRemoveKept(Kind::Rename, endpoint, from, std::move(onDone), to);
}

void Sftp::List(const SftpEndpoint& endpoint, const std::string& folder, Handler onDone) {
    ListFolder(endpoint, folder, std::move(onDone));
}

namespace {

/// Of the leftovers of runs whose end cannot be known here, keeps those that are a day old by the store's clock of
/// their last change, asking one after another; `done` hears those kept.
void KeepOld(const SftpEndpoint& endpoint, std::vector<std::string> unsure, std::vector<std::string> old,
             std::function<void(std::vector<std::string>)> done) {
    if (unsure.empty()) return done(std::move(old));
    const std::string path = unsure.back();
    unsure.pop_back();
    Begin(Kind::Look, endpoint, path,
          [endpoint, path, unsure = std::move(unsure), old = std::move(old),
           done = std::move(done)](const SftpResult& looked) mutable {
              if (looked.IsDone() && SftpNames::IsOld(looked.time, std::chrono::system_clock::now()))
                  old.push_back(path);
              KeepOld(endpoint, std::move(unsure), std::move(old), std::move(done));
          });
}

}  // namespace

void Sftp::RemoveLeftovers(const SftpEndpoint& endpoint, const std::string& folder, const std::string& owner,
                           Handler onDone) {
    List(endpoint, folder, [endpoint, folder, owner, onDone = std::move(onDone)](const SftpResult& listed) {
        if (!listed.IsDone()) return onDone(listed);
        const SftpNames::Sweep sweep = SftpNames::SweepOf(listed.names, owner, MachineMark(), &Processes::StartOf);
        std::vector<std::string> ended;
        std::vector<std::string> unsure;
        for (const std::string& name : sweep.ended) ended.push_back(PathIn(folder, name));
        for (const std::string& name : sweep.unsure) unsure.push_back(PathIn(folder, name));
        KeepOld(endpoint, std::move(unsure), std::move(ended), [endpoint, onDone](std::vector<std::string> paths) {
            RemoveEach(endpoint, std::move(paths), Done(), onDone);
        });
    });
}

namespace {

/// The workers name their uploads at once, and the main thread its files moved aside.
std::mutex naming;

uint64_t Chance() {
    static std::mt19937_64 random{std::random_device{}()};
    return random();
}

}  // namespace

std::string Sftp::TemporaryName(const std::string& path, const std::string& owner) {
    const std::lock_guard lock(naming);
    return SftpNames::TemporaryName(path, owner, ThisRun(), Chance());
}

std::string Sftp::AsideName(const std::string& path, const std::string& owner) {
    const std::lock_guard lock(naming);
    return SftpNames::AsideName(path, owner, ThisRun(), Chance());
}

size_t Sftp::PendingCount() { return client.IfCreated() ? client->transfers.size() : 0; }

void Sftp::Disconnect() {
    if (client.IfCreated()) client->Disconnect();
}

}  // namespace hv
