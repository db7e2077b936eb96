/*
 * Plays through the system windows as a player would: settings, languages, name choice,
 * confirmations, updates, rating, permission and account connection. Most tests open a window by
 * id, settle, tap named buttons and then check the counters and lists in the fixture's fakes. Taps
 * are often doubled to prove that an action happens once, or that it repeats where it should.
 * Windows that belong to a chain get a SequenceData, whose ABORTED and COMPLETED callbacks show
 * how the chain went on. Two derived fixtures add helpers for the language rows and the name
 * field.
 */
#include <gmock/gmock.h>
#include <functional>

#include "contracts/game/ISettings.hpp"
#include "contracts/persistence/requests/UserRequestTasks.hpp"
#include "contracts/system/SystemWindowData.hpp"
#include "platform/core/Settings.hpp"
#include "platform/input/Input.hpp"
#include "platform/widgets/controls/InputField.hpp"
#include "platform/widgets/controls/Toggle.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "system/windows/LanguagesWindow.hpp"
#include "system/windows/PlayerWindows.hpp"
#include "tests/system/SystemWindowsFixture.hpp"
#include "ui/language/Localization.hpp"

namespace hv::system::test {
namespace {

using enum WindowId;
using testing::ElementsAre;

std::string TextOf(const SystemWindows& fixture, std::string_view node) { return fixture.Shown<Text>(node).GetText(); }

TEST_F(SystemWindows, TheSettingsOfferNoOtherGamesInAProgramWithoutThatWindow) {
    for (const bool online : {true, false}) {
        // Set before the window opens, so each round builds the settings under its own connection
        // state.
        network.online = online;
        Windows().Open(SETTINGS);
        Settle();
        // Proves that the window is shown; without it, the missing node below could just mean that
        // nothing had opened.
        EXPECT_NO_THROW(Node("Support"));
        EXPECT_THROW(Node("MoreGames"), std::runtime_error) << (online ? "online" : "offline");
        Windows().Close(SETTINGS);
        Settle();
        EXPECT_FALSE(IsOpen(SETTINGS));
    }
}

TEST_F(SystemWindows, TheCallerOfANoticeHearsOfItOnceWhenTheWindowCloses) {
    int calls = 0;
    Require<IConfirmationWindowService>().OpenNoInternetConnectionWindow({this, [&] { ++calls; }});
    Settle();
    EXPECT_EQ(TextOf(*this, "Message"), "Check your internet connection and try again.");
    PressEscape();
    EXPECT_TRUE(IsOpen(CONFIRMATION)) << "a dialog ignores the back key";
    Tap("Confirm");
    // The window is still closing when this tap lands, and the caller must not be told a second
    // time.
    Tap("Confirm");
    Settle();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(IsOpen(CONFIRMATION));

    // A required update stays, and each confirm asks again.
    Require<IConfirmationWindowService>().OpenForceUpdateWindow({this, [&] { ++calls; }});
    Settle();
    Tap("Confirm");
    Tap("Confirm");
    Settle();
    // Both callbacks share one counter: 1 from the notice and 2 from the update give 3.
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(IsOpen(CONFIRMATION));
}

TEST_F(SystemWindows, AQuestionAnswersYesOrNo) {
    // Grows over both rounds, so a wrong or doubled answer would show in the final text.
    std::string answers;
    for (const char* button : {"Yes", "No"}) {
        Require<IConfirmationWindowService>().OpenQuestionWindowOverlay(
            {this, [&] { answers += "yes "; }}, {this, [&] { answers += "no "; }}, "TXT_ADDITIONAL_RESOURCES", "21.7");
        Settle();
        EXPECT_FALSE(Node("YesNoButtons").Parent() == nullptr);
        // The caller passes the bare number "21.7", and the unit comes from the message's text.
        EXPECT_THAT(TextOf(*this, "Message"), testing::HasSubstr("21.7 MB"));
        Tap(button);
        Settle();
    }
    EXPECT_EQ(answers, "yes no ");
    EXPECT_FALSE(IsOpen(CONFIRMATION_OVERLAY));
}

TEST_F(SystemWindows, InAPictureLanguageOnlyAQuestionGivesUpItsMessage) {
    // Japanese is one of the languages for which the fixture's fonts ask for pictures. It is set
    // before the window opens.
    Require<game::ISettings>().SetLanguage(SystemLanguage::Japanese);
    Require<IConfirmationWindowService>().OpenFailedWindow("TXT_SUPPORT_MESSAGE_1", "TITLE_FAILED_GENERAL");
    Settle();
    EXPECT_EQ(TextOf(*this, "Message"),
              Require<game::IHVLocalizationManager>().Localize("TXT_SUPPORT_MESSAGE_1", game::LocalesCategory::UI));
    // A missing text falls back on its key, and then the comparison above would hold without any
    // translation. This rules that out.
    EXPECT_NE(TextOf(*this, "Message"), "TXT_SUPPORT_MESSAGE_1");
    // The title and both button labels are requested as pictures and the message is not. The
    // title's label stays empty even though the fake returned no picture for it.
    EXPECT_THAT(icons.pictures, ElementsAre("TITLE_FAILED_GENERAL", "BTN_YES", "BTN_NO"));
    EXPECT_EQ(Shown<Text>("TitleLabel").GetText(), "");
}

TEST_F(SystemWindows, SettingsShowTheBuildAndCopyThePlayerId) {
    // Two parts are set and three are shown: "2.10" becomes "2.10.0".
    Settings::Set("version", "2.10");
    Windows().Open(SETTINGS);
    Settle();
    EXPECT_EQ(TextOf(*this, "Build"), "Build: 2.10.0");
    // The fake player's name is "Unnamed", which the window shows as a text of its own.
    EXPECT_EQ(TextOf(*this, "NameLabel"), "No name yet");
    Tap("Info");
    EXPECT_EQ(Keyboard::Clipboard(), "player-7");
    ASSERT_EQ(hints.shown.size(), 1u) << "the copy says that it was made";
    EXPECT_EQ(hints.shown[0].messageKey, "TXT_PLAYER_ID_COPIED");
    EXPECT_EQ(sounds.Count(game::AudioNames::TapButtonSound), 1);
    // The window stays open during the change, so its label has to follow the language without
    // being reopened.
    Require<game::ISettings>().SetLanguage(SystemLanguage::German);
    Settle();
    EXPECT_EQ(TextOf(*this, "Build"), "Version: 2.10.0") << "the build's label is translated";
}

TEST_F(SystemWindows, ASettingsToggleIsOnWhileItsFeatureIsOffAndStaysSoAfterARestart) {
    Windows().Open(SETTINGS);
    Settle();
    // The switch is inverted: on means that the music is off, so Music() turns false.
    Shown<Toggle>("MusicSwitch").SetIsOn(true);
    EXPECT_FALSE(Require<game::ISettings>().Music());
    const persistence::SaveRecord saved = Require<game::ISettings>().GetSaveDTO();
    Windows().CloseAll();
    Settle();

    // A second manager made outside the context. It shows that the save alone carries the choice,
    // while the window opened below still reads the context's own settings.
    SettingsManager restarted;
    restarted.ApplySaveDTO(saved);
    EXPECT_FALSE(restarted.Music());
    Windows().Open(SETTINGS);
    Settle();
    EXPECT_TRUE(Shown<Toggle>("MusicSwitch").IsOn());
    // The sound was not touched and plays, so its inverted switch is off.
    EXPECT_FALSE(Shown<Toggle>("SoundSwitch").IsOn());
    // What the player sees is the feature: muted music shows its switch off, sound that plays shows it on.
    EXPECT_TRUE(Shown<Toggle>("MusicSwitch").Object().Find("Off")->ActiveSelf());
    EXPECT_FALSE(Shown<Toggle>("MusicSwitch").Object().Find("On")->ActiveSelf());
    EXPECT_TRUE(Shown<Toggle>("SoundSwitch").Object().Find("On")->ActiveSelf());
}

// The taps come at about 0, 1 and 2.2 seconds: the second falls within two seconds of the first
// and is ignored, the third counts. The fourth follows the third at once and counts only because
// RESUME came in between.
TEST_F(SystemWindows, SupportOpensOnceForTwoTapsWithinTwoSeconds) {
    Windows().Open(SETTINGS);
    Settle();
    Tap("Support");
    run.RunFor(1);
    Tap("Support");
    EXPECT_EQ(backOffice.faqs, 1);
    run.RunFor(1.2);
    Tap("Support");
    EXPECT_EQ(backOffice.faqs, 2);
    application.RESUME.Invoke();
    Tap("Support");
    EXPECT_EQ(backOffice.faqs, 3) << "a return from the background lets it work at once";
}

TEST_F(SystemWindows, TheSettingsPromiseNoCoinsWithoutAConnectReward) {
    Windows().Open(SETTINGS);
    Settle();
    EXPECT_THROW(Node("Reward"), std::runtime_error);
    Windows().CloseAll();
    Settle();
    // The reward is read when the window opens, so the first window is closed before the reward is
    // set.
    account.reward = {{economy::GeneralItemId::Coin, 500}};
    Windows().Open(SETTINGS);
    Settle();
    EXPECT_EQ(TextOf(*this, "RewardCoins"), "500");
}

// View goes through the current pop-up, so these helpers work only while the languages window is
// that pop-up. Rows are addressed by index in the order shown: 0 is English, 2 French, 8 Korean
// and 9 Japanese.
struct Languages : SystemWindows {
    LanguagesWindowView& View() const { return *Popup()->View().As<LanguagesWindowView>(); }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& row : View().Rows())
            names.push_back(row->Object().FindDescendant("NameOff")->RequireComponent<Text>().GetText());
        return names;
    }
    // Ticks the row's toggle in code, as a player's tap would. An index past the last row throws.
    void Choose(int row) {
        View().Rows().at(row)->Object().RequireComponent<Toggle>().SetIsOn(true);
        Settle();
    }
    bool IsTicked(int row) const { return View().Rows().at(row)->Object().RequireComponent<Toggle>().IsOn(); }
};

