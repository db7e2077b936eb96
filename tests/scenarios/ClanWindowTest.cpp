/*
 * Plays the team window in a driven game against a team server, with other players taking part
 * through drivers of their own or through bare HTTP calls. Driver commands tap and type as a
 * player does, the hub and the pages are also called directly, and the log of sent requests shows
 * what went over the network. Server answers, chat polls and page changes take game time, so waits
 * stand between an act and its check: around 6 seconds for one chat poll, 2 or 3 for an answer and
 * the page that follows.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "clans/chat/ClanChatPage.hpp"
#include "clans/commands/ClanCommands.hpp"
#include "clans/friends/ClanFriends.hpp"
#include "clans/hub/CSClanManager.hpp"
#include "clans/hub/ClanTexts.hpp"
#include "clans/lives/MoreLivesPage.hpp"
#include "clans/pages/ClanDetailViews.hpp"
#include "clans/pages/CreateOrEditViews.hpp"
#include "clans/pages/JoinListViews.hpp"
#include "clans/pages/MembershipActions.hpp"
#include "clans/pages/NamePageView.hpp"
#include "clans/pages/QuestionViews.hpp"
#include "clans/pages/SmallPageViews.hpp"
#include "clans/pages/TopClansViews.hpp"
#include "clans/pages/TopPlayersViews.hpp"
#include "clans/window/ClanPopUps.hpp"
#include "clans/window/ClanStatusPages.hpp"
#include "contracts/clans/filter/WordFilter.hpp"
#include "contracts/economy/IAdsManager.hpp"
#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/map/ILivesManager.hpp"
#include "contracts/persistence/network/ServerConstants.hpp"
#include "contracts/services/ISocialServiceConnection.hpp"
#include "framework/util/CryptoHelper.hpp"
#include "platform/core/Strings.hpp"
#include "platform/net/Http.hpp"
#include "platform/records/Value.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/widgets/canvas/Canvas.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/controls/InputField.hpp"
#include "platform/widgets/controls/ScrollView.hpp"
#include "platform/widgets/graphics/Image.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "tests/scenarios/DriverSteps.hpp"
#include "tests/scenarios/SharedServer.hpp"
#include "tutorials/hints/HintManager.hpp"
#include "tutorials/hints/HintView.hpp"

namespace hv::drive {
namespace {

using clans::ClanSystemPopup;
using clans::CSClanManager;
using ::testing::Contains;
using ::testing::HasSubstr;

/// Teams open from this level on.
constexpr int TeamsLevel = 25;
/// The stand-in's first open team, whose chat has lines and an ask for lives of its members.
constexpr int Nomads = 1;

// Throws where there is no hub, so a test ends with a readable message and not on a null pointer.
CSClanManager& Hub() {
    CSClanManager* hub = CSClanManager::Instance();
    if (!hub) throw std::runtime_error("no team hub");
    return *hub;
}

// Looks the window up anew on every call, because closing it clears the instance and a later
// opening sets it again. A test that expects the window to be closed compares Instance() with null
// itself, since this would throw.
ClanSystemPopup& Popup() {
    ClanSystemPopup* popup = ClanSystemPopup::Instance();
    if (!popup) throw std::runtime_error("the team window is not open");
    return *popup;
}

// False in three cases: no window, a window without such a page, and a page that is hidden itself
// or under a hidden parent. A false answer therefore does not tell whether the window is open.
template <class TPage>
bool Shows() {
    ClanSystemPopup* popup = ClanSystemPopup::Instance();
    TPage* page = popup ? popup->FindPage<TPage>() : nullptr;
    return page && page->Object().ActiveInHierarchy();
}

// Finds the page without asking whether it is visible; Shows answers that. Throws when the window
// is closed or holds no chat.
clans::UIClanPageChat& Chat() {
    auto* chat = Popup().FindPage<clans::UIClanPageChat>();
    if (!chat) throw std::runtime_error("no chat page");
    return *chat;
}

/// A game at the teams' level with the team window open and settled, on the driver's own servers or on those that
/// `options` name.
struct TeamWindow {
    explicit TeamWindow(const DriverOptions& options = {}) : driver(options), game(driver, {.reach = TeamsLevel}) {
        driver.Do("open CLANS");
        driver.Do("wait 3");
    }
    // Must stay above the game: members are made in the order of their declaration and the game's
    // constructor takes the driver. In the reverse order of destruction the game goes first.
    Driver driver;
    const StartedGame game;
};

/// Ada's team window, on a server of the test's own.
struct AdasTeamWindow {
    // Declared before the window, whose driver gets its options from this server, so the server is
    // up first and goes down last.
    const SharedServer server;
    TeamWindow window{server.Player("ada")};
};

// Joins through the hub and not through a row of the list, so the model needs no more than the id
// and the type. The team tab is then asked for explicitly, which leaves the chat showing for the
// caller.
void JoinTheNomads(Driver& driver) {
    auto nomads = std::make_shared<clans::CSClanModel>();
    nomads->ClanId = Nomads;
    nomads->Type = clans::OpenType::Open;
    bool joined = false;
    Hub().JoinClan(nomads, [&joined] { joined = true; });
    driver.Do("wait 2");
    ASSERT_TRUE(joined);
    Popup().ShowTabTeam();
    driver.Do("wait 3");
}

/// Takes the connection away while it lasts, as a phone in a tunnel.
struct Offline {
    Offline() { Http::SetReachable(false); }
    ~Offline() { Http::SetReachable(true); }
    // A copy's destructor would bring the connection back while the first object still stands for
    // being offline, so copies are forbidden.
    Offline(const Offline&) = delete;
    Offline& operator=(const Offline&) = delete;
};

/// The text of the hint on screen, or empty.
std::string ShownHint(const DrivenGame& game) {
    // The hint on display is read from the concrete manager. An empty result covers both no hint
    // at all and a hint that carries no additional text.
    auto& hints = dynamic_cast<tutorials::HintManager&>(game.Require<tutorials::IHintManager>());
    return hints.DisplayedHint() ? hints.DisplayedHint()->Data().additionalText.value_or("") : std::string();
}

/// The message of the bubble on screen, as the player reads it, or empty.
std::string BubbleMessage(Driver& driver) {
    // Reads the drawn nodes, where ShownHint reads the hint's data, so the two together show that
    // the words reached the right label. The first matching title with a text wins.
    const Value answer = driver.Do("nodes");
    for (const Value& node : answer["nodes"].Items()) {
        if (node["path"].AsString().ends_with("Container/Title") && node["text"].IsString())
            return node["text"].AsString();
    }
    return {};
}

/// Lanterns, the stand-in's closed team, as an invitation into it says.
std::shared_ptr<clans::CSInviteQueueModel> InvitationToTheLanterns(int necessaryLevel = 0) {
    // The id, the name and the closed type have to agree with the server's own team, because
    // accepting sends a request there. The default level of 0 holds nobody back; a test of the
    // level check passes its own.
    auto queue = std::make_shared<clans::CSInviteQueueModel>();
    queue->Invites.push_back({.ClanId = 2,
                              .ClanName = "Lanterns",
                              .PlayerName = "QWRhIFJheQ==",
                              .NecessaryLevel = necessaryLevel,
                              .PlayerId = 1,
                              .Type = clans::OpenType::Closed});
    return queue;
}

/// The texts of the chat's rows of a kind ("messageItem", "askLifeItem"), each its labels joined by "|".
std::vector<std::string> Rows(const std::string& kind) {
    std::vector<std::string> rows;
    for (SceneObject* row : Chat().Object().FindDescendant("Rows")->Children()) {
        // A destroyed row stays among the children until the destruction is carried out, so rows
        // waiting for it are skipped; otherwise a replaced row would count twice.
        if (row->Name() != kind || row->IsDestroyPending()) continue;
        std::string texts;
        // Each label is closed by a bar, so "Bea|" finds a label that ends there. The rows keep
        // the order of the list, and tests take the last one as the newest.
        for (Text* text : row->GetComponentsInChildren<Text>()) texts += text->GetText() + "|";
        rows.push_back(texts);
    }
    return rows;
}

TEST(ClanWindow, OpeningRegistersThePlayerAndShowsTheTeamTabAndOfflineItRetriesEveryThreeSeconds) {
    const SharedServer server;
    Driver driver(server.Player("ada"));
    const StartedGame game(driver, {.reach = TeamsLevel});
    // Empties the log of what the game's start sent, so the two calls searched for below come from
    // opening the window.
    SentRequests();
    driver.Do("open CLANS");
    // Checked before any wait, while the server's answer is still outstanding; 3 seconds later the
    // page has given way to the list of teams.
    EXPECT_TRUE(Shows<clans::UIClanPageTimeAlert>()) << "the waiting page shows while the player is registered";
    driver.Do("wait 3");
    const std::vector<std::string> sent = SentRequests();
    const auto create = std::ranges::find_if(sent, [](const std::string& r) { return r.ends_with("player/create"); });
    const auto info = std::ranges::find_if(sent, [](const std::string& r) { return r.ends_with("system/info"); });
    // Both searches must have found something before their iterators are compared; the comparison
    // then shows that the registration was sent ahead of the query.
    ASSERT_NE(create, sent.end()) << ::testing::PrintToString(sent);
    ASSERT_NE(info, sent.end());
    EXPECT_LT(create, info);
    EXPECT_FALSE(Popup().IsActiveBigPanel());
    EXPECT_TRUE(Shows<clans::UIClanPageCreateOrJoinClan>()) << "a player without a team sees the teams to join";
    EXPECT_EQ(Popup().Caption(), Popup().Localize("TITLE_COMMUNITY"));

    // The connection goes: the no-connection page tests it every 3 seconds, and the window starts over once it is
    // back.
    {
        const Offline offline;
        // Starts the window over without closing it. No wait follows, so the page has to react in
        // this very call and not at the first timed test.
        Popup().Show();
        EXPECT_TRUE(Shows<clans::UIClanPageNoConnection>()) << "at once, in the same frame";
        EXPECT_EQ(Popup().Caption(), clans::texts::Localize("TITLE_NOINTERNET_CONNECTION", game::LocalesCategory::UI));
        // Seven seconds span two of the page's tests, at 3 and at 6 seconds, and neither may take
        // the page away while the connection is gone.
        driver.Do("wait 7");
        EXPECT_TRUE(Shows<clans::UIClanPageNoConnection>()) << "still offline";
    }
    // Once the game sees the connection again, the page's next test, at most 3 seconds on, starts the window over.
    for (int second = 0; second < 20 && !Hub().Requests().HasConnection(); ++second) driver.Do("wait 1");
    ASSERT_TRUE(Hub().Requests().HasConnection());
    // A little more than one period of 3 seconds, so one test of the page is sure to fall into it.
    driver.Do("wait 3.1");
    EXPECT_FALSE(Shows<clans::UIClanPageNoConnection>());
    driver.Do("wait 2");
    EXPECT_TRUE(Shows<clans::UIClanPageCreateOrJoinClan>());
}

// Three games run one after another on the same server: Ada writes and asks, Bruno answers, Ada
// collects. Each block ends its driver before the next begins, so what one player sees of the
// other has passed through the server.
TEST(ClanWindow, TwoPlayersChatAndOneHelpsTheOtherWithALifeThatIsCollectedOnTheLivesPage) {
    const SharedServer server;
    // Mixes characters of one, two, three and four bytes in UTF-8, and a heart followed by a
    // variation selector, which is two code points for one sign. A cut or a conversion in the
    // middle of a character would break the comparison.
    const std::string greeting =
        "Gr\u00fc\u00dfe aus K\u00f6ln \u2013 \uD568\uAED8 \uC5EC\uD589\uD574\uC694 \u4E00\u7DD2\u306B "
        "\U0001F600\U0001F389 \U0001F98A \u2764\uFE0F \U0001F44D";
    {
        Driver driver(server.Player("ada"));
        const StartedGame game(driver, {.reach = TeamsLevel});
        driver.Do("open CLANS");
        driver.Do("wait 3");
        JoinTheNomads(driver);
        // The team's own lines, with the members' names decoded and their markup shown as typed.
        const std::vector<std::string> lines = Rows("messageItem");
        ASSERT_EQ(lines.size(), 3U);
        EXPECT_THAT(lines[1], HasSubstr("Globetrotter|"));
        EXPECT_THAT(lines[1], HasSubstr("<b>three stars</b>"));
        // The tags stay visible because the label does not interpret markup. A label with rich
        // text switched on would turn a player's typed tags into formatting.
        for (Text* text : Chat().Object().FindDescendant("Rows")->GetComponentsInChildren<Text>()) {
            if (text->GetText().find("<b>") != std::string::npos) EXPECT_FALSE(text->Style().richText);
        }
        driver.Do("tap Input");
        driver.Do("type Hello from Ada");
        driver.Do("tap Send");
        driver.Do("wait 2");
        EXPECT_THAT(Rows("messageItem").back(), HasSubstr("Hello from Ada"));
        // Every language's letters and the emoji arrive as typed.
        driver.Do("tap Input");
        driver.Do("type " + greeting);
        driver.Do("tap Send");
        driver.Do("wait 2");
        EXPECT_THAT(Rows("messageItem").back(), HasSubstr(greeting));
        // A forbidden word is refused and nothing is sent; the field empties, so that what is typed next is a line of
        // its own, and the bubble names the word.
        SentRequests();
        // Makes sure that the filter finds exactly one word in the phrase. If it let the phrase
        // pass, the refusal checked below would have no cause.
        ASSERT_TRUE(clans::WordFilter::BuiltIn().IsGoodPhrase("hello shit").size() == 1);
        driver.Do("tap Input");
        driver.Do("type hello shit");
        driver.Do("tap Send");
        driver.Do("wait 0.5");
        // The filter has to act before anything goes out; a line refused by the server would still
        // show up in the log here.
        EXPECT_THAT(SentRequests(), ::testing::Not(Contains(HasSubstr("message/send"))));
        EXPECT_EQ(Chat().Object().FindDescendant("Input")->RequireComponent<InputField>().GetText(), "");
        EXPECT_THAT(driver.Do("nodes").ToJson(), HasSubstr("shit"));
        driver.Do("wait 1.5");  // The refusal's bubble, over the field, has gone.
        driver.Do("tap Input");
        driver.Do("type I am here");
        driver.Do("tap Send");
        driver.Do("wait 2");
        EXPECT_EQ(Rows("messageItem").back().find("shit"), std::string::npos);
        EXPECT_THAT(Rows("messageItem").back(), HasSubstr("I am here"));
        // A sentence's end ends a phrase: the game and the chat server both take the line.
        driver.Do("tap Input");
        driver.Do("type Want some lemon? Party at 8");
        driver.Do("tap Send");
        driver.Do("wait 2");
        EXPECT_THAT(Rows("messageItem").back(), HasSubstr("Want some lemon? Party at 8"));
        // Ada asks the team for lives.
        driver.Do("tap AskLives/Ask");
        driver.Do("wait 3");
        const std::vector<std::string> asks = Rows("askLifeItem");
        EXPECT_EQ(asks.size(), 2U) << "the seeded ask and Ada's";
        driver.Do("back");
        driver.Do("wait 6");
    }
    {
        Driver driver(server.Player("bruno"));
        const StartedGame game(driver, {.reach = TeamsLevel});
        driver.Do("open CLANS");
        driver.Do("wait 3");
        JoinTheNomads(driver);
        const std::vector<std::string> lines = Rows("messageItem");
        ASSERT_GE(lines.size(), 3U);
        EXPECT_THAT(lines[lines.size() - 3], HasSubstr(greeting)) << "as Ada typed it";
        EXPECT_THAT(lines[lines.size() - 2], HasSubstr("I am here"));
        EXPECT_THAT(lines.back(), HasSubstr("Want some lemon? Party at 8")) << "the chat server took it";
        // Within one poll, at the chat server's reported load of 0.
        const std::optional<double> next = Chat().NextPollIn();
        ASSERT_TRUE(next);
        // An upper bound, because the moment of the last poll is unknown: what is left may be
        // anything up to the full 5 seconds.
        EXPECT_LE(*next, 5.0);
        auto& inventory = game.Require<economy::IInventoryManager>();
        const int coins = inventory.Coins();
        SceneObject* adaAsk = nullptr;
        for (SceneObject* row : Chat().Object().FindDescendant("Rows")->Children()) {
            if (row->Name() != "askLifeItem") continue;
            // Rows that can no longer be helped are passed over, and the last one that can is
            // kept, which is the newest in the order of the list.
            if (auto* item = row->GetComponent<clans::UIClanChatAskLifeItem>(); item && item->CanHelp()) adaAsk = row;
        }
        ASSERT_NE(adaAsk, nullptr);
        adaAsk->GetComponent<clans::UIClanChatAskLifeItem>()->OnClickDonate();
        driver.Do("wait 0.5");
        // The coins are checked after half a second, well before the row goes, because the reward
        // does not wait for the row's removal.
        EXPECT_EQ(inventory.Coins(), coins + CSClanManager::PRICE_DONATE_ENERGY);
        driver.Do("wait 2");
        EXPECT_TRUE(Rows("askLifeItem").size() < 2U) << "the helped row goes 2 seconds after the tap";
        driver.Do("tap Input");
        driver.Do("type Here you go");
        driver.Do("tap Send");
        driver.Do("wait 2");
        driver.Do("back");
        driver.Do("wait 6");
    }
    {
        Driver driver(server.Player("ada"));
        const StartedGame game(driver, {.rest = Opening::Rest::Settled, .reach = TeamsLevel});
        auto& lives = game.Require<map::ILivesManager>();
        // Makes room in the lives: a collect is refused while they are full, and nothing could
        // then be counted below.
        lives.AddLives(-2);
        const int before = lives.LivesCount();
        // Set before the window is opened, since the opening reads it to choose the lives page in
        // place of the team tab.
        Hub().SetShowMoreLives(true);
        driver.Do("open CLANS");
        driver.Do("wait 3");
        ASSERT_TRUE(Shows<clans::UIClanPageMoreLives>());
        auto* page = Popup().FindPage<clans::UIClanPageMoreLives>();
        EXPECT_EQ(page->RowCount(), 1) << "Bruno's life";
        driver.Do("tap Collect");
        driver.Do("wait 2");
        EXPECT_EQ(lives.LivesCount(), before + 1);
        EXPECT_EQ(page->RowCount(), 0);
        EXPECT_TRUE(page->Object().FindDescendant("Empty")->ActiveInHierarchy())
            << "with the last life collected the page says how to get more";
        // The chat shows Bruno's answer.
        Popup().ShowTabTeam();
        driver.Do("wait 3");
        EXPECT_THAT(Rows("messageItem").back(), HasSubstr("Here you go"));
    }
}

/// The clan server's answer to a call as another device would make it, or fails the test.
Value CallClanServer(Driver& driver, const SharedServer& server, std::string_view path, const Value& body) {
    // Stays empty until the callback runs. The callback writes into this local variable, so the
    // loop below has to give it time before the function goes on.
    std::optional<HttpResponse> answer;
    Http::Send({.url = server.Url() + persistence::Endpoint{persistence::Server::Game, path}.FullPath(),
                .method = HttpMethod::POST,
                .body = body.ToJson()},
               [&answer](const HttpResponse& response) { answer = response; });
    // The waits drive the game's frames, in which the exchange is carried out: at most 20 steps of
    // 0.1, so 2 seconds.
    for (int wait = 0; wait < 20 && !answer; ++wait) driver.Do("wait 0.1");
    if (!answer || answer->status != 200) throw std::runtime_error(fmt::format("{} was not answered", path));
    Value reply = Value::ParseJson(answer->body);
    // A refusal comes with status 200 as well and shows in the field "s", where 0 means success.
    // Both levels are checked, so a caller can use the reply without testing it.
    if (reply["s"].AsInt() != 0) throw std::runtime_error(fmt::format("{} was refused: {}", path, answer->body));
    return reply;
}

/// The player whose request to join the team of `leader` waits first, as the leader's history shows it.
Value WaitingAsker(Driver& driver, const SharedServer& server, const std::string& leader) {
    // The id comes from the leader's history because that is the one the leader's answer has to
    // name; it need not be the id under which the asker registered.
    const Value history = CallClanServer(driver, server, "v1/cns/history/get", Value::Of({{"id", leader}}));
    const Value::Array& waiting = history["r"]["cds"].Items();
    if (waiting.empty()) throw std::runtime_error("no request waits");
    return waiting.front()["pid"];
}

/// Sets the team servers' tuning: the chat's reported load, the wait between two asks for lives.
void TuneTheTeamServers(Driver& driver, const SharedServer& server, const std::string& body) {
    bool tuned = false;
    // Unlike the players' calls, this one carries the operator's header. It returns after the
    // server has confirmed, so the next exchange already meets the new tuning.
    Http::Send({.url = server.Url() + "/standin/clans/tune",
                .method = HttpMethod::POST,
                .headers = {SharedServer::OperatorHeader()},
                .body = body},
               [&tuned](const HttpResponse& response) { tuned = response.status == 200; });
    for (int wait = 0; wait < 20 && !tuned; ++wait) driver.Do("wait 0.1");
    if (!tuned) throw std::runtime_error("the team servers were not tuned");
}

TEST(ClanWindow, AskingForLivesWithTenOrMoreWaitingToBeCollectedSaysTheInboxIsFullAndHowMuch) {
    const SharedServer server;
    Driver driver(server.Player("ada"));
    const StartedGame game(driver, {.reach = TeamsLevel});
    // Asks follow each other without a wait, so that three of them gather fifteen lives.
    TuneTheTeamServers(driver, server, R"({"askLifeWaitMs": 0})");
    driver.Do("open CLANS");
    driver.Do("wait 3");
    JoinTheNomads(driver);
    // Read after joining, when the registration has filled the player in. It serves below to show
    // that the team's history uses another id.
    const int64_t ada = Hub().Team().Player()->PlayerId;
    // Five team mates on other devices help with each of Ada's three asks.
    for (int ask = 0; ask < 3; ++ask) {
        bool asked = false;
        ASSERT_TRUE(Hub().LivesAndCoins().AskLives([&asked] { asked = true; }));
        driver.Do("wait 1");
        ASSERT_TRUE(asked);
        for (int donor = 1; donor <= 5; ++donor) {
            const std::string id = fmt::format("donor-{}", donor);
            // The donors register and join in the first round alone; in the later rounds they are
            // known members and just help again.
            if (ask == 0) {
                CallClanServer(driver, server, "v1/cns/player/create",
                               Value::Of({{"id", id}, {"did", donor}, {"pl", Value::Of({{"n", "RG9ub3I="}})}}));
                CallClanServer(driver, server, "v1/cns/clan/join", Value::Of({{"id", id}, {"cid", Nomads}}));
            }
            const Value history = CallClanServer(driver, server, "v1/cns/history/get", Value::Of({{"id", id}}));
            // Ada's is the newest open ask, and names her as the team shows her.
            int64_t open = 0;
            Value asker;
            // Keeps the entry with the highest id together with its asker. Ids grow, so after
            // Ada's second ask this picks that one and not the first. If the list is empty, `open`
            // stays 0 and the assertion below stops the test.
            for (const Value& entry : history["r"]["alf"].Items()) {
                if (entry["id"].AsInt64() > open)
                    std::tie(open, asker) = std::tuple(entry["id"].AsInt64(), entry["pid"]);
            }
            ASSERT_NE(open, 0) << "Ada's ask is open";
            // The history names Ada by an id that differs from her own, so the vote has to send
            // back the id it found there and not `ada`.
            ASSERT_NE(asker, Value(ada)) << "by an id of the team's own";
            CallClanServer(driver, server, "v1/cns/asklife/vote",
                           Value::Of({{"id", id}, {"alf", Value::Of({{"id", open}, {"pid", asker}})}}));
        }
    }
    // A poll later all three asks are answered in full and Ada may ask again.
    driver.Do("wait 6");
    // Discards the three asks sent so far; otherwise their own "asklife/create" would be found at
    // the end.
    SentRequests();
    driver.Do("tap AskLives/Ask");
    driver.Do("wait 0.5");
    const std::string full = "Collect your lives first: 15 are waiting.";
    EXPECT_EQ(ShownHint(game), full);
    // The first check reads the hint's data, this one the label that is drawn, and both must carry
    // the same sentence.
    EXPECT_EQ(BubbleMessage(driver), full) << "the bubble's message, not the small note below it";
    EXPECT_THAT(SentRequests(), ::testing::Not(Contains(HasSubstr("asklife/create"))));
}

TEST(ClanWindow, ALeaderWhoAdmitsAPlayerSeesTheNewMemberCountedAndNamedOnTheirAskForLives) {
    const SharedServer server;
    TeamWindow window(server.Player("ada"));
    auto lanterns = std::make_shared<clans::CSClanModel>();
    lanterns->Name = "Lighthouse";
    lanterns->Type = clans::OpenType::Closed;
    bool created = false;
    // The team is made through the hub, and the callback marks the server's consent. Its id can be
    // read from the player once that has come.
    Hub().CreateClan(lanterns, [&created] { created = true; });
    window.driver.Do("wait 2");
    ASSERT_TRUE(created);
    Popup().ShowTabTeam();
    window.driver.Do("wait 3");
    const int64_t team = Hub().Team().Player()->ClanId;

    // Bea, on another device, asks to join; the leader's chat shows the request within a poll.
    CallClanServer(window.driver, server, "v1/cns/player/create",
                   Value::Of({{"id", "bea"}, {"did", 2}, {"pl", Value::Of({{"n", "QmVh"}})}}));
    CallClanServer(window.driver, server, "v1/cns/clan/private/membership/ask",
                   Value::Of({{"id", "bea"}, {"cid", team}}));
    window.driver.Do("wait 6");
    // A request has a row kind of its own, so it is counted apart from messages and asks for
    // lives.
    ASSERT_EQ(Rows("JoinToClosedClanItem").size(), 1U);
    window.driver.Do("tap JoinToClosedClanItem/Yes");
    window.driver.Do("wait 2");
    // The count follows Ada's own yes within 2 seconds, less than the 6 seconds allowed above for
    // a poll.
    EXPECT_EQ(Chat().Object().FindDescendant("Members")->RequireComponent<Text>().GetText(), "Members: 2/50");

    // Bea asks after being admitted, while the chat page stays open. Her name therefore has to
    // come from a member list renewed since then.
    CallClanServer(window.driver, server, "v1/cns/asklife/create", Value::Of({{"id", "bea"}, {"cid", team}}));
    window.driver.Do("wait 6");
    const std::vector<std::string> asks = Rows("askLifeItem");
    ASSERT_EQ(asks.size(), 1U);
    EXPECT_THAT(asks[0], HasSubstr("Bea|")) << "named, though the page had the members before Bea came";
}

/// Bea, on a device of her own, in the team `team`; registered first when `register` holds.
void BeaJoins(Driver& driver, const SharedServer& server, int64_t team) {
    // The registration comes first, because the join names the player by the id that is registered
    // here.
    CallClanServer(driver, server, "v1/cns/player/create",
                   Value::Of({{"id", "bea"}, {"did", 2}, {"pl", Value::Of({{"n", "QmVh"}})}}));
    CallClanServer(driver, server, "v1/cns/clan/join", Value::Of({{"id", "bea"}, {"cid", team}}));
}

/// A line that Bea writes in her team's chat from her own device.
void BeaWrites(Driver& driver, const SharedServer& server, const std::string& line) {
    // The chat takes a token in place of the player's id, and the game server issues it. A line
    // therefore needs two calls, the first of which throws if Bea is not known.
    const Value token = CallClanServer(driver, server, "v1/cns/system/token", Value::Of({{"id", "bea"}}));
    bool sent = false;
    Http::Send({.url = server.Url() + persistence::Endpoint{persistence::Server::Chat, "message/send"}.FullPath(),
                .method = HttpMethod::POST,
                .body = Value::Of({{"tkn", token["r"]["tkn"]}, {"m", line}}).ToJson()},
               [&sent](const HttpResponse& response) { sent = response.status == 200; });
    for (int wait = 0; wait < 20 && !sent; ++wait) driver.Do("wait 0.1");
    if (!sent) throw std::runtime_error("Bea's line was not sent");
}

/// Ada's own team of the type, made in her open team window, with its chat showing.
int64_t AdaFounds(Driver& driver, const std::string& name, clans::OpenType type) {
    auto team = std::make_shared<clans::CSClanModel>();
    team->Name = name;
    team->Type = type;
    bool created = false;
    Hub().CreateClan(team, [&created] { created = true; });
    driver.Do("wait 2");
    // Throws where a test body would assert: a fatal gtest assertion returns without a value, so
    // it cannot stand in a function that returns the team's id.
    if (!created) throw std::runtime_error("the team was not made");
    Popup().ShowTabTeam();
    driver.Do("wait 3");
    return Hub().Team().Player()->ClanId;
}

/// The leader's answer to the first join request that the chat shows.
void AnswerARequest(bool yes) {
    for (SceneObject* row : Chat().Object().FindDescendant("Rows")->Children()) {
        auto* item = row->GetComponent<clans::UIClanChatJoinToClosedClanItem>();
        // Rows that were answered are hidden or wait for destruction and are skipped, so a second
        // call reaches the next player and does not answer the same one twice.
        if (!item || !row->ActiveSelf() || row->IsDestroyPending()) continue;
        yes ? item->OnClickYes() : item->OnClickNo();
        return;
    }
    throw std::runtime_error("no join request to answer");
}

std::string MembersShown() { return Chat().Object().FindDescendant("Members")->RequireComponent<Text>().GetText(); }

TEST(ClanWindow, AnOpenChatFollowsItsTeamAsMembersComeAndGoAndItsTimesMove) {
    const SharedServer server;
    TeamWindow window(server.Player("ada"));
    Driver& driver = window.driver;
    const int64_t team = AdaFounds(driver, "Ferries", clans::OpenType::Open);
    EXPECT_EQ(MembersShown(), "Members: 1/50");

    // Bea joins on her own device and writes while Ada's chat is open.
    BeaJoins(driver, server, team);
    BeaWrites(driver, server, "Hallo aus K\u00f6ln");
    // Twelve seconds hold at least two polls at the pace of 5, enough for both the new member and
    // her line to arrive.
    driver.Do("wait 12");
    EXPECT_EQ(MembersShown(), "Members: 2/50");
    ASSERT_FALSE(Rows("messageItem").empty());
    EXPECT_THAT(Rows("messageItem").back(), HasSubstr("Bea|")) << "named, not unknown";
    // The hub's count is compared beside the label, so the page and the state behind it have to
    // agree.
    EXPECT_EQ(Hub().PlayerTeamSize(), 2);
    // The team's page from the chat counts Bea's stars with Ada's.
    EXPECT_EQ(Chat().ClanModel()->PlayerList ? Chat().ClanModel()->PlayerList->size() : 0U, 2U);

    // The line's "minutes ago" moves on while the chat stays open.
    const auto lineTime = [] {
        // Takes the text of the whole last row with its time label. No other line is written in
        // the meantime, so a difference can come from the time alone.
        const std::vector<std::string> rows = Rows("messageItem");
        return rows.empty() ? std::string() : rows.back();
    };
    const std::string before = lineTime();
    // Two minutes and ten seconds, so the label has to have reached "2" by then, with a margin for
    // the moment at which the line was sent.
    driver.Do("wait 130");
    EXPECT_NE(lineTime(), before);
    EXPECT_THAT(lineTime(), HasSubstr("2"));

    // Bea leaves: the count follows.
    CallClanServer(driver, server, "v1/cns/clan/leave", Value::Of({{"id", "bea"}, {"cid", team}}));
    driver.Do("wait 12");
    EXPECT_EQ(MembersShown(), "Members: 1/50");
    EXPECT_EQ(Hub().PlayerTeamSize(), 1);
}

TEST(ClanWindow, BackOnATeamsPageReturnsToTheTabsAndOnTheTabsClosesTheWindow) {
    const SharedServer server;
    TeamWindow window(server.Player("ada"));
    Driver& driver = window.driver;
    AdaFounds(driver, "Ferries", clans::OpenType::Open);
    // The page's own Back button, then the back key.
    for (const std::string back : {"tap ClanSystemWindow/Frame/Content/Back", "back"}) {
        SCOPED_TRACE(back);
        // Opens the team's page anew in each round, because the step back at the end of the round
        // has left it.
        Chat().OnClicksShowClanDetail();
        driver.Do("wait 2");
        ASSERT_TRUE(Shows<clans::UIClanPageClanDetail>());
        driver.Do(back);
        driver.Do("wait 1");
        // Checked first and fatally: with the window gone, the page would count as not shown as
        // well, and the next line would pass for the wrong reason.
        ASSERT_NE(ClanSystemPopup::Instance(), nullptr) << "the window stays";
        EXPECT_FALSE(Shows<clans::UIClanPageClanDetail>());
        EXPECT_TRUE(Shows<clans::UIClanPageChat>());
    }
    driver.Do("back");
    driver.Do("wait 2");
    EXPECT_EQ(ClanSystemPopup::Instance(), nullptr);
}

TEST(ClanWindow, TheMapsTeamButtonCountsThePlayersWhoWaitForTheLeadersAnswer) {
    const SharedServer server;
    TeamWindow window(server.Player("ada"));
    Driver& driver = window.driver;
    const int64_t team = AdaFounds(driver, "Lighthouse", clans::OpenType::Closed);
    driver.Do("back");
    driver.Do("wait 2");
    ASSERT_EQ(ClanSystemPopup::Instance(), nullptr);
    // Reads the badge from the drawn nodes. No such node and an empty label both give an empty
    // string, which is how "nobody waits" looks.
    const auto badge = [&driver]() -> std::string {
        const Value answer = driver.Do("nodes");
        for (const Value& node : answer["nodes"].Items()) {
            if (node["path"].AsString().ends_with("Waiting/Count") && node["text"].IsString())
                return node["text"].AsString();
        }
        return {};
    };
    // Gives the count on the map 31 seconds to be refreshed. The first round sets the baseline of
    // an empty badge, the second has the same time to reach 2.
    driver.Do("wait 31");
    EXPECT_EQ(badge(), "") << "nobody waits";

    // The two players share a name but differ in id and device, so the server holds two requests
    // and the badge must count both.
    for (const auto& [id, device] : {std::pair("bea", 2), std::pair("cal", 3)}) {
        CallClanServer(driver, server, "v1/cns/player/create",
                       Value::Of({{"id", id}, {"did", device}, {"pl", Value::Of({{"n", "QmVh"}})}}));
        CallClanServer(driver, server, "v1/cns/clan/private/membership/ask", Value::Of({{"id", id}, {"cid", team}}));
    }
    driver.Do("wait 31");
    EXPECT_EQ(badge(), "2");

    // Answered in the team window, the requests leave the badge.
    driver.Do("open CLANS");
    driver.Do("wait 8");
    ASSERT_EQ(Rows("JoinToClosedClanItem").size(), 2U);
    // One yes and one no: either answer takes its request off the badge, so both rows have to be
    // gone from the count.
    AnswerARequest(true);
    driver.Do("wait 2");
    AnswerARequest(false);
    driver.Do("wait 2");
    driver.Do("back");
    driver.Do("wait 2");
    EXPECT_EQ(badge(), "");
}

/// The box of an object on the screen, in screen pixels.
Rect OnScreen(SceneObject& object) { return Canvas::ScreenRect(object); }

TEST(ClanWindow, BubblesPointAtWhatTheyExplainAndTheOwnAskSpeaksOfThePlayerAsTheChatDoes) {
    const SharedServer server;
    TeamWindow window(server.Player("ada"));
    Driver& driver = window.driver;
    const StartedGame& game = window.game;
    AdaFounds(driver, "Ferries", clans::OpenType::Open);
    auto& hints = dynamic_cast<tutorials::HintManager&>(game.Require<tutorials::IHintManager>());
    // The container of the bubble on display, or null without one. It is asked for anew each time,
    // since the two bubbles of this test are different objects.
    const auto bubble = [&hints]() -> SceneObject* {
        const auto& shown = hints.DisplayedHint();
        return shown ? shown->Target()->Container() : nullptr;
    };
    // The filter's refusal stands over the field that holds the line.
    SceneObject& input = *Chat().Object().FindDescendant("Input");
    driver.Do("tap Input");
    driver.Do("type hello shit");
    driver.Do("tap Send");
    driver.Do("wait 0.5");
    ASSERT_NE(bubble(), nullptr);
    const Rect field = OnScreen(input);
    const Rect box = OnScreen(*bubble());
    // The smaller and the larger of y and Max().y are taken, so the comparison holds whichever way
    // a rectangle's height runs. Up is the direction of growing y, and one pixel is allowed for
    // rounding.
    EXPECT_GE(std::min(box.y, box.Max().y), std::max(field.y, field.Max().y) - 1) << "above the field";
    // Being above is not enough, as a bubble at the top of the screen would be too; the two
    // centres may lie at most 400 pixels apart.
    EXPECT_LE(std::abs(box.Center().y - field.Center().y), 400) << "close over it, not under the header";
    EXPECT_TRUE(box.x <= field.Center().x && field.Center().x <= box.Max().x);
    // Lets the first bubble go, so the one found after the tap on the info button belongs to that
    // button.
    driver.Do("wait 3");

    // The own ask says "You", and its "i" stands clear of Help.
    driver.Do("tap AskLives/Ask");
    driver.Do("wait 3");
    const std::vector<std::string> asks = Rows("askLifeItem");
    ASSERT_EQ(asks.size(), 1U);
    // The two labels must be neighbours in this order, the name and then the sentence, since the
    // bars between them are part of the match.
    EXPECT_THAT(asks[0], HasSubstr(Popup().Localize("TXT_YOU") + "|" + Popup().Localize("TXT_OWN_REQUEST") + "|"));
    SceneObject* row = nullptr;
    for (SceneObject* child : Chat().Object().FindDescendant("Rows")->Children()) {
        if (child->Name() == "askLifeItem") row = child;
    }
    ASSERT_NE(row, nullptr);
    SceneObject& info = *row->FindDescendant("Info");
    row->GetComponent<clans::UIClanChatAskLifeItem>()->OnClickInfo();
    driver.Do("wait 0.5");
    ASSERT_NE(bubble(), nullptr);
    const Rect button = OnScreen(info);
    const Rect over = OnScreen(*bubble());
    EXPECT_GE(std::min(over.y, over.Max().y), std::max(button.y, button.Max().y) - 1) << "above the i";
    EXPECT_LE(std::abs(over.Center().y - button.Center().y), 400);
}

TEST(ClanWindow, AnAsksInfoStandsClearOfItsHelpButton) {
    AdasTeamWindow ada;
    JoinTheNomads(ada.window.driver);
    SceneObject* row = nullptr;
    for (SceneObject* child : Chat().Object().FindDescendant("Rows")->Children()) {
        // The last row of the kind is kept; the assertion below stops the test if the team has no
        // ask to look at.
        if (child->Name() == "askLifeItem") row = child;
    }
    ASSERT_NE(row, nullptr) << "the seeded ask of a team mate";
    EXPECT_FALSE(OnScreen(*row->FindDescendant("Info")).Overlaps(OnScreen(*row->FindDescendant("Help"))));
}

TEST(ClanWindow, AClosedTeamsRowAndPageOfferARequestAndAnOpenOnesAJoin) {
    AdasTeamWindow ada;
    Driver& driver = ada.window.driver;
    ASSERT_TRUE(Shows<clans::UIClanPageCreateOrJoinClan>());
    driver.Do("tap CreateOrJoinPage/Search/Input");
    driver.Do("type Lanterns");
    driver.Do("tap CreateOrJoinPage/Search/Go");
    driver.Do("wait 2");
    // Collects the first text inside the Join button of every row in the result, so the check is
    // on what the button says and not on the team's type.
    const auto captions = [] {
        std::vector<std::string> shown;
        auto* page = Popup().FindPage<clans::UIClanPageCreateOrJoinClan>();
        for (auto* item : page->Object().GetComponentsInChildren<clans::UIClanJoinToClanItem>())
            shown.push_back(item->Object().FindDescendant("Join")->GetComponentsInChildren<Text>().front()->GetText());
        return shown;
    };
    EXPECT_THAT(captions(), Contains(Popup().Localize("BTN_ASK_TO_JOIN")));
    // Every team in the result must be closed: one open team among them would bring the plain join
    // caption back.
    EXPECT_THAT(captions(), ::testing::Not(Contains(Popup().Localize("BTN_JOIN"))));
}

TEST(ClanWindow, APlayerWhoWaitsForAClosedTeamIsTakenInOnTheLeadersYesWithoutReopeningTheWindow) {
    const SharedServer server;
    TeamWindow window(server.Player("bea"));
    Driver& driver = window.driver;
    // Ada leads a closed team from another device.
    CallClanServer(driver, server, "v1/cns/player/create",
                   Value::Of({{"id", "ada"}, {"did", 1}, {"pl", Value::Of({{"n", "QWRh"}})}}));
    const Value created =
        CallClanServer(driver, server, "v1/cns/clan/create",
                       Value::Of({{"id", "ada"}, {"cln", Value::Of({{"n", "Lighthouse"}, {"ct", 2}})}}));
    auto lighthouse = std::make_shared<clans::CSClanModel>();
    // The server gives the id as a 64-bit number, the model holds an int. The model is filled by
    // hand, in place of one that a search would have delivered.
    lighthouse->ClanId = static_cast<int>(created["id"].AsInt64());
    lighthouse->Name = "Lighthouse";
    lighthouse->Type = clans::OpenType::Closed;
    lighthouse->Size = 1;
    ASSERT_TRUE(Shows<clans::UIClanPageCreateOrJoinClan>());
    // Finds the page anew on each use, because Popup() follows whichever window is open at that
    // moment.
    const auto list = [] { return Popup().FindPage<clans::UIClanPageCreateOrJoinClan>(); };
    driver.Do("wait 1");
    EXPECT_FALSE(list()->NextJoinCheckIn()) << "nothing to wait for before a request";

    // The line may be missing or merely hidden; both count as not asked.
    const auto asked = [&list] {
        const SceneObject* line = list()->Object().FindDescendant("Asked");
        return line && line->ActiveInHierarchy();
    };
    EXPECT_FALSE(asked());

    // Bea found the team by a search, and asks it from the result.
    driver.Do("tap CreateOrJoinPage/Search/Input");
    driver.Do("type Light");
    // The typed text is not submitted; the request is made directly, as from a row. The field
    // therefore still holds "Light" at this moment, and the check below shows that the request
    // empties it.
    clans::MembershipActions::TryJoinToClan(lighthouse, clans::MembershipActions::From::ListItem);
    driver.Do("wait 3");
    ASSERT_TRUE(Shows<clans::UIClanPageCreateOrJoinClan>());
    EXPECT_EQ(list()->Object().FindDescendant("Input")->RequireComponent<InputField>().GetText(), "")
        << "the open teams shown again are no search's result";
    EXPECT_TRUE(asked()) << "the page says that the request waits";
    // Must hold a value before the next line dereferences it. It was empty before the request, so
    // the checks start with the request.
    ASSERT_TRUE(list()->NextJoinCheckIn());
    EXPECT_LE(*list()->NextJoinCheckIn(), 5.0) << "at the chat's pace";
    // While the leader has not answered, the player stays on the list.
    driver.Do("wait 6");
    EXPECT_TRUE(Shows<clans::UIClanPageCreateOrJoinClan>());
    // A team id of 0 means no team; the waiting request must not count as membership.
    EXPECT_EQ(Hub().TeamID(), 0);

    // Ada answers from her own device. The asker's id is read from her history while the call is
    // being built, so the request has to be waiting there already.
    CallClanServer(driver, server, "v1/cns/clan/private/membership/consider",
                   Value::Of({{"id", "ada"},
                              {"cid", lighthouse->ClanId},
                              {"cpid", WaitingAsker(driver, server, "ada")},
                              {"accept", true}}));
    driver.Do("wait 6");
    EXPECT_TRUE(Shows<clans::UIClanPageChat>());
    EXPECT_EQ(Hub().TeamID(), lighthouse->ClanId);
    // The team's id is held in two places, the player's state and the cached one, and the
    // admission has to reach both without the window being opened again.
    EXPECT_EQ(Hub().Team().CachedClanID(), lighthouse->ClanId) << "kept for the next start";
    EXPECT_FALSE(Hub().Team().AwaitsJoinAnswer());
    EXPECT_EQ(Chat().Object().FindDescendant("Members")->RequireComponent<Text>().GetText(), "Members: 2/50");
}

TEST(ClanWindow, APlayerWhomAClosedTeamLetInWhileTheWindowWasShutHearsSoOnceAtTheFirstLookAtItsChat) {
    const SharedServer server;
    TeamWindow window(server.Player("cal"));
    Driver& driver = window.driver;
    const StartedGame& game = window.game;
    CallClanServer(driver, server, "v1/cns/player/create",
                   Value::Of({{"id", "ada"}, {"did", 1}, {"pl", Value::Of({{"n", "QWRh"}})}}));
    const Value created = CallClanServer(driver, server, "v1/cns/clan/create",
                                         Value::Of({{"id", "ada"}, {"cln", Value::Of({{"n", "Harbour"}, {"ct", 2}})}}));
    auto harbour = std::make_shared<clans::CSClanModel>();
    harbour->ClanId = static_cast<int>(created["id"].AsInt64());
    harbour->Name = "Harbour";
    harbour->Type = clans::OpenType::Closed;
    bool asked = false;
    // Asks through the hub and waits for the callback, so the request is known to the server
    // before the window is shut.
    Hub().AskToJoinClosedClan(harbour, [&asked] { asked = true; });
    driver.Do("wait 1");
    ASSERT_TRUE(asked);
    driver.Do("back");
    driver.Do("wait 2");
    // The yes has to come with the window closed. While it was open, its own checks would notice
    // the admission and the first look at the chat would have nothing left to say.
    ASSERT_EQ(ClanSystemPopup::Instance(), nullptr);
    CallClanServer(driver, server, "v1/cns/clan/private/membership/consider",
                   Value::Of({{"id", "ada"},
                              {"cid", harbour->ClanId},
                              {"cpid", WaitingAsker(driver, server, "ada")},
                              {"accept", true}}));

    // Builds the sentence as the player reads it, with the team's name in place of {0}.
    const std::string joined = ReplaceAll(clans::texts::Localize("TXT_JOINED_TEAM"), "{0}", "Harbour");
    const auto opensAndSays = [&] {
        driver.Do("open CLANS");
        bool said = false;
        // The hint shows for a short time, so it is sampled every 0.1 seconds for 4 seconds, and
        // one sighting is remembered. A single look at the end could come too late.
        for (int wait = 0; wait < 40; ++wait) {
            driver.Do("wait 0.1");
            said = said || ShownHint(game) == joined;
        }
        EXPECT_TRUE(Shows<clans::UIClanPageChat>());
        driver.Do("back");
        driver.Do("wait 2");
        return said;
    };
    EXPECT_TRUE(opensAndSays());
    // The same steps again have to give false: the news is used up by the first look and must not
    // come back on later visits.
    EXPECT_FALSE(opensAndSays()) << "once";
}

TEST(ClanWindow, RandomPlayThatMeetsTheTeamWindowJoinsOrFoundsATeam) {
    // How soon random play meets the team window depends on what else it meets on the way (a reward's flight holds
    // the screen a while), so each seed has up to half an hour of game time, looked at minute by minute.
    for (const uint64_t seed : {3, 4, 5}) {
        SCOPED_TRACE(seed);
        const SharedServer server;
        // The options name the server and the player; the seed is added before the driver is made,
        // since it decides the course of the random play.
        DriverOptions options = server.Player("monkey");
        options.seed = seed;
        TeamWindow window(options);
        ASSERT_FALSE(Hub().PlayerHasTeam());
        // Stops at the first minute that ends with a team, so a quick seed costs little, and gives
        // up after 30 rounds of 60 seconds.
        for (int minutes = 0; minutes < 30 && !Hub().PlayerHasTeam(); ++minutes) window.driver.Do("monkey 60");
        EXPECT_TRUE(Hub().PlayerHasTeam()) << "a player who keeps meeting the team window ends up in a team";
    }
}

TEST(ClanWindow, TheMoveQuestionShowsBothTeamsOnCardsOfTheirOwn) {
    const TeamWindow window;
    // The question is shown from a model made here, so the test needs neither a membership nor a
    // second team on the server.
    auto jump = std::make_shared<clans::CSJumpToClanModel>();
    jump->CurrentClan = std::make_shared<clans::CSClanModel>();
    jump->CurrentClan->Name = "Nomads";
    jump->NewClan = std::make_shared<clans::CSClanModel>();
    jump->NewClan->Name = "<b>Globetrotters</b>";
    Popup().ShowJumpToClan(jump);
    auto* page = Popup().FindPage<clans::UIClanPageJumpToClan>();
    ASSERT_NE(page, nullptr);
    const auto card = [page](const char* name) {
        const SceneObject* found = page->Object().FindDescendant(name);
        if (!found) throw std::runtime_error(std::string("no card ") + name);
        std::vector<std::string> texts;
        for (const Text* text : found->GetComponentsInChildren<Text>()) texts.push_back(text->GetText());
        return texts;
    };
    // The texts come in the order of the labels, the caption first and then the name, and the
    // exact match allows no third label on the card.
    EXPECT_THAT(card("Current"), ::testing::ElementsAre(Popup().Localize("TXT_TEAM_CURRENT"), "Nomads"));
    EXPECT_THAT(card("New"), ::testing::ElementsAre(Popup().Localize("TITLE_NEW_TEAM"), "<b>Globetrotters</b>"))
        << "a team's name stands as it was typed";
}

/// The coins in the scene that are shown, flying to the coins panel.
int FlyingCoins() {
    int shown = 0;
    for (const SceneObject* root : Scene::Roots()) {
        // Adds the truth value as 0 or 1. Hidden coins do not count, since an object must be
        // active together with all its parents.
        for (const SceneObject* object : root->Tree()) shown += object->Name() == "Coin" && object->ActiveInHierarchy();
    }
    return shown;
}

TEST(ClanWindow, TheFirstJoinsCoinsFlyToTheCoinsPanelOnceTheTeamWindowHasClosed) {
    AdasTeamWindow ada;
    Driver& driver = ada.window.driver;
    auto& inventory = ada.window.game.Require<economy::IInventoryManager>();
    // Two numbers are kept: the balance, which grows at once, and the visible one, which follows
    // as the coins land. They agree at the start, so one value serves for both checks.
    const int before = inventory.VisibleCoins();
    JoinTheNomads(driver);
    EXPECT_EQ(inventory.Coins(), before + 100);
    EXPECT_EQ(inventory.VisibleCoins(), before) << "the panel counts them in as they land";
    EXPECT_THAT(OpenWindows(driver), Contains("ACHIEVE_REWARD")) << "after the team window";

    driver.Do("tap ClanSystemWindow/Frame/Close");
    int mostInFlight = 0;
    std::vector<int> shown{inventory.VisibleCoins()};
    // At most 200 steps of 0.02, so 4 seconds, and it ends as soon as the panel has reached the
    // balance. Short steps are needed to catch the values in between.
    for (int frame = 0; frame < 200 && inventory.VisibleCoins() != before + 100; ++frame) {
        driver.Do("wait 0.02");
        mostInFlight = std::max(mostInFlight, FlyingCoins());
        // Records a value when it differs from the last one. A panel that jumped by 100 would
        // leave two entries; more than three mean that it was counted up in steps.
        if (inventory.VisibleCoins() != shown.back()) shown.push_back(inventory.VisibleCoins());
    }
    EXPECT_GT(mostInFlight, 1);
    EXPECT_GT(shown.size(), 3u) << "counted in coin by coin: " << testing::PrintToString(shown);
    EXPECT_EQ(shown.back(), before + 100);
    driver.Do("wait 2");
    EXPECT_THAT(OpenWindows(driver), testing::Not(Contains("ACHIEVE_REWARD")));
    // No coin may remain after the flight, though the balance alone would look right even with one
    // left hanging on the screen.
    EXPECT_EQ(FlyingCoins(), 0);
}

TEST(ClanWindow, TheChatPollsAtThePaceItsServerAsksForAndNotUnderABigPage) {
    AdasTeamWindow ada;
    Driver& driver = ada.window.driver;
    const SharedServer& server = ada.server;
    JoinTheNomads(driver);
    // Reading the log empties it, so each call counts the polls since the one before. A bare call,
    // its result unused, starts a new count.
    const auto polls = [] {
        return std::ranges::count_if(SentRequests(), [](const std::string& r) { return r.ends_with("message/get"); });
    };
    ASSERT_TRUE(Chat().NextPollIn());
    EXPECT_LE(*Chat().NextPollIn(), 5.0);

    // A big page over the chat holds the polls back; the chat takes them up again once it shows.
    Popup().ShowPage<clans::UIClanPageTimeAlert>({}, true, false, false);
    polls();
    // Long enough for two polls at the pace of 5 seconds, so a count of 0 shows that they are held
    // back and not just late.
    driver.Do("wait 12");
    EXPECT_EQ(polls(), 0);
    Popup().ShowTabTeam();
    driver.Do("wait 1");
    // One poll within a second of returning: the chat asks at once and does not first wait out an
    // interval.
    EXPECT_EQ(polls(), 1);

    // The chat server comes to its full load: after the next answer, which says so though it brings no new line,
    // the chat polls every 30 seconds.
    TuneTheTeamServers(driver, server, R"({"cpu": 1})");
    polls();
    long asked = 0;
    // Moves in steps of 0.1 up to the first poll, because the wait just before the loaded server's
    // answer may still follow the old pace. The checks below then start right after that poll.
    for (int wait = 0; wait < 120 && asked == 0; ++wait) {
        driver.Do("wait 0.1");
        asked = polls();
    }
    ASSERT_EQ(asked, 1) << "a poll within a cached answer's life asks nothing";
    driver.Do("wait 0.5");
    ASSERT_TRUE(Chat().NextPollIn());
    // The new interval is 30 seconds, less the half second waited since the poll; a bound of 25
    // leaves room and still excludes the old pace of 5.
    EXPECT_GT(*Chat().NextPollIn(), 25.0);
    // Twenty seconds stay inside the new interval and would have held several polls at the old
    // one.
    driver.Do("wait 20");
    EXPECT_EQ(polls(), 0);
}

TEST(ClanWindow, TheChatsTextsFollowAChangeOfLanguage) {
    AdasTeamWindow ada;
    Driver& driver = ada.window.driver;
    JoinTheNomads(driver);
    driver.Do("tap Input");
    driver.Do("type Bonjour");
    driver.Do("tap Send");
    driver.Do("wait 6");
    // The row names the player as "You" before the change, so the French word found later must
    // come from rewriting an existing row.
    ASSERT_THAT(Rows("messageItem").back(), HasSubstr("You|"));
    // The page of teams to join, made at the opening under the chat, is written again too.
    auto* create = Popup().FindPage<clans::UIClanPageCreateOrJoinClan>();
    ASSERT_NE(create, nullptr);
    // The window stays open through the change, and the checks follow without a wait, so the texts
    // have to be renewed in the same step.
    driver.Do("language French");
    EXPECT_EQ(Popup().Caption(), "Équipes");
    auto* members = Chat().Object().FindDescendant("Members")->GetComponent<Text>();
    EXPECT_THAT(members->GetText(), HasSubstr("Membres : "));
    const std::string own = Rows("messageItem").back();
    EXPECT_THAT(own, HasSubstr("Toi|"));
    EXPECT_THAT(own, HasSubstr("il y a 1 minute|"));
    EXPECT_THAT(own, HasSubstr("Bonjour|"));
    // An ask for lives says what it is and what its count counts, and the ask panel names the chat.
    const std::vector<std::string> asks = Rows("askLifeItem");
    ASSERT_FALSE(asks.empty());
    EXPECT_THAT(asks[0], HasSubstr("a besoin de vies !|"));
    EXPECT_THAT(asks[0], HasSubstr("Vies reçues|"));
    // Between two bars stands the number of lives received out of 5. The digit is left open from 0
    // to 5, as other members may have helped in the meantime.
    EXPECT_THAT(asks[0], ::testing::ContainsRegex("\\|[0-5]/5\\|"));
    auto* chatCaption = Chat().Object().Resolve("AskLives/Chat/Label");
    // Resolve answers null when the path does not lead anywhere, so the label is asserted before
    // it is read.
    ASSERT_NE(chatCaption, nullptr);
    EXPECT_EQ(chatCaption->GetComponent<Text>()->GetText(), "Discussion");
    // Hidden labels are included, as this page lies under the chat and a plain search would pass
    // over it.
    std::string joinTexts;
    for (Text* text : create->Object().GetComponentsInChildren<Text>(Inactive::Include))
        joinTexts += text->GetText() + "|";
    EXPECT_THAT(joinTexts, HasSubstr(clans::texts::Localize("BTN_CREATE", game::LocalesCategory::Teams) + "|"));
    // The bar at the end limits this to a label that ends in the English word, so one left
    // untranslated is caught.
    EXPECT_THAT(joinTexts, ::testing::Not(HasSubstr("Create|")));
}

TEST(ClanWindow, AVisitorsViewOfATeamShowsItsMembersInFullColourWithoutOfferingToRemoveThem) {
    AdasTeamWindow ada;
    Driver& driver = ada.window.driver;
    auto nomads = std::make_shared<clans::CSClanModel>();
    // The id is enough to ask for a team's detail; the wait that follows is for the members to
    // arrive.
    nomads->ClanId = Nomads;
    Popup().ShowClanDetail(nomads);
    driver.Do("wait 3");
    ASSERT_TRUE(Shows<clans::UIClanPageClanDetail>());
    int rows = 0;
    for (auto* row : Popup()
                         .FindPage<clans::UIClanPageClanDetail>()
                         ->Object()
                         .GetComponentsInChildren<clans::UIClanDetailPlayerItem>()) {
        auto* button = row->Object().GetComponent<Button>();
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->Interactable()) << "a visitor removes nobody";
        // Receives what the button would do to its look. Grey has to stay 0, because a button that
        // cannot be pressed might otherwise dim the whole row of the member.
        Look look;
        button->ChangeLook(look);
        EXPECT_EQ(look.grey, 0) << "the row is shown as it is";
        ++rows;
    }
    // With no members the loop would check nothing and the test would still pass, so at least one
    // row is required.
    EXPECT_GT(rows, 0);
}

TEST(ClanWindow, ATeamsPageShowsTestersTheFlagOfItsLanguageAndWhyItsDetailFailed) {
    TeamWindow window;
    Driver& driver = window.driver;
    auto globetrotters = std::make_shared<clans::CSClanModel>();
    globetrotters->ClanId = 5;  // The stand-in's first French team.
    // Gives the sprite's name, or an empty string for a hidden flag. A flag object that does not
    // exist at all throws, so a renamed one is not mistaken for a hidden one.
    const auto flag = [] {
        SceneObject* shown = Popup().Object().FindDescendant("Flag");
        if (!shown) throw std::runtime_error("the team's page has no flag");
        return shown->ActiveInHierarchy() ? shown->RequireComponent<Image>().ShownSprite().Name() : std::string();
    };

    Popup().ShowClanDetail(globetrotters);
    driver.Do("wait 3");
    ASSERT_TRUE(Shows<clans::UIClanPageClanDetail>());
    EXPECT_EQ(flag(), "") << "players see no flag";

    // A static switch, not tied to this window, so it has to be turned off again before the test
    // ends or later tests would run in debug mode.
    ClanSystemPopup::SetDebug(true);
    Popup().ShowClanDetail(globetrotters);
    driver.Do("wait 3");
    EXPECT_EQ(flag(), "Clans/Flags/Flag3");
    const auto& page = *Popup().FindPage<clans::UIClanPageClanDetail>();
    // An index below the range falls back to the first flag, while one past the list gives an
    // empty sprite, as the next line shows.
    EXPECT_EQ(page.GetFlag(0).Name(), "Clans/Flags/Flag1") << "below the first language";
    EXPECT_FALSE(page.GetFlag(8)) << "past the list";

    driver.Do("server fail 500");
    Popup().ShowClanDetail(globetrotters);
    driver.Do("wait 1");
    EXPECT_EQ(BubbleMessage(driver), "Told to fail") << "testers read the server's words while the page waits";
    EXPECT_TRUE(Popup().FindPage<clans::UIClanPageClanDetail>()->Object().FindDescendant("Waiting")->ActiveSelf());

    // From here the page counts as opened by a player. The 3 seconds after it let the testers'
    // bubble go, which would otherwise still be read below.
    ClanSystemPopup::SetDebug(false);
    driver.Do("wait 3");
    Popup().ShowClanDetail(globetrotters);
    driver.Do("wait 1");
    EXPECT_EQ(BubbleMessage(driver), "") << "players are not told";
}

TEST(ClanWindow, FullLivesRefuseACollectAndAVideoWonThenFillsTheBox) {
    const SharedServer server;
    Driver driver(server.Player("ada"));
    const StartedGame game(driver, {.reach = TeamsLevel});
    auto& ads = game.Require<economy::IAdsManager>();
    // Puts one life into the box of lives from videos, without a video, so the page has something
    // to collect.
    ads.ReceiveAdsLife();
    Hub().SetShowMoreLives(true);
    driver.Do("open CLANS");
    driver.Do("wait 3");
    auto* page = Popup().FindPage<clans::UIClanPageMoreLives>();
    ASSERT_TRUE(page && page->Object().ActiveInHierarchy());
    EXPECT_EQ(page->RowCount(), 1) << "the box's life";
    auto& lives = game.Require<map::ILivesManager>();
    ASSERT_TRUE(lives.IsFullLives());
    driver.Do("tap Collect");
    driver.Do("wait 1");
    // The life must stay in the box after the refusal; if it were taken while the lives are full,
    // the player would lose it.
    EXPECT_EQ(ads.GetAdLives(), 1) << "refused while the lives are full";
    EXPECT_EQ(page->RowCount(), 1);

    // One below full, so the single life from the box fills them up exactly and leaves the page
    // empty.
    lives.AddLives(-1);
    driver.Do("wait 0.5");
    driver.Do("tap Collect");
    driver.Do("wait 1");
    EXPECT_EQ(ads.GetAdLives(), 0);
    EXPECT_TRUE(lives.IsFullLives());
    EXPECT_EQ(page->State(), clans::UIClanPageMoreLives::PageState::EmptyList) << "nothing is left to collect";
}

TEST(ClanWindow, TheLivesPagesVideoOfflineOpensTheNoConnectionWindowAndOnlineWaitsUnderAProcessingHint) {
    const SharedServer server;
    Driver driver(server.Player("ada"));
    const StartedGame game(driver, {.reach = TeamsLevel});
    driver.Do("ads watch");
    auto& lives = game.Require<map::ILivesManager>();
    lives.AddLives(-1);
    auto& hints = dynamic_cast<tutorials::HintManager&>(game.Require<tutorials::IHintManager>());
    // Sets the wish for the lives page before each opening and tells whether that page came up. It
    // is used twice, since the team window is closed between the two halves.
    const auto openPage = [&] {
        Hub().SetShowMoreLives(true);
        driver.Do("open CLANS");
        driver.Do("wait 3");
        auto* page = Popup().FindPage<clans::UIClanPageMoreLives>();
        return page && page->Object().ActiveInHierarchy();
    };
    ASSERT_TRUE(openPage());
    {
        // The page is opened with a connection and loses it afterwards, so it is the tap on the
        // video that has to notice.
        const Offline offline;
        driver.Do("tap MoreLivesPage/Video");
        driver.Do("wait 1");
        EXPECT_THAT(OpenWindows(driver), testing::Contains("CONFIRMATION")) << "the no-connection window";
        EXPECT_FALSE(hints.DisplayedHint()) << "no video was asked for";
        EXPECT_FALSE(lives.IsFullLives());
    }
    // Clears both the no-connection window and whatever is open beside it, so the second half
    // starts from the map.
    game.Require<ui::IWindowsManager>().CloseAll();
    driver.Do("until idle");
    for (int second = 0; second < 20 && !Hub().Requests().HasConnection(); ++second) driver.Do("wait 1");
    ASSERT_TRUE(openPage());
    driver.Do("tap MoreLivesPage/Video");
    // Read right after the tap, without a wait, because the hint stands only while the video is
    // under way. The result is kept for the two checks of its data.
    const auto shown = hints.DisplayedHint();
    ASSERT_TRUE(shown) << "the hint waits with the player";
    EXPECT_EQ(shown->Data().type, tutorials::HintType::Processing);
    EXPECT_FLOAT_EQ(shown->Data().showTime, 15);
    driver.Do("wait 3");
    EXPECT_TRUE(lives.IsFullLives()) << "the video's life";
    EXPECT_FALSE(hints.DisplayedHint()) << "gone with the video";
}

TEST(ClanWindow, WithoutARegisteredPlayerAskingForLivesCountsAsHavingNoTeam) {
    const SharedServer server;
    Driver driver(server.Player("ada"));
    const StartedGame game(driver, {.reach = TeamsLevel});
    // Taken away before the team window opens and held to the end of the test. As the last of the
    // objects made here it is destroyed first, so the connection is back before the game shuts
    // down.
    const Offline offline;
    ASSERT_FALSE(Hub().Requests().HasConnection());
    // The game itself has run, but the player is registered when the team window opens, so the
    // player is still null here and the ask has to cope with that.
    ASSERT_FALSE(Hub().Team().Player()) << "no registration has run";
    Hub().SetShowMoreLives(true);
    driver.Do("open CLANS");
    driver.Do("wait 1");
    auto* page = Popup().FindPage<clans::UIClanPageMoreLives>();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->State(), clans::UIClanPageMoreLives::PageState::NoConnection);
    // Called directly on the page, as if the button had been pressed. It must lead to the
    // no-connection page and not reach for the missing player.
    page->OnClickAskLife();
    driver.Do("wait 1");
    EXPECT_TRUE(Shows<clans::UIClanPageNoConnection>());
}

TEST(ClanWindow, ToastsWaitInOrderOnceEachAndAtMostElevenWhileOneShows) {
    const SharedServer server;
    Driver driver(server.Player("ada"));
    const StartedGame game(driver, {.reach = TeamsLevel});
    driver.Do("open CLANS");
    driver.Do("wait 2");
    clans::UIClanHintHolder& toasts = *Popup().HintHolder();
    toasts.AddText("first", false);
    driver.Do("wait 0.1");
    EXPECT_TRUE(toasts.IsShowing());
    // The second argument decides what happens to a text that comes while another shows: with
    // false it is lost, with true it waits its turn.
    toasts.AddText("dropped", false);
    EXPECT_EQ(toasts.Waiting(), 0U) << "without the buffer a text is dropped while a toast shows";
    toasts.AddText("second", true);
    // The same text again adds nothing, as one that already waits is not queued twice.
    toasts.AddText("second", true);
    EXPECT_EQ(toasts.Waiting(), 1U);
    for (int i = 0; i < 12; ++i) toasts.AddText("more " + std::to_string(i), true);
    // "second" and twelve more would make thirteen; the queue stops at 11, so two of them find no
    // place.
    EXPECT_EQ(toasts.Waiting(), 11U);
    driver.Do("wait 2.5");
    // After 2.5 seconds the first toast has gone and the one that waited longest shows, which
    // proves the order.
    EXPECT_EQ(toasts.ShownText(), "second");
}

TEST(ClanWindow, PopUpButtonsCloseWhenAListScrollsAndAClickOnAClosingOneRunsNothing) {
    const SharedServer server;
    Driver driver(server.Player("ada"));
    const StartedGame game(driver, {.reach = TeamsLevel});
    driver.Do("open CLANS");
    driver.Do("wait 2");
    ClanSystemPopup& popup = Popup();
    int clicks = 0;
    // Makes a button from the window's template and returns a handle, which turns false once the
    // button has been destroyed; a plain pointer would be left dangling at the checks below.
    auto make = [&] {
        SceneObject& made = popup.GetButtonPopUpTemplate("View").Instantiate(&popup.Object());
        auto& button = made.RequireComponent<clans::UIClanPopUpButton>();
        button.Init([&clicks] { ++clicks; }, "BTN_VIEW_TEAM", clans::UIClanPopUpButton::BackgroundType::Green, false);
        return Handle<clans::UIClanPopUpButton>(button);
    };
    const Handle<clans::UIClanPopUpButton> one = make();
    const Handle<clans::UIClanPopUpButton> two = make();
    driver.Do("wait 0.1");
    // The event is static and reaches both buttons. They are closing as soon as it returns, but
    // they are destroyed later, which leaves the gap that the click below falls into.
    clans::UIClansScrollEvent::OnScroll().Invoke();
    EXPECT_TRUE(one->IsClosing());
    EXPECT_TRUE(two->IsClosing());
    one->OnClickViewTeam();
    EXPECT_EQ(clicks, 0);
    driver.Do("wait 0.1");
    EXPECT_FALSE(one);
    EXPECT_FALSE(two);

    // The counterpart to the refused click: a button that is not closing runs its action once, so
    // the 0 above does not come from a button that never works.
    const Handle<clans::UIClanPopUpButton> three = make();
    driver.Do("wait 0.1");
    three->OnClickViewTeam();
    EXPECT_EQ(clicks, 1);
}

TEST(ClanWindow, AnInvitationIntoAClosedTeamSaysWhatItsRequestMetAndAnUnreadableAnswerIsNoReview) {
    TeamWindow window;
    Driver& driver = window.driver;
    const StartedGame& game = window.game;
    const std::string review = clans::texts::Localize("TXT_REQUEST_REVIEW");
    const std::string sent = clans::texts::Localize("TXT_REQUEST_SENT");

    // An answer that cannot be read fails as a time-out does.
    driver.Do("server garbage");
    Popup().ShowPage<clans::UIClanPageInviteFriend>(InvitationToTheLanterns(), true, true, true);
    driver.Do("wait 0.5");
    driver.Do("tap InviteFriendPage/Yes");
    driver.Do("wait 0.5");
    // Only the review text is excluded; which message a failed exchange does show is left open
    // here.
    EXPECT_NE(ShownHint(game), review) << "a failed exchange is not a request under review";
    // The server answers properly again before the next try, and the wait lets the last hint go,
    // so each check reads the hint of its own tap.
    driver.Do("server up");
    driver.Do("wait 3");

    Popup().ShowPage<clans::UIClanPageInviteFriend>(InvitationToTheLanterns(), true, true, true);
    driver.Do("wait 0.5");
    driver.Do("tap InviteFriendPage/Yes");
    driver.Do("wait 0.5");
    EXPECT_EQ(ShownHint(game), sent);
    driver.Do("wait 3");

    Popup().ShowPage<clans::UIClanPageInviteFriend>(InvitationToTheLanterns(), true, true, true);
    driver.Do("wait 0.5");
    driver.Do("tap InviteFriendPage/Yes");
    driver.Do("wait 0.5");
    EXPECT_EQ(ShownHint(game), review) << "the request waits already";
}

TEST(ClanWindow, AnInvitationTakesThePlayerOnTheLevelItAsksForAndNotBelowIt) {
    TeamWindow window;
    Driver& driver = window.driver;
    const StartedGame& game = window.game;
    const std::string tooLow = clans::texts::Localize("TXT_TEAM_NEED_HIGHER_LEVEL");

    // One level above the player's: 26 is asked for and the player is on 25, so the invitation is
    // refused.
    Popup().ShowPage<clans::UIClanPageInviteFriend>(InvitationToTheLanterns(TeamsLevel + 1), true, true, true);
    driver.Do("wait 0.5");
    driver.Do("tap InviteFriendPage/Yes");
    driver.Do("wait 0.5");
    EXPECT_EQ(ShownHint(game), tooLow);
    driver.Do("wait 3");

    // Exactly the player's level, 25 against 25. The limit is inclusive, so the request goes out.
    Popup().ShowPage<clans::UIClanPageInviteFriend>(InvitationToTheLanterns(TeamsLevel), true, true, true);
    driver.Do("wait 0.5");
    driver.Do("tap InviteFriendPage/Yes");
    driver.Do("wait 0.5");
    EXPECT_EQ(ShownHint(game), clans::texts::Localize("TXT_REQUEST_SENT"))
        << "the level being played is the level asked for";
}

TEST(ClanWindow, ALongChatShowsItsNewestRowsAndMakesOlderOnesAsThePlayerScrollsUpToThem) {
    TeamWindow window;
    Driver& driver = window.driver;
    JoinTheNomads(driver);
    std::vector<clans::CSChatMessageModel> lines;
    lines.reserve(100);
    for (int i = 0; i < 100; ++i) lines.push_back({{1, 1'700'000'000'000 + i * 60'000LL}, "line " + std::to_string(i)});
    Hub().ChatModel()->Merge(lines);
    auto* scroll = Chat().Object().FindDescendant("Lines")->GetComponent<ScrollView>();
    // The list is built anew by hand, because the lines were put into the model behind the page's
    // back.
    Chat().RebuildList();
    driver.Do("wait 0.5");
    const int entries = Chat().RowCount();
    EXPECT_EQ(entries, 104) << "the three lines of the team, the hundred and the ask";
    // Entries and rows are counted apart: 3 + 100 + 1 = 104 entries exist, but just one batch of
    // rows has been made for them.
    EXPECT_EQ(Chat().MadeRowCount(), clans::UIClanPageChat::RowsAtATime);
    EXPECT_THAT(Rows("askLifeItem"), ::testing::SizeIs(1)) << "the newest entries have rows";
    // Position 1 is the top of the list. Each arrival there makes a further batch of older rows,
    // and the limit of 6 rounds keeps a list that stops growing from looping on.
    for (int i = 0; i < 6 && Chat().MadeRowCount() < entries; ++i) {
        scroll->SetVerticalPosition(1);
        driver.Do("wait 0.3");
    }
    EXPECT_EQ(Chat().MadeRowCount(), entries);
    EXPECT_THAT(Rows("messageItem").front(), HasSubstr("|line 0|")) << "the oldest line";
}

TEST(ClanWindow, FriendsAreRankedByStarsWithThePlayerAmongThemAndWithoutAConnectionTheTabSaysHowToGetThem) {
    AdasTeamWindow ada;
    Driver& driver = ada.window.driver;
    JoinTheNomads(driver);
    driver.Do("tap LeadersToggle");
    driver.Do("wait 2");
    EXPECT_TRUE(Shows<clans::UIClanPageFacebookConnection>()) << "without a social connection, the way to connect";
    const std::optional<std::string> caption = TextOf(driver, "FacebookConnectionPage/Card/Caption");
    ASSERT_TRUE(caption);
    EXPECT_EQ(*caption, clans::FacebookConnectionCaption(Hub()));
    EXPECT_EQ(TextOf(driver, "FacebookConnectionPage/Card/Connect/Label"), clans::texts::Localize("BTN_CONNECT"));
    EXPECT_EQ(TextOf(driver, "FacebookConnectionPage/Card/Own/Level/CurrentDay/Value"), std::to_string(TeamsLevel))
        << "the player's own row, on the level being played as the map shows it";

    auto mira = std::make_shared<clans::CSPlayerModel>();
    mira->PlayerId = 900;
    mira->Name = "TWlyYSBWb3Nz";
    mira->Stars = 40;
    mira->ClanId = 5;
    mira->ClanName = "Globetrotters";
    // Copied from the first friend and then changed, so that both have 40 stars and the same level
    // and nothing but the name is left to order them.
    auto wolf = std::make_shared<clans::CSPlayerModel>(*mira);
    wolf->PlayerId = 901;
    wolf->Name = "Wolf";
    wolf->Stars = 40;
    wolf->ClanId = 0;
    // Handed over with Wolf in front, so the order found at the end must come from the page's own
    // sorting.
    auto list = std::make_shared<clans::CSPlayerListModel>(std::vector<clans::PlayerPtr>{wolf, mira});
    auto* friends = Popup().TabFriends();
    ASSERT_TRUE(friends);
    friends->ShowPage<clans::UIClanPageFriends>(list);
    driver.Do("wait 0.5");
    auto* page = friends->FindPage<clans::UIClanPageFriends>();
    ASSERT_EQ(page->RowCount(), 3) << "the two friends and the player";
    std::vector<std::string> names;
    for (auto* row : page->Object().GetComponentsInChildren<clans::UIClanFriendItem>()) {
        names.push_back(clans::UIClanFriendItem::NameOf(*row->Player(), false));
    }
    for (auto* row : page->Object().GetComponentsInChildren<clans::UIClanFriendItem>()) {
        // The player's row is recognised by comparing players, not by its place. Its level has to
        // be the one being played, as on the card shown without a connection.
        if (row->Player()->IsEquals(Hub().Team().Player().get()))
            EXPECT_EQ(row->Player()->CurrentOpenLevelForUI(Hub().GamePlayer().MaxLevelInGame()), TeamsLevel)
                << "the player's own row, on the level being played";
    }
    // Equal stars and levels go by name; "Wolf" is shown as it is, though it reads as Base64.
    ASSERT_GE(names.size(), 2U);
    EXPECT_EQ(names[0], "Mira Voss");
    EXPECT_EQ(names[1], "Wolf");
}

TEST(ClanWindow, TheBestPlayersAreNumberedWithoutGapsOverUnnamedOnesAndAskedForAtMostEveryTenSeconds) {
    AdasTeamWindow ada;
    Driver& driver = ada.window.driver;
    JoinTheNomads(driver);
    driver.Do("tap LeadersToggle");
    driver.Do("wait 1");
    // Empties the log before the first look at the ranking, so that the count of 1 below belongs
    // to it.
    SentRequests();
    driver.Do("tap Top100PlayersToggle");
    driver.Do("wait 2");
    ASSERT_TRUE(Shows<clans::UIClanPageTop100Players>());
    EXPECT_FALSE(Shows<clans::UIClanPageTop100Clans>()) << "one tab of the strip at a time";
    EXPECT_FALSE(Shows<clans::UIClanPageFacebookConnection>()) << "the friends tab stays behind";
    auto* page = Popup().FindPage<clans::UIClanPageTop100Players>();
    std::vector<const clans::UIClanTop100PlayerItem*> rows;
    for (auto* row : page->Object().GetComponentsInChildren<clans::UIClanTop100PlayerItem>()) {
        // Rows that wait for destruction are left out, as they would upset both the count and the
        // numbering.
        if (!row->Object().IsDestroyPending()) rows.push_back(row);
    }
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(static_cast<int>(rows.size()), page->RowCount());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Places start at 1 and the loop at 0. A place lost to a player without a name would show
        // as a jump, such as 1, 2, 4.
        EXPECT_EQ(rows[i]->Row().index, static_cast<int>(i) + 1) << "numbered without gaps";
        EXPECT_NE(rows[i]->Row().name, "TempPlayerName") << "unnamed players take no place";
    }
    const auto asked = [] {
        return std::ranges::count_if(SentRequests(),
                                     [](const std::string& r) { return r.ends_with("top/player/get"); });
    };
    EXPECT_EQ(asked(), 1);
    driver.Do("tap Top100ClansToggle");
    driver.Do("wait 1");
    driver.Do("tap Top100PlayersToggle");
    driver.Do("wait 1");
    // About 4 seconds have gone since the answer, so going away and coming back shows it again
    // without a new request.
    EXPECT_EQ(asked(), 0) << "within ten seconds the last answer serves";
    driver.Do("tap Top100ClansToggle");
    // This wait alone spans the ten seconds, so the next look has to ask the server again, once.
    driver.Do("wait 10");
    driver.Do("tap Top100PlayersToggle");
    driver.Do("wait 1");
    EXPECT_EQ(asked(), 1);
}

TEST(ClanWindow, TheBestTeamsAreSearchedByNameAndClearingBringsTheRankingBack) {
    TeamWindow window;
    Driver& driver = window.driver;
    const StartedGame& game = window.game;
    driver.Do("tap LeadersToggle");
    driver.Do("wait 1");
    driver.Do("tap Top100ClansToggle");
    driver.Do("wait 2");
    auto* page = Popup().FindPage<clans::UIClanPageTop100Clans>();
    ASSERT_TRUE(page && Shows<clans::UIClanPageTop100Clans>());
    // Remembered before the search, as clearing has to bring back exactly this number of rows.
    const int ranked = page->RowCount();
    EXPECT_GE(ranked, 6) << "the stand-in's teams";
    const auto searches = [] {
        return std::ranges::count_if(SentRequests(), [](const std::string& r) { return r.ends_with("/cns/clan/get"); });
    };
    SentRequests();
    driver.Do("tap Top100ClansPage/Search/Input");
    driver.Do("type No");
    driver.Do("tap Top100ClansPage/Search/Go");
    driver.Do("wait 0.2");
    EXPECT_EQ(ShownHint(game), clans::texts::Localize("TXT_SEARCH_NOT_ENOUGH_CHARACTERS"));
    // The search needs three characters: "No" stops with a hint before anything is sent, "Nom"
    // goes through.
    EXPECT_EQ(searches(), 0) << "two characters send nothing";
    driver.Do("tap Top100ClansPage/Search/Clear");
    driver.Do("wait 2");
    EXPECT_NE(TextOf(driver, "Top100ClansPage/Search/Input"), "No") << "the clear empties the field";
    driver.Do("tap Top100ClansPage/Search/Input");
    driver.Do("type Nom");
    driver.Do("tap Top100ClansPage/Search/Go");
    driver.Do("wait 2");
    // Counts the requests since the last check, so the clearing in between must not have sent a
    // search either.
    EXPECT_EQ(searches(), 1);
    EXPECT_EQ(page->RowCount(), 1) << "the Nomads";
    EXPECT_EQ(TextOf(driver, "Top100ClansPage/Search/Input"), "Nom") << "the field keeps the search";
    driver.Do("tap Top100ClansPage/Search/Clear");
    driver.Do("wait 2");
    EXPECT_EQ(page->RowCount(), ranked) << "the ranking is back";
    EXPECT_NE(TextOf(driver, "Top100ClansPage/Search/Input"), "Nom");
}

TEST(ClanWindow, TheTestersChoiceListsThePlayersOfTheDeviceOnlyInDebugMode) {
    TeamWindow window;
    Driver& driver = window.driver;
    // Called first without debug mode, to show that the switch and not the button decides.
    Popup().OnClickTest();
    driver.Do("wait 1");
    EXPECT_FALSE(Shows<clans::UIClanPageSelectPlayer>()) << "outside debug mode nothing opens";
    ClanSystemPopup::SetDebug(true);
    Popup().OnClickTest();
    driver.Do("wait 2");
    // Switched off before the assertion below, which leaves the test when it fails and would
    // otherwise carry debug mode into the next one.
    ClanSystemPopup::SetDebug(false);
    ASSERT_TRUE(Shows<clans::UIClanPageSelectPlayer>());
    auto* page = Popup().FindPage<clans::UIClanPageSelectPlayer>();
    int rows = 0;
    for (auto* row : page->Object().GetComponentsInChildren<clans::UIClanDebugPlayerItem>()) {
        rows += !row->Object().IsDestroyPending();
    }
    EXPECT_EQ(rows, 1) << "the one player this device registered";
    driver.Do("tap SelectPlayerPage/Content/List/Viewport/Rows/item");
    driver.Do("wait 1");
    EXPECT_FALSE(Shows<clans::UIClanPageSelectPlayer>()) << "choosing a player returns to the team tab";
}

/// The sprite that an image of the window shows.
std::string SpriteOf(const std::string& path) {
    // The path starts at the team window, so the window must be open. A wrong path throws with its
    // own text, which tells it apart from a wrong sprite.
    SceneObject* found = Popup().Object().Resolve(path);
    if (!found) throw std::runtime_error("no " + path);
    return found->RequireComponent<Image>().ShownSprite().Name();
}

TEST(ClanWindow, TheCreatePageOpensOnTheBadgesAndTheBadgeChosenShowsOnThePage) {
    TeamWindow window;
    Driver& driver = window.driver;
    Popup().ShowCreateOrEditClan(clans::CSClanModel::GetDefaultClan());
    driver.Do("wait 1");
    auto* page = Popup().FindPage<clans::UIClanPageCreateOrEditClan>();
    ASSERT_TRUE(page && Shows<clans::UIClanPageCreateOrEditClan>());
    clans::UIClanSelectClanIcon* chooser = page->SelectClanIcon();
    ASSERT_TRUE(chooser);
    EXPECT_TRUE(chooser->IsShown()) << "every opening offers the badges";
    EXPECT_EQ(TextOf(driver, "SelectBadge/Card/Caption"), clans::texts::Localize("TXT_SELECT_BADGE"));

    driver.Do("tap SelectBadge/Card/Badges/B5");
    driver.Do("wait 0.3");
    EXPECT_FALSE(chooser->IsShown()) << "a choice closes the badges";
    // The badges are numbered from 1 and the icon from 0: the choice of B5 is stored as 4 and
    // shown by the sprite that ends in 05.
    EXPECT_EQ(page->ClanModel()->Icon, 4);
    EXPECT_THAT(SpriteOf("CreateOrEditPage/Card/Badge"), HasSubstr("BADGE_ICON_05"));
    // The chooser's own picture of the current badge has to follow as well, though the chooser is
    // closed at this moment.
    EXPECT_THAT(SpriteOf("SelectBadge/Card/Current"), HasSubstr("BADGE_ICON_05"));

    // Change offers them again; the close button keeps the badge.
    EXPECT_EQ(TextOf(driver, "ChangeBadge/Label"), clans::texts::Localize("BTN_CHANGE"));
    driver.Do("tap ChangeBadge");
    driver.Do("wait 0.3");
    EXPECT_TRUE(chooser->IsShown());
    driver.Do("tap SelectBadge/Card/Close");
    driver.Do("wait 0.3");
    EXPECT_FALSE(chooser->IsShown());
    // Closing without a choice must leave the icon at 4, and not fall back to the default team's
    // badge.
    EXPECT_EQ(page->ClanModel()->Icon, 4);
}

TEST(ClanWindow, ATeamWithoutItsCoinsGoesToTheBankAndTheWindowComesBackOnTheTeamBeingComposed) {
    TeamWindow window;
    Driver& driver = window.driver;
    ASSERT_FALSE(Hub().PlayerHasTeam());
    auto& inventory = window.game.Require<economy::IInventoryManager>();
    // Leaves exactly 40 coins, the number that must still be there at the end.
    ASSERT_TRUE(inventory.TrySpendCoins(inventory.Coins() - 40, true)) << "too few for a team";
    // Named, so that Create goes straight on to the coins.
    Hub().SetNickName(CryptoHelper::ToBase64("Robin"));
    driver.Do("wait 1");
    clans::CSCommandShowCreateOrEditClan().Execute();
    driver.Do("wait 1");
    // The badge and the name are chosen here so that there is something to lose when the window
    // gives way to the bank.
    driver.Do("tap SelectBadge/Card/Badges/B3");
    driver.Do("tap NameInput");
    driver.Do("type Skylarks");
    driver.Do("tap CreateOrEditPage/Create");
    driver.Do("until window BANK");
    driver.Do("until idle");
    EXPECT_EQ(ClanSystemPopup::Instance(), nullptr) << "the bank takes the team window's place";

    // Back leaves the bank, after the offer of a video that it makes on the way out.
    for (int i = 0; i < 3 && !IsOpen(driver, "CLANS"); ++i) {
        driver.Do("back");
        driver.Do("until idle");
    }
    ASSERT_TRUE(IsOpen(driver, "CLANS"));
    driver.Do("wait 1");
    auto* page = Popup().FindPage<clans::UIClanPageCreateOrEditClan>();
    ASSERT_TRUE(page && Shows<clans::UIClanPageCreateOrEditClan>());
    ASSERT_TRUE(page->ClanModel());
    EXPECT_EQ(page->ClanModel()->Name, "Skylarks");
    // B3 is stored as 2, counted from 0. The window was closed in between, so name and badge must
    // have been kept outside it.
    EXPECT_EQ(page->ClanModel()->Icon, 2);
    // The note to come back to the team being composed has to be used up by the return, or a later
    // opening would land on this page again.
    EXPECT_FALSE(Hub().LivesAndCoins().ShowCreateOrEditClan());
    EXPECT_EQ(inventory.Coins(), 40) << "nothing is paid before the team exists";
}

TEST(ClanWindow, TheNamePageEmptiesItsFieldOnClearAndTheWindowsCloseLeavesWithoutAName) {
    TeamWindow window;
    Driver& driver = window.driver;
    Popup().ShowChoosePlayerName();
    driver.Do("wait 0.5");
    ASSERT_TRUE(Shows<clans::UIClanPageChoosePlayerName>());
    driver.Do("tap ChoosePlayerNamePage/Card/Input");
    driver.Do("type Wanderer");
    // Held as a reference across the clear, which works because the page stays in place and just
    // empties its field.
    auto& input = Popup().Object().Resolve("ChoosePlayerNamePage/Card/Input")->RequireComponent<InputField>();
    ASSERT_EQ(input.GetText(), "Wanderer");
    // Starts a new log, so that a name sent by the clear or by the closing of the window would be
    // found at the end.
    SentRequests();
    driver.Do("tap ChoosePlayerNamePage/Card/Clear");
    driver.Do("wait 0.2");
    EXPECT_EQ(input.GetText(), "");
    EXPECT_TRUE(Shows<clans::UIClanPageChoosePlayerName>()) << "the page stays for another name";
    EXPECT_EQ(Popup().Object().Resolve("ChoosePlayerNamePage/Card/Close"), nullptr) << "the window's close is the one";
    driver.Do("tap ClanSystemWindow/Frame/Close");
    driver.Do("wait 1");
    EXPECT_THAT(OpenWindows(driver), testing::Not(Contains("CLANS")));
    EXPECT_THAT(SentRequests(), ::testing::Not(Contains(HasSubstr("player/edit")))) << "no name was sent";
}

TEST(ClanWindow, TheLeadersTabOpensOnTheFriendsAndReturnsToThemWhenTheFriendsHaveLoaded) {
    TeamWindow window;
    Driver& driver = window.driver;
    const StartedGame& game = window.game;
    driver.Do("tap LeadersToggle");
    driver.Do("wait 1");
    EXPECT_TRUE(Shows<clans::UIClanPageFacebookConnection>());
    driver.Do("tap Top100ClansToggle");
    driver.Do("wait 2");
    ASSERT_TRUE(Shows<clans::UIClanPageTop100Clans>());

    // The social network has loaded the friends, as after a sign-in: the strip turns to them.
    auto& social = game.Require<services::ISocialServiceConnection>();
    // Raised directly, without a sign-in. The friends tab still shows the way to connect, because
    // no social connection exists in this test.
    social.OnFriendsLoad.Invoke();
    driver.Do("wait 1");
    EXPECT_FALSE(Shows<clans::UIClanPageTop100Clans>());
    EXPECT_TRUE(Shows<clans::UIClanPageFacebookConnection>());

    // With the team tab in front, the leaders' tab stays behind; shown again, it opens on the friends.
    driver.Do("tap Top100ClansToggle");
    driver.Do("wait 1");
    driver.Do("tap TeamToggle");
    driver.Do("wait 1");
    // The same signal with another tab in front: it must not pull the player away from the team
    // tab, which the next two checks confirm.
    social.OnFriendsLoad.Invoke();
    driver.Do("wait 1");
    EXPECT_TRUE(Shows<clans::UIClanPageCreateOrJoinClan>());
    EXPECT_FALSE(Shows<clans::UIClanPageFacebookConnection>());
    // The leaders' tab was left on the best teams, so opening on the friends now shows that the
    // strip does not return to its last choice here.
    driver.Do("tap LeadersToggle");
    driver.Do("wait 1");
    EXPECT_TRUE(Shows<clans::UIClanPageFacebookConnection>());
    EXPECT_FALSE(Shows<clans::UIClanPageTop100Clans>());
}

}  // namespace
}  // namespace hv::drive
