#include <fmt/format.h>
#include <algorithm>
#include "standins/account/AccountEndpoints.hpp"

#include "platform/core/Settings.hpp"
#include "platform/core/Strings.hpp"
#include "platform/render/Bitmap.hpp"
#include "platform/storage/Crypto.hpp"
#include "platform/storage/Files.hpp"
#include "standins/Endpoints.hpp"
#include "standins/account/AccountIdTables.hpp"
#include "standins/account/AccountMail.hpp"
#include "standins/account/AccountTokens.hpp"
#include "standins/account/CodeGuessLimit.hpp"
#include "standins/account/MailLimit.hpp"
#include "standins/account/ServiceRequests.hpp"
#include "standins/server/StoredHash.hpp"

namespace hv::standins {
namespace {

/// The account server's answers to what it cannot grant: HTTP 400 with the protocol's code and message.
struct IdError {
    int code;
    std::string msg;
};

constexpr int InvalidInput = 1;
constexpr int RequestExpired = 2;
constexpr int CodeNotValid = 3;
constexpr int CodeExpired = 4;
constexpr int FacebookTokenNotValid = 6;
constexpr int InvalidToken = 7;
constexpr int AnotherServiceAccountLinked = 8;
constexpr int LinkedToAnotherUser = 9;
constexpr int GoogleTokenNotValid = 20;
constexpr int TooEarly = 30;
constexpr int TooManyWrongCodes = 31;
constexpr int TooManyCodes = 32;

constexpr int64_t ResendSeconds = 60;

/// The maker's applications that every account lists, this game first.
struct Application {
    int id;
    const char* title;
    const char* platformId;
    const char* icon;
};
constexpr Application Applications[] = {
    {1, "Halvane", "com.corvella.halvane", "halvane"},
    {2, "Harbour Lights", "com.corvella.harbourlights", "harbour"},
};

/// What names the user of a social sign-in: the token or code, or for Game Center its player signature.
std::string SecretOf(const Value& request, const std::string& service);

std::string NewSecret() { return crypto::ToHex(crypto::SecureRandomBytes(16)); }

int NewCode() {
    const std::string bytes = crypto::SecureRandomBytes(4);
    uint32_t value = 0;
    for (const char byte : bytes) value = (value << 8) | static_cast<uint8_t>(byte);
    return 100'000 + static_cast<int>(value % 900'000);
}

bool IsEmailAddress(const std::string& email) {
    const size_t at = email.find('@');
    return at != email.npos && at > 0 && email.find('@', at + 1) == email.npos &&
           email.find('.', at + 2) != email.npos && !email.ends_with('.') &&
           email.find_first_of(" \t\r\n/\\") == email.npos && email.size() <= 254;
}

class IdServer {
public:
    IdServer(ServerState& state)
        : _db(state.database),
          _secrets(state.secrets),
          _networks(state.networks),
          _tokens(state.database, state.secrets),
          _guesses(state.database, [this](const std::string& address) { return HoldsAccountOf(address); }),
          _mails(state.database, [this](const std::string& address) { return HoldsAccountOf(address); }),
          _outbox(state.folder / "outbox") {
        MakeAccountIdTables(_db, _secrets, _tokens, _guesses);
    }

    /// A link made on a network token's word, and a link token, grant nothing once that token has ended, nor does a
    /// link once the session that it was made in has: they are forgotten, and the sessions begun through such a link
    /// end with it, and so do the links made in those, so that a live proof of another caller, the identity's owner
    /// signing in or linking, takes its place.
    void ForgetEndedLinks() {
        const int64_t now = ServerState::Now();
        for (;;) {
            const auto ended = _db.Run(
                "SELECT lid, id, type, iid FROM cid_links WHERE voucher_ends <= ?1 UNION SELECT lid, id, type, iid "
                "FROM cid_links WHERE session IS NOT NULL AND NOT EXISTS (SELECT 1 FROM cid_sessions WHERE "
                "cid_sessions.session = cid_links.session AND expires > ?1)",
                {now});
            if (ended.empty()) break;
            for (const auto& row : ended) ForgetLink(row);
        }
        _db.Run("DELETE FROM cid_link_tokens WHERE voucher_ends <= ?", {now});
    }