TEST_F(Languages, TenRowsFromEnglishToJapaneseAndFrenchAppliesAtOnce) {
    Windows().Open(LANGUAGES);
    Settle();
    const std::vector<std::string> names = Names();
    ASSERT_EQ(names.size(), 10u);
    EXPECT_EQ(names.front(), "English");
    EXPECT_EQ(names.back(), "日本語");
    EXPECT_TRUE(IsTicked(0));

    // French needs no font bundle, so the choice reaches both the settings and the texts without a
    // download.
    Choose(2);
    EXPECT_EQ(Require<game::ISettings>().Language(), SystemLanguage::French);
    EXPECT_EQ(Require<game::IHVLocalizationManager>().Language(), SystemLanguage::French);
}

TEST_F(Languages, EachNameIsWrittenInItsOwnLanguageAndDrawsWholeWhateverTheGameSpeaks) {
    auto& texts = Require<game::IHVLocalizationManager>();
    // Each available language becomes the game's language in turn, and the window is opened anew
    // for each, so every pair of game language and row is checked.
    for (const SystemLanguage game : texts.AvailableLanguages()) {
        texts.SetLanguage(game);
        Windows().Open(LANGUAGES);
        Settle();
        const std::vector<SystemLanguage> languages = texts.AvailableLanguages();
        // Rows and languages are matched by index below, so a different count has to end the test
        // before any row is read out of range.
        ASSERT_EQ(View().Rows().size(), languages.size());
        for (std::size_t row = 0; row < languages.size(); ++row) {
            // The code expected is that of the row's own language, not of the language the game is
            // set to.
            const std::string code = ui::Localization::LanguageToIso6391(languages[row]);
            // Each row has two labels for the name. FindDescendant also reaches inactive nodes, so
            // both are checked whichever is shown.
            for (const char* name : {"Name", "NameOff"}) {
                Text& text = View().Rows()[row]->Object().FindDescendant(name)->RequireComponent<Text>();
                EXPECT_EQ(text.Style().language, code) << name << " in " << EnumName(game);
                EXPECT_FALSE(text.Block().HasMissingGlyphs()) << text.GetText() << " in " << EnumName(game);
            }
        }
        Windows().CloseAll();
        Settle();
    }
}

