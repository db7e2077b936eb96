/*
 * Checks the clan window's small rules by calling them directly: tab names, caption length, chat
 * input, the spinner's angle and a timer. The last test fills the state that the clan code keeps
 * in statics, such as the current hub, the open window, a pending name action and scroll
 * listeners, then calls EndRun and expects it all to be empty. That state is shared by the whole
 * process, so the order of steps matters there.
 */
#include <gtest/gtest.h>

#include <string>

#include "clans/hub/CSClanManager.hpp"
#include "clans/pages/MembershipActions.hpp"
#include "clans/pages/TeamPages.hpp"
#include "clans/window/ClanPopUps.hpp"
#include "clans/window/ClanStatusPages.hpp"
#include "clans/window/ClanWindowPages.hpp"
#include "platform/core/PerRun.hpp"

namespace hv::clans {
namespace {

// Only the Team tab reports a different screen name before the start level, and BigPages reports
// an empty one in both cases.
TEST(ClanWindow, TabsAreNamedInTemplatesAndReportTheirScreenNames) {
    const struct {
        const char* name;
        ClanTabId id;
        const char* open;
        const char* beforeTheStartLevel;
    } cases[] = {
        {"Team", ClanTabId::Team, "TeamMain", "pre-Community"},
        {"Leaders", ClanTabId::Leaders, "Leaders", "Leaders"},
        {"Friends", ClanTabId::Friends, "Friends", "Friends"},
        {"Top100Clans", ClanTabId::Top100Clans, "TeamLeaders", "TeamLeaders"},
        {"Top100Players", ClanTabId::Top100Players, "Players", "Players"},
        {"BigPages", ClanTabId::BigPages, "", ""},
    };
    for (const auto& one : cases) {
        EXPECT_EQ(ClanTabIdFromName(one.name), one.id) << one.name;
        EXPECT_EQ(ClanTabScreenName(one.id, true), one.open) << one.name;
        EXPECT_EQ(ClanTabScreenName(one.id, false), one.beforeTheStartLevel) << one.name;
    }
    // The lookup is case-sensitive, and a name it does not know gives None, as an empty one does.
    EXPECT_EQ(ClanTabIdFromName("team"), ClanTabId::None);
    EXPECT_EQ(ClanTabIdFromName(""), ClanTabId::None);
}

TEST(ClanWindow, APopUpCaptionOf29UnitsTakesTheSmallButtonAndOf30TheLargeOne) {
    EXPECT_TRUE(ClanSystemPopup::IsSmallPopUpCaption(std::string(29, 'a')));
    EXPECT_FALSE(ClanSystemPopup::IsSmallPopUpCaption(std::string(30, 'a')));
    // Counted in UTF-16 units: a pictograph beyond the basic plane is two, a Cyrillic letter one.
    std::string pictographs;
    // Fifteen pictographs make 15 x 2 = 30 units, so the caption is too long for the small button
    // although it has only 15 characters.
    for (int i = 0; i < 15; ++i) pictographs += "\xF0\x9F\x98\x80";
    EXPECT_FALSE(ClanSystemPopup::IsSmallPopUpCaption(pictographs));
    std::string cyrillic;
    // Each letter is two bytes but one unit, so 29 of them fill 58 bytes and still count as 29.
    // Counting bytes would fail here.
    for (int i = 0; i < 29; ++i) cyrillic += "\xD0\x96";
    EXPECT_TRUE(ClanSystemPopup::IsSmallPopUpCaption(cyrillic));
}

TEST(ClanWindow, AChatLineTakesTheLettersOfEveryLanguageAndTheDrawnPictographsButNotTheBackslash) {
    for (const char32_t allowed : {U'a',
                                   U'Z',
                                   U' ',
                                   U'Ж',
                                   U'ё',
                                   U'é',
                                   U'Ğ',
                                   U'!',
                                   U'"',
                                   U'7',
                                   U'~',
                                   U'<',
                                   U'ß',
                                   U'中',
                                   U'あ',
                                   U'한',
                                   U'–',
                                   char32_t{0x1F600},
                                   char32_t{0x2600},
                                   char32_t{0x1F587},
                                   char32_t{0x2764},
                                   char32_t{0x1F680},
                                   char32_t{0x1F914},
                                   char32_t{0x1F98A}}) {
        // An allowed character comes back unchanged and a refused one as zero. The cast prints the
        // code point as a number, since a char32_t cannot be streamed to a narrow stream.
        EXPECT_EQ(ClanSystemPopup::InputValidateChat(allowed), allowed) << static_cast<uint32_t>(allowed);
    }
    for (const char32_t refused : {U'\\', U'\n', U'\t', char32_t{0x7F}, char32_t{0x202E}, char32_t{0x1F0FF}}) {
        EXPECT_EQ(ClanSystemPopup::InputValidateChat(refused), U'\0') << static_cast<uint32_t>(refused);
    }
}

TEST(ClanWindow, TheSpinnerTurnsClockwiseOnceASecondFromZeroOnEachWholeSecond) {
    EXPECT_FLOAT_EQ(UIClanTimeAlert::AngleAt(0), 0);
    EXPECT_FLOAT_EQ(UIClanTimeAlert::AngleAt(12.0), 0);
    EXPECT_FLOAT_EQ(UIClanTimeAlert::AngleAt(3.25), -90);
    EXPECT_FLOAT_EQ(UIClanTimeAlert::AngleAt(7.5), -180);
}

TEST(ClanWindow, ATimerRunsOutOnceAndOneOfNoLengthNeverStarts) {
    int runOut = 0;
    CSTimer timer(0.5F, [&runOut] { ++runOut; });
    timer.Start();
    EXPECT_TRUE(timer.IsRunning());
    timer.Advance(0.25F);
    EXPECT_FLOAT_EQ(timer.Progress(), 0.5F);
    // This step brings the total to 0.75 of 0.5 seconds and fires the callback. The next one finds
    // the timer stopped, so the count stays at 1.
    timer.Advance(0.5F);
    timer.Advance(0.5F);
    EXPECT_EQ(runOut, 1);
    EXPECT_FALSE(timer.IsRunning());

    // Shares the counter with the first timer, so a count still at 1 after Advance proves that
    // this callback never ran.
    CSTimer never(0, [&runOut] { ++runOut; });
    never.Start();
    EXPECT_FALSE(never.IsRunning());
    never.Advance(1);
    EXPECT_EQ(runOut, 1);
}

/// The team tab as the spinner flag sees it.
struct SpinnerWatch : ITeamTabView, Tracked {
    void ShowTimeAlert() override { ++spinners; }
    void ShowInfo() override {}
    void ShowChat() override {}
    void ShowCreateOrJoin(const std::shared_ptr<CSClanListModel>&) override {}
    void SetCaption(const std::string&) override {}
    int spinners = 0;
};

/// A window of the run, as far as the run keeps it.
struct OpenPopup : ClanSystemPopup {
    void Open() { BecomeOpen(); }
};

TEST(ClanWindow, WhatTheTeamCodeKeepsEndsWithTheRun) {
    auto hub = std::make_unique<CSClanManager>();
    ASSERT_EQ(CSClanManager::Instance(), hub.get());
    OpenPopup popup;
    popup.Open();
    ASSERT_EQ(ClanSystemPopup::Instance(), &popup);
    ClanSystemPopup::SetDebug(true);
    // No tab is shown yet, so the flag can only be seen later, when OnShow hands a tab to TeamTab.
    TeamTab::SetShowTimeAlert(true);
    PendingNameAction::Set(CSClanModel::GetDefaultClan(), PendingNameAction::WindowState::CreateClan);
    int scrolls = 0;
    Tracked listener;
    UIClansScrollEvent::OnScroll().Add(&listener, [&scrolls] { ++scrolls; });

    // The hub, the popup and the listener are all still alive here, so the empty results below
    // come from EndRun and not from their destructors.
    EndRun();

    EXPECT_EQ(CSClanManager::Instance(), nullptr) << "a hub of the last run";
    EXPECT_EQ(ClanSystemPopup::Instance(), nullptr) << "a window of the last run";
    EXPECT_FALSE(ClanSystemPopup::IsDebug());
    EXPECT_EQ(PendingNameAction::State(), PendingNameAction::WindowState::None);
    EXPECT_FALSE(PendingNameAction::ClanModel());
    SpinnerWatch tab;
    TeamTab::OnShow({static_cast<ITeamTabView*>(&tab), tab.Life()});
    EXPECT_EQ(tab.spinners, 0);
    UIClansScrollEvent::OnScroll().Invoke();
    EXPECT_EQ(scrolls, 0);

    // Destroying a hub after its run has ended must leave Instance null, and the next hub must
    // then be able to register itself on construction.
    hub.reset();
    EXPECT_EQ(CSClanManager::Instance(), nullptr);
    const CSClanManager next;
    EXPECT_EQ(CSClanManager::Instance(), &next);
}

}  // namespace
}  // namespace hv::clans
