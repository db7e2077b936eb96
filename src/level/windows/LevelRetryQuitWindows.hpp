#pragma once

#include <optional>

#include "contracts/level/ICharacterManager.hpp"
#include "contracts/level/LevelWindowData.hpp"
#include "level/windows/BoosterItem.hpp"
#include "level/windows/LevelTargets.hpp"
#include "level/windows/LoseWarning.hpp"
#include "ui/hud/WindowIconColumn.hpp"
#include "ui/windows/FriendsTopScoresFooter.hpp"

namespace hv::economy {
class IBuyBoosterRouter;
}
namespace hv::events {
class IHillClimbManager;
class IRoyalRushManager;
}  // namespace hv::events
namespace hv::game {
class IGameStateManager;
class IInitialFlowManager;
}  // namespace hv::game
namespace hv::map {
class ILivesManager;
}
namespace hv::services {
class IPlayerManager;
}

namespace hv::level {

class Zirur2Manager;

struct LevelRetryBodyVO : BaseDataVO {
    BoosterBuyCallback boosterBuyClick;
    CharacterAnimationType characterAnimationType = CharacterAnimationType::Sad;
};

class LevelRetryBodyView final : public Component {
public:
    const Handle<Button>& RetryButton() const { return _retryButton; }
    const Handle<SceneObject>& BoostersContainer() const { return _boostersContainer; }
    const Handle<SceneObject>& CharacterContainer() const { return _characterContainer; }
    void SetRetryText(std::string text);

    static void Describe(Fields<LevelRetryBodyView>& f);

private:
    Handle<Button> _retryButton;
    Handle<Text> _retryLabel;
    Handle<SceneObject> _boostersContainer;
    Handle<SceneObject> _characterContainer;
};

/// The sad mascot and the three booster slots of the retry window; its slots never offer a video.
class LevelRetryBodyMediator final : public ui::BaseMediatorWithData<LevelRetryBodyView, LevelRetryBodyVO> {
public:
    void Mediate() override;
    void UnMediate() override;

private:
    void UpdateLocales();

    Inject<IInjector> _injector{this};
    Inject<map::ILivesManager> _livesManager{this};
    Inject<shell::IPrefabManager> _prefabManager{this};
    Inject<game::IHVLocalizationManager> _localization{this};
    Inject<ui::UILinkStorageManager> _uiLinkStorageManager{this};
    std::vector<std::shared_ptr<BoosterItemMediator>> _boosterItemMediators;
    std::vector<Handle<SceneObject>> _slots;
};

class LevelRetryWindowView final : public ui::BaseLevelWindowView {
public:
    const Handle<LevelRetryBodyView>& Body() const { return _body; }
    const Handle<LevelTargetsView>& Head() const { return _head; }

    static void Describe(Fields<LevelRetryWindowView>& f);

private:
    Handle<LevelRetryBodyView> _body;
    Handle<LevelTargetsView> _head;
};

/// After a lost level: the goals with those reached, the lives, and Retry on the same board or back to the map.
class LevelRetryWindowMediator final : public ui::GameWindowMediator<LevelRetryWindowView, LevelRetryWindowData> {
public:
    static ui::WindowDataPtr SampleData(IInjector& injector);

    void Mediate() override;
    void UnMediate() override;
    void ShowStart() override;
    void CloseByIconClick() override { OnCloseClick(); }

    void OnRetryClick();
    void OnCloseClick();
    void BoosterBuyClick(economy::GeneralItemId item);
    void UpdateHead();

private:
    void Disconnect();
    void OnLoadingShown();

    Inject<IManageableTaskScheduler> _manageableScheduler{this};
    Inject<game::IInitialFlowManager> _initialFlowManager{this};
    Inject<game::IGameStateManager> _gameStateManager{this};
    Inject<Zirur2Manager> _zirur2Manager{this};
    Inject<map::ILivesManager> _livesManager{this};
    Inject<IZirur2Bridge> _zirur2Bridge{this};
    Inject<events::IRoyalRushManager> _royalRushManager{this};
    Inject<economy::IBuyBoosterRouter> _router{this};
    std::shared_ptr<LevelRetryBodyMediator> _levelRetryBodyMediator;
    std::shared_ptr<LevelTargetsMediator> _levelTargetsMediator;
    bool _isConnected = false;
    Inject<IInjector> _injector{this};
    Inject<services::IPlayerManager> _playerManager{this};
    ui::WindowIconColumn _iconColumn;
    ui::FriendsTopScoresFooter _friendsTopScores;
};

class LevelQuitBodyView final : public Component {
public:
    const Handle<Button>& PlayButton() const { return _playButton; }
    const Handle<Button>& QuitButton() const { return _quitButton; }
    const Handle<SceneObject>& CharacterContainer() const { return _characterContainer; }
    const Handle<LoseProgressListView>& EventProgressContainer() const { return _eventProgressContainer; }
    /// The list of what would be lost in place of the mascot, or the reverse.
    void SetProgressEventActive(bool value);
    void SetPlayText(std::string text);
    void SetQuitText(std::string text);
    /// With a frame, a text longer than its box makes the box as tall as the text needs, up to `MostTextHeight`, and
    /// grows the frame downwards by as much; a longer one shrinks to fit, as texts do.
    void SetBodyText(std::string text);

    /// The tallest that the text grows, in the UI's units: the frame, with the list of what is at stake, stays on the
    /// screen of a phone held either way.
    static constexpr float MostTextHeight = 480;

    static void Describe(Fields<LevelQuitBodyView>& f);

private:
    void FitText();

    Handle<Button> _playButton;
    Handle<Text> _playLabel;
    Handle<Button> _quitButton;
    Handle<Text> _quitLabel;
    Handle<Text> _text;
    Handle<SceneObject> _characterContainer;
    Handle<LoseProgressListView> _eventProgressContainer;
    Handle<SceneObject> _frame;
    /// The text's height as the template made it.
    std::optional<float> _textAtRest;
    /// What the text has grown the frame by.
    float _textGrowth = 0;
};

class LevelQuitWindowView final : public ui::BaseLevelWindowView {
public:
    const Handle<LevelQuitBodyView>& Body() const { return _body; }
    const Handle<LevelTargetsView>& Head() const { return _head; }

    static void Describe(Fields<LevelQuitWindowView>& f);

private:
    Handle<LevelQuitBodyView> _body;
    Handle<LevelTargetsView> _head;
};

/// Asks a player who wants to leave a level whether to give it up, and what that costs.
class LevelQuitWindowMediator final : public LoseWarningBaseWindowMediator<LevelQuitWindowView> {
public:
    static ui::WindowDataPtr SampleData(IInjector& injector);

    void Mediate() override;
    void UnMediate() override;
    void ShowEnd() override;
    void HideStart() override;
    void HideEnd() override;

    void OnPlayClick();
    void OnQuitClick();
    void OnQuit();
    void ChangeProgressEventAnimation(std::string_view name, bool withDelay);

private:
    void UpdateLocales() override;
    void UpdateHead();
    void FillProgressEvents();
    /// What the body says: asked by the window's close, in words what leaving costs.
    std::string BodyText();

    Inject<map::ILivesManager> _livesManager{this};
    Inject<IZirur2Bridge> _zirur2Bridge{this};
    Inject<events::IRoyalRushManager> _royalRushManager{this};
    Inject<Zirur2Manager> _zirur2Manager{this};
    Inject<events::IHillClimbManager> _hillClimbManager{this};
    std::shared_ptr<LevelTargetsMediator> _levelTargetsMediator;
    bool _isQuitting = false;
};

}  // namespace hv::level
