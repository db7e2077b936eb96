/*
 * Checks the code between the game and the device: advertising ids, the native keyboard and the
 * native dialog. A scripted plug-in stands in for the Android class, logs each call and answers
 * from a table that the test fills. Device messages and button clicks are played by hand, and the
 * test run is stepped where time or the main thread has to move on. The last test switches the
 * platform and replaces the device's prompts, to show that the touch keyboard then leaves the
 * plug-in alone.
 */
#include <gtest/gtest.h>

#include "platform/core/Settings.hpp"
#include "platform/device/DeviceServices.hpp"
#include "platform/device/Plugins.hpp"
#include "platform/device/Prompts.hpp"
#include "platform/net/CallLog.hpp"
#include "platform/records/Value.hpp"
#include "platform/scene/SceneObject.hpp"
#include "services/native/DeviceUtilities.hpp"
#include "services/native/MainNativeController.hpp"
#include "services/native/PelloraTouchScreenKeyboard.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::services {
namespace {

/// Answers by a table, and fails on what it does not know.
struct ScriptedPlugin : IPlugin {
    // The call is logged before its answer is looked up, so a call that throws is recorded too.
    Value Call(const PluginCall& call) override {
        calls.push_back(call);
        const auto found = answers.find(call.method);
        if (found == answers.end()) throw PluginError("no " + call.method);
        return found->second;
    }
    std::map<std::string, Value> answers;
    std::vector<PluginCall> calls;
};

struct Bridge : testing::Test {
    // Installed under the class name that the device utilities call. The test keeps a share in the
    // same object, so answers can be added or changed at any time afterwards.
    Bridge() { Plugins::Install(DeviceUtilities::AndroidPacketName, plugin); }

