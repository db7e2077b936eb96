#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/net/ServerSecret.hpp"
#include "platform/records/Value.hpp"
#include "platform/storage/Folders.hpp"
#include "standins/composition/StandInServers.hpp"
#include "standins/server/Database.hpp"

namespace hv::test {

/// The servers on a copy of a folder of an earlier server, from before secrets, where the player `Player` of the
/// device `Device` had reached level 5.
class EarlierServer {
public:
    static constexpr int64_t Device = 915196825;
    static constexpr char Player[] = "d76e442ca4c14adc929441ff1189ebee";

    /// `change` fills the copy's database before the servers open it.
    explicit EarlierServer(const std::function<void(standins::Database&)>& change = {}) {
        std::filesystem::copy(HALVANE_TEST_DATA "/earlier-server", Folder(), std::filesystem::copy_options::recursive);
        if (change) {
            standins::Database database(Folder() / "server.db");
            change(database);
        }
        Reopen();
    }

    std::filesystem::path Folder() const { return _scratch.Path() / "server"; }
    /// The servers stop, if they run, and start again on the folder.
    void Reopen() {
        _servers.reset();
        _servers = std::make_unique<standins::StandInServers>(standins::StandInServers::Options{.folder = Folder()});
    }

    /// In `change`: an account of "owner@example.com" that the old device is linked to, signed in with `token`. Gives
    /// the account's id.
    static int64_t LinkTheDeviceToAnAccount(standins::Database& db, const std::string& token) {
        db.Run("INSERT INTO cid_accounts (email) VALUES ('owner@example.com')");
        const int64_t account = db.One("SELECT last_insert_rowid()").AsInt64();
        db.Run("INSERT INTO socials VALUES ('cid', ?, ?)", {std::to_string(account), Device});
        db.Run("INSERT INTO cid_tokens VALUES (?, ?)", {token, account});
        return account;
    }

    standins::StandInServers& Servers() { return *_servers; }

    /// A POST as the profile of `secret` makes it, answered in this thread.
    standins::ServerAnswer Send(const std::string& secret, const std::string& path, const Value& body) {
        return _servers->Answer({.method = "POST",
                                 .path = path,
                                 .headers = {{"Content-Type", "application/json"}, {ServerSecret::Header, secret}},
                                 .body = body.ToJson()});
    }
    Value Ask(const std::string& secret, const std::string& path, const Value& body) {
        return Value::ParseJson(Send(secret, path, body).body);
    }

private:
    ScratchFolder _scratch;
    std::unique_ptr<standins::StandInServers> _servers;
};

}  // namespace hv::test
