/*
 * Drives the golden-ticket icon's mediator against fakes and checks its place badge, its tap and
 * its timer text. The fixture's constructor starts the shell, binds the fakes and instantiates the
 * icon's frame; Open then creates the mediator, points it at the frame's view and shows it. Tests
 * steer the outcome through plain fields on the fakes, such as the league's position or the
 * network's state, and read the result from the frame or from counters that the fakes raise after
 * a tap.
 */
#include <gtest/gtest.h>

#include "contracts/persistence/network/INetworkManager.hpp"
#include "events/goldenticket/TopScoresPanel.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "framework/tasks/ITimer.hpp"
#include "framework/tasks/Task.hpp"
#include "framework/time/TimeHelper.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "stubs/IConfirmationWindowService.hpp"
#include "stubs/IGameManager.hpp"
#include "stubs/IHVLocalizationManager.hpp"
#include "stubs/IKestruneTopScoresManager.hpp"
#include "stubs/IPopUpSequences.hpp"
#include "stubs/ISoundManager.hpp"
#include "tests/shell/ShellFixture.hpp"
#include "ui/scene/SceneComponents.hpp"
#include "ui/windows/BasePopUpBlurManager.hpp"

namespace hv::events {
namespace {

struct League final : IKestruneTopScoresManagerStub {
    int PlayerPosition() const override { return position; }
    bool IsPendingEventRewards() const override { return pending; }
    // Taken from the clock at each call, so the end stays an hour away however long a test runs.
    int64_t EventExpireTS() const override { return TimeHelper::UtcTimestamp() + 3600; }
    int position = 0;
    bool pending = false;
};
struct Network final : persistence::INetworkManager {
    bool IsInternetAvailable() const override { return online; }
    void SendRequest(const std::string&, DoneCallback, bool) override {}
    void SendRequest(const std::string&, const HttpHeaders&, std::string_view, std::string, DoneCallback, bool,
                     bool) override {}
    bool online = true;
};
struct Confirmations final : system::IConfirmationWindowServiceStub {
    void OpenNoInternetConnectionWindow(system::ConfirmationWindowCallback,
                                        std::shared_ptr<system::IConfirmationRouter>) override {
        ++noInternet;
    }
    int noInternet = 0;
};
struct Sequences final : game::IPopUpSequencesStub {
    TaskPtr IconClickTopScores() override {
        // Counts when the sequence is asked for, not when it runs: the scheduler below returns
        // tasks without running them.
        ++started;
        return std::make_shared<ActionTask>([] {});
    }
    int started = 0;
};
struct Scheduler final : IManageableTaskScheduler {
    TaskPtr ExecuteImmediately(TaskPtr task) override { return task; }
    TaskPtr StartListed(TaskPtr task) override { return task; }
    void QueueTask(const TaskPtr&) override {}
    bool TryDequeue(const TaskPtr&) override { return false; }
};
struct Texts final : game::IHVLocalizationManagerStub {
    std::string Localize(std::string_view key, game::LocalesCategory) const override {
        // The brackets tell a localized text from a bare key: TXT_RESULTS becomes [TXT_RESULTS].
        return "[" + std::string(key) + "]";
    }
};
struct Sounds final : game::ISoundManagerStub {
    void Play(game::AudioNames, float, bool) override {}
};
struct Game final : game::IGameManagerStub {
    bool StateIsBusy() const override { return false; }
};

/// The golden-ticket icon in the map's frame, with its own content, over fakes of the league and the network.
struct TopScoresIcon : shell::ShellFixture {
    TopScoresIcon() {
        Start();
        // The injector hands out the fixture's own fakes, so a field changed after Open still
        // reaches the mediator, as when the first test sets the position back to 0.
        IInjector& injector = context->Injector();
        injector.Map<ITimer>().ToValue(timer);
        injector.Map<IKestruneTopScoresManager>().ToValue(league);
        injector.Map<persistence::INetworkManager>().ToValue(network);
        injector.Map<system::IConfirmationWindowService>().ToValue(confirmations);
        injector.Map<game::IPopUpSequences>().ToValue(sequences);
        injector.Map<IManageableTaskScheduler>().ToValue(scheduler);
        injector.Map<game::IHVLocalizationManager>().ToValue(texts);
        injector.Map<game::ISoundManager>().ToValue(sounds);
        injector.Map<game::IGameManager>().ToValue(gameManager);
        injector.Map<ui::BasePopUpBlurManager>().ToValue(blur);
        pool = SceneObject::Create("Pool");
        injector.Map<ui::UIPoolComponent>().ToValue(pool->AddComponent<ui::UIPoolComponent>());
        frame = &Template::Load("Windows/BaseHud/BaseHud - Elements/Button - BaseUIIcon - Small").Instantiate();
    }
    void Open() {
        icon = std::make_shared<TopScoresPanelMediator>();
        // The mediator gets its dependencies and the frame's view first; Show then reads the
        // league and puts the result into that frame.
        context->Injector().Inject(*icon);
        icon->SetTarget(Handle<Component>(frame->GetComponent<ui::BaseUIIconView>()));
        icon->Mediate();
        icon->Show();
    }
    SceneObject* Place() const { return frame->FindDescendant("Place"); }
    void Tap() { frame->GetComponent<Button>()->Click(); }