    test::TestRun run;
    std::shared_ptr<ScriptedPlugin> plugin = std::make_shared<ScriptedPlugin>();
};

TEST_F(Bridge, AFailedCallGivesItsFallback) {
    // Declares that errors with this tag are expected in this test and counts them.
    test::ExpectLoggedError failures("[DeviceUtilities]");
    EXPECT_FALSE(DeviceUtilities::IsEnabledIDFA());
    // The fallbacks are not all "no": this request reports true when the plug-in fails, while the
    // others give false, nothing or 0.
    EXPECT_TRUE(DeviceUtilities::RequestGoogleAdvertiseId());
    EXPECT_EQ(DeviceUtilities::GetIDFA(), std::nullopt);
    EXPECT_EQ(DeviceUtilities::KeyboardHeightAndroid(), 0);
    // The table is still empty, so each of the four calls above failed and logged one error.
    EXPECT_EQ(failures.Count(), 4);

    // The plug-in answers the opposite question, whether tracking is limited, so its answer is
    // inverted.
    plugin->answers["isLimitAdTracking"] = Value(false);
    EXPECT_TRUE(DeviceUtilities::IsEnabledIDFA());
    plugin->answers["isLimitAdTracking"] = Value(true);
    EXPECT_FALSE(DeviceUtilities::IsEnabledIDFA());
}

TEST_F(Bridge, TheKeyboardStateFollowsExactMessagesOnly) {
    plugin->answers = {{"OpenKeyboard", Value()},
                       {"IsShowingKeyboard", Value(false)},
                       {"WasCanceled", Value(true)},
                       {"KeyboardCurrentText", Value("Fox")}};
    // A missing text is handed to the plug-in as an empty string, not as a null value.
    DeviceUtilities::OpenKeyboard(std::nullopt, 0, false, false, false, false, std::nullopt, 10);
    EXPECT_EQ(plugin->calls.back().arguments.at(0).AsString(), "");
    // The plug-in's table says false, but the answer is true: opening sets a state on the game's
    // side, and that state stands until a message arrives.
    EXPECT_TRUE(DeviceUtilities::IsShowingKeyboard());

    // Neither a capital letter nor a trailing blank is forgiven, so both messages are ignored and
    // the text stays empty.
    DeviceUtilities::ReceiveMessage("Event_change_text");
    DeviceUtilities::ReceiveMessage("event_change_text ");
    EXPECT_EQ(DeviceUtilities::KeyboardCurrentText(), "");
    DeviceUtilities::ReceiveMessage("event_change_text");
    EXPECT_EQ(DeviceUtilities::KeyboardCurrentText(), "Fox");

    // Lets the clock move on first, so that the closing time can be told from its zero start.
    run.RunFor(1);
    // The message carries no state of its own. It makes the utilities ask the plug-in, which says
    // the keyboard is hidden and was cancelled.
    DeviceUtilities::ReceiveMessage("event_change_show_keyboard");
    EXPECT_FALSE(DeviceUtilities::IsShowingKeyboard());
    EXPECT_TRUE(DeviceUtilities::WasCanceledKeyboard());
    const float closed = DeviceUtilities::TimeCloseKeyboard();
    EXPECT_GT(closed, 0);
    // Another second passes, so a repeated message that set the closing time again would give a
    // different number.
    run.RunFor(1);
    DeviceUtilities::ReceiveMessage("event_change_show_keyboard");
    EXPECT_EQ(DeviceUtilities::TimeCloseKeyboard(), closed) << "it was closed already";
}

TEST_F(Bridge, TheReceiverIsMadeOnceUntilItGoes) {
    plugin->answers["OpenKeyboard"] = Value();
    DeviceUtilities::OpenKeyboard("a", 0, false, false, false, false, "", 0);
    // A second opening must reuse the receiver. If it made another one, `Find` would still return
    // that one after the first is destroyed.
    DeviceUtilities::OpenKeyboard("b", 0, false, false, false, false, "", 0);
    run.Step();
    SceneObject* receiver = Scene::Find(DeviceUtilities::ReceiverName);
    ASSERT_NE(receiver, nullptr);
    receiver->Destroy();
    // The step lets the destruction take effect before the scene is searched again.
    run.Step();
    EXPECT_EQ(Scene::Find(DeviceUtilities::ReceiverName), nullptr);
    DeviceUtilities::OpenKeyboard("c", 0, false, false, false, false, "", 0);
    EXPECT_NE(Scene::Find(DeviceUtilities::ReceiverName), nullptr);
}

TEST_F(Bridge, TheDialogGetsCancelBeforeAcceptAndAnswersOneForTheFirstButton) {
    auto dialog = std::make_shared<ScriptedPlugin>();
    dialog->answers["showDialog"] = Value();
    Plugins::Install(MainNativeController::ClassName, dialog);
    std::vector<int> answers;
    MainNativeController::ShowDialog("T", "B", "More", "Agree", [&](int result) { answers.push_back(result); });
    // Two dialogs with separate callbacks, so that a click on one can be shown not to answer the
    // other.
    MainNativeController::ShowDialog("T", "B", "More", "Agree", [&](int result) { answers.push_back(result); });
    ASSERT_EQ(dialog->calls.size(), 2u);
    std::vector<std::string> texts;
    for (const auto& argument : dialog->calls[0].arguments) texts.push_back(argument.AsString());
    // The last two texts change places on the way: the caller gives "More" before "Agree", the
    // plug-in receives "Agree" before "More".
    EXPECT_EQ(texts, (std::vector<std::string>{"T", "B", "Agree", "More"}));

    // The proxy is the callback given to the plug-in; calling it with a method name plays the
    // button click.
    dialog->calls[0].proxy("onFirstButtonClick");
    dialog->calls[1].proxy("onSecondButtonClick");
    EXPECT_TRUE(answers.empty()) << "answers come on the main thread";
    // The queued answers are delivered here, in the order of the clicks: 1 for the first button, 0
    // for the second.
    run.Step();
    EXPECT_EQ(answers, (std::vector{1, 0}));
}

}  // namespace
}  // namespace hv::services

