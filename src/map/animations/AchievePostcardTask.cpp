/*
 * Plays the award of one postcard as a chain of tasks that starts once no window is open. The main
 * task prepares the card's object, then builds the chain from small action and timer steps, two
 * flight tasks and a task that lasts as long as the card's window. The steps share the sprite view
 * through a handle that may be empty, so without a card to show the chain still runs to its end
 * and the postcard is still reported and counted. The fade manager is shared too, and the order of
 * the steps decides how dark the screen is and whether it takes taps.
 */
#include "map/animations/AchievePostcardTask.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "contracts/game/ICamerasManager.hpp"
#include "contracts/level/IAnimationSettingsManager.hpp"
#include "contracts/map/IMapNodeManager.hpp"
#include "contracts/rewards/IPostcardManager.hpp"
#include "contracts/rewards/RewardWindowData.hpp"
#include "contracts/system/IFadeManager.hpp"
#include "contracts/ui/IProgressIconView.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "framework/tasks/TaskCompositions.hpp"
#include "map/animations/AchieveRewardTaskBase.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/SceneObject.hpp"
#include "shell/assets/IPrefabManager.hpp"
#include "shell/sprites/AsyncSprite.hpp"
#include "ui/windows/UILinkStorageManager.hpp"

namespace hv::map {
namespace {

constexpr char PostcardTemplate[] = "POSTCARD";
// The card is switched on a few steps before its first flight sets a position, so it waits here,
// out of sight, rather than wherever the template stands.
constexpr Vec3 OffScreen{-10000, 0, 0};
constexpr float ThinFade = 0.01f;
constexpr float OwnFade = -1;
// Seconds that the postcard icon stays lit after the card has landed.
constexpr float IconLight = 0.5f;

/// The upper-cased file name of a picture, without its folder or extension.
std::string PictureName(const std::string& resourceId) {
    // Only the last extension goes: "cards/rome_01.png" gives "ROME_01", and "a.b.png" gives
    // "A.B".
    std::string name = std::filesystem::path(resourceId).stem().string();
    // The character goes through unsigned char because toupper is undefined for negative values,
    // which a plain char may hold for non-ASCII bytes.
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return name;
}

/// Opens a window and lasts until it has closed, or has left the chain without being shown. A window that another
/// holds back waits for the player to answer that one, which the darkening then leaves free to be tapped.
class ShowAndWaitWindowTask final : public AsyncTaskBase {
public:
    ShowAndWaitWindowTask(ui::IWindowsManager& windows, ui::WindowId id, ui::WindowDataPtr data,
                          std::function<void()> onHeldBack, std::function<void()> onShown)
        : _windows(windows),
          _id(id),
          _data(std::move(data)),
          _onHeldBack(std::move(onHeldBack)),
          _onShown(std::move(onShown)) {}

private:
    void Execute() override {
        // A window that the game does not have would be waited for for ever.
        if (!_windows.IsAvailable(_id)) return SetCompleted();
        // Both are subscribed before Open, so that no close or hide that follows the request is
        // missed.
        _windows.CLOSE.Add(this, &ShowAndWaitWindowTask::OnWindowLeft);
        _windows.HIDE.Add(this, &ShowAndWaitWindowTask::OnWindowLeft);
        _windows.Open(_id, _data);
        // A window that is up at once needs neither callback: the caller's darkening from the step
        // before simply stays.
        if (_windows.CurrentPopupId() == _id) return;
        _windows.SHOW.Add(this, &ShowAndWaitWindowTask::OnShow);
        _onHeldBack();
    }

    void OnShow(ui::WindowId id) {
        // SHOW is raised for other windows as well, such as one that stands in front of this one.
        if (id != _id) return;
        _windows.SHOW.RemoveAll(this);
        _onShown();
    }

