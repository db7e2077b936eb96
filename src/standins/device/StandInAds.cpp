/*
 * Stands in for an advertising network: StandInAdvertising turns the game's calls into events, and
 * StandInAds decides how an advert runs. Play takes the next scripted outcome, else the standing
 * answer, and otherwise opens a video view that the player controls. A scripted advert shows
 * nothing and puts its callbacks on a timeline that runs them in order of time. Both ways report
 * through the same AdCallbacks, from which StandInAdvertising raises its events and, for a
 * rewarded video, asks for the next load.
 */
#include "standins/device/StandInAds.hpp"

#include <fmt/format.h>

#include <cmath>
#include <deque>
#include <map>
#include <utility>

#include "platform/core/Application.hpp"
#include "platform/core/Console.hpp"
#include "platform/core/PerRun.hpp"
#include "platform/core/Settings.hpp"
#include "platform/core/Time.hpp"
#include "platform/device/Advertising.hpp"
#include "platform/device/DeviceServices.hpp"
#include "platform/device/ServiceTexts.hpp"
#include "platform/input/Input.hpp"
#include "platform/net/CallLog.hpp"
#include "platform/scene/RectTransform.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Template.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/controls/Slider.hpp"
#include "platform/widgets/graphics/Text.hpp"

namespace hv::standins {
namespace {

/// A phone's banner advert is 50 of the screen's density units tall.
constexpr float BannerHeight = 50.f;

// Queued outcomes are used up first, then `always` applies. A setting "ads" that OutcomeOf does
// not know leaves it empty, so that adverts play on screen.
struct Script {
    std::deque<AdOutcome> outcomes;
    std::optional<AdOutcome> always = StandInAds::OutcomeOf(Settings::Get("ads"));
    bool hasFill = Settings::GetBool("ads.fill", true);
};

PerRun<Script> script;

/// Runs its actions at their moments of the unscaled clock. It stays for the run, so that nothing is added to one that
/// is going.
class AdTimeline final : public Component {
public:
    // Keyed by the moment on this component's own clock: 0.5 seconds asked for at 10.0 is due at
    // 10.5. Steps with the same moment run in the order they were added, which a multimap keeps.
    void Add(float seconds, Callback action) { _steps.emplace(_elapsed + seconds, std::move(action)); }

    void Update() override {
        _elapsed += Time::UnscaledDeltaTime();
        // A long frame runs whatever has come due, earliest first: a jump from 0 to 0.7 runs steps
        // at 0, 0.5 and 0.6 in one update.
        while (!_steps.empty() && _steps.begin()->first <= _elapsed) {
            // Taken out of the map before it runs, because the action may add steps itself. One
            // added with no delay is due at once and runs in this same loop.
            const Callback action = std::move(_steps.begin()->second);
            _steps.erase(_steps.begin());
            Console::Guard(action);
        }
    }

    static void Describe(Fields<AdTimeline>&) {}

private:
    float _elapsed = 0;
    std::multimap<float, Callback> _steps;
};

/// The placeholder video: a countdown to the reward, a skip button that becomes a close button, and a link.
class AdVideoView final : public Component {
public:
    void Play(const std::string& titleKey, AdCallbacks callbacks) {
        _callbacks = std::move(callbacks);
        _title->SetText(ServiceTexts::Get(titleKey));
        _close->onClick.Add(this, &AdVideoView::Close);
        _learnMore->onClick.Add(this, [this] {
            if (_callbacks.clicked) _callbacks.clicked();
        });
        Refresh();
        if (_callbacks.opened) _callbacks.opened();
    }

    void Update() override {
        // The back key does what the button of the corner says: it skips the video, or closes it once it has ended.
        if (_backKey.Take()) return Close();
        // After the end the clock stands still and the reward cannot come twice; the view stays
        // until it is closed.
        if (_rewarded) return;
        _elapsed += Time::UnscaledDeltaTime();
        if (_elapsed >= StandInAds::VideoSeconds) {
            _rewarded = true;
            if (_callbacks.rewarded) _callbacks.rewarded();
        }
        Refresh();
    }