TEST_F(Languages, ALanguageThatNeedsFontsAppliesOnlyOnceTheyAreIn) {
    Windows().Open(LANGUAGES);
    Settle();
    // Japanese needs a bundle, so the choice only starts a download. The load waits in the fake
    // until the test calls its callbacks.
    Choose(9);
    EXPECT_TRUE(IsOpen(DOWNLOAD));
    EXPECT_EQ(Require<game::ISettings>().Language(), SystemLanguage::English);
    EXPECT_TRUE(IsTicked(0)) << "the current language stays ticked meanwhile";

    // 0.125 is exact in a float, so the percentage is exactly 12.5 before it is rounded.
    fonts.onUpdate(0.125f);
    EXPECT_EQ(TextOf(*this, "Percent"), "12%") << "a half goes to the even neighbour";
    fonts.onComplete(true);
    Settle();
    EXPECT_FALSE(IsOpen(DOWNLOAD));
    EXPECT_EQ(Require<game::ISettings>().Language(), SystemLanguage::Japanese);
    EXPECT_TRUE(IsTicked(9));
}

TEST_F(Languages, AFailedDownloadSaysSoAndKeepsTheLanguage) {
    Windows().Open(LANGUAGES);
    Settle();
    Choose(8);
    // Ends the load as failed without any progress. The tick that was asked for must fall back to
    // English, and the download gives way to an error dialog.
    fonts.onComplete(false);
    Settle();
    EXPECT_TRUE(IsOpen(CONFIRMATION));
    EXPECT_EQ(Shown<Text>("TitleLabel").GetText(), "Something went wrong");
    EXPECT_EQ(Require<game::ISettings>().Language(), SystemLanguage::English);
    EXPECT_TRUE(IsTicked(0));
    EXPECT_FALSE(IsTicked(8));
}

