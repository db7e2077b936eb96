#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/core/DateTime.hpp"

namespace hv {
class Value;
}

namespace hv::clans {

/// What a clan request gives its caller. Shared, and changed in place by later replies.
struct CSAbstractModel {
    virtual ~CSAbstractModel() = default;
};
using ModelPtr = std::shared_ptr<CSAbstractModel>;

/// How another player's name is shown: the text that it encodes when it is the Base64 of a text, else as it is;
/// without NUL and the direction controls, either way.
std::string DisplayName(std::string_view name);
/// At most `units` UTF-16 units, never cut inside a character.
std::string CutUtf16(std::string_view text, std::size_t units);
/// A name cut to 15 characters. A Base64 name is cut in its decoded form and encoded again.
std::string CutName(std::string_view name);
/// A member of a team server's record, read leniently: 0 or an empty text when it is absent or of another kind.
int64_t IntMember(const Value& record, std::string_view name);
/// A text also without NUL and the direction controls: every text of the team server is a player's.
std::string TextMember(const Value& record, std::string_view name);

inline constexpr char DEFAULT_PLAYER_NAME[] = "TempPlayerName";
inline constexpr int MAX_SIZE_PLAYER_NAME = 15;
inline constexpr int MAX_CLAN_SIZE = 50;
inline constexpr int MAX_ASK_LIFE_HELPER_COUNT = 5;

/// The clan side's picture of one player.
struct CSPlayerModel : CSAbstractModel {
    CSPlayerModel() = default;
    CSPlayerModel(std::string globalPlayerId, int64_t deviceId)
        : GlobalPlayerId(std::move(globalPlayerId)), DeviceId(deviceId) {}

    std::string GlobalPlayerId;
    int64_t DeviceId = 0;
    int64_t PlayerId = 0;
    int ClanId = 0;
    int ClanSize = 0;
    std::string Name;
    int Stars = 0;
    int Helps = 0;
    bool IsOwner = false;
    std::string ClanName;
    std::string ChatToken;
    int64_t FbId = 0;
    int Level = 0;
    bool IsFacebookConnect = false;

    bool IsRegistered() const { return PlayerId != 0; }
    bool IsPlayerInClan() const { return ClanId != 0; }
    bool IsPlayerFree() const { return ClanId == 0; }
    bool IsNameEmpty() const { return Name == DEFAULT_PLAYER_NAME || Name == "Unnamed"; }
    bool IsEquals(const CSPlayerModel* other) const { return other && other->PlayerId == PlayerId; }
    /// A copy that only sends requests: the two ids.
    std::shared_ptr<CSPlayerModel> HeaderCopy() const;

    /// Takes a name as the servers give it; an empty one changes nothing.
    void SetName(std::string_view text);
    void LeaveClan() {
        ClanId = 0;
        ChatToken.clear();
    }
    /// Whether the chat token may be used. The first test after the social connection changed says no, so that the
    /// chat server hands out a token for the player as now signed in.
    bool HasChatToken(bool socialConnected) {
        if (socialConnected != IsFacebookConnect) {
            IsFacebookConnect = socialConnected;
            return false;
        }
        return !ChatToken.empty();
    }
    std::string ToString() const;

    /// More stars first, then the higher level, then the name.
    static bool SortByStarsNamesLevels(const CSPlayerModel& a, const CSPlayerModel& b);
    /// The higher level first, then the stored names in ordinal order.
    static bool SortByDaysNames(const CSPlayerModel& a, const CSPlayerModel& b);
    /// The name as a player reads it.
    std::string NameToString() const { return DisplayName(Name); }
    /// The level shown on member and friend rows, and on the rankings' rows.
    int CurrentOpenLevelForUI(int maxLevelInGame) const {
        return maxLevelInGame > 0 ? std::min(Level + 2, maxLevelInGame) : Level + 2;
    }
    int LevelForUI() const { return Level + 1; }
};
using PlayerPtr = std::shared_ptr<CSPlayerModel>;

struct CSPlayerListModel : CSAbstractModel {
    explicit CSPlayerListModel(std::vector<PlayerPtr> list) : List(std::move(list)) {}
    std::vector<PlayerPtr> List;
};

enum class OpenType { None = 0, Open = 1, Closed = 2 };

struct CSClanModel : CSAbstractModel {
    static constexpr int CLAN_NAME_MAXSIZE = 15;
    static constexpr int CLAN_DESCRIPTION_MAXSIZE = 150;