    Value Init(const Value& request) {
        const std::string token = TextOf(request, "tk");
        const std::optional<AccountTokens::Held> held = Signed(token);
        // An unknown or stale token gets a new guest, as a first start does.
        if (!held) return Guest(NewAccount(std::nullopt));
        return Current(request, token, *held);
    }

    Value Auth(const Value& request) {
        const std::string email = TextOf(request, "email");
        if (!IsEmailAddress(email)) throw IdError{InvalidInput, "The e-mail address is not valid"};
        // The link token's hash, by which the code's request names it.
        std::optional<std::string> linkToken;
        if (const std::string ltk = TextOf(request, "ltk"); !ltk.empty()) {
            linkToken = HashOf(ltk);
            if (_db.One("SELECT 1 FROM cid_link_tokens WHERE hash = ?", {*linkToken}).IsNull())
                throw IdError{InvalidInput, "The link token is not known"};
        }
        RequireMailAllowed(email);
        const std::string req = NewSecret();
        const int code = NewCode();
        _db.Run("INSERT INTO cid_requests VALUES (?, ?, ?, ?, ?, ?)",
                {HashOf(req), email, code, linkToken ? Value(*linkToken) : Value(), ServerState::Now(),
                 ServerState::Now()});
        Mail(email, code);
        Value answer = Value::Object{};
        answer.Members().push_back({"req", req});
        answer.Members().push_back({"resend", ResendSeconds});
        return answer;
    }

    Value Resend(const Value& request) {
        const std::string req = HashOf(TextOf(request, "req"));
        const auto row = Request(req);
        RequireNotVoid(row);
        if (ServerState::Now() - row[4].AsInt64() < ResendSeconds) throw IdError{TooEarly, "It is too early"};
        RequireMailAllowed(row[1].AsString());
        const int code = NewCode();
        _db.Run("UPDATE cid_requests SET code = ?, sent = ? WHERE hash = ?", {code, ServerState::Now(), req});
        Mail(row[1].AsString(), code);
        return Value::Object{};
    }

    Value Code(const Value& request) {
        const std::string req = HashOf(TextOf(request, "req"));
        const auto row = Request(req);
        // Before the code is looked at: a void code opens nothing, not even when it is right.
        RequireNotVoid(row);
        if (ServerState::Now() - row[4].AsInt64() > CodeLifetime) throw IdError{CodeExpired, "The code has expired"};
        if (!request["code"].IsInteger() || request["code"].AsInt64() != row[2].AsInt64()) {
            if (!_guesses.CountWrong(req, ToLowerAscii(row[1].AsString())))
                throw IdError{CodeNotValid, "The code is wrong"};
            Forget(req);
            throw IdError{TooManyWrongCodes, "Too many wrong codes: ask for a new one"};
        }
        Forget(req);
        const std::string email = row[1].AsString();
        const Value known = _db.One("SELECT id FROM cid_accounts WHERE email = ?", {email});
        const int64_t id = known.IsNull() ? NewAccount(email) : known.AsInt64();
        if (!row[3].IsNull()) AttachLinkToken(row[3].AsString(), id);
        return Full(id, SignIn(id));
    }

    Value Me(const Value& request) {
        const std::string token = TextOf(request, "tk");
        const std::optional<AccountTokens::Held> held = Signed(token);
        if (!held) throw IdError{InvalidToken, "The token is invalid or has expired"};
        return Current(request, token, *held);
    }

    /// A link made on a network token's word lasts as long as the token; one of the identity's own profile, for good.
    /// One made in a session that stands on a network's token, begun through it or below one that was, lasts no longer
    /// than that session.
    Value Link(const Value& request, const std::string& type, const std::string& secret) {
        const std::optional<AccountTokens::Held> held = Signed(TextOf(request, "tk"));
        if (!held) throw IdError{InvalidToken, "The token is invalid or has expired"};
        const int64_t id = held->account;
        if (!IsRegistered(id)) throw IdError{InvalidInput, "Only a registered account can be linked"};
        const Proof proof = Identity(type, secret);
        const std::string& iid = proof.identity.id;
        GiveWayToOwner(type, proof, id);
        const Value holder = _db.One("SELECT id FROM cid_links WHERE type = ? AND iid = ?", {type, iid});
        if (!holder.IsNull() && holder.AsInt64() != id)
            throw IdError{LinkedToAnotherUser, "This account belongs to another user"};
        if (holder.IsNull() && !_db.One("SELECT lid FROM cid_links WHERE id = ? AND type = ?", {id, type}).IsNull())
            throw IdError{AnotherServiceAccountLinked, "Another account of this service is linked"};
        Bind(id, type, proof.identity, proof.voucher,
             held->network.empty() ? Session{} : Session{held->session, held->networkEnds});
        return LinkRecord(
            _db.Run("SELECT lid, type, name, iid FROM cid_links WHERE type = ? AND iid = ?", {type, iid}).front());
    }

