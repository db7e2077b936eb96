// Whatever a client sends the servers over their socket, a request of any endpoint, well formed or not, with its
// player's secret, with none, with another player's, with one that no player holds or with one made of its own bytes,
// the servers answer it and go on: no request makes them fail (500), and an answer in JSON is JSON. The first byte
// picks the secret; in the rest, "$ID" and "$DID" stand for the player's id and device id, "$TK" for the token of its
// account (signed in by mail), "$FB" for its network token, "$REQ" and "$CODE" for a mail sign-in that waits for its
// code, "$RTK" for the latest recovery token that an answer carried, "$BIG" for a run of 96 KiB ("0,0,…0,"), so that a
// short input makes a body that only the room for large bodies takes, and "$RID" for a request id drawn from the
// input, so that each input is a new request and not the first answer to another; a Content-Length that was the body's
// stays the body's. The player has stored a progress of 2,000 levels before the round, and again after each input that
// replaced its whole progress, so that reading it makes an answer large enough for the room of large answers.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fmt/format.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/core/Strings.hpp"
#include "platform/core/Time.hpp"
#include "platform/net/ServerSecret.hpp"
#include "platform/records/Value.hpp"
#include "platform/storage/Crypto.hpp"
#include "standins/account/AccountMail.hpp"
#include "standins/composition/StandInServers.hpp"