    int ClanId = 0;
    int Icon = 0;
    int Stars = 0;
    int Size = 0;
    OpenType Type = OpenType::None;
    int Language = 0;
    int NecessaryLevel = 0;
    std::string Name;
    std::string Description;
    std::optional<std::vector<PlayerPtr>> PlayerList;

    bool IsFullSize() const { return Size >= MAX_CLAN_SIZE; }
    bool IsClosed() const { return Type == OpenType::Closed; }
    bool IsOpen() const { return Type == OpenType::Open; }
    bool IsDefault() const { return ClanId == 0; }
    void SetIcon(int icon) { Icon = std::clamp(icon, 0, 8); }
    void SetNecessaryLevel(int level, int currentPlayerLevel) {
        NecessaryLevel = std::clamp(level, 0, std::max(currentPlayerLevel, 0));
    }
    bool IsContainPlayer(int64_t playerId) const;
    /// The member's name as shown, or empty for none.
    std::optional<std::string> GetPlayerName(int64_t playerId) const;

    /// A search result or a detail's clan record.
    static std::shared_ptr<CSClanModel> FromRecord(const Value& record);
    static std::shared_ptr<CSClanModel> GetDefaultClan();
    /// "12/50".
    std::string MembersToString() const;
    /// "TXT_CLOSED" or "BTN_OPEN", a text key.
    std::string TypeToString() const { return IsClosed() ? "TXT_CLOSED" : "BTN_OPEN"; }
    void SetStarCount(int stars) { Stars = stars; }
    /// More stars first; equal stars by name as the player's language orders them.
    static bool SortByStarsNames(const CSClanModel& a, const CSClanModel& b);
};
using ClanPtr = std::shared_ptr<CSClanModel>;

struct CSClanListModel : CSAbstractModel {
    explicit CSClanListModel(std::vector<ClanPtr> list) : List(std::move(list)) {}
    std::vector<ClanPtr> List;
};

struct CSChatMessageBase {
    int64_t PlayerId = 0;
    int64_t Time = 0;
};

struct CSChatMessageModel : CSChatMessageBase {
    std::string Message;
    bool operator==(const CSChatMessageModel& other) const {
        return PlayerId == other.PlayerId && Time == other.Time && Message == other.Message;
    }
};

struct CSAskLifeModel : CSChatMessageBase {
    int64_t Id = 0;
    std::vector<int64_t> HelperList;

    int HelperCount() const { return static_cast<int>(HelperList.size()); }
    bool IsFinished() const { return HelperCount() >= MAX_ASK_LIFE_HELPER_COUNT; }
    bool IsOwner(int64_t playerId) const { return PlayerId == playerId; }
    bool CanDonate(int64_t playerId) const;
    bool Update(const CSAskLifeModel& other);
    bool Equals(const CSAskLifeModel& other) const {
        return Id == other.Id && Time == other.Time && PlayerId == other.PlayerId;
    }
};

struct CSAskJoinToClosedClanModel {
    int64_t PlayerId = 0;
    std::string PlayerName;
};

struct CSAskLifeTimeModel : CSAbstractModel {
    explicit CSAskLifeTimeModel(int64_t ms) : TimeMilSec(ms) {}
    int64_t TimeMilSec = 0;
};

struct CSChatTokenModel : CSAbstractModel {
    explicit CSChatTokenModel(std::string token) : TokenId(std::move(token)) {}
    std::string TokenId;
};

struct CSTextChatHistoryModel : CSAbstractModel {
    CSTextChatHistoryModel(std::vector<CSChatMessageModel> list, int64_t serverTime, float load)
        : MessageList(std::move(list)), ServerTime(serverTime), CPUload(std::clamp(load, 0.0F, 1.0F)) {}
    std::vector<CSChatMessageModel> MessageList;
    int64_t ServerTime = 0;
    float CPUload = 0;
};

struct CSDonateLifeModel {
    int64_t AskLifeId = 0;
    int64_t DonatePlayerId = 0;
    std::string DonatePlayerName;
};

struct CSDonateLifeListModel : CSAbstractModel {
    explicit CSDonateLifeListModel(std::vector<CSDonateLifeModel> list) : List(std::move(list)) {}
    std::vector<CSDonateLifeModel> List;
};

struct CSInviteModel {
    int ClanId = 0;
    std::string ClanName;
    std::string PlayerName;
    int Icon = 0;
    int NecessaryLevel = 0;
    int64_t PlayerId = 0;
    OpenType Type = OpenType::None;
};

struct CSInviteQueueModel : CSAbstractModel {
    std::vector<CSInviteModel> Invites;
};

/// The chat timeline of the own clan, into which each poll is merged.
class CSChatModel : public CSAbstractModel {
public:
    /// From a clan-server history reply's "r".
    static std::shared_ptr<CSChatModel> FromHistory(const Value& record);