    /// Every session begun through the network's token ends with the link, the caller's own among them.
    Value Unlink(const Value& request) {
        const int64_t id = RequireAccount(TextOf(request, "tk"));
        const std::string type = TextOf(request, "type");
        for (const auto& row : _db.Run("SELECT iid FROM cid_links WHERE id = ? AND lid = ? AND type = ?",
                                       {id, TextOf(request, "id"), type})) {
            _db.Run("DELETE FROM cid_links WHERE type = ? AND iid = ?", {type, row[0]});
            _tokens.EndThrough(id, AccountTokens::Through(type, row[0].AsString()));
        }
        return Value::Object{};
    }

    /// A session of the account that the network's identity is linked to, which ends no later than the network's
    /// token, nor than the link: one made in a session that stands on a network's token ends with that session, and a
    /// session begun through it signs out of all no more than that one could. Or a link token that an e-mail sign-in
    /// attaches to an account, which names what the identity was proved on, as a link does.
    Value SocialAuth(const Value& request, const std::string& type, const std::string& secret) {
        const Proof proof = Identity(type, secret);
        const auto& [iid, name, expires] = proof.identity;
        GiveWayToOwner(type, proof, std::nullopt);
        const auto linked = _db.Run(
            "SELECT id, voucher_ends, ifnull(session, '') FROM cid_links WHERE type = ? AND iid = ?", {type, iid});
        if (!linked.empty()) {
            const int64_t holder = linked[0][0].AsInt64();
            const int64_t ends = linked[0][1].IsNull() ? expires : std::min(expires, linked[0][1].AsInt64());
            const std::string& madeIn = linked[0][2].AsString();
            const bool isOnCopy = !proof.voucher.empty() || (!madeIn.empty() && !_tokens.MayEndAll(madeIn));
            const std::string token = _tokens.MakeThrough(holder, AccountTokens::Through(type, iid), ends, isOnCopy);
            Signed(token);
            return Full(holder, token);
        }
        const std::string ltk = NewSecret();
        const bool lasts = proof.voucher.empty();
        _db.Run(
            "INSERT INTO cid_link_tokens (hash, type, iid, name, voucher, voucher_ends) VALUES (?, ?, ?, ?, ?, ?)",
            {HashOf(ltk), type, iid, name, lasts ? Value() : Value(proof.voucher), lasts ? Value() : Value(expires)});
        Value answer = Value::Object{};
        answer.Members().push_back({"id", 0});
        answer.Members().push_back({"uid", 0});
        answer.Members().push_back({"ltk", ltk});
        return answer;
    }

    /// Whether the word on which a caller holds an account is a session begun through a network's token.
    bool IsThroughNetwork(const std::string& word) const { return _tokens.IsThroughNetwork(word); }

    /// Ends the caller's session and those below it, or with `"all": true` every session of the account, when the
    /// caller's is one that may end them all: a shared token's, or one begun on another caller's copy of a network's
    /// token, ends only itself and those below it.
    Value LogOut(const Value& request) {
        const std::string token = TextOf(request, "tk");
        const std::optional<AccountTokens::Held> held = Signed(token);
        if (!held) throw IdError{InvalidToken, "The token is invalid or has expired"};
        const int64_t id = held->account;
        if (request["all"].IsBool() && request["all"].AsBool() && AccountTokens::MayEndAll(*held))
            _tokens.EndAll(id);
        else
            _tokens.End(token);
        // It opens the account again for whoever shows it, and grants nothing until then; it lasts no longer than the
        // session that it stands for would have.
        const std::string recovery = _tokens.MakeInPlaceOf(*held);
        Value guest = Guest(NewAccount(std::nullopt));
        guest.Members().push_back({"rtk", recovery});
        return guest;
    }

