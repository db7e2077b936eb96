#pragma once

#include <optional>
#include <string>

#include "contracts/events/IRoyalRushManager.hpp"
#include "contracts/events/ITopScoresManager.hpp"
#include "level/windows/LevelTargets.hpp"
#include "ui/hud/WindowIconColumn.hpp"
#include "ui/windows/FriendsTopScoresFooter.hpp"

namespace hv::economy {
class IAdsFreeManager;
class IAdsManager;
class IAdsOfferCommonRouter;
}  // namespace hv::economy
namespace hv::persistence {
class INetworkManager;
}
namespace hv::services {
class IPlayerManager;
class ITutorialAnalyticsManager;
}  // namespace hv::services

namespace hv::level {

class ILastLevelResultManager;
class Zirur2Manager;

class LevelCompleteBodyView final : public Component {
public:
    /// Shows the first `starsCount` stars with their animation, and the score.
    void EnableStart(int starsCount);
    void DisableStars();
    /// A golden-ticket reward takes the place of the score.
    /// The cup of the tickets won, and how many they are in words ("3 golden tickets").
    void SetTopScoresData(const Sprite& sprite, std::string ticketsText);
    void SetTopScoresTitle(std::string text);
    void SetBodyText(std::string text);
    void SetScoreText(std::string text);
    void SetNextText(std::string text);
    const Handle<Button>& NextButton() const { return _button; }
    const Handle<SceneObject>& CharacterContainer() const { return _characterContainer; }

    static void Describe(Fields<LevelCompleteBodyView>& f);

private:
    std::vector<Handle<Animator>> _stars;
    std::vector<Handle<SceneObject>> _starsGO;
    Handle<SceneObject> _scoreContainer;
    Handle<Text> _yourScoresText;
    Handle<Text> _scoresText;
    Handle<SceneObject> _topScoresContainer;
    Handle<Text> _topScoresTitleText;
    Handle<Image> _topScoresCupImage;
    Handle<Text> _topScoresTicketsCountText;
    Handle<SceneObject> _characterContainer;
    Handle<Button> _button;
    Handle<Text> _buttonLabel;
};

class LevelCompleteWindowView final : public ui::BaseLevelWindowView {
public:
    const Handle<LevelCompleteBodyView>& Body() const { return _body; }

    static void Describe(Fields<LevelCompleteWindowView>& f);

private:
    Handle<LevelCompleteBodyView> _body;
};

/// Closes a won level: the stars of this try, the score, the cheering mascot, and Next back to the map.
class LevelCompleteWindowMediator final : public ui::GameWindowMediator<LevelCompleteWindowView> {
public:
    static ui::WindowDataPtr SampleData(IInjector& injector);
    static Sprite TopScoreCupToSprite(events::TopScoresCup cup);

    void Mediate() override;
    void UnMediate() override;
    void ShowStart() override;
    /// The window has no way back.
    void Back(bool byEscapeClick = false) override {}

    void OnNextClick();
    bool NeedShowInterstitial() const;
    void ShowInterstitial();
    void OnInterstitialShown(bool isSuccess);
    void FinishZirur2();

private:
    void UpdateLocales() override;
    int WonLevelNumber() const;

    Inject<services::ITutorialAnalyticsManager> _tutorialAnalytics{this};
    Inject<ILastLevelResultManager> _lastLevelResultManager{this};
    Inject<events::ITopScoresManager> _topScoresManager{this};
    Inject<services::IPlayerManager> _playerManager{this};
    Inject<Zirur2Manager> _zirur2Manager{this};
    Inject<IZirur2Bridge> _zirur2Bridge{this};
    Inject<events::IRoyalRushManager> _royalRushManager{this};
    Inject<economy::IAdsFreeManager> _adsFreeManager{this};
    Inject<persistence::INetworkManager> _networkManager{this};
    void ShowTickets();
    /// The golden tickets that the win brought, while the window shows them.
    std::optional<int> _ticketsShown;
    Inject<economy::IAdsManager> _adsManager{this};
    Inject<economy::IAdsOfferCommonRouter> _adsRouter{this};
    bool _isNextDone = false;
    Inject<IInjector> _injector{this};
    ui::WindowIconColumn _iconColumn;
    ui::FriendsTopScoresFooter _friendsTopScores;
};

}  // namespace hv::level