TEST_F(Languages, TheyComeFromTheSettingsAndGoBackThere) {
    Windows().Open(SETTINGS);
    Settle();
    Tap("Language");
    Settle();
    EXPECT_EQ(Windows().CurrentPopupId(), LANGUAGES);
    // Closing the languages leads back to the settings they were opened from, not to an empty
    // screen.
    Tap("Close");
    Settle();
    EXPECT_EQ(Windows().CurrentPopupId(), SETTINGS);
}

TEST_F(Languages, OfflineAFontLanguageOnlySaysThereIsNoConnection) {
    network.online = false;
    Windows().Open(LANGUAGES);
    Settle();
    // Korean needs fonts, but without a connection no download is begun, and the row's tick goes
    // back to the current language.
    Choose(8);
    EXPECT_FALSE(IsOpen(DOWNLOAD));
    EXPECT_TRUE(IsOpen(CONFIRMATION));
    EXPECT_TRUE(IsTicked(0));
}

// Open makes a new sequence each time but leaves outcome as it is, so a test that opens the window
// several times reads every ending in order.
struct ChooseName : SystemWindows {
    void Open() {
        sequence = std::make_shared<ui::SequenceData>();
        sequence->ABORTED = {this, [this] { outcome += "aborted "; }};
        sequence->COMPLETED = {this, [this] { outcome += "completed "; }};
        Windows().Open(CHOOSE_PLAYER_NAME,
                       std::make_shared<ChooseNameWindowData>(persistence::NamesSource::Settings, sequence));
        Settle();
    }
    // Puts the text into the field directly and confirms it. The last Settle lets the window close
    // if the name was taken.
    void Enter(const std::string& name) {
        Shown<InputField>("Input").SetText(name);
        Tap("Enter");
        Settle();
    }
    std::shared_ptr<ui::SequenceData> sequence;
    std::string outcome;
};