    /// A token made from the caller's, which ends with it.
    Value Shared(const Value& request) {
        const std::optional<AccountTokens::Held> held = Signed(TextOf(request, "tk"));
        if (!held) throw IdError{InvalidToken, "The token is invalid or has expired"};
        const std::string token = _tokens.MakeFrom(*held);
        Vouched(_tokens.Find(token));
        return Full(held->account, token);
    }

private:
    /// What a token opens while it lasts. Its holder is signed in to the account, and the account server vouches for
    /// the caller's secret while the token's session lasts.
    std::optional<AccountTokens::Held> Signed(const std::string& token) { return Vouched(_tokens.Find(token)); }

    std::optional<AccountTokens::Held> Vouched(std::optional<AccountTokens::Held> held) {
        if (held) _secrets.GrantWhile(PlayerSecrets::Account(held->account), AccountTokens::Voucher(*held));
        return held;
    }

    int64_t RequireAccount(const std::string& token) {
        if (const auto held = Signed(token)) return held->account;
        throw IdError{InvalidToken, "The token is invalid or has expired"};
    }

    /// The account as `v1/me` and `v1/init` show it, with the token that the caller sent, or with its replacement
    /// once it is past half its life.
    Value Current(const Value& request, const std::string& token, const AccountTokens::Held& held) {
        const bool force = request["f"].IsBool() && request["f"].AsBool();
        const std::string renewed = _tokens.Renewed(token, held);
        return force ? Full(held.account, renewed) : Cached(held.account, renewed);
    }

    bool IsRegistered(int64_t id) { return !_db.One("SELECT email FROM cid_accounts WHERE id = ?", {id}).IsNull(); }

    int64_t NewAccount(const std::optional<std::string>& email) {
        _db.Run("INSERT INTO cid_accounts (email) VALUES (?)", {email ? Value(*email) : Value()});
        return _db.One("SELECT last_insert_rowid()").AsInt64();
    }

    /// Whoever gets a token has signed in to the account, and the account server vouches for that caller while the
    /// token lasts: the game server hands the account's progress to the holder of the caller's secret.
    std::string SignIn(int64_t id) {
        const std::string token = _tokens.Make(id);
        Signed(token);
        return token;
    }

    /// `req` is the hash of the request's id, as everything that the server keeps of it.
    void Forget(const std::string& req) {
        _db.Run("DELETE FROM cid_requests WHERE hash = ?", {req});
        _guesses.Forget(req);
    }

    /// A code request of a void address answers as an expired one, so that the code screen goes back to the address.
    void RequireNotVoid(const Database::Row& request) {
        if (!_guesses.IsVoidFor(ToLowerAscii(request[1].AsString()))) return;
        Forget(request[0].AsString());
        throw IdError{RequestExpired, "The code request has expired"};
    }

    /// Counts a mail to the address, unless it has had its share lately (MailLimit). Nobody else is sent a code while
    /// the address's codes are void.
    void RequireMailAllowed(const std::string& email) {
        const std::string address = ToLowerAscii(email);
        if (_guesses.IsVoidFor(address) || !_mails.Take(address, _secrets.CallerKey()))
            throw IdError{TooManyCodes, "Too many codes were sent to this address: try again later"};
    }

    /// Whether the caller has been signed in to an account of the address, whatever the case of its letters.
    bool HoldsAccountOf(const std::string& address) {
        for (const auto& row : _db.Run("SELECT id FROM cid_accounts WHERE lower(email) = ?", {address})) {
            if (_secrets.Holds(PlayerSecrets::Account(row[0].AsInt64()))) return true;
        }
        return false;
    }

    /// By the hash of its id.
    Database::Row Request(const std::string& req) {
        const auto rows =
            _db.Run("SELECT hash, email, code, link_hash, sent, created FROM cid_requests WHERE hash = ?", {req});
        if (rows.empty()) throw IdError{RequestExpired, "The code request has expired"};
        return rows.front();
    }

    /// What a network's token proves: its identity, and the token's name (`voucher`) when that proof lasts only as
    /// long as the token, or nothing when it lasts, for the profile that made the identity itself, or for the tests'
    /// fixed identity, which does not run out.
    struct Proof {
        NetworkTokens::Identity identity;
        std::string voucher;
        /// Whether the caller is the identity's own profile on the network.
        bool own = false;
    };