    ITimer timer;
    League league;
    Network network;
    Confirmations confirmations;
    Sequences sequences;
    Scheduler scheduler;
    Texts texts;
    Sounds sounds;
    Game gameManager;
    ui::BasePopUpBlurManager blur;
    Handle<SceneObject> pool;
    SceneObject* frame = nullptr;
    // Declared last, so this pointer is released before the fakes that were injected into the
    // mediator.
    std::shared_ptr<TopScoresPanelMediator> icon;
};

TEST_F(TopScoresIcon, ShowsThePlayersPlaceInTheLeagueAndNoBadgeBeforeThereIsOne) {
    league.position = 7;
    Open();
    ASSERT_NE(Place(), nullptr);
    EXPECT_TRUE(Place()->ActiveSelf());
    EXPECT_EQ(Place()->GetComponentInChildren<Text>()->GetText(), "7");

    // Showing again reads the position anew; at 0 the badge stays in the scene but is switched
    // off.
    icon->Hide();
    league.position = 0;
    icon->Show();
    EXPECT_FALSE(Place()->ActiveSelf());
}

TEST_F(TopScoresIcon, ATapWithoutAConnectionOnlySaysSoAndOneWithItOpensTheLeaguesWindows) {
    Open();
    // The counters run on through both passes: offline taps bring noInternet to 1 and then 2,
    // online taps bring started to 1 and then 2, and neither kind of tap touches the other
    // counter.
    for (const bool pending : {false, true}) {
        league.pending = pending;
        network.online = false;
        Tap();
        EXPECT_EQ(confirmations.noInternet, pending ? 2 : 1) << "pending rewards: " << pending;
        EXPECT_EQ(sequences.started, pending ? 1 : 0);
        network.online = true;
        Tap();
        EXPECT_EQ(sequences.started, pending ? 2 : 1);
        EXPECT_EQ(confirmations.noInternet, pending ? 2 : 1);
    }
}

TEST_F(TopScoresIcon, AnEndedLeagueWithRewardsWaitingShowsResultsInPlaceOfTheCountdown) {
    league.pending = true;
    Open();
    const auto* view = frame->GetComponent<ui::BaseUIIconView>();
    // The expiry is still an hour ahead, so it is the pending flag that replaces the countdown;
    // the panel itself stays on.
    EXPECT_TRUE(view->TimerPanelEnabled());
    EXPECT_EQ(view->TimerText(), "[TXT_RESULTS]");
}

}  // namespace
}  // namespace hv::events