    static void Describe(Fields<AdVideoView>& f) {
        f("title", &AdVideoView::_title).Required();
        f("countdown", &AdVideoView::_countdown).Required();
        f("progress", &AdVideoView::_progress).Required();
        f("close", &AdVideoView::_close).Required();
        f("closeLabel", &AdVideoView::_closeLabel).Required();
        f("learnMore", &AdVideoView::_learnMore).Required();
    }

private:
    void Refresh() {
        const float left = std::max(0.0f, StandInAds::VideoSeconds - _elapsed);
        _progress->SetValueWithoutNotify(std::min(1.0f, _elapsed / StandInAds::VideoSeconds));
        // Rounded up, so that 3.2 seconds left read as 4 and the count does not reach 0 before the
        // end, where another text takes over.
        const int seconds = static_cast<int>(std::ceil(left));
        // An interstitial earns nothing: it only runs its course.
        if (!_callbacks.rewarded) {
            _countdown->SetText(_rewarded ? ServiceTexts::Get("TXT_AD_ENDED")
                                          : ServiceTexts::Count("TXT_AD_ENDS_IN", seconds));
            return _closeLabel->SetText(ServiceTexts::Get("BTN_CLOSE"));
        }
        _countdown->SetText(_rewarded ? ServiceTexts::Get("TXT_AD_REWARD_EARNED")
                                      : ServiceTexts::Count("TXT_AD_REWARD_IN", seconds));
        _closeLabel->SetText(ServiceTexts::Get(_rewarded ? "BTN_CLOSE" : "BTN_SKIP"));
    }

    void Close() {
        // Copied out first, because destroying the object takes this component and its
        // `_callbacks` with it. No member may be touched after that. A close before the end
        // reports no reward.
        const Callback closed = _callbacks.closed;
        Object().DestroyImmediate();
        if (closed) closed();
    }

    Handle<Text> _title;
    Handle<Text> _countdown;
    Handle<Slider> _progress;
    Handle<Button> _close;
    Handle<Text> _closeLabel;
    Handle<Button> _learnMore;
    AdCallbacks _callbacks;
    float _elapsed = 0;
    bool _rewarded = false;
    /// The advert covers the game, and the back key is its own.
    CoveringBackKey _backKey;
};

class AdBannerView final : public Component {
public:
    /// A banner is as tall as the layouts of the game measure it, so that the strip they keep for it fits it.
    void Show(Callback clicked, float height) {
        _button->onClick.Add(std::move(clicked));
        RectTransform& rect = _button->Object().GetRectTransform();
        rect.SetSizeDelta(Vec2(rect.SizeDelta().x, height));
        // Half the height, so that the offset follows the size: a banner 100 tall sits at 50. Both
        // x values stay as the template has them.
        rect.SetAnchoredPosition(Vec2(rect.AnchoredPosition().x, height / 2));
    }