    void Merge(const std::vector<CSAskLifeModel>& fetched);
    void Merge(const std::vector<CSChatMessageModel>& fetched);
    void Merge(const std::vector<CSAskJoinToClosedClanModel>& fetched);
    void UpdateAskLifeTimeMarker(int64_t ms) { AskLifeServerTime = std::max(AskLifeServerTime, ms); }
    void UpdateTextChatTimeMarker(int64_t ms) { MessageServerTime = std::max(MessageServerTime, ms); }

    void SetNextAskLife(int64_t ms);
    bool EnableAskLife() const;
    TimeSpan NextAskLifeTimeSpan() const;
    bool HasPlayerAskLife(int64_t playerId) const;

    void RemoveAskJoinToClosedClanItem(int64_t playerId);
    bool IsAskToJoinExecuted(int64_t playerId) const { return _executed.contains(playerId); }

    void AddFakeMessage(int64_t playerId, int64_t time, std::string text);
    std::set<int64_t> PresentPlayerIdList() const;
    void Clear();
    std::string ToString() const;

    int64_t AskLifeServerTime = 0;
    int64_t MessageServerTime = 0;
    std::vector<CSChatMessageModel> MessageList;
    std::vector<CSChatMessageModel> FakeMessageList;
    std::vector<CSAskLifeModel> AskLifeList;
    std::vector<CSAskJoinToClosedClanModel> JoinPrivateClanList;
    bool IsDirty = true;

private:
    struct LineKey {
        size_t operator()(const CSChatMessageModel& line) const;
    };

    std::vector<std::string> _newMessageList;
    std::optional<DateTime> _nextAskLifeDateTime;
    std::set<int64_t> _executed;
    /// The lines of MessageList, to find known ones at once.
    std::unordered_set<CSChatMessageModel, LineKey> _known;
};

/// One attribute per player, with a default for those not known.
template <class T>
class CSPlayerAttributeHolder {
public:
    explicit CSPlayerAttributeHolder(T defaultValue) : _defaultValue(std::move(defaultValue)) {}
    void Add(int64_t playerId, T value) { _dict[playerId] = std::move(value); }
    const T& Get(int64_t playerId) const {
        const auto found = _dict.find(playerId);
        return found == _dict.end() ? _defaultValue : found->second;
    }
    void AddRequestedId(int64_t playerId) { _requested.insert(playerId); }
    bool ContainsRequestedId(const std::set<int64_t>* ids) const {
        if (!ids) return true;
        return std::ranges::all_of(*ids, [&](int64_t id) { return _requested.contains(id); });
    }
    const std::map<int64_t, T>& Entries() const { return _dict; }

private:
    std::map<int64_t, T> _dict;
    std::set<int64_t> _requested;
    T _defaultValue;
};

/// A question of the team window: whom it is about, whether it warns, and what Yes and No do.
struct CSConfirmModel : CSAbstractModel {
    std::string PlayerName;
    bool ShowWarning = false;
    std::function<void()> ActionYes;
    std::function<void()> ActionNo;
};

/// The question before moving from one team to another.
struct CSJumpToClanModel : CSAbstractModel {
    ClanPtr CurrentClan;
    ClanPtr NewClan;
    std::function<void()> ActionYes;
    std::function<void()> ActionNo;
};

/// The players a tester can switch between; it only grows.
class CSPlayerPool {
public:
    CSPlayerPool();
    void AddPlayer(const PlayerPtr& player);
    const std::vector<PlayerPtr>& PlayerList() const { return _playerPool; }

private:
    std::vector<PlayerPtr> _playerPool;
};

}  // namespace hv::clans