    /// The identity that a network's token names, once it checks; the caller holds that identity while the token
    /// lasts, as whoever has a network's token is its user. With the setting `social.test-identity` on, the tests'
    /// fixed identity "test:<id>:<name>" is taken as well.
    Proof Identity(const std::string& type, const std::string& secret) {
        std::optional<NetworkTokens::Identity> identity = _networks.Check(type, secret, ServerState::Now());
        bool isFixed = false;
        if (!identity && Settings::Get("social.test-identity") == "on") {
            identity = TestIdentity(secret);
            isFixed = identity.has_value();
        }
        if (!identity) {
            if (type == "facebook") throw IdError{FacebookTokenNotValid, "The Facebook token is not valid"};
            if (type == "googleplay" || type == "google")
                throw IdError{GoogleTokenNotValid, "The Google token is not valid"};
            throw IdError{InvalidInput, "The token is not valid"};
        }
        const std::string voucher = "network-token:" + crypto::ToHex(crypto::Sha256(secret));
        _secrets.Vouch(voucher, identity->expires);
        const std::string subject = PlayerSecrets::Network(type, identity->id);
        _secrets.GrantWhile(subject, voucher);
        const bool own = _secrets.Owns(subject);
        return {*identity, isFixed || own ? std::string() : voucher, own};
    }

    /// A link, or a link token, that stands on another caller's copy of the identity's token gives way to the
    /// identity's own profile, which then finds the identity as one not yet linked: it is forgotten as an ended one
    /// is. A link to `keep`, the account that the owner links it to itself, stays, and lasts from now on.
    void GiveWayToOwner(const std::string& type, const Proof& proof, std::optional<int64_t> keep) {
        if (!proof.own) return;
        for (const auto& row :
             _db.Run("SELECT lid, id, type, iid FROM cid_links WHERE type = ? AND iid = ? AND voucher IS NOT NULL",
                     {type, proof.identity.id})) {
            if (!keep || row[1].AsInt64() != *keep) ForgetLink(row);
        }
        _db.Run("DELETE FROM cid_link_tokens WHERE type = ? AND iid = ? AND voucher IS NOT NULL",
                {type, proof.identity.id});
    }

    /// Forgets a link of `cid_links` (lid, id, type, iid): the sessions begun through it end with it.
    void ForgetLink(const Database::Row& link) {
        _db.Run("DELETE FROM cid_links WHERE lid = ?", {link[0]});
        _tokens.EndThrough(link[1].AsInt64(), AccountTokens::Through(link[2].AsString(), link[3].AsString()));
    }

    /// A session that a link is made in, when it was begun through a network's token, and that token's end.
    struct Session {
        std::string name;
        int64_t ends = 0;
    };

    /// Links the identity to the account while `voucher`, a network's token, and `session` last, or for good without
    /// either; linked to the account already, it lasts the longer of the two. A link of another account stays as it
    /// is.
    void Bind(int64_t id, const std::string& type, const NetworkTokens::Identity& identity, const std::string& voucher,
              const Session& session) {
        std::optional<int64_t> ends;
        if (!voucher.empty()) ends = identity.expires;
        if (!session.name.empty()) ends = std::min(ends.value_or(session.ends), session.ends);
        _db.Run(
            "INSERT INTO cid_links (lid, id, type, iid, name, voucher, voucher_ends, session) VALUES (?, ?, ?, ?, ?, "
            "?, ?, ?) ON CONFLICT (type, iid) DO UPDATE SET voucher = excluded.voucher, voucher_ends = "
            "excluded.voucher_ends, session = excluded.session WHERE id = excluded.id AND voucher_ends IS NOT NULL AND "
            "(excluded.voucher_ends IS NULL OR voucher_ends < excluded.voucher_ends)",
            {NewSecret(), id, type, identity.id, identity.name, voucher.empty() ? Value() : Value(voucher),
             ends ? Value(*ends) : Value(), session.name.empty() ? Value() : Value(session.name)});
    }

