/*
 * Builds the models of teams, players and chat from server records and keeps a team's chat current
 * as new answers arrive. The helpers at the top read single members and settle how names are
 * decoded, cleaned and cut, and the models rely on them for what is stored, shown and sorted. A
 * chat starts from its history record, then takes in fetched lists through the Merge overloads,
 * which raise IsDirty when they take in something new.
 */
#include "clans/models/ClanModels.hpp"

#include <algorithm>
#include <random>

#include "contracts/clans/filter/ReadableText.hpp"
#include "framework/util/CryptoHelper.hpp"
#include "platform/core/PerRun.hpp"
#include "platform/core/Time.hpp"
#include "platform/records/Value.hpp"
#include "platform/text/Unicode.hpp"

namespace hv::clans {

// A member that is not a number reads as 0, so a malformed record gives plain default values and
// no error.
int64_t IntMember(const Value& record, std::string_view name) {
    const Value& value = record[name];
    return value.IsNumber() ? value.AsInt64() : 0;
}

std::string TextMember(const Value& record, std::string_view name) {
    const Value& value = record[name];
    return value.IsString() ? DropHiddenControls(value.AsString()) : std::string();
}

// Takes a name in Base64 or as plain text and tells the two apart by the characters alone. Hidden
// controls are dropped after the decoding, since the encoded form does not show them.
std::string DisplayName(std::string_view name) {
    return DropHiddenControls(CryptoHelper::IsBase64(name) ? CryptoHelper::FromBase64(name)
                                                           : unicode::Wellformed(name));
}

// Cuts to a length counted in UTF-16 units without splitting a character; one above 0xFFFF takes
// two units. With a limit of 3, "ab" and an emoji make 2 + 2 = 4, so the cut falls before the
// emoji and "ab" is returned.
std::string CutUtf16(std::string_view text, std::size_t units) {
    std::size_t used = 0;
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t start = offset;
        const char32_t character = unicode::Next(text, offset);
        used += character > 0xFFFF ? 2 : 1;
        if (used > units) return std::string(text.substr(0, start));
    }
    return std::string(text);
}

// The limit holds for the name as it is read, so a Base64 name is decoded, cut and encoded again.
// Cutting the encoded form would count the wrong characters and could leave it undecodable.
std::string CutName(std::string_view name) {
    if (CryptoHelper::IsBase64(name) && !name.empty()) {
        return CryptoHelper::ToBase64(CutUtf16(CryptoHelper::FromBase64(name), MAX_SIZE_PLAYER_NAME));
    }
    return CutUtf16(name, MAX_SIZE_PLAYER_NAME);
}

std::shared_ptr<CSPlayerModel> CSPlayerModel::HeaderCopy() const {
    return std::make_shared<CSPlayerModel>(GlobalPlayerId, DeviceId);
}

// An empty text leaves the old name in place.
void CSPlayerModel::SetName(std::string_view text) {
    if (text.empty()) return;
    Name = CutName(text);
}

std::string CSPlayerModel::ToString() const {
    return fmt::format("Name: {}, PlayerId: {}, ClanId {}, Fb: {}", DisplayName(Name), PlayerId, ClanId, FbId);
}

// More stars come first, then the higher level, then the name in ascending order. Equal players
// give false both ways round, as the standard sorts demand of a comparison.
bool CSPlayerModel::SortByStarsNamesLevels(const CSPlayerModel& a, const CSPlayerModel& b) {
    if (a.Stars != b.Stars) return a.Stars > b.Stars;
    if (a.Level != b.Level) return a.Level > b.Level;
    return DisplayName(a.Name) < DisplayName(b.Name);
}

// Level is the first key here, and stars play no part.
bool CSPlayerModel::SortByDaysNames(const CSPlayerModel& a, const CSPlayerModel& b) {
    if (a.Level != b.Level) return a.Level > b.Level;
    // By the names that the rows show: Base64 does not keep the order of the texts it encodes.
    return DisplayName(a.Name) < DisplayName(b.Name);
}