namespace hv::services {
namespace {

TEST_F(Bridge, TheTouchKeyboardSharesTheNativeOne) {
    plugin->answers["OpenKeyboard"] = Value();
    plugin->answers["HideKeyboard"] = Value();
    // The last argument is the keyboard's position; -5 is raised to 0 before it reaches the
    // plug-in.
    auto keyboard = PelloraTouchScreenKeyboard::Open("Fox", 0, true, false, false, false, "", -5);
    EXPECT_EQ(plugin->calls.back().arguments.at(7).AsInt(), 0) << "a position above the screen is the top";
    EXPECT_FALSE(keyboard->done());

    // The new text is only held back. It reaches the plug-in as the first argument when
    // `setActive(true)` opens the keyboard again.
    keyboard->setText("Owl");
    EXPECT_EQ(keyboard->text(), "Fox") << "the native keyboard's text until it opens again";
    // Closing from the game's side counts as done but not as cancelled.
    keyboard->setActive(false);
    EXPECT_TRUE(keyboard->done());
    EXPECT_FALSE(keyboard->wasCanceled());
    keyboard->setActive(true);
    EXPECT_EQ(plugin->calls.back().arguments.at(0).AsString(), "Owl");
}

/// The device's own keyboard, which keeps what it was asked to open.
struct KeptPrompts final : IPrompts {
    void ShowDialog(const DialogRequest&, Delegate<void(DialogButton)>) override {}
    // The delegate for text changes is ignored. The one for closing is kept, and holding it is
    // what makes the keyboard count as open.
    void OpenKeyboard(const KeyboardRequest& request, Delegate<void(const std::string&)>,
                      Delegate<void(const std::optional<std::string>&)> closed) override {
        opened.push_back(request);
        done = std::move(closed);
    }
    // Needs an open keyboard. The delegate is taken out before it is called, so the keyboard
    // already counts as closed while the callback runs, and the text of the latest request is
    // handed back.
    void CloseKeyboard() override { std::exchange(done, {})(opened.back().text); }
    bool IsKeyboardVisible() const override { return static_cast<bool>(done); }
    bool IsKeyboardSupported() const override { return true; }
    Rect KeyboardArea() const override { return done ? Rect{0, 600, 540, 360} : Rect{}; }
    void ShowShareSheet(const ShareRequest&) override {}

    std::vector<KeyboardRequest> opened;
    Delegate<void(const std::optional<std::string>&)> done;
};

TEST_F(Bridge, OffAndroidTheTouchKeyboardOpensTheDevicesOwnWithEverythingItWasGiven) {
    // From here on the touch keyboard has to go through the device's prompts.
    Settings::Set("platform", "ios");
    EXPECT_FALSE(PelloraTouchScreenKeyboard::isSupported()) << "a device without a keyboard of its own";
    const auto prompts = std::make_shared<KeptPrompts>();
    DeviceServices::Current().prompts = prompts;

    EXPECT_TRUE(PelloraTouchScreenKeyboard::isSupported());
    const auto keyboard = PelloraTouchScreenKeyboard::Open("Fox", 7, false, true, true, true, "Name", 40);
    ASSERT_EQ(prompts->opened.size(), 1u);
    const KeyboardRequest& request = prompts->opened[0];
    EXPECT_EQ(request.text, "Fox");
    EXPECT_EQ(request.placeholder, "Name");
    EXPECT_EQ(request.keyboardType, 7);
    EXPECT_FALSE(request.autocorrection);
    EXPECT_TRUE(request.multiline);
    EXPECT_TRUE(request.secure);
    EXPECT_TRUE(request.alert);
    // The limit is not among the arguments of `Open`; the 40 given there is the position.
    EXPECT_EQ(request.characterLimit, 255);
    EXPECT_TRUE(plugin->calls.empty()) << "the plug-in is Android's";
    EXPECT_EQ(PelloraTouchScreenKeyboard::area(), (Rect{0, 600, 540, 360}));

    // Closing runs through the prompts, whose callback brings "Fox" back as the final text and
    // leaves the keyboard's area empty.
    keyboard->setActive(false);
    EXPECT_TRUE(keyboard->done());
    EXPECT_EQ(keyboard->text(), "Fox");
    EXPECT_TRUE(PelloraTouchScreenKeyboard::area().IsEmpty());
}

}  // namespace
}  // namespace hv::services
