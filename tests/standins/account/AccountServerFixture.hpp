#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "contracts/persistence/network/ServerConstants.hpp"
#include "platform/net/Http.hpp"
#include "platform/net/ServerSecret.hpp"
#include "platform/records/Value.hpp"
#include "platform/storage/Folders.hpp"
#include "standins/account/AccountMail.hpp"
#include "standins/composition/StandInServers.hpp"
#include "standins/server/Database.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::test {

/// The account server, beside the game server, on a folder of its own, asked as the profiles of several secrets ask it.
class AccountServer : public testing::Test {
protected:
    /// Statuses of the game server's answers.
    static constexpr int Success = 0, Error = 1, Created = 2, Conflict = 3, Exist = 4, Attached = 5, Refused = 7;
    /// The account server's codes of a wrong code, of an expired code request, and of an ended token.
    static constexpr int WrongCode = 3, RequestExpired = 2, EndedToken = 7;

    /// The secret of the profile that a test asks for unless it names another.
    const std::string own = std::string(32, '1');
    const std::string victim = std::string(32, 'a'), second = std::string(32, 'c'), stranger = std::string(32, 'e');

    /// A POST as the profile of `secret` makes it, or one that brings no secret when it is empty, answered in this
    /// thread, or over HTTP on loopback once `SendOverLoopback` has been called.
    standins::ServerAnswer Send(const std::string& secret, const std::string& path, const Value& body) {
        if (_isOverLoopback) {
            HttpRequest sent{
                _servers->Url() + path, HttpMethod::POST, {{"Content-Type", "application/json"}}, body.ToJson()};
            if (!secret.empty()) sent.headers[ServerSecret::Header] = secret;
            const auto call = Http::Send(std::move(sent));
            run.Step();
            const HttpResponse response = call->Response();
            return {.status = response.status, .body = response.body};
        }
        standins::ServerRequest request{
            .method = "POST", .path = path, .headers = {{"Content-Type", "application/json"}}, .body = body.ToJson()};
        if (!secret.empty()) request.headers[ServerSecret::Header] = secret;
        return _servers->Answer(request);
    }
    Value Post(const std::string& path, const Value& body, const std::string& secret) {
        return Value::ParseJson(Send(secret, path, body).body);
    }
    /// An account server's request with the application's members that the game sends with each.
    Value Ask(const std::string& secret, const std::string& endpoint, Value body) {
        body.Members().push_back({"app", 1});
        body.Members().push_back({"p", 1});
        return Post("/corvella/v1/" + endpoint, body, secret);
    }

    /// The code of the newest mail in the server's outbox, as the player reads it on the phone.
    int MailedCode() {
        std::vector<std::string> seen;
        const auto mails = standins::TakeNewMail(Outbox(), seen);
        return mails.empty() ? -1 : mails.back().code;
    }
    /// The mails sent so far.
    size_t MailCount() {
        std::vector<std::string> seen;
        return standins::TakeNewMail(Outbox(), seen).size();
    }
    /// From now on every request goes over HTTP to the servers' socket, as the game's own do.
    void SendOverLoopback() { _isOverLoopback = true; }
    std::filesystem::path Outbox() const { return _folder / "outbox"; }
    std::filesystem::path Folder() const { return _folder; }
    /// The servers stop and start again on their folder, which `change` first alters as an earlier server left it.
    void Reopen(const std::function<void(standins::Database&)>& change) {
        _servers.reset();
        {
            standins::Database database(_folder / "server.db");
            change(database);
        }
        _servers = std::make_unique<standins::StandInServers>(standins::StandInServers::Options{.folder = _folder});
    }

    /// An e-mail sign-in of the profile of `secret`: its account token.
    std::string SignInAs(const std::string& secret, const std::string& email = "victim@example.com") {
        const Value auth = Ask(secret, "auth", Value::Of({{"email", email}}));
        return Ask(secret, "code", Value::Of({{"req", auth["req"]}, {"code", MailedCode()}}))["tk"].AsString();
    }
    Value Me(const std::string& secret, const std::string& token) {
        return Ask(secret, "me", Value::Of({{"tk", token}}));
    }
    /// The recovery token of the sign-out.
    std::string LogOut(const std::string& secret, const std::string& token, bool all = false) {
        return Ask(secret, "logout", Value::Of({{"tk", token}, {"id", "device"}, {"all", all}}))["rtk"].AsString();
    }
    /// The profile's own identity on the network, with a token of it, as the device's stand-in asks for it.
    Value NetworkSignIn(const std::string& secret, const std::string& network = "facebook") {
        return Post("/standin/network/sign-in", Value::Of({{"network", network}, {"name", "Ann"}}), secret);
    }
    int64_t NewPlayer(const std::string& secret, const std::string& playerId) {
        return Post(persistence::ServerConstants::USER_CREATE_V2.FullPath(), Value::Of({{"id", playerId}}),
                    secret)["did"]
            .AsInt64();
    }
    /// `user/social/add` of the profile's own player with its social ids; the status and the device named.
    std::pair<int, int64_t> Link(const std::string& secret, const std::string& playerId, int64_t device,
                                 const Value& socials) {
        const Value answer = Post(persistence::ServerConstants::CONNECT_SOCIAL.FullPath(),
                                  Value::Of({{"id", playerId}, {"did", device}, {"soc", socials}}), secret);
        return {answer["s"].AsInt(), answer["did"].IsInteger() ? answer["did"].AsInt64() : 0};
    }
    std::pair<int, int64_t> Link(const std::string& secret, const std::string& playerId, int64_t device,
                                 const std::string& key, const std::string& id) {
        return Link(secret, playerId, device, Value::Of({{key, id}}));
    }
    int Progress(const std::string& secret, const std::string& playerId, int64_t device) {
        return Post(persistence::ServerConstants::GET_ALL_PROGRESS.FullPath(),
                    Value::Of({{"id", playerId}, {"did", device}}), secret)["s"]
            .AsInt();
    }

    /// The error code of an account server's answer, or 0 for one that granted what was asked.
    static int CodeOf(const Value& answer) { return answer["code"].IsInteger() ? answer["code"].AsInt() : 0; }

    /// Runs `check` on each case under its name, which a failure names even when something in it throws.
    template <typename Case>
    static void EachCase(const std::vector<Case>& cases, const std::function<void(const Case&)>& check) {
        for (const Case& each : cases) {
            SCOPED_TRACE(each.name);
            try {
                check(each);
            } catch (const std::exception& error) {
                ADD_FAILURE() << each.name << ": " << error.what();
            }
        }
    }

    TestRun run;

private:
    bool _isOverLoopback = false;
    ScratchFolder _scratch;
    std::filesystem::path _folder = _scratch.Path() / "server";
    std::unique_ptr<standins::StandInServers> _servers =
        std::make_unique<standins::StandInServers>(standins::StandInServers::Options{.folder = _folder});
};

}  // namespace hv::test