namespace {

using namespace hv;

constexpr char PlayerId[] = "fuzz-traveller";
/// The player's, and another player's: each binds its device at its first request.
constexpr char Secret[] = "5f1e0c8a2b7d4e6f9a3c1b2d4e6f8a0c";
constexpr char OtherSecret[] = "a0c8f6e4d2b1c3a9f6e4d7b2a8c0e1f5";
/// Well formed, and held by no player.
constexpr char UnknownSecret[] = "0badc0de0badc0de0badc0de0badc0de";
constexpr std::size_t LongestOwnSecret = 40;
/// Long enough for the largest request that the inputs hold, short enough that a stalled one is found.
constexpr int AnswerSeconds = 20;
/// The levels that the player has stored before the round: some 130 KB to read.
constexpr int StoredLevels = 2000;

/// What "$BIG" stands for: larger than the listener reads without the room for large bodies.
const std::string& Big() {
    static const std::string run = [] {
        std::string text;
        for (int each = 0; each < 48 * 1024; ++each) text += "0,";
        return text;
    }();
    return run;
}

enum class SecretKind { Right, Absent, Others, OfTheInput, Unknown, Count };

/// A connection to the servers. The servers close each connection once they have answered, and each closed one
/// keeps its pair of ports for a minute: a long round makes tens of thousands of them, more than the machine has local
/// ports. A connect that finds none free is tried again until one is (the oldest free themselves within that minute),
/// so that only a server that is gone, or that refuses, stops the round.
int Connect(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    constexpr auto Patience = std::chrono::seconds(90);
    const auto start = std::chrono::steady_clock::now();
    while (true) {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        if (socket < 0) std::abort();
        if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return socket;
        const int error = errno;
        ::close(socket);
        const bool isOutOfPorts = error == EADDRNOTAVAIL || error == EADDRINUSE || error == EAGAIN || error == EINTR;
        if (!isOutOfPorts || std::chrono::steady_clock::now() - start > Patience) {
            std::fprintf(stderr, "cannot connect to the servers: %s\n", std::strerror(error));
            std::abort();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

/// Sends the bytes, ends the request, and reads the answer until the server closes the connection.
std::string Exchange(int port, std::string_view request) {
    const int socket = Connect(port);
    const timeval timeout{.tv_sec = AnswerSeconds, .tv_usec = 0};
    ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    for (std::size_t sent = 0; sent < request.size();) {
        const ssize_t wrote = ::send(socket, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
        if (wrote <= 0) break;  // The server may close on a head it refuses, before the body is sent.
        sent += static_cast<std::size_t>(wrote);
    }
    ::shutdown(socket, SHUT_WR);
    std::string answer;
    char buffer[16384];
    while (true) {
        const ssize_t read = ::recv(socket, buffer, sizeof buffer, 0);
        if (read <= 0) break;
        answer.append(buffer, static_cast<std::size_t>(read));
    }
    ::close(socket);
    return answer;
}

std::string Post(std::string_view path, std::string_view secret, std::string_view body) {
    return fmt::format(
        "POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n{}: {}\r\n"
        "Content-Length: {}\r\n\r\n{}",
        path, ServerSecret::Header, secret, body.size(), body);
}

std::string_view BodyOf(std::string_view answer) {
    const std::size_t end = answer.find("\r\n\r\n");
    return end == answer.npos ? std::string_view() : answer.substr(end + 4);
}

class Servers {
public:
    Servers() {
        Clock::UseRealTime();
        static const std::filesystem::path folder =
            std::filesystem::temp_directory_path() / fmt::format("halvane-fuzz-servers-{}", ::getpid());
        std::filesystem::remove_all(folder);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        });
        // Left running to the end of the process, whose exit takes no care of the servers' threads.
        _servers = new standins::StandInServers({.folder = folder, .port = 0, .workers = 4});
        _port = std::stoi(_servers->Url().substr(_servers->Url().rfind(':') + 1));
        const std::string path = "/halvane2/v1.0.1/user/create";
        const Value created =
            Value::ParseJson(BodyOf(Exchange(_port, Post(path, Secret, fmt::format(R"({{"id":"{}"}})", PlayerId)))));
        _deviceId = std::to_string(created["did"].AsInt64());
        Exchange(_port, Post(path, OtherSecret, R"({"id":"fuzz-other"})"));
        if (!StoreLevels()) {
            std::fprintf(stderr, "the player's %d levels were not stored before the round\n", StoredLevels);
            std::abort();
        }

        // The player's account, signed in by mail, its network identity, and a sign-in that waits for its code.
        std::vector<std::string> seen;
        const auto mailSignIn = [&] {
            const Value asked = Ask("/corvella/v1/auth", R"({"email":"fuzz@example.com"})");
            const std::vector<standins::AccountMail> mails = standins::TakeNewMail(folder / "outbox", seen);
            return std::pair(asked["req"].IsString() ? asked["req"].AsString() : std::string(),
                             mails.empty() ? 0 : mails.back().code);
        };
        const auto [signIn, signInCode] = mailSignIn();
        const Value account = Ask("/corvella/v1/code", fmt::format(R"({{"req":"{}","code":{}}})", signIn, signInCode));
        _token = account["tk"].IsString() ? account["tk"].AsString() : std::string();
        int code = 0;
        std::tie(_request, code) = mailSignIn();
        _code = std::to_string(code);
        const Value network = Ask("/standin/network/sign-in", R"({"network":"facebook"})");
        _networkToken = network["token"].IsString() ? network["token"].AsString() : std::string();
        // Linked, so that the account can be signed in to again without a mail.
        const Value link =
            Ask("/corvella/v1/facebook-link", fmt::format(R"({{"tk":"{}","fb":"{}"}})", _token, _networkToken));
        // A session of its own through the network, signed out: its recovery token is the first that "$RTK" names.
        const Value through = Ask("/corvella/v1/facebook", fmt::format(R"({{"fb":"{}"}})", _networkToken));
        KeepRecovery(Exchange(_port, Post("/corvella/v1/logout", Secret,
                                          fmt::format(R"({{"tk":"{}","id":"fuzz-device"}})",
                                                      through["tk"].IsString() ? through["tk"].AsString() : ""))));
        if (_token.empty() || _request.empty() || _networkToken.empty() || !link["iid"].IsString() ||
            _recovery.empty()) {
            std::fprintf(stderr, "the player's account, network identity or recovery token was not made\n");
            std::abort();
        }
    }

    void Answer(const uint8_t* data, std::size_t size) const {
        if (size == 0) return;
        const auto secret = static_cast<SecretKind>(data[0] % static_cast<int>(SecretKind::Count));
        const std::string input(data + 1, data + size);
        const std::string request = WithSecret(WithPlayer(input, data, size), secret, input);
        const std::string answer = Exchange(_port, request);
        Check(request, answer);
        KeepRecovery(answer);
        // A whole progress sent without levels empties the player's: its levels go in again for the inputs after it.
        const std::string_view line = std::string_view(request).substr(0, request.find("\r\n"));
        if (line.find("replace") != line.npos && answer.starts_with("HTTP/1.1 200")) StoreLevels();
    }

private:
    /// What the player holds in place of its stand-ins, with the body's length kept when the head gave it.
    std::string WithPlayer(const std::string& input, const uint8_t* data, std::size_t size) const {
        const std::string requestId =
            crypto::ToHex(crypto::Md5(std::string_view(reinterpret_cast<const char*>(data), size)));
        const std::string token = input.find("$TK") == input.npos ? std::string() : Token();
        const auto replaced = [&](std::string_view text) {
            std::string done = ReplaceAll(ReplaceAll(text, "$DID", _deviceId), "$ID", PlayerId);
            for (const auto& [name, value] : {std::pair<std::string_view, std::string_view>{"$RID", requestId},
                                              {"$TK", token},
                                              {"$FB", _networkToken},
                                              {"$RTK", _recovery},
                                              {"$BIG", Big()},
                                              {"$REQ", _request},
                                              {"$CODE", _code}})
                done = ReplaceAll(done, name, value);
            return done;
        };
        const std::size_t end = input.find("\r\n\r\n");
        if (end == input.npos) return replaced(input);
        const std::string head = input.substr(0, end + 4);
        const std::string body = replaced(input.substr(end + 4));
        const std::string length = fmt::format("Content-Length: {}\r\n", input.size() - end - 4);
        const std::size_t at = head.find(length);
        if (at == head.npos) return replaced(head) + body;
        return replaced(head.substr(0, at)) + fmt::format("Content-Length: {}\r\n", body.size()) +
               replaced(head.substr(at + length.size())) + body;
    }

    static std::string WithSecret(std::string request, SecretKind kind, std::string_view input) {
        std::string secret;
        switch (kind) {
            case SecretKind::Right: secret = Secret; break;
            case SecretKind::Others: secret = OtherSecret; break;
            case SecretKind::Unknown: secret = UnknownSecret; break;
            case SecretKind::OfTheInput:
                secret = input.substr(input.size() - std::min(input.size(), LongestOwnSecret));
                break;
            case SecretKind::Absent:
            case SecretKind::Count: break;
        }
        const std::size_t line = request.find("\r\n");
        if (kind == SecretKind::Absent || line == request.npos) return request;
        return request.insert(line + 2, fmt::format("{}: {}\r\n", ServerSecret::Header, secret));
    }

    static void Check(const std::string& request, const std::string& answer) {
        if (!answer.starts_with("HTTP/1.1 ") || answer.size() < 12) return;  // Closed unanswered, as a refusal may be.
        const int status = std::atoi(answer.substr(9, 3).c_str());
        const std::string_view head = std::string_view(answer).substr(0, answer.size() - BodyOf(answer).size());
        bool isBroken = status >= 500 && status != 503;
        if (!isBroken && ToLowerAscii(head).find("content-type: application/json") != std::string::npos &&
            !BodyOf(answer).empty()) {
            try {
                Value::ParseJson(BodyOf(answer));
            } catch (const std::exception&) {
                isBroken = true;
            }
        }
        if (!isBroken) return;
        std::fprintf(stderr, "The request\n%s\nwas answered\n%s\n", request.c_str(), answer.c_str());
        std::abort();
    }

    /// The stored levels, in reports that each fit below the room for large bodies, which the server merges: only the
    /// inputs reach that room.
    bool StoreLevels() const {
        bool isStored = true;
        for (int first = 0; first < StoredLevels; first += StoredLevels / 4) {
            std::string levels;
            for (int level = first; level < first + StoredLevels / 4; ++level) {
                levels += fmt::format(R"({}{{"ep":{},"ln":{},"bscr":{},"stc":3,"att":2,"fatt":1,"mk":"1a"}})",
                                      level == first ? "" : ",", level / 20 + 1, level, 1000 + level);
            }
            const Value stored = Ask("/halvane2/v1/progress/all/replace",
                                     fmt::format(R"({{"id":"{}","did":{},"cmpl":[{}]}})", PlayerId, _deviceId, levels));
            isStored = isStored && stored["s"].IsInteger() && stored["s"].AsInt() == 0;
        }
        return isStored;
    }

    /// The recovery token of a sign-out's answer, for the inputs after it.
    void KeepRecovery(const std::string& answer) const {
        const std::string_view body = BodyOf(answer);
        if (body.find("\"rtk\"") == body.npos) return;
        try {
            const Value read = Value::ParseJson(body);
            if (read.IsObject() && read["rtk"].IsString()) _recovery = read["rtk"].AsString();
        } catch (const std::exception&) {
        }
    }

    /// The account's token, signed in to again through its network when an input before has ended it, so that an
    /// input with "$TK" reaches what the token opens.
    std::string Token() const {
        const Value me = Ask("/corvella/v1/me", fmt::format(R"({{"tk":"{}"}})", _token));
        const Value again =
            me["tk"].IsString() ? me : Ask("/corvella/v1/facebook", fmt::format(R"({{"fb":"{}"}})", _networkToken));
        if (again["tk"].IsString()) _token = again["tk"].AsString();
        return _token;
    }

    /// A POST with the player's secret, answered.
    Value Ask(std::string_view path, std::string_view body) const {
        const std::string answer = Exchange(_port, Post(path, Secret, body));
        try {
            return Value::ParseJson(BodyOf(answer));
        } catch (const std::exception&) {
            return {};
        }
    }

    standins::StandInServers* _servers = nullptr;
    int _port = 0;
    std::string _deviceId;
    mutable std::string _token;
    std::string _networkToken;
    mutable std::string _recovery;
    std::string _request;
    std::string _code;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Servers servers;
    servers.Answer(data, size);
    return 0;
}