    static std::optional<NetworkTokens::Identity> TestIdentity(const std::string& secret) {
        const std::string prefix = "test:";
        const size_t split = secret.find(':', prefix.size());
        if (!secret.starts_with(prefix) || split == secret.npos || split == prefix.size()) return std::nullopt;
        return NetworkTokens::Identity{secret.substr(prefix.size(), split - prefix.size()), secret.substr(split + 1),
                                       ServerState::Now() + NetworkTokens::Lifetime};
    }

    /// By the link token's hash, as the code's request keeps it. The link lasts as the link token's proof does.
    void AttachLinkToken(const std::string& hash, int64_t id) {
        const auto rows = _db.Run(
            "SELECT type, iid, name, ifnull(voucher, ''), ifnull(voucher_ends, 0) FROM cid_link_tokens WHERE hash = ?",
            {hash});
        if (rows.empty()) return;
        Bind(id, rows[0][0].AsString(), {rows[0][1].AsString(), rows[0][2].AsString(), rows[0][4].AsInt64()},
             rows[0][3].AsString(), Session{});
        _db.Run("DELETE FROM cid_link_tokens WHERE hash = ?", {hash});
    }

    static Value LinkRecord(const Database::Row& row) {
        Value link = Value::Object{};
        link.Members().push_back({"id", row[0]});
        link.Members().push_back({"type", row[1]});
        link.Members().push_back({"name", row[2]});
        link.Members().push_back({"iid", row[3]});
        return link;
    }

    static Value Guest(int64_t id, std::string token) {
        Value record = Value::Object{};
        record.Members().push_back({"id", id});
        record.Members().push_back({"uid", id + 1'000'000});
        record.Members().push_back({"tk", std::move(token)});
        return record;
    }
    Value Guest(int64_t id) {
        Value record = Guest(id, SignIn(id));
        record.Members().push_back({"on", false});
        return record;
    }

    Value Cached(int64_t id, std::string token) {
        Value record = Guest(id, std::move(token));
        record.Members().push_back({"c", true});
        record.Members().push_back({"on", IsRegistered(id)});
        return record;
    }

    Value Full(int64_t id, std::string token) {
        Value record = Guest(id, std::move(token));
        const Value email = _db.One("SELECT email FROM cid_accounts WHERE id = ?", {id});
        record.Members().push_back({"app", 1});
        record.Members().push_back({"email", email});
        Value apps = Value::Array{};
        for (const Application& app : Applications) {
            Value entry = Value::Object{};
            entry.Members().push_back({"id", app.id});
            entry.Members().push_back({"title", app.title});
            entry.Members().push_back({"platformID", app.platformId});
            entry.Members().push_back({"on", app.id == 1 && !email.IsNull()});
            entry.Members().push_back({"ico", fmt::format("{}{}icons/{}.png", _address, ServicesPath, app.icon)});
            apps.Items().push_back(std::move(entry));
        }
        record.Members().push_back({"apps", std::move(apps)});
        Value links = Value::Array{};
        for (const auto& row : _db.Run("SELECT lid, type, name, iid FROM cid_links WHERE id = ?", {id}))
            links.Items().push_back(LinkRecord(row));
        record.Members().push_back({"links", std::move(links)});
        record.Members().push_back({"c", false});
        record.Members().push_back({"on", !email.IsNull()});
        return record;
    }

    /// The e-mail goes to the outbox, where the device's stand-in shows it as a notification.
    void Mail(const std::string& email, int code) {
        WriteMail(_outbox,
                  {.to = email, .code = code, .sent = ServerState::Now(), .asker = MailAsker(_secrets.CallerKey())});
    }

public:
    std::string _address;

private:
    Database& _db;
    PlayerSecrets& _secrets;
    const NetworkTokens& _networks;
    AccountTokens _tokens;
    CodeGuessLimit _guesses;
    MailLimit _mails;
    std::filesystem::path _outbox;
};

std::string SecretOf(const Value& request, const std::string& service) {
    if (service != "gamecenter") return TextOf(request, "code");
    // The network's token stands where a real player signature would.
    if (std::string signature = TextOf(request["tid"], "sign"); !signature.empty()) return signature;
    return "test:" + TextOf(request["tid"], "id") + ":" + TextOf(request, "name");
}

/// A square icon in the colours of the application.
std::string Icon(std::string_view name) {
    constexpr int Side = 128;
    const uint8_t hue = static_cast<uint8_t>(crypto::Md5(name).front());
    const Pixel background{static_cast<uint8_t>(40 + hue % 120), static_cast<uint8_t>(90 + hue % 90), 200, 255};
    Bitmap picture(Side, Side);
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            const int dx = x - Side / 2, dy = y - Side / 2;
            const bool sun = dx * dx + dy * dy < 30 * 30;
            picture.At(x, y) = sun ? Pixel{255, 214, 92, 255} : background;
        }
    }
    return picture.EncodePng();
}

}  // namespace

