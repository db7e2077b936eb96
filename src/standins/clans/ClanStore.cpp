#include "standins/clans/ClanStore.hpp"

#include <algorithm>

#include "framework/util/CryptoHelper.hpp"
#include "standins/server/StoredHash.hpp"

namespace hv::standins::clans {

namespace {

struct SeedClan {
    const char* name;
    const char* description;
    int type;  // 1 open, 2 closed
    int language;
    int icon;
    int requiredLevel;
    int members;
};

// A team's language as the game sends it: the languages of its own teams, and 1 for every other.
enum SeedLanguage : int { English = 1, Russian = 2, French = 3, Spanish = 4, Italian = 5, Japanese = 6, German = 7 };

// Teams that a new player finds on the map: open and closed ones, one for experienced travellers and one that is
// full. Each team language has open teams that a newcomer can join at once; the players whose language has no
// teams of its own (Chinese and Korean) find theirs among the English ones.
constexpr SeedClan SeedClans[] = {
    {"Nomads", "Everyone is welcome. We help with lives every day.", 1, English, 0, 0, 12},
    {"Lanterns", "A closed circle of night owls. Ask, and the leader answers.", 2, English, 3, 0, 8},
    {"CompassClub", "For travellers past level 40.", 1, English, 5, 40, 20},
    {"HarbourLights", "We are full, but say hello in a while.", 1, English, 7, 0, 50},
    {"Globetrotters", "Stars, postcards and good company.", 1, French, 2, 5, 30},
    {"Wanderlust", "Closed team for daily players.", 2, Spanish, 8, 10, 15},
    {"Sunday Sailors", "Relaxed players, one level at a time. Lives for everyone who asks.", 1, English, 1, 0, 9},
    {"Странники", "Играем каждый день и всегда делимся жизнями. Новичкам рады!", 1, Russian, 4, 0, 14},
    {"Попутчики", "Дружная команда путешественников. Вступай, вместе веселее.", 1, Russian, 6, 0, 7},
    {"Белые ночи", "Для тех, кто играет допоздна. Вступление по заявке.", 2, Russian, 3, 0, 11},
    {"Les Voyageurs", "Tout le monde est le bienvenu. On s'envoie des vies chaque jour.", 1, French, 0, 0, 13},
    {"Cap au Sud", "Une équipe détendue pour avancer ensemble, ville après ville.", 1, French, 5, 0, 6},
    {"Trotamundos", "¡Bienvenidos todos! Compartimos vidas cada día.", 1, Spanish, 1, 0, 12},
    {"Rumbo al Sur", "Equipo tranquilo para viajar juntos de ciudad en ciudad.", 1, Spanish, 7, 0, 5},
    {"Viandanti", "Tutti sono i benvenuti. Ci scambiamo vite ogni giorno.", 1, Italian, 2, 0, 10},
    {"Dolce Vita", "Squadra rilassata: un livello alla volta, senza fretta.", 1, Italian, 8, 0, 6},
    {"旅の仲間", "初心者歓迎！毎日ライフを送り合いましょう。", 1, Japanese, 4, 0, 11},
    {"さくら組", "のんびり楽しく旅するチームです。気軽に参加してね。", 1, Japanese, 6, 0, 6},
    {"Fernweh", "Alle sind willkommen. Wir schenken uns jeden Tag Leben.", 1, German, 0, 0, 12},
    {"Weltenbummler", "Entspannt spielen, Stadt für Stadt. Neue Mitglieder gern gesehen.", 1, German, 3, 0, 7},
    {"여행자들", "누구나 환영해요! 매일 생명을 나눠요.", 1, English, 5, 0, 9},
    {"별빛 원정대", "천천히 함께 여행하는 팀입니다. 편하게 들어오세요.", 1, English, 2, 0, 5},
    {"环游世界", "欢迎所有玩家加入！每天互送生命。", 1, English, 7, 0, 10},
    {"星光旅团", "轻松休闲的队伍，一起一关一关地前进。", 1, English, 1, 0, 5},
    {"環遊天下", "歡迎所有玩家加入！每天互送生命。", 1, English, 6, 0, 8},
    {"追風旅人", "輕鬆休閒的隊伍，一起一關一關地前進。", 1, English, 8, 0, 4},
};

constexpr const char* FirstNames[] = {"Ada",  "Bruno", "Chloe", "Dario", "Elif",  "Femi",  "Greta", "Hugo",
                                      "Ines", "Jonas", "Kaito", "Lena",  "Marek", "Nadia", "Oskar", "Priya"};
constexpr const char* LastNames[] = {"Ray", "Moss", "Lind", "Park", "Vega", "Quinn", "Stone", "Hale"};

struct SeedFriend {
    int64_t fbid;
    const char* name;
    int clan;  // index into SeedClans, -1 for none
};

// The social stand-in's test user and friends, so that the friends page and the rankings have them.
constexpr SeedFriend SeedFriends[] = {
    {1000001, "Test Traveller", -1}, {1000002, "Mira Voss", 0}, {1000003, "Tomas Ekdal", 4}};

void Seed(Database& db) {
    int serial = 0;
    // Names are kept in Base64 as the clients send them, all but the placeholder of a player without one.
    // A player has at most three stars for each level passed, and a team's members have its required level.
    auto addPlayer = [&](const std::string& name, int64_t cid, int64_t fbid, int minimumLevel = 0) {
        const int n = serial++;
        const std::string stored = name == "TempPlayerName" ? name : CryptoHelper::ToBase64(name);
        const int level = std::max(minimumLevel, 3 + (n * 37) % 180);
        const int stars = 2 * (level - 1) + (n * 7) % level;
        db.Run(
            "INSERT INTO cns_players (uid, did, name, cid, level, stars, fbid, help) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
            {"seed-" + std::to_string(n), -1 - n, stored, cid, level, stars, fbid, n % 7});
        return db.One("SELECT last_insert_rowid()").AsInt64();
    };
    std::vector<int64_t> clanIds;
    int next = 0;
    for (const SeedClan& clan : SeedClans) {
        db.Run("INSERT INTO cns_clans (owner, name, dsc, ct, lt, it, rl) VALUES (0, ?, ?, ?, ?, ?, ?)",
               {clan.name, clan.description, clan.type, clan.language, clan.icon, clan.requiredLevel});
        const int64_t cid = db.One("SELECT last_insert_rowid()").AsInt64();
        clanIds.push_back(cid);
        for (int i = 0; i < clan.members; ++i, ++next) {
            const std::string name = fmt::format("{} {}", FirstNames[next % std::size(FirstNames)],
                                                 LastNames[(next / std::size(FirstNames)) % std::size(LastNames)]);
            const int64_t pid = addPlayer(i == 1 && cid == 1 ? "Globetrotter" : name, cid, 0, clan.requiredLevel);
            if (i == 0) db.Run("UPDATE cns_clans SET owner = ? WHERE cid = ?", {pid, cid});
        }
    }
    // A few lines and an ask for lives in the first open team, so that a newcomer finds it talking. The second line
    // shows that a player's text is never markup.
    const int64_t now = ClanStore::NowMs();
    const int64_t nomads = clanIds.front();
    const std::vector<int64_t> nomadIds = [&] {
        std::vector<int64_t> ids;
        for (const auto& row : db.Run("SELECT pid FROM cns_players WHERE cid = ? ORDER BY pid LIMIT 3", {nomads}))
            ids.push_back(row[0].AsInt64());
        return ids;
    }();
    if (nomadIds.size() == 3) {
        struct Line {
            std::size_t member;
            const char* text;
            int64_t minutesAgo;
        };
        const Line lines[] = {{0, "Welcome to the Nomads! Ask for lives whenever you need them.", 190},
                              {1, "Just crossed Lisbon <b>three stars</b> :)", 42},
                              {2, "Who is stuck on the lighthouse level?", 7}};
        for (const Line& line : lines) {
            db.Run("INSERT INTO chat_messages (cid, pid, m, t) VALUES (?, ?, ?, ?)",
                   {nomads, nomadIds[line.member], line.text, now - line.minutesAgo * 60'000});
        }
        db.Run("INSERT INTO cns_asklife (pid, cid, tm) VALUES (?, ?, ?)",
               {nomadIds[1], nomads, now - int64_t{5} * 60'000});
    }
    for (const SeedFriend& one : SeedFriends) {
        const auto clan = static_cast<std::size_t>(one.clan);
        addPlayer(one.name, one.clan < 0 ? 0 : clanIds[clan], one.fbid,
                  one.clan < 0 ? 0 : SeedClans[clan].requiredLevel);
    }
    // Ranked players in no team.
    for (int i = 0; i < 20; ++i) addPlayer(fmt::format("Rover {}", i + 1), 0, 0);
    // Players that never chose a name count as unnamed in the rankings.
    addPlayer("TempPlayerName", 0, 0);
}

}  // namespace

ClanStore::ClanStore(ServerState& serverState) : state(serverState) {
    Database& db = state.database;
    db.Run(
        "CREATE TABLE IF NOT EXISTS cns_players (pid INTEGER PRIMARY KEY AUTOINCREMENT, uid TEXT UNIQUE, did INTEGER, "
        "name TEXT, cid INTEGER, level INTEGER, stars INTEGER, fbid INTEGER, help INTEGER, token_hash TEXT)");
    if (db.HasColumn("cns_players", "token")) {
        // An earlier server kept the chat's tokens as they are: they are hashed here, whole or not at all with the
        // servers' other tables, and once, since the column's name says what it holds from then on.
        db.Run("ALTER TABLE cns_players RENAME COLUMN token TO token_hash");
        for (const auto& row : db.Run("SELECT pid, token_hash FROM cns_players WHERE token_hash IS NOT NULL"))
            db.Run("UPDATE cns_players SET token_hash = ? WHERE pid = ?", {HashOf(row[1].AsString()), row[0]});
    }
    db.Run(
        "CREATE TABLE IF NOT EXISTS cns_clans (cid INTEGER PRIMARY KEY AUTOINCREMENT, owner INTEGER, name TEXT, "
        "dsc TEXT, ct INTEGER, lt INTEGER, it INTEGER, rl INTEGER)");
    // state: 0 waiting, 1 refused.
    db.Run(
        "CREATE TABLE IF NOT EXISTS cns_membership (cid INTEGER, pid INTEGER, state INTEGER, PRIMARY KEY (cid, pid))");
    db.Run(
        "CREATE TABLE IF NOT EXISTS cns_asklife (id INTEGER PRIMARY KEY AUTOINCREMENT, pid INTEGER, cid INTEGER, "
        "tm INTEGER)");
    db.Run(
        "CREATE TABLE IF NOT EXISTS cns_votes (alid INTEGER, donor INTEGER, used INTEGER, PRIMARY KEY (alid, donor))");
    db.Run(
        "CREATE TABLE IF NOT EXISTS cns_invites (pid INTEGER, cid INTEGER, inviter INTEGER, PRIMARY KEY (pid, cid))");
    db.Run(
        "CREATE TABLE IF NOT EXISTS chat_messages (id INTEGER PRIMARY KEY AUTOINCREMENT, cid INTEGER, pid INTEGER, "
        "m TEXT, t INTEGER)");
    db.Run("CREATE TABLE IF NOT EXISTS cns_tuning (key TEXT PRIMARY KEY, value INTEGER)");
    // Every lookup that grows with the players, their teams or their chat has its index: a team's members, with the
    // stars that its size and sum come from, a member by the game's device id, the chat's tokens, a player's requests
    // to join, and a team's chat by time.
    db.Run("CREATE INDEX IF NOT EXISTS cns_players_by_team ON cns_players (cid, stars)");
    db.Run("CREATE INDEX IF NOT EXISTS cns_players_by_device ON cns_players (did)");
    db.Run("CREATE INDEX IF NOT EXISTS cns_players_by_rank ON cns_players (stars DESC, level DESC, pid)");
    db.Run("CREATE INDEX IF NOT EXISTS cns_players_by_token ON cns_players (token_hash)");
    db.Run("CREATE INDEX IF NOT EXISTS cns_membership_by_player ON cns_membership (pid)");
    db.Run("CREATE INDEX IF NOT EXISTS chat_messages_by_team ON chat_messages (cid, t)");
    // A team's size and the sum of its members' stars, which the lists of teams rank and filter by, are kept beside
    // it as its members come, go and win, so that those lists read no player. A database from before gets them here.
    if (!db.HasColumn("cns_clans", "stars")) {
        // In the one transaction that makes the servers' tables, with the backfill.
        db.Run("ALTER TABLE cns_clans ADD COLUMN size INTEGER NOT NULL DEFAULT 0");
        db.Run("ALTER TABLE cns_clans ADD COLUMN stars INTEGER NOT NULL DEFAULT 0");
        db.Run(
            "UPDATE cns_clans SET size = (SELECT COUNT(*) FROM cns_players p WHERE p.cid = cns_clans.cid), "
            "stars = (SELECT COALESCE(SUM(p.stars), 0) FROM cns_players p WHERE p.cid = cns_clans.cid)");
    }
    db.Run(
        "CREATE TRIGGER IF NOT EXISTS cns_clans_member_in AFTER INSERT ON cns_players BEGIN UPDATE cns_clans SET "
        "size = size + 1, stars = stars + COALESCE(NEW.stars, 0) WHERE cid = NEW.cid; END");
    db.Run(
        "CREATE TRIGGER IF NOT EXISTS cns_clans_member_out AFTER DELETE ON cns_players BEGIN UPDATE cns_clans SET "
        "size = size - 1, stars = stars - COALESCE(OLD.stars, 0) WHERE cid = OLD.cid; END");
    db.Run(
        "CREATE TRIGGER IF NOT EXISTS cns_clans_member_changed AFTER UPDATE OF cid, stars ON cns_players BEGIN "
        "UPDATE cns_clans SET size = size - 1, stars = stars - COALESCE(OLD.stars, 0) WHERE cid = OLD.cid; "
        "UPDATE cns_clans SET size = size + 1, stars = stars + COALESCE(NEW.stars, 0) WHERE cid = NEW.cid; END");
    db.Run("CREATE INDEX IF NOT EXISTS cns_clans_by_stars ON cns_clans (stars DESC, cid)");
    if (db.One("SELECT COUNT(*) FROM cns_clans").AsInt() == 0) Seed(db);
    // The seeded players, among them the seeded teams' leaders, act only as the server makes them; a database from
    // before secrets gets theirs here.
    for (const auto& row : db.Run("SELECT uid FROM cns_players WHERE uid LIKE 'seed-%'"))
        state.secrets.Seal(PlayerSecrets::Player(row[0].AsString()));
}

int64_t ClanStore::NowMs() {
    constexpr int64_t Limit = INT64_MAX / 1000;
    return std::min(ServerState::Now(), Limit) * 1000;
}

namespace {

ClanPlayer FromRow(const Database::Row& row) {
    return {row[0].AsInt64(),
            row[1].IsNull() ? "" : row[1].AsString(),
            row[2].IsNull() ? 0 : row[2].AsInt64(),
            row[3].AsInt(),
            row[4].AsInt(),
            row[5].AsInt64()};
}

}  // namespace

ClanPlayer ClanStore::Caller(const Value& request) const {
    const Value& id = request["id"];
    if (!id.IsString() || id.AsString().empty()) throw ClanRefusal(NotRegistered, "The request names no player");
    const auto rows =
        state.database.Run("SELECT pid, name, cid, level, stars, fbid FROM cns_players WHERE uid = ?", {id.AsString()});
    if (rows.empty()) throw ClanRefusal(NotRegistered, "The player is not registered");
    if (!IsTheCallers(id.AsString())) throw ClanRefusal::NotThePlayers();
    const auto account = state.accounts.FindByPlayer(id.AsString());
    ClanPlayer player = FromRow(rows[0]);
    // A real player's level and stars are the game server's.
    if (account) {
        const int level = account->CurrentLevel();
        const int stars = account->Stars();
        // Only when they changed, so that a request that only reads writes nothing.
        if (level != player.level || stars != player.stars) {
            player.level = level;
            player.stars = stars;
            state.database.Run("UPDATE cns_players SET level = ?, stars = ? WHERE pid = ?",
                               {player.level, player.stars, player.pid});
        }
    }
    return player;
}

bool ClanStore::IsTheCallers(const std::string& uid, int64_t deviceId) const {
    PlayerSecrets& secrets = state.secrets;
    const std::string player = PlayerSecrets::Player(uid);
    if (secrets.Holds(player)) return true;
    if (secrets.IsHeldByAnyone(player)) return false;
    const auto account = state.accounts.FindByPlayer(uid);
    if (!account) {
        // Known to the team server alone from before secrets: nothing shows whose it is.
        if (!state.database.One("SELECT 1 FROM cns_players WHERE uid = ?", {uid}).IsNull()) return false;
        return secrets.Admit(player);
    }
    // A player of the game server goes with its device: the player id alone, which others have seen, claims nothing.
    const std::string device = PlayerSecrets::Device(account->DeviceId());
    if (secrets.Holds(device)) return secrets.Admit(player, device);
    return deviceId == account->DeviceId() && state.accounts.Admit(deviceId, uid);
}

ClanRefusal ClanRefusal::NotThePlayers() {
    ClanRefusal refusal(NotRegistered, "The request is not the player's");
    refusal.isNotThePlayers = true;
    return refusal;
}

std::optional<ClanPlayer> ClanStore::Player(int64_t pid) const {
    const auto rows =
        state.database.Run("SELECT pid, name, cid, level, stars, fbid FROM cns_players WHERE pid = ?", {pid});
    if (rows.empty()) return std::nullopt;
    return FromRow(rows[0]);
}

int64_t ClanStore::Shown(int64_t cid, int64_t pid, int64_t viewer) const {
    if (pid <= 0 || pid == viewer) return pid;
    return state.shown.Number(cid, pid);
}

std::optional<int64_t> ClanStore::Named(int64_t cid, const Value& shown, int64_t viewer) const {
    if (!shown.IsInteger()) return std::nullopt;
    const int64_t id = shown.AsInt64();
    if (id == viewer) return viewer;
    return state.shown.Real(cid, id);
}

Value ClanStore::ShownIn(Value list, int64_t cid, int64_t viewer, std::initializer_list<std::string_view> names) const {
    for (Value& row : list.Items()) {
        for (const std::string_view name : names) {
            if (const Value* pid = row.Find(name); pid && pid->IsInteger())
                row.Set(name, Shown(cid, pid->AsInt64(), viewer));
        }
    }
    return list;
}

int ClanStore::MemberCount(int64_t cid) const {
    return state.database.One("SELECT COUNT(*) FROM cns_players WHERE cid = ?", {cid}).AsInt();
}

Value ClanStore::Clan(int64_t cid) const {
    const auto rows =
        state.database.Run("SELECT cid, owner, name, dsc, ct, lt, it, rl FROM cns_clans WHERE cid = ?", {cid});
    if (rows.empty() || cid == 0) return nullptr;
    const auto& r = rows[0];
    return Value::Of({{"id", r[0]},
                      {"pid", r[1]},
                      {"n", r[2]},
                      {"dsc", r[3]},
                      {"ct", r[4]},
                      {"lt", r[5]},
                      {"it", r[6]},
                      {"rl", r[7]},
                      {"sz", MemberCount(cid)},
                      {"st", state.database.One("SELECT MIN(COALESCE(SUM(stars), 0), ?) FROM cns_players WHERE cid = ?",
                                                {INT32_MAX, cid})},
                      {"latl", 0}});
}

bool ClanStore::IsLeader(int64_t cid, int64_t pid) const {
    return cid != 0 && state.database.One("SELECT owner FROM cns_clans WHERE cid = ?", {cid}) == Value(pid);
}

void ClanStore::Join(int64_t pid, int64_t cid) {
    state.database.Run("UPDATE cns_players SET cid = ?, token_hash = NULL WHERE pid = ?", {cid, pid});
    state.database.Run("DELETE FROM cns_membership WHERE pid = ? AND state = 0", {pid});
}

void ClanStore::Leave(int64_t pid) {
    const std::optional<ClanPlayer> player = Player(pid);
    if (!player || player->cid == 0) return;
    const int64_t cid = player->cid;
    state.database.Run("UPDATE cns_players SET cid = 0, token_hash = NULL WHERE pid = ?", {pid});
    // Its open asks close. The lives that team mates gave are the player's, to collect in any team or none: their
    // asks stay, in no team's chat.
    state.database.Run(
        "DELETE FROM cns_asklife WHERE pid = ? AND cid = ? AND NOT EXISTS (SELECT 1 FROM cns_votes WHERE alid = id)",
        {pid, cid});
    state.database.Run("UPDATE cns_asklife SET cid = 0 WHERE pid = ? AND cid = ?", {pid, cid});
    if (IsLeader(cid, pid)) {
        const Value heir = state.database.One(
            "SELECT pid FROM cns_players WHERE cid = ? ORDER BY stars DESC, level DESC, pid LIMIT 1", {cid});
        if (heir.IsNull()) {
            state.database.Run("DELETE FROM cns_clans WHERE cid = ?", {cid});
            state.database.Run("DELETE FROM cns_membership WHERE cid = ?", {cid});
            state.database.Run("DELETE FROM chat_messages WHERE cid = ?", {cid});
            state.database.Run("DELETE FROM cns_invites WHERE cid = ?", {cid});
        } else {
            state.database.Run("UPDATE cns_clans SET owner = ? WHERE cid = ?", {heir, cid});
        }
    }
}

float ClanStore::ChatLoad() const {
    const Value load = state.database.One("SELECT value FROM cns_tuning WHERE key = 'cpu'");
    return load.IsNull() ? 0.0F : static_cast<float>(load.AsInt64()) / 1000.0F;
}

int64_t ClanStore::AskLifeWaitMs() const {
    const Value wait = state.database.One("SELECT value FROM cns_tuning WHERE key = 'askLifeWaitMs'");
    return wait.IsNull() ? int64_t{30} * 60 * 1000 : wait.AsInt64();
}

std::string Success(Value reply) {
    Value answer = Value::Of({{"s", 0}, {"m", ""}});
    for (Member& member : reply.Members()) answer.Set(member.name, std::move(member.value));
    return answer.ToJson();
}

}  // namespace hv::standins::clans
