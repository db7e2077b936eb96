/*
 * Opens confirmation dialogs through their service and answers them by tapping, then compares the
 * callbacks that ran with the taps made. The notice, the forced update and the question differ in
 * whether a tap closes them and how often the caller hears of it. The last test covers a language
 * in which pictures replace the title and button texts.
 */
#include <gmock/gmock.h>

#include "contracts/game/ISettings.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "tests/system/SystemWindowsFixture.hpp"

namespace hv::system::test {
namespace {

using enum WindowId;
using testing::ElementsAre;

TEST_F(SystemWindows, TheCallerOfANoticeHearsOfItOnceWhenTheWindowCloses) {
    int calls = 0;
    Require<IConfirmationWindowService>().OpenNoInternetConnectionWindow({this, [&] { ++calls; }});
    Settle();
    EXPECT_EQ(TextOf(*this, "Message"), "Check your internet connection and try again.");
    PressEscape();
    EXPECT_TRUE(IsOpen(CONFIRMATION)) << "a dialog ignores the back key";
    Tap("Confirm");
    // This second tap comes before the window has settled, so it checks that a closing notice does
    // not call back again.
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
    // The counter goes on from the notice: 1 from there and 2 from the taps here.
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(IsOpen(CONFIRMATION));
}

TEST_F(SystemWindows, AQuestionAnswersYesOrNo) {
    std::string answers;
    for (const char* button : {"Yes", "No"}) {
        Require<IConfirmationWindowService>().OpenQuestionWindowOverlay(
            {this, [&] { answers += "yes "; }}, {this, [&] { answers += "no "; }}, "TXT_ADDITIONAL_RESOURCES", "21.7");
        Settle();
        EXPECT_FALSE(Node("YesNoButtons").Parent() == nullptr);
        EXPECT_THAT(TextOf(*this, "Message"), testing::HasSubstr("21.7 MB"));
        Tap(button);
        Settle();
    }
    EXPECT_EQ(answers, "yes no ");
    EXPECT_FALSE(IsOpen(CONFIRMATION_OVERLAY));
}

TEST_F(SystemWindows, InAPictureLanguageOnlyAQuestionGivesUpItsMessage) {
    Require<game::ISettings>().SetLanguage(SystemLanguage::Japanese);
    Require<IConfirmationWindowService>().OpenFailedWindow("TXT_SUPPORT_MESSAGE_1", "TITLE_FAILED_GENERAL");
    Settle();
    EXPECT_EQ(TextOf(*this, "Message"),
              Require<game::IHVLocalizationManager>().Localize("TXT_SUPPORT_MESSAGE_1", game::LocalesCategory::UI));
    // Localize may hand back the key itself, in which case the comparison above would pass with an
    // untranslated message.
    EXPECT_NE(TextOf(*this, "Message"), "TXT_SUPPORT_MESSAGE_1");
    EXPECT_THAT(icons.pictures, ElementsAre("TITLE_FAILED_GENERAL", "BTN_YES", "BTN_NO"));
    // The title went out as a picture, so its label has to be empty or both would show.
    EXPECT_EQ(Shown<Text>("TitleLabel").GetText(), "");
}

}  // namespace
}  // namespace hv::system::test
