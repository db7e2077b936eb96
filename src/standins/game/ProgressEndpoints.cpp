#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <unordered_map>
#include <unordered_set>
#include "standins/game/GameEndpoints.hpp"

#include "contracts/persistence/config/ConfigJson.hpp"
#include "contracts/persistence/constants/LocalPathConstants.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/Resources.hpp"
#include "standins/Endpoints.hpp"
#include "standins/LevelGains.hpp"
#include "standins/game/WeeklyEvents.hpp"

namespace hv::standins {

namespace {

using namespace persistence;

constexpr char GroupsDocument[] = "progress";
constexpr char TimersDocument[] = "lives";
constexpr char DictionaryDocument[] = "dictionary";
/// Some times the levels of the game: what one player keeps, merged from every profile of its account, and what one
/// request lists. A level's number is below it, so a player whose levels an earlier server did not bound is the only
/// one that a count can take past it.
constexpr size_t MostLevels = 10'000;
constexpr int HighestLevel = static_cast<int>(MostLevels) - 1;

/// The game keeps some twenty named numbers on the server, and reads a few more, none of fifty characters: a
/// dictionary of more, or with a longer name, is no game's.
constexpr size_t MostDictionaryKeys = 256;
constexpr size_t LongestDictionaryKey = 64;

/// The longest texts that the game sends in a progress or a report, which the server keeps: a level's attempts mask
/// (four digits a mechanics, three mechanics, wider only past 99 attempts), the postcards' storage (the album as JSON
/// text), and any other: ids, a name's Base64. And the most entries of a list of the progress, other than its levels
/// (the names, the placements of ads and their providers, the hill climbs, the promotions, the days of a week): the
/// game sends a few of each, and an entry written back holds all its members.
constexpr size_t LongestMask = 64;
constexpr size_t LongestPostcards = 64 << 10;
constexpr size_t LongestText = 256;
constexpr size_t MostEntries = 64;

void CheckText(const std::string& text, std::string_view name, size_t most = LongestText) {
    if (text.size() > most) throw DataError(fmt::format("{}: a text of more than {} characters", name, most));
}

template <class List>
void CheckEntries(const std::optional<List>& list, std::string_view name) {
    if (list && list->size() > MostEntries) throw DataError(fmt::format("{}: more than {} entries", name, MostEntries));
}

void CheckTexts(const CompletedLevelDTO& level) {
    if (level.MaskedAttempts) CheckText(*level.MaskedAttempts, "mk", LongestMask);
}

/// Refuses a progress that holds a text longer, or a list longer, than the game sends, as an oversized body is
/// refused: what the server keeps of it is handed back whole at every reading.
void CheckTexts(const ProgressRequestBase& progress) {
    CheckText(progress.ApplicationVersion, "app_ver");
    if (progress.PostCardStorage) CheckText(*progress.PostCardStorage, "ptrd", LongestPostcards);
    if (const auto& general = progress.ServerGeneralGroup; general && general->Names) {
        CheckEntries(general->Names, "ns");
        for (const NameDTO& name : *general->Names) CheckText(name.Name, "n");
    }
    CheckEntries(progress.HcProgress, "hc");
    if (progress.HcProgress) {
        for (const auto& climb : *progress.HcProgress)
            if (climb) CheckText(climb->EventId, "evid");
    }
    CheckEntries(progress.AdsPlacement, "ads");
    if (progress.AdsPlacement) {
        for (const AdDTO& ad : *progress.AdsPlacement) CheckEntries(std::optional(ad.ViewsCount), "providerViewsCount");
    }
    CheckEntries(progress.PromoPackData, "pps2");
    if (progress.PromoPackData) {
        for (const PromoPackDTO& pack : *progress.PromoPackData) CheckText(pack.GuidId, "n");
    }
    if (progress.ChosenAccount) CheckText(progress.ChosenAccount->Id, "id");
    if (progress.CrownRushData) CheckEntries(std::optional(progress.CrownRushData->WeekDaysRange), "r");
    if (progress.TreasureChestData) CheckEntries(std::optional(progress.TreasureChestData->WeekDaysRange), "cr");
    if (progress.CompletedLevels) {
        for (const CompletedLevelDTO& level : *progress.CompletedLevels) CheckTexts(level);
    }
}

/// The name under which a progress holds its levels.
constexpr char CompletedLevelsMember[] = "cmpl";
/// What a progress's answer holds beside its stored records, at most: its status and the numbers of its groups.
constexpr size_t AnswerFrame = 4 << 10;

/// The longest progress that is made whole before it is written: a caller's share of the room for large answers.
constexpr size_t LongestWholeAnswer = ServerState::LargeAnswerRoom / 4;
/// A longer one is read and written so many levels at a time, and holds this much room besides its other records.
constexpr int64_t LevelsOfAPage = 1'000;
constexpr size_t PageRoom = 4 << 20;

/// A device's levels, by level, each written again from its stored record and joined as the answer's list holds them,
/// a page at a time; the last page closes the list and the record.
class LevelPages {
public:
    LevelPages(Database& database, int64_t device) : _database(database), _device(device) {}