std::string CSClanModel::MembersToString() const { return fmt::format("{}/{}", Size, MAX_CLAN_SIZE); }

bool CSClanModel::SortByStarsNames(const CSClanModel& a, const CSClanModel& b) {
    if (a.Stars != b.Stars) return a.Stars > b.Stars;
    return unicode::Compare(a.Name, b.Name) < 0;
}

// A team without a player list answers false. The entries themselves must not be null, as they are
// read without a check.
bool CSClanModel::IsContainPlayer(int64_t playerId) const {
    return PlayerList && std::ranges::any_of(*PlayerList, [&](const PlayerPtr& p) { return p->PlayerId == playerId; });
}

// No value means that the player is not listed, which differs from a listed player whose name is
// empty.
std::optional<std::string> CSClanModel::GetPlayerName(int64_t playerId) const {
    if (!PlayerList) return std::nullopt;
    for (const PlayerPtr& player : *PlayerList) {
        if (player->PlayerId == playerId) return DisplayName(player->Name);
    }
    return std::nullopt;
}

std::shared_ptr<CSClanModel> CSClanModel::FromRecord(const Value& record) {
    auto clan = std::make_shared<CSClanModel>();
    clan->ClanId = static_cast<int>(IntMember(record, "id"));
    clan->SetIcon(static_cast<int>(IntMember(record, "it")));
    clan->Size = static_cast<int>(IntMember(record, "sz"));
    clan->Stars = static_cast<int>(IntMember(record, "st"));
    // Clamped before the cast, so an unknown number still becomes one of the three types: -1 gives
    // 0 and 7 gives 2.
    clan->Type = static_cast<OpenType>(std::clamp<int64_t>(IntMember(record, "ct"), 0, 2));
    clan->Language = static_cast<int>(IntMember(record, "lt"));
    clan->NecessaryLevel = static_cast<int>(IntMember(record, "rl"));
    // Top lists call the name "cn".
    clan->Name = CutUtf16(record.Find("n") ? TextMember(record, "n") : TextMember(record, "cn"), CLAN_NAME_MAXSIZE);
    clan->Description = CutUtf16(TextMember(record, "dsc"), CLAN_DESCRIPTION_MAXSIZE);
    return clan;
}

namespace {

struct Random {
    std::mt19937 engine{std::random_device()()};
};
PerRun<Random> draws;

}  // namespace

std::shared_ptr<CSClanModel> CSClanModel::GetDefaultClan() {
    auto clan = std::make_shared<CSClanModel>();
    // Both ends of the range can be drawn, so there are eight icons, 0 to 7.
    clan->Icon = std::uniform_int_distribution(0, 7)(draws->engine);
    clan->Size = 1;
    clan->Type = OpenType::Open;
    clan->Language = 1;
    // Five hexadecimal digits with leading zeros: a draw of 255 gives "ClanName000ff".
    clan->Name = fmt::format("ClanName{:05x}", std::uniform_int_distribution(0, 0xFFFFF)(draws->engine));
    return clan;
}

// Players cannot help with their own request, nor twice with the same one.
bool CSAskLifeModel::CanDonate(int64_t playerId) const {
    return PlayerId != playerId && std::ranges::find(HelperList, playerId) == HelperList.end();
}

// Helpers are compared by their number alone: going from two to three replaces the list and
// returns true, while equal sizes count as no change. The result tells Merge whether the chat has
// become dirty.
bool CSAskLifeModel::Update(const CSAskLifeModel& other) {
    if (Id != other.Id || PlayerId != other.PlayerId) return false;
    if (HelperList.size() == other.HelperList.size()) return false;
    HelperList = other.HelperList;
    return true;
}

