/*
 * Checks what the game learns from its device and what it asks of it: id, platform, locale,
 * addresses to open, notifications and plugins. Settings stand in for the real device, and CallLog
 * keeps the outgoing calls so that a test can take and compare them. The plugin test follows a
 * whole round trip, from the call through the plugin's message to a component in the scene.
 */
#include <gmock/gmock.h>

#include "platform/core/CommandLine.hpp"
#include "platform/core/Settings.hpp"
#include "platform/device/Device.hpp"
#include "platform/device/LocalNotifications.hpp"
#include "platform/device/Plugins.hpp"
#include "platform/net/CallLog.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/storage/Folders.hpp"
#include "platform/storage/StoredSettings.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::test {
namespace {

// Gives the id as a fresh run on this profile sees it. The stored settings are wiped first, so an
// id that comes back the same has survived both a new run and that wipe.
std::string IdIn(const ScratchFolder& profile) {
    const TestRun run;
    Folders::UseProfile(profile.Path());
    StoredSettings::DeleteAll();
    return Device::UniqueId();
}

TEST(Device, TheIdBelongsToTheProfile) {
    const ScratchFolder first;
    const ScratchFolder second;
    EXPECT_EQ(IdIn(first), IdIn(first));
    EXPECT_NE(IdIn(first), IdIn(second));
}

TEST(Device, SettingsChoosePlatformAndLocale) {
    const TestRun run;
    EXPECT_EQ(AppInfo::Platform(), RuntimePlatform::Android);
    Settings::Set("platform", "iOS");
    EXPECT_EQ(AppInfo::Platform(), RuntimePlatform::IPhonePlayer);
    // An unknown name is accepted when it is set and throws only when the platform is read.
    Settings::Set("platform", "toaster");
    EXPECT_THROW(AppInfo::Platform(), UsageError);

    // The encoding after the dot is dropped. The C locale names no language, so it falls back to
    // en_US.
    Settings::Set("locale", "pt_BR.UTF-8");
    EXPECT_EQ(Device::Locale(), "pt_BR");
    Settings::Set("locale", "C.UTF-8");
    EXPECT_EQ(Device::Locale(), "en_US");
}

TEST(Device, OnlyAddressesAreOpened) {
    const TestRun run;
    CallLog::Start();
    // Four of the five have no scheme with a name before the colon; they must not even reach the
    // log.
    for (const char* text : {"--help", "/bin/sh", ":x", "", "mailto:a@b.example"}) Device::OpenUrl(text);
    const auto calls = CallLog::Take();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].arguments[0].AsString(), "mailto:a@b.example");
}

TEST(Device, AMailAddressReadsAsTheMailThatItWouldSend) {
    // Fields are split before they are decoded, so %26 in the body stays an ampersand and starts
    // no new field. A run of tabs and spaces becomes one space, as before 42.
    EXPECT_EQ(Device::ReadableMail("mailto:qa@halvane.test?subject=Halvane%20build&body=Product%20name%3A%09Halvane"
                                   "%0ADevice%20uid%3A%09%09%20%2042%0APID%3A%20a%2Bb%26c"),
              "To: qa@halvane.test\nSubject: Halvane build\n\nProduct name: Halvane\nDevice uid: 42\nPID: a+b&c");
    EXPECT_EQ(Device::ReadableMail("mailto:help%40halvane.test"), "To: help@halvane.test\n\n");
}

TEST(Device, ANotificationReplacesTheOneWithItsId) {
    const TestRun run;
    for (const char* title : {"old", "new"}) LocalNotifications::Schedule({.id = 1, .title = title});
    ASSERT_EQ(LocalNotifications::Scheduled().size(), 1u);
    EXPECT_EQ(LocalNotifications::Scheduled()[0].title, "new");
}

struct Greeter : IPlugin {
    Value Call(const PluginCall& call) override {
        // The first text is the name of the scene object and the second the method name that its
        // component registers in Describe.
        Plugins::SendMessage("Receiver", "receiveGreeting", "hello " + call.arguments.at(0).AsString());
        return true;
    }
};

struct Receiver : Component {
    void Receive(const std::string& message) { text = message; }
    static void Describe(Fields<Receiver>& f) { f.Method("receiveGreeting", &Receiver::Receive); }
    std::string text;
};

TEST(Plugins, ACallIsRecordedAndItsMessageArrivesInTheNextFrame) {
    TestRun run;
    CallLog::Start();
    Plugins::Install("com.example.Greeter", std::make_shared<Greeter>());
    const auto& receiver = SceneObject::Create("Receiver").AddComponent<Receiver>();

    EXPECT_EQ(Plugins::Call("com.example.Greeter", {"greet", {"fox", nullptr}}), Value(true));
    EXPECT_TRUE(Plugins::Call("com.example.Absent", {"greet"}).IsNull());
    // The message was sent inside the call, yet it waits for the next frame, so the receiver has
    // nothing so far.
    EXPECT_EQ(receiver.text, "");
    run.Step();
    EXPECT_EQ(receiver.text, "hello fox");
    EXPECT_EQ(ToJson(CallLog::Take().at(0), {.enumsAsNames = true}),
              R"({"kind":"Plugin","name":"com.example.Greeter.greet","arguments":["fox",null]})");
}

}  // namespace
}  // namespace hv::test