    bool IsDone() const { return _isDone; }

    /// The next page: empty once the last has been given. `isReading` when it is read on its own, outside the
    /// request's reading.
    std::string Next(bool isReading = true) {
        if (_isDone) return {};
        std::vector<Database::Row> rows;
        const auto read = [&] {
            rows = _database.Run("SELECT level, json FROM levels WHERE did = ? AND level > ? ORDER BY level LIMIT ?",
                                 {_device, _after, LevelsOfAPage});
        };
        if (isReading) {
            _database.Reading(read);
        } else {
            read();
        }
        std::string page;
        for (const Database::Row& row : rows) {
            if (!std::exchange(_isFirst, false)) page += ',';
            page += ToJson(FromJson<CompletedLevelDTO>(row[1].AsString()));
            _after = row[0].AsInt64();
        }
        if (static_cast<int64_t>(rows.size()) < LevelsOfAPage) {
            page += "]}";
            _isDone = true;
        }
        return page;
    }

private:
    Database& _database;
    int64_t _device;
    int64_t _after = std::numeric_limits<int64_t>::min();
    bool _isFirst = true;
    bool _isDone = false;
};

/// A report with this many levels or more is merged before its transaction.
constexpr size_t LevelsMergedAhead = 100;

/// A level of a report merged with its record as it stood before the report's transaction.
struct MergedLevel {
    /// The record that it was merged with; none when the level had none.
    std::optional<std::string> stored;
    std::string json;
};
using MergedLevels = std::vector<MergedLevel>;
using Row = Database::Row;

/// Everything but the levels and the timers.
using Groups = GetAllProgressResponseDTO;

/// The time group as time stamps, so that lives come back while the player is away, and when the game last told of
/// its lives: the lives that the clock has brought back since then are those that its next reports of gained lives
/// stand for.
struct LivesTimers {
    int64_t fullAt = 0;
    int64_t unlimitedUntil = 0;
    int64_t heardAt = 0;
};
HV_RECORD(LivesTimers, (), (fullAt, unlimitedUntil, heardAt))

/// A life comes back on the game's first tick after its time, and is reported a moment later; this much earlier is
/// a device's clock a little ahead of the server's.
constexpr int64_t EarlyRegenerationSeconds = 5;

int64_t SecondsPerLifeIn(const Value& json) {
    return std::chrono::duration_cast<std::chrono::seconds>(FromValue<ConfigJson>(json).singleLifeTimeRegeneration)
        .count();
}

std::optional<int64_t> SecondsPerLifeInFile(const std::filesystem::path& file) {
    try {
        const auto text = files::ReadIfExists(file);
        if (text) return SecondsPerLifeIn(Value::ParseJson(*text));
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return std::nullopt;
}

/// The seconds in which one life regenerates, as the game is configured: by the configuration that the servers hand
/// out, which the game downloads, or else by the copy that the game has downloaded, when the servers share its
/// folder, or else as the game was built. A copy that cannot be read is passed over, as the game passes over it.
/// 0 when none can be read.
int64_t SecondsPerLife(const ServerState& state) {
    const std::string name = std::string(LocalPathConstants::CONFIG) + ".json";
    std::vector<std::filesystem::path> copies;
    if (auto published = PublishedFile(state, "config/" + name)) copies.push_back(std::move(*published));
    copies.push_back(std::filesystem::path(LocalPathConstants::JSON()) / name);
    for (const std::filesystem::path& copy : copies) {
        if (const auto seconds = SecondsPerLifeInFile(copy)) return *seconds;
    }
    const auto json = Resources::ReadJson(ResourceKind::Config, LocalPathConstants::CONFIG);
    return json ? SecondsPerLifeIn(*json) : 0;
}

int64_t CeilDivide(int64_t seconds, int64_t interval) { return (seconds + interval - 1) / interval; }

/// The clock brings a life back at each whole interval before full lives. Up to `most` of those times after `from` and
/// up to `to`, the earliest first: how many, and the last one taken.
struct DueLives {
    int64_t count = 0;
    int64_t lastAt = 0;
};
DueLives LivesDueBetween(int64_t fullAt, int64_t from, int64_t to, int64_t interval, int64_t most) {
    if (interval <= 0 || fullAt <= from || to <= from) return {};
    // A life is due at fullAt - j * interval for each j >= 0.
    const int64_t latest = fullAt <= to ? 0 : CeilDivide(fullAt - to, interval);
    const int64_t earliest = CeilDivide(fullAt - from, interval) - 1;
    const int64_t count = std::min(most, earliest - latest + 1);
    if (count <= 0) return {};
    return {count, fullAt - (earliest - count + 1) * interval};
}

int Limited(int64_t count) { return static_cast<int>(std::clamp<int64_t>(count, 0, INT32_MAX)); }

template <class T>
T& Ensure(std::optional<T>& group) {
    return group ? *group : group.emplace();
}

void StoreTimers(const Account& account, const TimeGroupDTO& times) {
    const int64_t now = ServerState::Now();
    account.Save(TimersDocument,
                 LivesTimers{now + times.LastLifeRegenerationEndTime, now + times.UnlimLivesEndTime, now});
}

class ProgressService {
public:
    explicit ProgressService(ServerState& state)
        : _state(state), _database(state.database), _accounts(state.accounts) {}

    void Replace(const SendAllProgressRequestDTO& request) const {
        const Account account = _accounts.Of(request);
        _accounts.LinkPlayer(request.PlayerId, account);

        Groups groups{{}, request, request.Inventory, request.PromoPackData};
        // Several profiles may be signed in to the account, and each sends its whole progress at every start: the
        // account keeps every level that any of them won, at the best of their records. Only a progress without
        // levels, which the testers' reset sends, empties it.
        const auto levels = std::exchange(groups.CompletedLevels, {});
        if (!levels || levels->empty()) {
            _database.Run("DELETE FROM levels WHERE did = ?", {account.DeviceId()});
        } else {
            CheckCount(levels->size());
            StoreMerged(account, *levels, {});
        }
        StoreTimers(account, request.ServerTimeGroup.value_or(TimeGroupDTO()));
        StoreEventProgress(account, request);
        account.Save(GroupsDocument, groups);
    }

    /// The whole progress, as the answer's text. Its levels are written one at a time, as they are read, so that what
    /// it holds while it is made is little more than the answer itself; a long one takes its room among the large
    /// answers first (`ServerState::largeAnswers`), and holds it until it has been written. One longer than a caller's
    /// share of that room, which only a player whose levels an earlier server did not bound can have, is read and
    /// written a page of levels at a time, each page once the one before has gone, and holds the room of a page.
    ServerAnswer Get(const GetAllProgressRequestDTO& request) const {
        const Account account = _accounts.Of(request);
        ServerAnswer answer;
        const Row size = _database.Run(
            "SELECT (SELECT COUNT(*) FROM levels WHERE did = ?1), (SELECT COALESCE(SUM(length(json)), 0) FROM levels "
            "WHERE did = ?1), (SELECT COALESCE(SUM(length(json)), 0) FROM documents WHERE did = ?1)",
            {account.DeviceId()})[0];
        const int64_t levels = size[0].AsInt64();
        const size_t expected = static_cast<size_t>(size[1].AsInt64() + size[2].AsInt64() + levels) + AnswerFrame;
        const bool isPaged = expected > LongestWholeAnswer;
        if (expected > ServerState::LargeAnswer) {
            answer.room = _state.largeAnswers.Take(
                _state.secrets.CallerKey(), isPaged ? static_cast<size_t>(size[2].AsInt64()) + PageRoom : expected);
        }

        Groups progress = account.Load<Groups>(GroupsDocument);
        if (levels > 0) Ensure(progress.ServerGeneralGroup).CurrentLevel = account.CurrentLevel();
        if (const auto timers = account.Load<std::optional<LivesTimers>>(TimersDocument)) {
            const int64_t now = ServerState::Now();
            progress.ServerTimeGroup = {0, Limited(timers->fullAt - now), Limited(timers->unlimitedUntil - now)};
        }
        FillEventProgress(account, progress);
        if (levels == 0) {
            answer.body = ToJson(progress);
            return answer;
        }

        // The levels go in before the record's closing brace, each written again from its stored record.
        Value record = ToValue(progress);
        record.Remove(CompletedLevelsMember);
        std::string text = record.ToJson();
        text.pop_back();
        text.reserve(isPaged ? text.size() + 16 : expected);
        text += fmt::format(R"({}"{}":[)", text.size() > 1 ? "," : "", CompletedLevelsMember);
        const auto pages = std::make_shared<LevelPages>(_database, account.DeviceId());
        if (isPaged) {
            answer.body = std::move(text);
            answer.rest = [pages] { return pages->Next(); };
            return answer;
        }
        while (!pages->IsDone()) text += pages->Next(/*isReading=*/false);
        answer.body = std::move(text);
        return answer;
    }

    /// The levels of a long report merged with their records as they stand, on a reading before the report's
    /// transaction, so that inside it they are only compared and written: other players' writes wait while it runs.
    /// Empty for a short report, or when it cannot be read.
    MergedLevels MergeAhead(const CompleteLevelRequestDTO& request) const {
        MergedLevels merged;
        if (request.CompletedLevels.size() < LevelsMergedAhead) return merged;
        CheckCount(request.CompletedLevels.size());
        std::unordered_map<int, std::string> stored;
        try {
            // By the device that the report names, which its transaction checks before it takes any of this.
            _database.Reading([&] { stored = StoredLevels(request.DeviceId, request.CompletedLevels); });
        } catch (const std::runtime_error&) {
            return merged;  // Merged inside the transaction instead.
        }
        merged.reserve(request.CompletedLevels.size());
        for (const CompletedLevelDTO& level : request.CompletedLevels) {
            const auto found = stored.find(level.LevelNumber);
            MergedLevel& each = merged.emplace_back();
            if (found != stored.end()) each.stored = found->second;
            each.json = Merged(found == stored.end() ? nullptr : &found->second, level);
            stored.insert_or_assign(level.LevelNumber, each.json);
        }
        return merged;
    }

    /// `ahead` is what MergeAhead gave for it.
    void CompleteLevels(const CompleteLevelRequestDTO& request, const MergedLevels& ahead) const {
        CheckCount(request.CompletedLevels.size());
        const Account account = _accounts.Of(request);
        // By the device that the report names, which MergeAhead read.
        StoreMerged(account, request.CompletedLevels, account.DeviceId() == request.DeviceId ? ahead : MergedLevels());
        if (!request.Inventory) return;
        account.Update<Groups>(GroupsDocument, [&](Groups& groups) {
            InventoryDTO& owned = Ensure(groups.Inventory);
            owned.Coins = request.Inventory->Coins;
            owned.Stars = Limited(int64_t{owned.Stars} + request.Inventory->Stars);
            owned.StarChestStars = request.Inventory->StarChestStars;
        });
    }

    /// The game reports every life that it gains, and those that regenerated too, which the time stamp has counted
    /// already: of a gain, the lives that the clock has brought back since the game last told of its lives are taken
    /// as those, and only the rest brings full lives nearer.
    void ChangeLives(const LivesChangedRequest& request) const {
        const int64_t now = ServerState::Now();
        _accounts.Of(request).Update<LivesTimers>(TimersDocument, [&](LivesTimers& timers) {
            int64_t change = request.Time;
            int64_t heardAt = std::max(timers.heardAt, now);
            const int64_t secondsPerLife = change < 0 ? SecondsPerLife(_state) : 0;
            if (secondsPerLife > 0) {
                const int64_t gained = CeilDivide(-change, secondsPerLife);
                const DueLives due = LivesDueBetween(timers.fullAt, timers.heardAt, now + EarlyRegenerationSeconds,
                                                     secondsPerLife, gained);
                change = std::min<int64_t>(0, change + due.count * secondsPerLife);
                heardAt = std::max(heardAt, due.lastAt);
            }
            timers.fullAt = std::max(timers.fullAt, now) + change;
            timers.heardAt = heardAt;
        });
    }

    /// The request holds the totals of coins and stars, but only the boosters that came out of the chest.
    void OpenStarChest(const OpenStarChestRequest& request) const {
        _accounts.Of(request).Update<Groups>(GroupsDocument, [&](Groups& groups) {
            int& opened = Ensure(groups.ServerGeneralGroup).OpenStarChests;
            opened = Limited(int64_t{opened} + 1);
            if (!request.Inventory) return;
            const std::vector<BoosterDTO> owned = Ensure(groups.Inventory).Boosters;
            groups.Inventory = request.Inventory;
            groups.Inventory->Boosters = WithBoostersAdded(owned, request.Inventory->Boosters);
        });
    }

    void Purchase(const RealPurchaseRequest& request) const {
        const Account account = _accounts.Of(request);
        StoreTimers(account, request.TimeGroup);
        if (request.Inventory)
            account.Update<Groups>(GroupsDocument, [&](Groups& groups) { groups.Inventory = request.Inventory; });
    }

private:
    static std::vector<BoosterDTO> WithBoostersAdded(std::vector<BoosterDTO> owned,
                                                     const std::vector<BoosterDTO>& gained) {
        // Timed rewards count seconds and are no entry of an inventory; the next full upload brings their effect.
        for (const BoosterDTO& booster : gained) {
            const auto found = std::ranges::find(owned, booster.Type, &BoosterDTO::Type);
            if (found != owned.end()) found->Count = Limited(int64_t{found->Count} + booster.Count);
        }
        return owned;
    }

    static void CheckCount(size_t levels) {
        if (levels > MostLevels) throw DataError("The request lists more levels than the game has");
    }

    /// Refuses `added` new levels that would take what the player keeps past its bound. Only a player of an earlier
    /// server can hold a level numbered past it, and only then are its levels counted.
    void CheckKept(const Account& account, size_t added) const {
        if (added == 0) return;
        const bool isUnbounded = _database
                                     .One("SELECT EXISTS (SELECT 1 FROM levels WHERE did = ? AND level > ?)",
                                          {account.DeviceId(), HighestLevel})
                                     .AsInt64() != 0;
        if (!isUnbounded) return;
        const auto kept = static_cast<size_t>(
            _database.One("SELECT COUNT(*) FROM levels WHERE did = ?", {account.DeviceId()}).AsInt64());
        if (kept + added > MostLevels)
            throw DataError(fmt::format("A player keeps no more than {} levels", MostLevels));
    }

    static void Check(const CompletedLevelDTO& level) {
        if (level.LevelNumber < 0 || level.LevelNumber > HighestLevel) throw DataError("ln: there is no such level");
        // A team counts its members' stars, so a level brings no more than it gives.
        if (level.StarsCount < 0 || level.StarsCount > LevelGains::MostStars)
            throw DataError("stc: a level gives 0 to 3 stars");
    }

    /// Each level merged with its stored record, if any. `ahead` is what MergeAhead gave for these levels, or empty.
    void StoreMerged(const Account& account, const std::vector<CompletedLevelDTO>& levels,
                     const MergedLevels& ahead) const {
        const bool isMergedAhead = ahead.size() == levels.size();
        // The earlier records come in one reading, and a level that the request does not change is not written again.
        std::unordered_map<int, std::string> earlier = StoredLevels(account.DeviceId(), levels);
        std::unordered_set<int> added;
        for (const CompletedLevelDTO& level : levels)
            if (!earlier.contains(level.LevelNumber)) added.insert(level.LevelNumber);
        CheckKept(account, added.size());
        for (size_t index = 0; index < levels.size(); ++index) {
            const CompletedLevelDTO& level = levels[index];
            const auto found = earlier.find(level.LevelNumber);
            const std::string* stored = found == earlier.end() ? nullptr : &found->second;
            // What was merged ahead holds while the level's record is still the one that it was merged with.
            const bool holds = isMergedAhead && ahead[index].stored.has_value() == (stored != nullptr) &&
                               (!stored || ahead[index].stored == *stored);
            std::string json = holds ? ahead[index].json : Merged(stored, level);
            if (!stored || *stored != json) {
                _database.Run(
                    "INSERT INTO levels VALUES (?, ?, ?) ON CONFLICT (did, level) DO UPDATE SET json = excluded.json",
                    {account.DeviceId(), level.LevelNumber, json});
            }
            earlier.insert_or_assign(level.LevelNumber, std::move(json));
        }
    }

    /// The record of a level that was won again, from its `stored` one, if any.
    static std::string Merged(const std::string* stored, const CompletedLevelDTO& level) {
        Check(level);
        return ToJson(stored ? WithEarlierBest(*stored, level) : level);
    }

    /// The stored records of the levels that `levels` names, and of those between them, by level.
    std::unordered_map<int, std::string> StoredLevels(int64_t deviceId,
                                                      const std::vector<CompletedLevelDTO>& levels) const {
        std::unordered_map<int, std::string> stored;
        if (levels.empty()) return stored;
        const auto [lowest, highest] = std::ranges::minmax(levels, {}, &CompletedLevelDTO::LevelNumber);
        for (const auto& row : _database.Run("SELECT level, json FROM levels WHERE did = ? AND level BETWEEN ? AND ?",
                                             {deviceId, lowest.LevelNumber, highest.LevelNumber}))
            stored.emplace(row[0].AsInt(), row[1].AsString());
        return stored;
    }

    static CompletedLevelDTO WithEarlierBest(const std::string& json, CompletedLevelDTO level) {
        const auto earlier = FromJson<CompletedLevelDTO>(json);
        level.BestScore = std::max(level.BestScore, earlier.BestScore);
        // An older server took any count: it keeps no more than a level gives.
        level.StarsCount = std::max(level.StarsCount, std::min<int>(earlier.StarsCount, LevelGains::MostStars));
        if (!level.MaskedAttempts) level.MaskedAttempts = earlier.MaskedAttempts;
        return level;
    }

    ServerState& _state;
    Database& _database;
    Accounts& _accounts;
};

void CheckDictionary(const ServerDictionary& dictionary) {
    if (dictionary.size() > MostDictionaryKeys)
        throw DataError(fmt::format("trl: a dictionary of more than {} names", MostDictionaryKeys));
    for (const auto& [key, value] : dictionary) {
        if (key.size() > LongestDictionaryKey)
            throw DataError(fmt::format("trl: a name of more than {} characters", LongestDictionaryKey));
    }
}

}  // namespace

void AddProgressEndpoints(Router& router, ServerState& state) {
    using namespace ServerConstants;
    const ProgressService service(state);
    Accounts& accounts = state.accounts;

    router.AddPrepared(
        HttpMethod::POST, SEND_ALL_PROGRESS.FullPath(),
        [service](const ServerRequest& received) {
            auto request = std::make_shared<const SendAllProgressRequestDTO>(
                FromValue<SendAllProgressRequestDTO>(Router::ParseRecord(received.body)));
            CheckTexts(*request);
            return [service, request]() -> Router::Finish {
                service.Replace(*request);
                return &Router::Success;
            };
        },
        LongestBody::Levels, KnownSecretsOnly(state.secrets));
    router.AddPrepared(HttpMethod::POST, GET_ALL_PROGRESS.FullPath(), [service](const ServerRequest& received) {
        auto request = std::make_shared<const GetAllProgressRequestDTO>(
            FromValue<GetAllProgressRequestDTO>(Router::ParseRecord(received.body)));
        return [service, request]() -> Router::Finish {
            auto answer = std::make_shared<ServerAnswer>(service.Get(*request));
            return [answer] { return std::move(*answer); };
        };
    });
    router.AddPrepared(
        HttpMethod::POST, COMPLETE_LEVEL.FullPath(),
        [service](const ServerRequest& received) {
            auto request = std::make_shared<const CompleteLevelRequestDTO>(
                FromValue<CompleteLevelRequestDTO>(Router::ParseRecord(received.body)));
            for (const CompletedLevelDTO& level : request->CompletedLevels) CheckTexts(level);
            auto ahead = std::make_shared<const MergedLevels>(service.MergeAhead(*request));
            return [service, request, ahead]() -> Router::Finish {
                service.CompleteLevels(*request, *ahead);
                return &Router::Success;
            };
        },
        LongestBody::Levels, KnownSecretsOnly(state.secrets));
    router.Post<LivesChangedRequest>(LIFES_CHANGED, std::bind_front(&ProgressService::ChangeLives, service));
    router.Post<OpenStarChestRequest>(OPEN_STAR_CHEST, std::bind_front(&ProgressService::OpenStarChest, service));
    router.Post<RealPurchaseRequest>(REAL_PURCHASE_101, std::bind_front(&ProgressService::Purchase, service));

    router.Post<ReportServerDictionaryRequestDTO>(TOP_SCORES_SET_TUTORIAL_PROGRESS, [&](const auto& request) {
        CheckDictionary(request.Tutorials);
        accounts.Of(request).Save(DictionaryDocument, request.Tutorials);
    });
    router.Post<GetServerDictionaryRequestDTO>(TOP_SCORES_GET_TUTORIAL_PROGRESS, [&](const RequestDTOBase& request) {
        return GetServerDictionaryResponseDTO{
            {}, accounts.Of(request).Load<std::optional<ServerDictionary>>(DictionaryDocument)};
    });
}

}  // namespace hv::standins