    static void Describe(Fields<AdBannerView>& f) { f("button", &AdBannerView::_button).Required(); }

private:
    Handle<Button> _button;
};

HV_COMPONENT(AdTimeline);
HV_COMPONENT(AdVideoView);
HV_COMPONENT(AdBannerView);

PerRun<Handle<AdBannerView>> banner;

void PlayScripted(AdOutcome outcome, const AdCallbacks& callbacks) {
    const auto call = [](const Callback& callback) {
        // Holds its own copy, since `callbacks` may be gone by the time the step runs. An empty
        // callback becomes a step that does nothing, as when an interstitial, which has no
        // `rewarded`, is scripted to Watch.
        return Callback([callback] {
            if (callback) callback();
        });
    };
    switch (outcome) {
        case AdOutcome::ShowFailed: StandInAds::After(0, call(callbacks.failed)); return;
        case AdOutcome::Skip:
            StandInAds::After(0, call(callbacks.opened));
            StandInAds::After(0.5f, call(callbacks.closed));
            return;
        case AdOutcome::RewardAfterClose:
        case AdOutcome::RewardLate:
            StandInAds::After(0, call(callbacks.opened));
            // Closes before the reward, unlike Watch: the close comes at 0.5, the reward at 0.9
            // for RewardAfterClose and at 2.1 for RewardLate. The next load may therefore be asked
            // for before this reward arrives.
            StandInAds::After(0.5f, call(callbacks.closed));
            StandInAds::After(
                0.5f + (outcome == AdOutcome::RewardLate ? StandInAds::LateRewardDelay : StandInAds::EarlyRewardDelay),
                call(callbacks.rewarded));
            return;
        case AdOutcome::Click:
        case AdOutcome::Watch:
            StandInAds::After(0, call(callbacks.opened));
            if (outcome == AdOutcome::Click) StandInAds::After(0.2f, call(callbacks.clicked));
            StandInAds::After(0.5f, call(callbacks.rewarded));
            StandInAds::After(0.6f, call(callbacks.closed));
            return;
    }
}

/// The mediation network, with its rewarded videos, interstitials and banner.
class StandInAdvertising final : public IAdvertising {
public:
    void Init(const std::string& appKey, const std::vector<AdUnit>& units) override {
        CallLog::Record(CallKind::Device, "Ads.Init", {appKey});
        for (const AdUnit unit : units) {
            // Rewarded videos load by themselves from here on; an interstitial or a banner waits
            // for a call of Load.
            if (unit == AdUnit::RewardedVideo) Load(unit);
        }
    }
    void SetUserId(const std::string& userId) override { CallLog::Record(CallKind::Device, "Ads.SetUserId", {userId}); }

    // The answer goes through DeviceServices::Post, so the fill counts as it stands when the
    // posted action runs.
    void Load(AdUnit unit) override {
        DeviceServices::Post([this, unit] {
            if (!StandInAds::HasFill()) return Raise({unit, AdEventKind::LoadFailed, "", 509, "No fill"});
            // A second load of a unit that is ready raises no second Available. The banner is
            // excepted, because showing it does not clear its flag and it would otherwise report
            // just its first load.
            const bool wasReady = std::exchange(_ready[unit], true);
            if (!wasReady || unit == AdUnit::Banner) Raise({unit, AdEventKind::Available});
        });
    }

    // Switching the fill off makes a loaded advert unready at once, and switching it on brings it
    // back without a new load. A unit that was not loaded has no entry and is not ready.
    bool IsReady(AdUnit unit) const override {
        const auto found = _ready.find(unit);
        return StandInAds::HasFill() && found != _ready.end() && found->second;
    }

    void Show(AdUnit unit, const std::string& placement) override {
        CallLog::Record(CallKind::Device, "Ads.Show", {static_cast<int>(unit), placement});
        if (unit == AdUnit::Banner) {
            return StandInAds::ShowBanner([this] { Raise({AdUnit::Banner, AdEventKind::Clicked}); });
        }
        if (!IsReady(unit)) {
            return DeviceServices::Post(
                [this, unit, placement] { Raise({unit, AdEventKind::ShowFailed, placement, 509, "No ads to show"}); });
        }
        // Used up before it plays, so that a second Show fails until another load has run.
        _ready[unit] = false;
        if (unit == AdUnit::RewardedVideo) Raise({unit, AdEventKind::Unavailable, placement});
        const auto raise = [this, unit, placement](AdEventKind kind) {
            return Callback([this, unit, placement, kind] { Raise({unit, kind, placement}); });
        };
        // An interstitial gets an empty `rewarded`, by which the video view tells the two kinds
        // apart.
        StandInAds::Play(unit == AdUnit::RewardedVideo ? "TXT_AD_REWARDED_VIDEO" : "TXT_AD_INTERSTITIAL",
                         {.opened = raise(AdEventKind::Opened),
                          .rewarded = unit == AdUnit::RewardedVideo ? raise(AdEventKind::Rewarded) : Callback(),
                          .clicked = raise(AdEventKind::Clicked),
                          .closed = Callback([this, unit, placement] {
                              Raise({unit, AdEventKind::Closed, placement});
                              // A rewarded video loads the next by itself.
                              if (unit == AdUnit::RewardedVideo) Load(unit);
                          }),
                          .failed = Callback([this, unit, placement] {
                              Raise({unit, AdEventKind::ShowFailed, placement, 520, "Scripted failure"});
                              // A failed show brings no Closed, so the next load is asked for
                              // here.
                              if (unit == AdUnit::RewardedVideo) Load(unit);
                          })});
        // The analyzer loses the callbacks' heap blocks inside the standard library's function and calls them a leak;
        // the video that plays owns and frees them.
    }  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks)