std::shared_ptr<CSChatModel> CSChatModel::FromHistory(const Value& record) {
    auto chat = std::make_shared<CSChatModel>();
    chat->IsDirty = false;
    // The key "ct" is a time in this record, while in a team's record it is the type.
    chat->AskLifeServerTime = IntMember(record, "ct");
    // A list that is absent or no array is passed over and stays empty in the model.
    if (const Value* asks = record.Find("alf"); asks && asks->IsArray()) {
        for (const Value& ask : asks->Items()) {
            CSAskLifeModel model;
            model.Id = IntMember(ask, "id");
            model.PlayerId = IntMember(ask, "pid");
            model.Time = IntMember(ask, "tm");
            if (const Value* helpers = ask.Find("vrs"); helpers && helpers->IsArray()) {
                for (const Value& helper : helpers->Items()) model.HelperList.push_back(helper.AsInt64());
            }
            chat->AskLifeList.push_back(std::move(model));
        }
    }
    if (const Value* joins = record.Find("cds"); joins && joins->IsArray()) {
        for (const Value& join : joins->Items())
            chat->JoinPrivateClanList.push_back({IntMember(join, "pid"), TextMember(join, "n")});
    }
    return chat;
}

void CSChatModel::Merge(const std::vector<CSAskLifeModel>& fetched) {
    std::vector<CSAskLifeModel> kept;
    for (CSAskLifeModel& current : AskLifeList) {
        const bool stays = std::ranges::any_of(
            fetched, [&](const CSAskLifeModel& other) { return other.Equals(current) && !other.IsFinished(); });
        if (stays) {
            kept.push_back(std::move(current));
        } else {
            IsDirty = true;
        }
    }
    AskLifeList = std::move(kept);
    for (const CSAskLifeModel& other : fetched) {
        const auto found = std::ranges::find_if(AskLifeList, [&](const CSAskLifeModel& a) { return a.Equals(other); });
        if (found != AskLifeList.end()) {
            // Update stands first on purpose: with IsDirty in front, the "or" would stop at a chat
            // that is already dirty and the new helpers would never be taken over.
            IsDirty = found->Update(other) || IsDirty;
        } else {
            AskLifeList.push_back(other);
            IsDirty = true;
        }
    }
    std::ranges::sort(AskLifeList, {}, &CSAskLifeModel::Time);
}

// The factor 31 keeps the hashes of time and player from cancelling each other in the exclusive or
// when the two numbers are equal.
size_t CSChatModel::LineKey::operator()(const CSChatMessageModel& line) const {
    return std::hash<std::string>()(line.Message) ^ (std::hash<int64_t>()(line.Time) * 31) ^
           std::hash<int64_t>()(line.PlayerId);
}

void CSChatModel::Merge(const std::vector<CSChatMessageModel>& fetched) {
    // Holds the texts of the latest fetch for ToString, lines known from before included.
    _newMessageList.clear();
    bool added = false;
    for (const CSChatMessageModel& line : fetched) {
        _newMessageList.push_back(line.Message);
        // Fetches may overlap; a line already in the set is not inserted again, and so not listed
        // twice.
        if (!_known.insert(line).second) continue;
        MessageList.push_back(line);
        // The first new line from the server removes all the lines that AddFakeMessage put up
        // locally.
        FakeMessageList.clear();
        IsDirty = true;
        added = true;
    }
    if (added) std::ranges::sort(MessageList, {}, &CSChatMessageModel::Time);
}

void CSChatModel::Merge(const std::vector<CSAskJoinToClosedClanModel>& fetched) {
    auto contains = [&](int64_t id) {
        return std::ranges::any_of(JoinPrivateClanList, [&](const auto& item) { return item.PlayerId == id; });
    };
    if (fetched.size() == JoinPrivateClanList.size()) {
        for (const CSAskJoinToClosedClanModel& item : fetched) {
            if (contains(item.PlayerId) || IsAskToJoinExecuted(item.PlayerId)) continue;
            JoinPrivateClanList.push_back(item);
            IsDirty = true;
        }
        return;
    }
    JoinPrivateClanList.clear();
    for (const CSAskJoinToClosedClanModel& item : fetched) {
        JoinPrivateClanList.push_back(item);
        IsDirty = true;
    }
}