TEST_F(ChooseName, AShortNameIsRefusedWithABubbleAndATrimmedOneIsTaken) {
    Open();
    // Trimmed, this is "ab", and two characters are too few. The refusal comes from the window
    // itself: the player manager is not asked, and the field is emptied.
    Enter(" ab ");
    ASSERT_EQ(hints.shown.size(), 1u);
    EXPECT_EQ(hints.shown[0].messageKey, "TXT_NOT_ENOUGH_CHARACTERS");
    EXPECT_EQ(hints.shown[0].type, tutorials::HintType::Bubble);
    EXPECT_EQ(hints.shown[0].showTime, 2);
    EXPECT_TRUE(player.names.empty());
    EXPECT_EQ(Shown<InputField>("Input").GetText(), "");
    // An ideographic space and a no-break space around "ab" would make four characters if they
    // were kept.
    Enter("\u3000ab\u00a0");
    EXPECT_EQ(hints.shown.size(), 2u) << "wide and non-breaking spaces are trimmed too";
    EXPECT_TRUE(player.names.empty());

    // Now the name is long enough, so the manager is asked and its reason appears in the hint. The
    // window stays open for another try.
    player.refusal = "That name cannot be used";
    Enter("Rude");
    EXPECT_EQ(hints.shown.back().additionalText, "That name cannot be used");
    EXPECT_TRUE(IsOpen(CHOOSE_PLAYER_NAME));

    player.refusal.clear();
    Enter(" Fox ");
    // "Rude" and "Fox" are both recorded, since the fake notes a name before it answers. The two
    // short names are not among them.
    ASSERT_EQ(player.names.size(), 2u);
    EXPECT_EQ(player.names.back(), std::pair(std::string("Fox"), persistence::NamesSource::Settings));
    EXPECT_FALSE(IsOpen(CHOOSE_PLAYER_NAME));
    EXPECT_EQ(outcome, "completed ");
}

// Runs the request task through the scheduler without any window. The three bytes of "Fox" fill
// one base64 group of four characters, "Rm94", so there is no padding.
TEST_F(ChooseName, TheServerHearsTheNameInBase64) {
    Require<IManageableTaskScheduler>().ExecuteImmediately(
        std::make_shared<persistence::SetNickNameServerRequestTask>(Require<IInjector>(), "Fox"));
    run.RunFrames(3);
    ASSERT_EQ(network.sent.size(), 1u);
    EXPECT_THAT(network.sent[0], testing::HasSubstr("v1/user/name/set"));
    EXPECT_THAT(network.sent[0], testing::HasSubstr(R"("n":"Rm94")"));
}

TEST_F(ChooseName, EveryWayOfDismissingItLetsTheChainGoOn) {
    Open();
    Tap("Cancel");
    Settle();
    Open();
    Tap("Close");
    Settle();
    Open();
    // PressEscape settles by itself, so the next Open can follow directly.
    PressEscape();
    Open();
    TapBackdrop();
    Settle();
    // Each of the four ways ends in ABORTED exactly once and none in COMPLETED.
    EXPECT_EQ(outcome, "aborted aborted aborted aborted ");
    EXPECT_FALSE(IsOpen(CHOOSE_PLAYER_NAME));
}