    /// Its own close ends the wait, and so does the close of another that dropped it from the chain unseen.
    void OnWindowLeft(ui::WindowId) {
        // The id passed in is ignored, since what matters is whether this window is still in the
        // chain. If another window closes while this one is still queued, the wait goes on; if
        // that close dropped it, the task ends here.
        if (_windows.IsAsked(_id)) return;
        _windows.CLOSE.RemoveAll(this);
        _windows.HIDE.RemoveAll(this);
        // SHOW may still be subscribed here, when the window was held back and left without being
        // shown.
        _windows.SHOW.RemoveAll(this);
        SetCompleted();
    }

    ui::IWindowsManager& _windows;
    ui::WindowId _id;
    ui::WindowDataPtr _data;
    std::function<void()> _onHeldBack;
    std::function<void()> _onShown;
};

/// Runs one flight and ends with it; without the object it ends at once.
void RunFlight(IInjector& injector, AsyncTaskBase& owner, const Handle<SpriteView>& view, AnimatedObjectState from,
               AnimatedObjectState to, float duration, const Curve& curve, std::function<void()> done) {
    // The callback runs inside this call, so a caller must have finished its own work before it
    // starts a flight.
    if (!view) return done();
    const auto flight = std::make_shared<AnimateObjectTask>(&view->Object(), from, to, duration, curve, curve);
    // The listener is attached before the flight is run, so that even one which ends immediately
    // is noticed.
    flight->Complete.Add(&owner, [done = std::move(done)] { done(); });
    injector.Require<IManageableTaskScheduler>().ExecuteImmediately(flight);
}

}  // namespace

AnimateAchievePostcardTask::AnimateAchievePostcardTask(IInjector& injector, MapInfoPointMeta infoPointMeta,
                                                       rewards::PostcardMeta postcardMeta)
    : _injector(injector), _infoPointMeta(std::move(infoPointMeta)), _postcardMeta(std::move(postcardMeta)) {
    _injector.Inject(*this);
    // The settings are copied once here, so a later change to them does not reach a task that
    // already exists.
    _preferences = _injector.Require<level::IAnimationSettingsManager>().GetSettings<PostcardAchievePreferences>();
}

void AnimateAchievePostcardTask::Prepare() {
    const shell::PrefabResultPtr prefab = _prefabManager->Get(PostcardTemplate, true, shell::PrefabPriority::Normal);
    // The view then stays empty, and the steps that use it do nothing.
    if (!prefab || prefab->IsError()) return;
    SceneObject& postcard = prefab->Instantiate();
    _postcardSpriteView = postcard.GetComponent<SpriteView>();
    if (_postcardSpriteView) {
        // The picture may lie in a city's bundle; until it is there the template's own stands.
        _picture = _spriteManager->GetSprite(PictureName(_postcardMeta.FullCardResourceId));
        // The callback holds its own handle and tests it, because the picture can finish loading
        // after the card is gone.
        const Handle<SpriteView> view = _postcardSpriteView;
        const auto show = [view](shell::IAsyncSprite& picture) {
            if (!view) return;
            if (const Sprite sprite = picture.GetSprite()) view->SetSprite(sprite);
        };
        if (_picture && _picture->IsLoaded())
            show(*_picture);
        else if (_picture)
            _picture->Loaded.Add(this, show);
        // The highlight comes on only once the card has reached the middle.
        _postcardSpriteView->SetHighlightEnabled(false);
    }
    postcard.SetPosition(OffScreen);
    postcard.SetActive(false);
}

// The action runs when the chain reaches it, so members read through it have their values of that
// moment, not of the time the chain was built.
TaskPtr AnimateAchievePostcardTask::Act(std::function<void()> action) {
    return std::make_shared<ActionTask>(TaskAction(this, [action = std::move(action)] { action(); }));
}

TaskPtr AnimateAchievePostcardTask::Wait(float seconds) const { return std::make_shared<TimerAsyncTaskBase>(seconds); }

void AnimateAchievePostcardTask::Refade(float transparency, bool blockInput, const std::vector<ui::UILinkKey>& keys) {
    // The darkening is taken down and raised again with both settings made in between, so that the
    // new one starts with them. They stay on the fade manager until the next call changes them.
    _fadeManager->UnFade();
    _fadeManager->SetOverrideTransparency(transparency);
    _fadeManager->SetIsBlockInput(blockInput);
    _fadeManager->Fade(keys);
}

void AnimateAchievePostcardTask::Execute() {
    if (_windowManager->TotalOpened() < 1) return Present();
    _windowManager->CLOSE.Add(this, &AnimateAchievePostcardTask::OnWindowClosed);
}

void AnimateAchievePostcardTask::OnWindowClosed(ui::WindowId) {
    // With two windows open, the first close leaves one and the wait goes on; the second leaves
    // none and the card is presented. This relies on the count having dropped by the time CLOSE is
    // raised.
    if (_windowManager->TotalOpened() >= 1) return;
    // This must go before Present, because the chain opens a window of its own, and its close
    // would otherwise start a second presentation.
    _windowManager->CLOSE.Remove(this, &AnimateAchievePostcardTask::OnWindowClosed);
    Present();
}

void AnimateAchievePostcardTask::Present() {
    // This comes first because the steps below copy the view's handle, which is empty until the
    // card is made.
    Prepare();
    const Handle<SpriteView> view = _postcardSpriteView;
    const auto setActive = [view](bool active) {
        if (view) view->Object().SetActive(active);
    };
    auto data = std::make_shared<rewards::NewPostcardWindowData>();
    data->Meta = _postcardMeta;
    // Input is left unblocked while the window is up, so that its buttons can be tapped, and is
    // blocked again for the flight to the icon.
    const TaskPtr sequence =
        TaskSequenceBuilder()
            .Add(Act([this] { _fadeManager->Fade({}); }))
            .Add(Wait(_preferences.fadeDuration))
            .Add(Act([setActive] { setActive(true); }))
            .Add(Act([view] {
                if (view) view->SetSplashEffectEnabled(true);
            }))
            .Add(std::make_shared<AnimateMovePostcardToMiddleTask>(_injector, view, _infoPointMeta))
            .Add(Act([view] {
                if (!view) return;
                view->SetHighlightEnabled(true);
                view->SetSplashEffectEnabled(false);
            }))
            .Add(Act([this] { Refade(ThinFade, false, {}); }))
            // The window shows the card large in its place; this one would glare over it in the middle.
            .Add(Act([setActive] { setActive(false); }))
            .Add(std::make_shared<ShowAndWaitWindowTask>(
                *_windowManager, ui::WindowId::NEW_POSTCARD, data, [this] { _fadeManager->UnFade(); },
                [this] { Refade(ThinFade, false, {}); }))
            .Add(Act([setActive] { setActive(true); }))
            .Add(Act([this] { Refade(OwnFade, true, {ui::UILinkKey::BaseHudLeftPanel_PostCards}); }))
            .Add(Wait(_preferences.moveToTargetDelay))
            .Add(Act([view] {
                if (view) view->SetHighlightEnabled(false);
            }))
            .Add(std::make_shared<AnimateMovePostcardToIconTask>(_injector, view))
            .Add(Act([setActive] { setActive(false); }))
            .Add(Act([this] {
                // The state and the count are both updated before the change is announced, so that
                // listeners read the new values.
                _postcardManager->ReportPostcardProgressState(_infoPointMeta.Id, rewards::PostcardStates::Passed);
                ++_postcardManager->DiscoveredPostcardsCount;
                _postcardManager->RaiseOnChanged();
            }))
            .Add(Act([this] { SetIconLight(true); }))
            .Add(Wait(IconLight))
            .Add(Act([this] { SetIconLight(false); }))
            .Add(Act([this] { _fadeManager->UnFade(); }))
            .Add(Wait(_preferences.fadeDuration))
            .Build();
    sequence->Complete.Add(this, [this] {
        // The picture may still be loading when the chain ends, and its callback must not outlive
        // this task.
        if (_picture) _picture->Loaded.RemoveAll(this);
        if (_postcardSpriteView) _prefabManager->Release(_postcardSpriteView->Object());
        SetCompleted();
    });
    _injector.Require<IManageableTaskScheduler>().ExecuteImmediately(sequence);
}

void AnimateAchievePostcardTask::SetIconLight(bool enabled) {
    const Handle<Component> panel = _uiLinkStorageManager->GetComponent(ui::UILinkKey::BaseHudLeftPanel_PostCards);
    // The cast gives null both for a missing panel and for one without this effect, and the light
    // is then skipped.
    if (auto* effect = dynamic_cast<ui::IAchieveEffectView*>(panel.Get())) effect->SetAchieveEffectEnabled(enabled);
}

AnimateMovePostcardToMiddleTask::AnimateMovePostcardToMiddleTask(IInjector& injector,
                                                                 Handle<SpriteView> postcardSpriteView,
                                                                 MapInfoPointMeta infoPointMeta)
    : _injector(injector), _postcardSpriteView(postcardSpriteView), _infoPointMeta(std::move(infoPointMeta)) {
    _injector.Inject(*this);
    _preferences = _injector.Require<level::IAnimationSettingsManager>().GetSettings<PostcardAchievePreferences>();
}

AnimatedObjectState AnimateMovePostcardToMiddleTask::MiddleState(const game::ICamerasManager& cameras,
                                                                 const PostcardAchievePreferences& preferences) {
    // Without a UI camera the centre stays in screen points. With one that maps it to (0, 0), an
    // offset of (0, 2) puts the card at (0, 2).
    Vec2 centre = ScreenAnimationUtils::CalculateScreenCenterPoint();
    if (const auto camera = cameras.UICamera()) {
        const Vec3 world = camera->ScreenToWorldPoint(Vec3(centre, 0));
        centre = {world.x, world.y};
    }
    return {centre + preferences.middleScreenPositionOffset, preferences.middleScreenScale};
}

void AnimateMovePostcardToMiddleTask::Execute() {
    const AnimatedObjectState to = MiddleState(*_camerasManager, _preferences);
    AnimatedObjectState from = to;
    // Without its info point on the map the postcard rises from where it will glow.
    if (const auto node = HVMapNodeExtensions::FindInfoPoint(*_mapNodeManager, _infoPointMeta.Id)) {
        // Only the centre is converted to UI space. The size is used as it is on the map, as a
        // starting scale: bounds of 2 by 3 with a factor of 0.5 start the card at 1 by 1.5.
        const Vec3 size = node->Bounds.Size();
        from = {_camerasManager->MapToUIPoint(Vec2(node->Bounds.Center.x, node->Bounds.Center.y)),
                Vec2(size.x, size.y) * _preferences.initialScreenScaleFactor};
    }
    RunFlight(_injector, *this, _postcardSpriteView, from, to, _preferences.moveToMiddleDiration,
              _preferences.moveToMiddleEase, [this] { SetCompleted(); });
}

AnimateMovePostcardToIconTask::AnimateMovePostcardToIconTask(IInjector& injector, Handle<SpriteView> postcardSpriteView)
    : _injector(injector), _postcardSpriteView(postcardSpriteView) {
    _injector.Inject(*this);
    _preferences = _injector.Require<level::IAnimationSettingsManager>().GetSettings<PostcardAchievePreferences>();
}

void AnimateMovePostcardToIconTask::Execute() {
    // Worked out again by the same function that gave the first flight its end, so that the card
    // does not jump between the two.
    const AnimatedObjectState from = AnimateMovePostcardToMiddleTask::MiddleState(*_camerasManager, _preferences);
    const Handle<Component> panel = _uiLinkStorageManager->GetComponent(ui::UILinkKey::BaseHudLeftPanel_PostCards);
    // Without the icon the postcard is not flown, but it is still collected.
    if (!panel) {
        SetCompleted();
        return;
    }
    // The icon's position is used without conversion, unlike that of the info point, which lies on
    // the map.
    const Vec3 position = panel->Object().Position();
    const AnimatedObjectState to{Vec2(position.x, position.y), _preferences.targetScreenScale};
    RunFlight(_injector, *this, _postcardSpriteView, from, to, _preferences.moveToTargetDiration,
              _preferences.moveToTargetEase, [this] { SetCompleted(); });
}

}  // namespace hv::map