void AddAccountIdEndpoints(Router& router, ServerState& state) {
    auto server = std::make_shared<IdServer>(state);
    state.isThroughNetwork = [server](const std::string& word) { return server->IsThroughNetwork(word); };
    // Every answer but those of the links, the resend and the unlink hands out a token, a code request's id or a link
    // token, and is never kept under a request id.
    const auto add = [&](const std::string& path, std::function<Value(const Value&)> handler,
                         Router::Answers answers = Router::Answers::CarryCredentials) {
        router.Add(
            HttpMethod::POST, ServicesPath + path,
            [server, handler = std::move(handler)](const ServerRequest& received) {
                // Icon addresses point back at the server as the device reached it.
                server->_address = "http://127.0.0.1";
                for (const auto& [name, value] : received.headers) {
                    if (ToLowerAscii(name) == "host") server->_address = "http://" + value;
                }
                const Value request = BodyOf(received);
                try {
                    if (!request.IsObject()) throw IdError{InvalidInput, "The request is no record"};
                    server->ForgetEndedLinks();
                    ServerAnswer answer{.body = handler(request).ToJson()};
                    // What the request ended takes with it what was linked in it, before anybody asks again.
                    server->ForgetEndedLinks();
                    return answer;
                } catch (const IdError& error) {
                    Value body = Value::Object{};
                    body.Members().push_back({"code", error.code});
                    body.Members().push_back({"msg", error.msg});
                    return ServerAnswer{.status = 400, .body = body.ToJson()};
                }
            },
            LongestBody::Record, {}, answers);
    };
    const auto bound = [server](Value (IdServer::*method)(const Value&)) {
        return [server, method](const Value& request) { return ((*server).*method)(request); };
    };
    add("v1/init", bound(&IdServer::Init));
    add("v1/auth", bound(&IdServer::Auth));
    add("v1/resend", bound(&IdServer::Resend), Router::Answers::Kept);
    add("v1/code", bound(&IdServer::Code));
    add("v1/me", bound(&IdServer::Me));
    add("v1/service-unlink", bound(&IdServer::Unlink), Router::Answers::Kept);
    add("v1/logout", bound(&IdServer::LogOut));
    add("v1/shared", bound(&IdServer::Shared));
    add(
        "v1/facebook-link", [server](const Value& r) { return server->Link(r, "facebook", TextOf(r, "fb")); },
        Router::Answers::Kept);
    for (const char* type : {"apple", "google", "gamecenter", "googleplay"}) {
        const std::string service = std::string(type) == "apple" ? "appleid" : type;
        add(
            fmt::format("v1/{}-link", type),
            [server, service](const Value& r) { return server->Link(r, service, SecretOf(r, service)); },
            Router::Answers::Kept);
    }
    add("v1/facebook", [server](const Value& r) { return server->SocialAuth(r, "facebook", TextOf(r, "fb")); });
    for (const char* type : {"apple", "google", "gamecenter", "googleplay"}) {
        const std::string service = std::string(type) == "apple" ? "appleid" : type;
        add(fmt::format("v1/{}", type),
            [server, service](const Value& r) { return server->SocialAuth(r, service, SecretOf(r, service)); });
    }
    AddNetworkSignInEndpoint(router, state);
    router.Add(HttpMethod::GET, ServicesPath + "icons/", [](const ServerRequest& request) -> ServerAnswer {
        const std::string name = request.path.substr(request.path.rfind('/') + 1);
        for (const Application& app : Applications) {
            if (name == std::string(app.icon) + ".png") return {200, Icon(app.icon), "image/png"};
        }
        return Router::Failure(404, "Not found");
    });
}

}  // namespace hv::standins
