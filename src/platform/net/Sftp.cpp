#include "platform/net/Sftp.hpp"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string_view>
#include <vector>

#include "platform/core/Console.hpp"
#include "platform/core/Frame.hpp"
#include "platform/core/PerRun.hpp"
#include "platform/core/Strings.hpp"
#include "platform/core/Time.hpp"

namespace hv {
namespace {

constexpr long ConnectSeconds = 20;
/// A transfer that moves nothing for this long has timed out.
constexpr long StallSeconds = 20;
constexpr long KeepAliveSeconds = 20;
/// A kept connection is given up after this long and made anew.
constexpr long LongestConnectionSeconds = 180L * 60;
/// Real time after which a silent loopback server counts as stalled on a virtual clock.
constexpr std::chrono::seconds LongestWait{30};
constexpr int WaitStepMilliseconds = 50;

bool IsLoopbackHost(std::string_view host) { return host == "127.0.0.1" || host == "localhost" || host == "::1"; }

std::string QuotedPath(std::string_view path) {
    std::string quoted = "\"";
    for (const char c : path) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

constexpr std::string_view TemporaryMark = ".upload-";
constexpr size_t TemporaryChanceDigits = 16;

bool IsOwnerName(std::string_view owner) {
    return !owner.empty() && std::ranges::all_of(owner, [](const char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
    });
}

enum class Kind { Download, Upload, Delete, Create, Rename, List };

class SftpTransfer final {
public:
    SftpTransfer(Kind kind, SftpEndpoint endpoint, std::string path, std::string data, Sftp::Handler onDone,
                 std::string target = {})
        : _kind(kind),
          _endpoint(std::move(endpoint)),
          _path(std::move(path)),
          _target(std::move(target)),
          _sent(std::move(data)),
          _onDone(std::move(onDone)) {}
    ~SftpTransfer() { Release(); }
    SftpTransfer(const SftpTransfer&) = delete;
    SftpTransfer& operator=(const SftpTransfer&) = delete;

    /// A download refuses a file larger than this; an upload or a create names its temporary file after `owner`.
    void Limit(size_t largest) { _largest = largest; }
    void SetOwner(std::string owner) { _owner = std::move(owner); }
    const std::string& Temporary() const { return _temporary; }

    bool IsDone() const { return _isDone; }
    bool IsAwaited() const { return !_isDone && IsLoopbackHost(_endpoint.host) && Clock::IsVirtual(); }

    /// `isApart`: a connection of its own, neither reused nor kept.
    void Start(CURLM* multi, bool isApart) {
        if (_endpoint.host.empty()) return Refuse("No server is set for the file store");
        if (_endpoint.knownHostsFile.empty()) return Refuse("No known-hosts file is set, so no server is trusted");
        for (const std::string* path : {&_path, &_target}) {
            if (path == &_target && _kind != Kind::Rename) break;
            if (!path->starts_with('/')) return Refuse("Not an absolute path on the server: " + *path);
            if (path->find_first_of("\r\n") != std::string::npos) return Refuse("A path holds a line break");
        }

        _multi = multi;
        _easy = curl_easy_init();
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
        SetOption(CURLOPT_LOW_SPEED_TIME, StallSeconds);
        SetOption(CURLOPT_TCP_KEEPALIVE, 1L);
        SetOption(CURLOPT_TCP_KEEPIDLE, KeepAliveSeconds);
        SetOption(CURLOPT_TCP_KEEPINTVL, KeepAliveSeconds);
        SetOption(CURLOPT_MAXAGE_CONN, LongestConnectionSeconds);
        if (IsLoopbackHost(_endpoint.host)) SetOption(CURLOPT_PROXY, "");
        if (isApart) SetOption(CURLOPT_FRESH_CONNECT, 1L);
        if (isApart) SetOption(CURLOPT_FORBID_REUSE, 1L);

        switch (_kind) {
            case Kind::Download:
                SetOption(CURLOPT_URL, Url(_path).c_str());
                SetOption(CURLOPT_WRITEDATA, this);
                SetOption(CURLOPT_WRITEFUNCTION, &SftpTransfer::Receive);
                // The server tells the file's size before its bytes: one that is too large is refused on that.
                SetOption(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(_largest));
                SetOption(CURLOPT_NOPROGRESS, 0L);
                SetOption(CURLOPT_XFERINFODATA, this);
                SetOption(CURLOPT_XFERINFOFUNCTION, &SftpTransfer::Progress);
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
                // The server refuses to rename onto a file that exists, so for an upload the old one goes first; a
                // missing one is no fault. Neither runs unless every byte arrived.
                if (_kind == Kind::Upload) AddCommand("*rm " + QuotedPath(_path));
                AddCommand("rename " + QuotedPath(_temporary) + " " + QuotedPath(_path));
                SetOption(CURLOPT_POSTQUOTE, _commands);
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
        curl_multi_add_handle(multi, _easy);
    }

    static void Note(const CURLMsg& message) {
        void* transfer = nullptr;
        curl_easy_getinfo(message.easy_handle, CURLINFO_PRIVATE, &transfer);
        static_cast<SftpTransfer*>(transfer)->_code = message.data.result;
    }

    /// Ends the transfer if libcurl is done with it.
    void Settle() {
        if (_isDone || !_code) return;
        _isDone = true;
        if (*_code == CURLE_OK) {
            _result.outcome = SftpOutcome::Done;
            if (_kind == Kind::Download) {
                _result.data = std::move(_received);
            } else if (_kind == Kind::List) {
                _result.names = Names(_received);
            }
        } else if (_isTooLarge || *_code == CURLE_FILESIZE_EXCEEDED) {
            _result.outcome = SftpOutcome::TooLarge;
            _result.error = fmt::format("The file is larger than the {} bytes it may be, and was not read", _largest);
        } else {
            _result.outcome = IsNotFound(*_code)   ? SftpOutcome::NotFound
                              : IsExisting(*_code) ? SftpOutcome::Exists
                              : IsDenied(*_code)   ? SftpOutcome::Denied
                                                   : SftpOutcome::Failed;
            _result.error = ErrorText(*_code);
        }
        Release();
    }

    void Abort(const std::string& error) {
        if (_isDone) return;
        _isDone = true;
        _result = {SftpOutcome::Failed, error, {}};
        Release();
    }

    void Report() const { _onDone(_result); }

    /// What a failed upload left behind on the server, to be removed; empty when nothing is to go.
    std::string LeftOver() const {
        if (_result.IsDone() || !_code) return {};
        // A create whose rename was refused left its whole temporary file; an upload whose rename failed after the
        // old file went holds the only copy in it, which stays.
        if (_kind == Kind::Create) return _hasSent || *_code == CURLE_QUOTE_ERROR ? _temporary : std::string{};
        if (_kind != Kind::Upload || *_code == CURLE_QUOTE_ERROR) return {};
        return _hasSent ? _temporary : std::string{};
    }
    const SftpEndpoint& Endpoint() const { return _endpoint; }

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
            curl_multi_remove_handle(_multi, _easy);
            curl_easy_cleanup(std::exchange(_easy, nullptr));
        }
        curl_slist_free_all(std::exchange(_commands, nullptr));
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

    static int Progress(void* transfer, curl_off_t total, curl_off_t /*now*/, curl_off_t, curl_off_t) {
        auto& self = *static_cast<SftpTransfer*>(transfer);
        if (total <= 0 || static_cast<uint64_t>(total) <= self._largest) return 0;
        self._isTooLarge = true;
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
    std::string _owner;
    size_t _largest = Sftp::LargestDownload;
    bool _isTooLarge = false;
    size_t _sentCount = 0;
    std::string _received;
    std::optional<CURLcode> _code;
    curl_khmatch _hostKey = CURLKHMATCH_OK;
    bool _isDone = false;
    bool _hasSent = false;
    SftpResult _result;
    std::array<char, CURL_ERROR_SIZE> _reason{};
    CURLM* _multi = nullptr;
    CURL* _easy = nullptr;
    curl_slist* _commands = nullptr;
};

class Client : public Tracked {
public:
    Client() { Frame::Subscribe(FramePhase::Http, {this, &Client::Poll}); }
    ~Client() {
        for (const auto& transfer : transfers) transfer->Abort("The client was shut down");
        if (_multi) curl_multi_cleanup(_multi);
    }

    void Start(std::shared_ptr<SftpTransfer> transfer) {
        // Kept connections were checked against the settings they were made with, so other settings make new ones.
        const bool isOtherServer = _endpoint && !SameEndpoint(*_endpoint, transfer->Endpoint());
        if (isOtherServer && transfers.empty() && _multi) curl_multi_cleanup(std::exchange(_multi, nullptr));
        if (!_multi) _endpoint = transfer->Endpoint();
        if (!_multi) _multi = curl_multi_init();
        transfer->Start(_multi, _endpoint && !SameEndpoint(*_endpoint, transfer->Endpoint()));
        if (!transfer->Temporary().empty()) temporaries.insert(transfer->Temporary());
        transfers.push_back(std::move(transfer));
        Work();
    }

    void Poll() {
        if (transfers.empty()) return;
        Work();
        WaitForLoopback();
        for (const auto& transfer : transfers) transfer->Settle();

        std::vector<std::shared_ptr<SftpTransfer>> ended;
        std::ranges::copy_if(transfers, std::back_inserter(ended), &SftpTransfer::IsDone);
        std::erase_if(transfers, [](const auto& transfer) { return transfer->IsDone(); });
        for (const auto& transfer : ended) {
            if (const std::string leftOver = transfer->LeftOver(); !leftOver.empty())
                Start(std::make_shared<SftpTransfer>(Kind::Delete, transfer->Endpoint(), leftOver, "", nullptr));
            Console::Guard([&] { transfer->Report(); });
        }
        if (_isDisconnecting && transfers.empty()) Disconnect();
    }

    void Disconnect() {
        _isDisconnecting = !transfers.empty();
        if (transfers.empty() && _multi) curl_multi_cleanup(std::exchange(_multi, nullptr));
        if (transfers.empty()) _endpoint.reset();
    }

    std::vector<std::shared_ptr<SftpTransfer>> transfers;
    /// The temporary files of this run's uploads, which no removal of leftovers takes.
    std::set<std::string> temporaries;

private:
    void Work() {
        if (!_multi) return;
        int count = 0;
        curl_multi_perform(_multi, &count);
        while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
            if (message->msg == CURLMSG_DONE) SftpTransfer::Note(*message);
        }
    }

    void WaitForLoopback() {
        const auto deadline = std::chrono::steady_clock::now() + LongestWait;
        const auto isAwaited = [this] {
            return std::ranges::any_of(transfers, [](const auto& transfer) { return transfer->IsAwaited(); });
        };
        while (isAwaited() && std::chrono::steady_clock::now() < deadline) {
            if (_multi) curl_multi_poll(_multi, nullptr, 0, WaitStepMilliseconds, nullptr);
            Work();
            for (const auto& transfer : transfers) transfer->Settle();
        }
    }

    static bool SameEndpoint(const SftpEndpoint& a, const SftpEndpoint& b) {
        return a.host == b.host && a.port == b.port && a.user == b.user && a.privateKeyFile == b.privateKeyFile &&
               a.knownHostsFile == b.knownHostsFile;
    }

    CURLM* _multi = nullptr;
    /// What the kept connections were made with.
    std::optional<SftpEndpoint> _endpoint;
    bool _isDisconnecting = false;
};

PerRun<Client> client;

}  // namespace

void Sftp::Download(const SftpEndpoint& endpoint, const std::string& path, Handler onDone, size_t largest) {
    auto transfer = std::make_shared<SftpTransfer>(Kind::Download, endpoint, path, "", std::move(onDone));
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
    client->Start(std::make_shared<SftpTransfer>(Kind::Delete, endpoint, path, "", std::move(onDone)));
}

void Sftp::Create(const SftpEndpoint& endpoint, const std::string& path, std::string data, Handler onDone,
                  const std::string& owner) {
    auto transfer = std::make_shared<SftpTransfer>(Kind::Create, endpoint, path, std::move(data), std::move(onDone));
    transfer->SetOwner(owner);
    client->Start(std::move(transfer));
}

void Sftp::Rename(const SftpEndpoint& endpoint, const std::string& from, const std::string& to, Handler onDone) {
    client->Start(std::make_shared<SftpTransfer>(Kind::Rename, endpoint, from, "", std::move(onDone), to));
}

void Sftp::List(const SftpEndpoint& endpoint, const std::string& folder, Handler onDone) {
    std::string path = folder;
    while (path.size() > 1 && path.ends_with('/')) path.pop_back();
    client->Start(std::make_shared<SftpTransfer>(Kind::List, endpoint, path, "", std::move(onDone)));
}

namespace {

/// Removes the files one after another, so that a removal holds no more than one connection; `done` hears the
/// names removed and the first failure.
void RemoveEach(const SftpEndpoint& endpoint, std::vector<std::string> paths, SftpResult result, Sftp::Handler done) {
    if (paths.empty()) return done(result);
    const std::string path = paths.back();
    paths.pop_back();
    Sftp::Delete(endpoint, path,
                 [endpoint, path, paths = std::move(paths), result = std::move(result),
                  done = std::move(done)](const SftpResult& removed) mutable {
                     if (removed.IsDone()) {
                         result.names.push_back(path.substr(path.rfind('/') + 1));
                     } else if (result.IsDone()) {
                         result.outcome = removed.outcome;
                         result.error = removed.error;
                     }
                     RemoveEach(endpoint, std::move(paths), std::move(result), std::move(done));
                 });
}

}  // namespace

void Sftp::RemoveLeftovers(const SftpEndpoint& endpoint, const std::string& folder, const std::string& owner,
                           Handler onDone) {
    List(endpoint, folder, [endpoint, folder, owner, onDone = std::move(onDone)](const SftpResult& listed) {
        if (!listed.IsDone()) return onDone(listed);
        std::vector<std::string> leftovers;
        for (const std::string& name : listed.names) {
            std::string path = folder;
            if (!path.ends_with('/')) path += '/';
            path += name;
            if (IsTemporaryOf(name, owner) && !client->temporaries.contains(path)) leftovers.push_back(path);
        }
        RemoveEach(endpoint, std::move(leftovers), SftpResult{SftpOutcome::Done, {}, {}, {}}, onDone);
    });
}

std::string Sftp::TemporaryName(const std::string& path, const std::string& owner) {
    static std::mt19937_64 random{std::random_device{}()};
    if (!IsOwnerName(owner)) return fmt::format("{}{}{:016x}", path, TemporaryMark, random());
    return fmt::format("{}{}{}-{:016x}", path, TemporaryMark, owner, random());
}

bool Sftp::IsTemporaryOf(std::string_view name, const std::string& owner) {
    if (!IsOwnerName(owner)) return false;
    const std::string mark = fmt::format("{}{}-", TemporaryMark, owner);
    const size_t at = name.rfind(mark);
    if (at == std::string_view::npos || at == 0) return false;
    const std::string_view chance = name.substr(at + mark.size());
    return chance.size() == TemporaryChanceDigits &&
           std::ranges::all_of(chance, [](const char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

size_t Sftp::PendingCount() { return client.IfCreated() ? client->transfers.size() : 0; }

void Sftp::Disconnect() {
    if (client.IfCreated()) client->Disconnect();
}

}  // namespace hv