TEST_F(SystemWindows, TheRequiredUpdateCannotBeLeftAndSendsToTheStoreEachTime) {
    auto data = std::make_shared<game::ForceUpdateRequiredWindowData>();
    // The coin amount is zero, yet the row is still made, which is why two children are expected
    // below.
    data->Rewards = {{economy::GeneralItemId::InfinityLives, 3600}, {economy::GeneralItemId::Coin, 0}};
    data->DisableBack = true;
    Windows().Open(FORCE_UPDATE_REQUIRED, data);
    Settle();
    // Empties the call log, so that the count below holds only the addresses opened by the two
    // taps.
    OpenedUrls();
    EXPECT_EQ(TextOf(*this, "TitleLabel"), "Update needed");
    EXPECT_EQ(Node("Rewards").ChildCount(), 2);
    // Unlike in the completed update, each tap acts: two taps must open the store twice, and the
    // window stays.
    Tap("Action");
    Tap("Action");
    PressEscape();
    EXPECT_TRUE(IsOpen(FORCE_UPDATE_REQUIRED));
    const std::vector<std::string> urls = OpenedUrls();
    ASSERT_EQ(urls.size(), 2u);
    EXPECT_THAT(urls[0], testing::HasSubstr("store/apps/details?id=com.corvella.halvane"));
}

TEST_F(SystemWindows, TheCompletedUpdateGrantsOnceAndThenTheChainGoesOn) {
    // Set before the window opens, since the window reads the reward from the config.
    localData.config.forceUpdateReward = {{economy::GeneralItemId::Coin, 300}};
    const auto sequence = std::make_shared<ui::SequenceData>();
    int goneOn = 0;
    // The chain goes on through ABORTED here, even when the reward was collected.
    sequence->ABORTED = {this, [&] { ++goneOn; }};
    Windows().Open(FORCE_UPDATE_COMPLETED, std::make_shared<ForceUpdateCompletedWindowData>(sequence));
    Settle();
    Tap("Action");
    // The fake still reports a pending reward after the first tap, so it is the window that must
    // refuse a second grant.
    Tap("Action");
    Settle();
    EXPECT_EQ(forceUpdate.collected, 1);
    EXPECT_EQ(goneOn, 1);
    EXPECT_FALSE(IsOpen(FORCE_UPDATE_COMPLETED));

    Windows().Open(FORCE_UPDATE_COMPLETED, std::make_shared<ForceUpdateCompletedWindowData>(sequence));
    Settle();
    PressEscape();
    EXPECT_EQ(forceUpdate.collected, 1) << "leaving by the back key leaves the reward due";
    // The same sequence serves both windows, so the counter goes from 1 to 2: closing without the
    // reward moves the chain on as well.
    EXPECT_EQ(goneOn, 2);
}

TEST_F(SystemWindows, TheWelcomeTypesFortyCharactersASecondAndItsButtonStartsTheLevel) {
    auto data = std::make_shared<WelcomeMessageData>();
    int started = 0;
    data->doneCallback = {this, [&] { ++started; }};
    Windows().Open(WELCOME_MESSAGE, data);
    const auto typed = [this] {
        const std::string text = TextOf(*this, "Message");
        // Counts the characters in front of the first color tag, which moves along the text as it
        // is typed.
        return static_cast<double>(text.find("<color"));
    };
    // There is no Settle after opening, because its 1.5 seconds would use up much of the typing.
    // This first half second lets the typing get under way before it is measured.
    run.RunFor(0.5);
    const double before = typed();
    run.RunFor(0.5);
    EXPECT_NEAR(typed() - before, 20, 2) << TextOf(*this, "Message");
    // Three seconds have now passed since opening, time for at most 120 characters, so the text
    // has to fit in that.
    run.RunFor(2);
    EXPECT_EQ(TextOf(*this, "Message").find("<color"), std::string::npos) << "the whole text after its time";
    Tap("Continue");
    Tap("Continue");
    EXPECT_EQ(started, 1);
}

TEST_F(SystemWindows, TheDefaultLoadingTipsTakeTurns) {
    std::vector<std::string> tips;
    for (int opening = 0; opening < 4; ++opening) {
        Windows().Open(LOADING);
        Settle();
        tips.push_back(Node("Tips").Child(0).Name());
        Windows().Close(LOADING);
        Settle();
    }
    // The turn outlives each window: three tips are shown one after another, and the fourth
    // opening starts again with the first.
    EXPECT_THAT(tips, ElementsAre("GameLogo", "FunTip_1", "FunTip_2", "GameLogo"));
}