    void HideBanner() override {
        CallLog::Record(CallKind::Device, "Ads.HideBanner");
        StandInAds::HideBanner();
    }

    void OnApplicationPause(bool paused) override {}

private:
    void Raise(const AdEvent& event) { Happened.Invoke(event); }

    std::map<AdUnit, bool> _ready;
};

}  // namespace

void StandInAds::Script(std::initializer_list<AdOutcome> outcomes) {
    script->outcomes.insert(script->outcomes.end(), outcomes.begin(), outcomes.end());
}

void StandInAds::SetAnswer(std::optional<AdOutcome> outcome) { script->always = outcome; }

std::optional<AdOutcome> StandInAds::OutcomeOf(std::string_view name) {
    if (name == "watch") return AdOutcome::Watch;
    if (name == "after-close") return AdOutcome::RewardAfterClose;
    if (name == "late") return AdOutcome::RewardLate;
    if (name == "skip") return AdOutcome::Skip;
    if (name == "fail") return AdOutcome::ShowFailed;
    if (name == "click") return AdOutcome::Click;
    return std::nullopt;
}

void StandInAds::SetFill(bool hasFill) { script->hasFill = hasFill; }

bool StandInAds::HasFill() { return script->hasFill; }

void StandInAds::After(float seconds, Callback action) {
    static PerRun<Handle<AdTimeline>> timeline;
    if (!*timeline) *timeline = SceneObject::Create("StandInAdTimeline").AddComponent<AdTimeline>();
    (*timeline)->Add(seconds, std::move(action));
}

// With Skip scripted and Watch as the answer, the first advert is skipped and the later ones are
// watched. On screen `opened` is called before this returns, while a scripted advert calls it from
// the timeline.
void StandInAds::Play(const std::string& titleKey, AdCallbacks callbacks) {
    if (!script->outcomes.empty()) {
        const AdOutcome outcome = script->outcomes.front();
        script->outcomes.pop_front();
        return PlayScripted(outcome, callbacks);
    }
    if (const std::optional<AdOutcome> always = script->always) return PlayScripted(*always, callbacks);
    Template::Load("device/AdVideo").Instantiate<AdVideoView>().Play(titleKey, std::move(callbacks));
}

void StandInAds::ShowBanner(Callback clicked) {
    // One banner at a time: while it stands, a further call is ignored along with its `clicked`.
    if (*banner) return;
    AdBannerView& view = Template::Load("device/AdBanner").Instantiate<AdBannerView>();
    view.Show(std::move(clicked), BannerHeight * Screen::DensityFactor());
    *banner = &view;
}

void StandInAds::HideBanner() {
    // Does nothing without a banner. The handle is emptied afterwards, so that the next ShowBanner
    // builds a new one.
    if (*banner) (*banner)->Object().Destroy();
    *banner = {};
}

void InstallStandInAdvertising() { DeviceServices::Current().advertising = std::make_shared<StandInAdvertising>(); }

}  // namespace hv::standins
