// Whatever the clan and chat servers answer, each reply gives a result or a DataError, and what it brings merges into
// the chat and can be shown and checked for forbidden words. The first byte picks the request that the reply answers.
#include <cstdlib>

#include "clans/hub/CSClanManager.hpp"
#include "contracts/clans/filter/WordFilter.hpp"
#include "platform/records/Value.hpp"

namespace {

using namespace hv;
using namespace hv::clans;

constexpr int KindCount = static_cast<int>(RequestKind::SendChatMessage) + 1;

/// What the pages do with a player's name: show it and look for forbidden words in it.
void Show(const std::string& name) {
    const std::string shown = DisplayName(name);
    WordFilter::BuiltIn().IsGoodPhrase(shown);
    CutName(name);
}

/// Merges the result as a poll does, twice: the second merge of the same lines must add none.
void MergeTwice(CSChatModel& chat, const CSAbstractModel& result) {
    if (const auto* history = dynamic_cast<const CSChatModel*>(&result)) {
        for (int round = 0; round < 2; ++round) {
            chat.Merge(history->AskLifeList);
            chat.Merge(history->JoinPrivateClanList);
        }
        for (const CSAskJoinToClosedClanModel& join : chat.JoinPrivateClanList) Show(join.PlayerName);
    }
    if (const auto* lines = dynamic_cast<const CSTextChatHistoryModel*>(&result)) {
        chat.Merge(lines->MessageList);
        const std::size_t merged = chat.MessageList.size();
        chat.Merge(lines->MessageList);
        if (chat.MessageList.size() != merged) std::abort();
        for (const CSChatMessageModel& line : chat.MessageList) WordFilter::BuiltIn().IsGoodPhrase(line.Message);
    }
    if (const auto* wait = dynamic_cast<const CSAskLifeTimeModel*>(&result)) {
        chat.SetNextAskLife(wait->TimeMilSec);
        if (chat.NextAskLifeTimeSpan() < TimeSpan()) std::abort();
    }
    chat.ToString();
}

void ShowLists(const CSAbstractModel& result) {
    if (const auto* players = dynamic_cast<const CSPlayerListModel*>(&result)) {
        for (const PlayerPtr& player : players->List) Show(player->Name);
    }
    if (const auto* clans = dynamic_cast<const CSClanListModel*>(&result)) {
        for (const ClanPtr& clan : clans->List) {
            Show(clan->Name);
            clan->MembersToString();
        }
    }
    if (const auto* clan = dynamic_cast<const CSClanModel*>(&result); clan && clan->PlayerList) {
        for (const PlayerPtr& member : *clan->PlayerList) Show(member->Name);
    }
    if (const auto* lives = dynamic_cast<const CSDonateLifeListModel*>(&result)) {
        for (const CSDonateLifeModel& life : lives->List) Show(life.DonatePlayerName);
    }
    if (const auto* invites = dynamic_cast<const CSInviteQueueModel*>(&result)) {
        for (const CSInviteModel& invite : invites->Invites) Show(invite.PlayerName);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const auto kind = static_cast<RequestKind>(data[0] % KindCount);
    Value reply;
    try {
        reply = Value::ParseJson(std::string(data + 1, data + size));
    } catch (const DataError&) {
        return 0;
    }
    CSClanManager hub;
    const ModelPtr objectData = kind == RequestKind::ClansDetail ? ModelPtr(std::make_shared<CSClanModel>())
                                                                 : ModelPtr(std::make_shared<CSPlayerModel>("fuzz", 1));
    ModelPtr result;
    try {
        result = hub.Requests().BuildResult(kind, reply, objectData);
    } catch (const DataError&) {
        return 0;
    }
    if (!result) return 0;
    ShowLists(*result);
    CSChatModel chat;
    MergeTwice(chat, *result);
    return 0;
}