TEST_F(SystemWindows, LikeGoesToTheStoreOnceAndDislikeToATicket) {
    Windows().Open(RATE_US);
    Settle();
    // Drops what was recorded before, so the next call counts only the address opened by Like.
    OpenedUrls();
    Tap("Like");
    // Lands while the window is closing, and must neither open the store again nor add a second
    // like.
    Tap("Like");
    Settle();
    EXPECT_EQ(OpenedUrls().size(), 1u);
    EXPECT_EQ(rateUs.likes, 1);
    EXPECT_FALSE(IsOpen(RATE_US));

    Windows().Open(RATE_US);
    Settle();
    PressEscape();
    EXPECT_TRUE(IsOpen(RATE_US)) << "the back key leaves it open";
    Tap("Dislike");
    Settle();
    EXPECT_EQ(backOffice.tickets, 1);
    EXPECT_EQ(rateUs.dislikes, 1);
    // Each opening of the window is saved, whatever the player then answers: one for Like and one
    // for Dislike.
    EXPECT_EQ(rateUs.openings, 2);
    EXPECT_FALSE(IsOpen(RATE_US));
}

TEST_F(SystemWindows, TheConnectWindowDropsItsLoginHandlerWhenItCloses) {
    const auto sequence = std::make_shared<ui::SequenceData>();
    int goneOn = 0;
    sequence->ABORTED = {this, [&] { ++goneOn; }};
    Windows().Open(CORVELLA_ID_CONNECT, std::make_shared<ConnectCorvellaIDWindowData>(sequence));
    Settle();
    Tap("Connect");
    Tap("Connect");
    // Before the login, Connect may be tapped again, and each tap asks for the overlay.
    EXPECT_EQ(account.overlays, 2);
    // The flag goes first, so that whoever hears the event already finds the player logged in.
    account.loggedIn = true;
    account.OnLoggedIn.Invoke();
    Settle();
    EXPECT_EQ(goneOn, 1);

    account.loggedIn = false;
    Windows().Open(CORVELLA_ID_CONNECT, std::make_shared<ConnectCorvellaIDWindowData>(sequence));
    Settle();
    // Starts a login and then leaves the window, so that a handler would still be waiting if
    // closing did not remove it.
    Tap("Connect");
    Tap("Close");
    Settle();
    EXPECT_EQ(goneOn, 2);
    account.loggedIn = true;
    account.OnLoggedIn.Invoke();
    // The event is raised after the close. A handler left behind would move the chain on a second
    // time and make this 3.
    EXPECT_EQ(goneOn, 2) << "a later login reaches no window";
}

TEST_F(SystemWindows, ThePermissionWindowReportsOneOutcomeAsItHides) {
    std::string outcomes;
    // Each opening gets new data, but both add to the same text, so the order and number of
    // outcomes can be read together.
    const auto open = [&] {
        Windows().Open(IDFA_PERMISSION,
                       std::make_shared<IdfaPermissionWindowData>(Callback{this, [&] { outcomes += "allowed "; }},
                                                                  Callback{this, [&] { outcomes += "denied "; }}));
        Settle();
    };
    open();
    Tap("Allow");
    Tap("Allow");
    Settle();
    open();
    // Leaving by the back key counts as a denial. The settling inside PressEscape lets the window
    // hide, which is when the outcome is reported.
    PressEscape();
    EXPECT_EQ(outcomes, "allowed denied ");
}

