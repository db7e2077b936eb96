/*
 * Sends the add, remove and change signals through a real command binder and checks what the bound
 * commands do to the settings model. A dispatch runs the command, the command changes the shared
 * model, and the two changed signals come back to the fixture, which counts one and records the
 * other. The last test leaves the signals out and works on a model directly.
 */
#include <gmock/gmock.h>

#include "editor/spawn/DynamicSettingsCommands.hpp"
#include "editor/spawn/DynamicSettingsSignals.hpp"
#include "editor/wiring/Wiring.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::editor {
namespace {

using testing::ElementsAre;
using testing::Pair;

class DynamicSettingsTest : public testing::Test {
protected:
    DynamicSettingsTest() {
        injector.Map<SignalHub>().ToValue(hub);
        injector.Map<DynamicSettingsModel>().ToValue(model);
        binder.Bind<AddDynamicSettingSignal>().To<AddDynamicSettingCommand>();
        binder.Bind<RemoveDynamicSettingSignal>().To<RemoveDynamicSettingCommand>();
        binder.Bind<ChangeDynamicSettingPropertySignal>().To<ChangeDynamicSettingPropertyCommand>().Pooled();
        // The two notifications are kept apart: adding or removing a setting raises the counter,
        // while a property edit goes into edits and leaves the counter alone.
        hub.Get<DynamicSettingsChangedSignal>().AddListener(&listener, [this] { ++changes; });
        hub.Get<DynamicSettingPropertyChangedSignal>().AddListener(
            &listener, [this](const DynamicSettingPropertyDTO& record) { edits.push_back(record); });
    }

    test::TestRun run;
    Injector injector;
    SignalHub hub;
    // Takes the injector and the hub by name, so both must be declared above it.
    CommandBinder binder{injector, hub};
    std::shared_ptr<DynamicSettingsModel> model = std::make_shared<DynamicSettingsModel>();
    Tracked listener;
    int changes = 0;
    std::vector<DynamicSettingPropertyDTO> edits;
};

TEST_F(DynamicSettingsTest, FireworksAloneGetATotalAndEveryPropertyStartsAtZero) {
    hub.Get<AddDynamicSettingSignal>().Dispatch("Fireworks");
    hub.Get<AddDynamicSettingSignal>().Dispatch("Ball");
    EXPECT_EQ(changes, 2);
    // ElementsAre checks order as well as content, so this also pins Frequency before MaxCount
    // before Total.
    EXPECT_THAT(model->Get("Fireworks")->Properties(),
                ElementsAre(Pair("Frequency", 0.f), Pair("MaxCount", 0.f), Pair("Total", 0.f)));
    EXPECT_THAT(model->Get("Ball")->Properties(), ElementsAre(Pair("Frequency", 0.f), Pair("MaxCount", 0.f)));
}

TEST_F(DynamicSettingsTest, AddingAnIdThatHasSettingsKeepsItsValues) {
    hub.Get<AddDynamicSettingSignal>().Dispatch("Ball");
    hub.Get<ChangeDynamicSettingPropertySignal>().Dispatch({"Ball", "MaxCount", 2.5f});
    hub.Get<AddDynamicSettingSignal>().Dispatch("Ball");
    // The second add finds settings for Ball and stays silent, so the count is still 1 from the
    // first add. Had it built a new setting, MaxCount below would be back at 0 instead of 2.5.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(model->Get("Ball")->GetProperty("MaxCount"), 2.5f);
    EXPECT_THAT(edits, ElementsAre(DynamicSettingPropertyDTO{"Ball", "MaxCount", 2.5f}));
}

TEST_F(DynamicSettingsTest, RemovingDropsTheSettingAndAMissingIdRaisesNothing) {
    hub.Get<AddDynamicSettingSignal>().Dispatch("Ball");
    hub.Get<RemoveDynamicSettingSignal>().Dispatch("Ball");
    hub.Get<RemoveDynamicSettingSignal>().Dispatch("Ball");
    // One add and one successful remove make 2; the second remove finds nothing and adds no
    // notification.
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(model->IsExists("Ball"));
}

TEST_F(DynamicSettingsTest, AnEditOfAnIdWithoutSettingsChangesNothing) {
    hub.Get<ChangeDynamicSettingPropertySignal>().Dispatch({"Ball", "MaxCount", 3});
    EXPECT_FALSE(model->IsExists("Ball"));
    EXPECT_TRUE(edits.empty());
}

TEST(DynamicSettingTest, SettingsHandedOutAreTheModelsOwnAndPropertiesKeepTheirOrder) {
    DynamicSettingsModel model;
    model.Add("Ball", DynamicSettingFactory::CreateSettingByDeveloperId("Ball"));
    // Total is set first and Frequency second, yet the list below shows Frequency first and Total
    // last, so the order does not follow the order of the calls. The values written through
    // Settings() are read back through Get, which shows that both reach the same setting.
    model.Settings().front().second->SetProperty("Total", 5);
    model.Settings().front().second->SetProperty("Frequency", -1);
    EXPECT_THAT(model.Get("Ball")->Properties(),
                ElementsAre(Pair("Frequency", -1.f), Pair("MaxCount", 0.f), Pair("Total", 5.f)));
    // An unknown property reads as 0, so GetProperty alone cannot tell a missing property from one
    // that is zero.
    EXPECT_EQ(model.Get("Ball")->GetProperty("Missing"), 0.f);
}

}  // namespace
}  // namespace hv::editor