void CSChatModel::SetNextAskLife(int64_t ms) {
    // A negative wait becomes none, and 2^40 ms, about 34.8 years, is the longest, so a wild
    // number cannot push the date out of range.
    _nextAskLifeDateTime = Clock::LocalNow() + std::chrono::milliseconds(std::clamp<int64_t>(ms, 0, 1LL << 40));
}

bool CSChatModel::EnableAskLife() const { return !_nextAskLifeDateTime || *_nextAskLifeDateTime < Clock::LocalNow(); }

// Zero when no wait was set, and negative once the time has passed, so callers should check
// EnableAskLife first.
TimeSpan CSChatModel::NextAskLifeTimeSpan() const {
    return _nextAskLifeDateTime ? *_nextAskLifeDateTime - Clock::LocalNow() : TimeSpan();
}

bool CSChatModel::HasPlayerAskLife(int64_t playerId) const {
    return std::ranges::any_of(AskLifeList, [&](const CSAskLifeModel& ask) { return ask.PlayerId == playerId; });
}

void CSChatModel::RemoveAskJoinToClosedClanItem(int64_t playerId) {
    _executed.insert(playerId);
    std::erase_if(JoinPrivateClanList, [&](const auto& item) { return item.PlayerId == playerId; });
}

// The line is kept apart from the known ones, so the server's own copy is later taken as new and
// not as a duplicate.
void CSChatModel::AddFakeMessage(int64_t playerId, int64_t time, std::string text) {
    FakeMessageList.push_back({{playerId, time}, std::move(text)});
    IsDirty = true;
}

// Each player appears once, however many lines or requests they have. Locally added fake lines are
// not looked at.
std::set<int64_t> CSChatModel::PresentPlayerIdList() const {
    std::set<int64_t> ids;
    for (const auto& line : MessageList) ids.insert(line.PlayerId);
    for (const auto& ask : AskLifeList) ids.insert(ask.PlayerId);
    for (const auto& join : JoinPrivateClanList) ids.insert(join.PlayerId);
    return ids;
}

// The set of known lines has to go together with the messages, or the next merge would take the
// same lines for old ones and leave the chat empty. The wait for the next request is kept.
void CSChatModel::Clear() {
    MessageList.clear();
    _known.clear();
    AskLifeList.clear();
    JoinPrivateClanList.clear();
    _executed.clear();
    AskLifeServerTime = 0;
    MessageServerTime = 0;
}

// Shows what the latest merge of messages fetched, not the whole chat, with a line break after
// every text.
std::string CSChatModel::ToString() const {
    if (_newMessageList.empty()) return "Empty";
    std::string text;
    for (const std::string& line : _newMessageList) text += line + "\n";
    return text;
}

CSPlayerPool::CSPlayerPool() {
    // Test identities for switching between players in development.
    constexpr std::pair<const char*, int64_t> Identities[] = {
        {"3f2b6c1e-9a4d-4e7b-8c21-5d0f6a7b8c91", 1700000000001},
        {"a81d4c7f-2e5b-4c90-9f13-6b7a8c9d0e12", 1700000000002},
        {"c5e9f0a2-7b3d-41e6-a8c4-9d2e1f0a3b45", 1700000000003},
        {"e0f1a2b3-c4d5-4e6f-8a9b-0c1d2e3f4a56", 1700000000004},
        {"17a2b3c4-d5e6-4f70-9182-a3b4c5d6e7f8", 1700000000005},
        {"9b8a7c6d-5e4f-4a3b-8c2d-1e0f9a8b7c6d", 1700000000006},
    };
    for (const auto& [id, device] : Identities) _playerPool.push_back(std::make_shared<CSPlayerModel>(id, device));
}

// The first player with a given PlayerId stays; a later one with the same id is ignored, as is
// null.
void CSPlayerPool::AddPlayer(const PlayerPtr& player) {
    if (!player) return;
    if (std::ranges::any_of(_playerPool, [&](const PlayerPtr& p) { return p->PlayerId == player->PlayerId; })) return;
    _playerPool.push_back(player);
}

}  // namespace hv::clans