TEST_F(SystemWindows, TheAccountButtonOffersItsCoinsOnlyWhileThereAreAny) {
    PutTemplate("Test/AccountButton", R"({"Rect": {}, "FacebookButtonView": {"button": "Button", "coins": "Coins"},
        "children": [{"name": "Button", "include": "kit/Button"},
                     {"name": "Badge", "Rect": {}, "children": [{"name": "Coins", "Rect": {}, "Text": {}}]}]})");
    SceneObject& button = Template::Load("Test/AccountButton").Instantiate(&Node("ROOT"));
    // No window owns this mediator, so the test does the steps itself: the target is set before
    // Mediate, and UnMediate ends it.
    const auto mediator = Require<IInjector>().Make<FacebookButtonMediator>();
    mediator->SetTarget(button.GetComponent<FacebookButtonView>());
    mediator->Mediate();
    EXPECT_FALSE(button.FindDescendant("Badge")->ActiveSelf());

    account.reward = {{economy::GeneralItemId::Coin, 500}};
    // A changed reward shows only after OnChange, since the fake account's fields announce nothing
    // themselves.
    social.OnChange.Invoke();
    EXPECT_TRUE(button.FindDescendant("Badge")->ActiveSelf());
    EXPECT_EQ(button.FindDescendant("Coins")->RequireComponent<Text>().GetText(), "500");

    // The reward is still 500 here, so it is the login alone that hides the button.
    account.loggedIn = true;
    social.OnChange.Invoke();
    EXPECT_FALSE(button.FindDescendant("Button")->ActiveSelf()) << "a connected player needs no button";
    mediator->UnMediate();
}

// Each case starts a sign-in and ends it in a different way. In all of them the spinner has to be
// gone at the end, and a confirmation is shown only if the connection was lost, not if the player
// chose to stop.
TEST_F(SystemWindows, TheAccountButtonsSpinnerClosesAndSaysWhatFailedWhenTheSignInFailsOrNeverAnswers) {
    PutTemplate("Test/AccountButton", R"({"Rect": {}, "FacebookButtonView": {"button": "Button", "coins": "Coins"},
        "children": [{"name": "Button", "include": "kit/Button"},
                     {"name": "Badge", "Rect": {}, "children": [{"name": "Coins", "Rect": {}, "Text": {}}]}]})");
    struct Case {
        const char* name;
        bool online;
        std::function<void(SystemWindows&)> after;
        // Whether the confirmation window is expected once the sign-in has ended.
        bool reportsLostConnection;
    };
    const Case cases[] = {
        {"offline", false, [](SystemWindows&) {}, true},
        {"the overlay fails", true,
         [](SystemWindows& f) {
             // OverlayFailed ahead of OnFailToConnect marks a lost connection, which is reported.
             f.account.OverlayFailed.Invoke();
             f.account.OnFailToConnect.Invoke();
         },
         true},
        {"no answer", true, [](SystemWindows& f) { f.run.RunFor(SocialService::SignInWaitSeconds + 1); }, true},
        {"the player gives up", true,
         [](SystemWindows& f) {
             // The same failure event comes first here and OverlayClosed follows. OnFailToConnect
             // alone therefore cannot decide whether to report, as it occurs in both cases.
             f.account.OnFailToConnect.Invoke();
             f.account.OverlayClosed.Invoke();
         },
         false},
    };
    // The cases share one fixture, so each puts up its own button and closes all windows at the
    // end; otherwise a confirmation left open would count for the next case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        network.online = c.online;
        SceneObject& button = Template::Load("Test/AccountButton").Instantiate(&Node("ROOT"));
        const auto mediator = Require<IInjector>().Make<FacebookButtonMediator>();
        mediator->SetTarget(button.GetComponent<FacebookButtonView>());
        mediator->Mediate();
        Tap("Button");
        // The spinner is checked right after the tap. Offline this is skipped, since that case
        // expects the report with no further event.
        if (c.online) EXPECT_TRUE(IsOpen(SPINNER));
        // The panel may go with its window before the account service answers.
        mediator->UnMediate();
        // With the mediator and the button gone, the spinner can no longer depend on them to be
        // closed or to report the failure.
        button.Destroy();
        c.after(*this);
        Settle();
        EXPECT_FALSE(IsOpen(SPINNER));
        EXPECT_EQ(IsOpen(CONFIRMATION), c.reportsLostConnection);
        Windows().CloseAll();
        Settle();
    }
}

}  // namespace
}  // namespace hv::system::test
