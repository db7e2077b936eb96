/*
 * Checks the clan models by themselves, with no server or window. The chat tests merge successive
 * server answers into one `CSChatModel` and watch its lists and the `IsDirty` flag, which tells
 * that something changed. The name tests cover cutting, decoding and sorting names that may arrive
 * plain or in Base64.
 */
#include "clans/models/ClanModels.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/util/CryptoHelper.hpp"

namespace hv::clans {
namespace {

using ::testing::ElementsAre;

TEST(ChatModel, MergesLinesOnceInTimeOrderAndDropsOwnLinesOnNews) {
    CSChatModel chat;
    chat.AddFakeMessage(1, 50, "mine");
    chat.Merge(std::vector<CSChatMessageModel>{{{2, 250}, "b"}, {{2, 100}, "a"}});
    ASSERT_EQ(chat.MessageList.size(), 2U);
    EXPECT_EQ(chat.MessageList[0].Message, "a");
    EXPECT_TRUE(chat.FakeMessageList.empty());
    chat.AddFakeMessage(1, 300, "mine");
    chat.IsDirty = false;
    // The only line is already held, so the merge brings no news: the flag stays down and the
    // player's own line, not yet confirmed, stays on show. The first merge did bring news and
    // emptied that list.
    chat.Merge(std::vector<CSChatMessageModel>{{{2, 100}, "a"}});
    EXPECT_FALSE(chat.IsDirty);
    EXPECT_EQ(chat.FakeMessageList.size(), 1U);
}

TEST(ChatModel, MergesJoinRequestsByCount) {
    CSChatModel chat;
    chat.Merge(std::vector<CSAskJoinToClosedClanModel>{{1, "A"}, {2, "B"}});
    // The removal is local. The next answer agrees with it and leaves one entry; the one after
    // that has three and is taken over.
    chat.RemoveAskJoinToClosedClanItem(2);
    chat.Merge(std::vector<CSAskJoinToClosedClanModel>{{1, "A"}});
    EXPECT_EQ(chat.JoinPrivateClanList.size(), 1U);
    chat.Merge(std::vector<CSAskJoinToClosedClanModel>{{1, "A"}, {2, "B"}, {3, "C"}});
    EXPECT_EQ(chat.JoinPrivateClanList.size(), 3U);
}

TEST(ChatModel, LifeRequestsFollowTheServer) {
    CSChatModel chat;
    CSAskLifeModel ask;
    ask.Id = 7;
    ask.PlayerId = 3;
    ask.Time = 10;
    chat.Merge(std::vector<CSAskLifeModel>{ask});
    chat.IsDirty = false;
    // The same ask, id 7, comes back with a helper added. It must update the entry in place and
    // raise the flag, or the page would go on showing no helpers.
    ask.HelperList = {4};
    chat.Merge(std::vector<CSAskLifeModel>{ask});
    EXPECT_TRUE(chat.IsDirty);
    EXPECT_EQ(chat.AskLifeList[0].HelperCount(), 1);
    chat.Merge(std::vector<CSAskLifeModel>{});
    EXPECT_TRUE(chat.AskLifeList.empty());
    EXPECT_TRUE(chat.EnableAskLife());
    chat.SetNextAskLife(60000);
    EXPECT_FALSE(chat.EnableAskLife());
}

TEST(ClanNames, ACutNeverBreaksABase64NameOrACharacter) {
    const std::string long_ = "Weltenbummlerin Ümit";  // 20 characters, 21 bytes.
    CSPlayerModel player;
    // Cutting the encoded text at 15 characters would leave broken Base64, so the name is decoded
    // first, cut to "Weltenbummlerin", which has 15, and stays decodable.
    player.SetName(CryptoHelper::ToBase64(long_));
    EXPECT_EQ(DisplayName(player.Name), "Weltenbummlerin");
    player.SetName("Globetrotter of the world");
    EXPECT_EQ(player.Name, "Globetrotter of");
    // An empty name is ignored and the previous one is kept.
    player.SetName("");
    EXPECT_EQ(player.Name, "Globetrotter of");
    // The emoji takes two UTF-16 units, 16 in all with the 14 letters, so the cut at 15 drops it
    // whole.
    EXPECT_EQ(CutUtf16("aaaaaaaaaaaaaa\U0001F600", 15), "aaaaaaaaaaaaaa");  // No half of a pair.
}

TEST(ClanNames, ANameReadsAlikeSentPlainOrInBase64) {
    const struct {
        std::string sent;
        std::string shown;
    } cases[] = {
        {"Wolf", "Wolf"},
        {CryptoHelper::ToBase64("Mira"), "Mira"},
        {"Bad\xff", "Bad\uFFFD"},
    };
    // "Wolf" consists of Base64 letters too and must still read as itself, while a byte that is
    // not valid UTF-8 shows as the replacement character.
    for (const auto& one : cases) EXPECT_EQ(DisplayName(one.sent), one.shown) << one.sent;
}

TEST(ClanNames, PlayersGoByStarsThenLevelThenTheNamesAsShown) {
    const auto player = [](int stars, int level, std::string_view name) {
        CSPlayerModel model;
        model.Stars = stars;
        model.Level = level;
        model.Name = CryptoHelper::ToBase64(name);
        return model;
    };
    // A Cyrillic name's Base64 starts with a digit, which sorts before every letter: ties must go by the name shown.
    std::vector<CSPlayerModel> players = {player(5, 2, "b"), player(5, 2, "a"),    player(5, 3, "z"),
                                          player(9, 0, "q"), player(1, 1, "Анна"), player(1, 1, "Zoe")};
    // "q" leads by its 9 stars despite level 0, and "z" comes before "a" by level 3 against 2;
    // names decide only the ties that are left.
    std::ranges::sort(players, CSPlayerModel::SortByStarsNamesLevels);
    std::vector<std::string> shown;
    shown.reserve(players.size());
    for (const CSPlayerModel& one : players) shown.push_back(one.NameToString());
    EXPECT_THAT(shown, ElementsAre("q", "z", "a", "b", "Zoe", "Анна"));
}

}  // namespace
}  // namespace hv::clans
