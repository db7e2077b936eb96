#pragma once

#include "contracts/shell/AsyncSpritePtr.hpp"
#include "contracts/ui/WindowId.hpp"
#include "framework/events/OneListener.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Image.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "ui/windows/BaseHudMediator.hpp"

namespace hv {
class ITimer;
}
namespace hv::shell {
class ImageOverride;
}
namespace hv::game {
class IGameManager;
class IHVLocalizationManager;
class ISoundManager;
}  // namespace hv::game
namespace hv::economy {
class IBankIconClickRouter;
class IInventoryManager;
}  // namespace hv::economy
namespace hv::events {
class IRoyalRushManager;
}
namespace hv::level {
class IZirur2Bridge;
}
namespace hv::services {
class IPlayerManager;
}
namespace hv::rewards {
class IWheelOfFortuneManager;
}
namespace hv::services {
class IAnalyticManager;
}
namespace hv::game {
class ISkinManager;
}
namespace hv::clans {
class IClanManager;
}
namespace hv::ui {
class IWindowsManager;
class UILinkStorageManager;
}  // namespace hv::ui

namespace hv::map {

class ILivesManager;
class IMapProgressManager;

/// "1 250": thousands apart by a thin space, as the shop writes its amounts too.
std::string GroupedNumber(int value);

/// A panel with one button, whose click the view passes on while it is enabled.
class HudButtonPanelView : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    OneListener<> _clickedSignal;

protected:
    Handle<Button> _button;

private:
    void OnButtonClick() { _clickedSignal.Invoke(); }
};

/// Lives in the top bar: a heart with the count, and the time to the next life or "Full".
class LifePanelView final : public HudButtonPanelView {
public:
    void SetUnlimIconActive(bool on);
    bool IsUnlimIconActive() const { return _unlimImage && _unlimImage->Object().ActiveSelf(); }
    void SetTimerText(const std::string& text) { _timerText->SetText(text); }
    void SetLifesCountText(const std::string& text) { _lifesCountText->SetText(text); }
    void SetLifesCountActive(bool on) { _lifesCountText->Object().SetActive(on); }
    /// The plus, which asks the team for lives: a game without teams has no one to ask.
    void SetPlusActive(bool on) {
        if (_plus) _plus->SetActive(on);
    }

    const std::string& TimerText() const { return _timerText->GetText(); }
    const std::string& LifesCountText() const { return _lifesCountText->GetText(); }

    static void Describe(Fields<LifePanelView>& f);

private:
    Handle<Image> _unlimImage;
    Handle<Image> _livesImage;
    Handle<Text> _lifesCountText;
    Handle<Text> _timerText;
    Handle<SceneObject> _plus;
};

/// The player's coins. Flown coins land on its icon, and the amount counts towards a new value.
class CoinsPanelView final : public HudButtonPanelView {
public:
    Vec3 CoinPosition() const { return _coinRT->Position(); }
    Vec3 CoinScale() const { return _coinRT->WorldScale(); }
    void AchieveCoin();
    /// Counts up or down from what is shown; the first value is written at once.
    void ShowCoins(int coins);
    void SetCoinsText(const std::string& text) { _coinsText->SetText(text); }
    const std::string& CoinsText() const { return _coinsText->GetText(); }

    void FreeSpinIconAvailable(bool on) { SetActive(_freeSpinContainer, on); }
    void PaidSpinIconAvailable(bool on) { SetActive(_paidSpinContainer, on); }
    void BonusTextAvailable(bool on) { SetActive(_bonusTextContainer, on); }

    static void Describe(Fields<CoinsPanelView>& f);

private:
    static void SetActive(const Handle<SceneObject>& object, bool on) {
        if (object) object->SetActive(on);
    }

    Handle<Text> _coinsText;
    Handle<SceneObject> _coinRT;
    Handle<SceneObject> _freeSpinContainer;
    Handle<SceneObject> _paidSpinContainer;
    Handle<SceneObject> _bonusTextContainer;
    Vec3 _coinPunchDirections{0.2f};
    float _coinPunchDuration = 0.1f;
    std::optional<int> _shownCoins;
};

class SettingsPanelView final : public HudButtonPanelView {
public:
    static void Describe(Fields<SettingsPanelView>& f);
};

/// The team button of the bottom bar, with a badge of the players who wait for the leader's answer.
class TeamPanelView final : public HudButtonPanelView {
public:
    /// 0 takes the badge away.
    void SetWaiting(int count);
    static void Describe(Fields<TeamPanelView>& f);

private:
    Handle<SceneObject> _waiting;
    Handle<Text> _waitingCount;
};

/// The play button: the number of the highest open level. Flown boosters land on it.
class PlayPanelView final : public HudButtonPanelView {
public:
    Vec3 RewardPosition() const { return Object().Position(); }
    Vec3 RewardScale() const { return Vec3(1); }
    void AchieveReward();
    void SetBack(const shell::AsyncSpritePtr& sprite);
    /// An empty text takes the badge that holds the number away, rather than leave it blank.
    void SetLevelText(const std::string& text);
    const std::string& LevelText() const { return _levelNumber->GetText(); }

    static void Describe(Fields<PlayPanelView>& f);

private:
    Handle<Text> _levelNumber;
    Handle<SceneObject> _pin;
    Handle<shell::ImageOverride> _back;
    Handle<Animator> _animator;
    Vec3 _buttonPunchDirections{0.2f};
    float _buttonPunchDuration = 0.1f;
};

class LifePanelMediator final : public ui::HudMediator<LifePanelView> {
public:
    void Mediate() override;
    void UnMediate() override;
    void UpdateView();

private:
    void OnSecondTick();
    void OnClick();

    Inject<game::IHVLocalizationManager> _localization{this};
    Inject<ui::IWindowsManager> _windowsManager{this};
    Inject<game::ISoundManager> _soundManager{this};
    Inject<ILivesManager> _livesManager{this};
    Inject<game::IGameManager> _gameManager{this};
    Inject<clans::IClanManager> _clanManager{this};
    Inject<ITimer> _timer{this};
};

class CoinsPanelMediator final : public ui::HudMediator<CoinsPanelView> {
public:
    void Mediate() override;
    void UnMediate() override;
    void Show() override;
    void Hide() override;

private:
    void UpdateView();
    void UpdateBadges();
    void OnClick();

    Inject<rewards::IWheelOfFortuneManager> _wheelOfFortuneManager{this};
    Inject<ui::UILinkStorageManager> _links{this};
    Inject<economy::IInventoryManager> _inventoryManager{this};
    Inject<services::IAnalyticManager> _analyticManager{this};
    Inject<game::ISoundManager> _soundManager{this};
    Inject<game::IGameManager> _gameManager{this};
    Inject<economy::IBankIconClickRouter> _bankRouter{this};
};

/// A HUD button that opens one window with a tap sound, unless the game is busy. Made for the settings and the team
/// panels.
template <class TView>
class WindowButtonPanelMediator : public ui::HudMediator<TView> {
public:
    void Mediate() override;
    void UnMediate() override;

protected:
    explicit WindowButtonPanelMediator(ui::WindowId window) : _window(window) {}

    Inject<ui::IWindowsManager> _windowsManager{this};

private:
    void OnClick();

    ui::WindowId _window;
    Inject<game::ISoundManager> _soundManager{this};
    Inject<game::IGameManager> _gameManager{this};
};

class SettingsPanelMediator final : public WindowButtonPanelMediator<SettingsPanelView> {
public:
    SettingsPanelMediator() : WindowButtonPanelMediator(ui::WindowId::SETTINGS) {}
};

class TeamPanelMediator final : public WindowButtonPanelMediator<TeamPanelView> {
public:
    /// While the button shows, the team server is asked this often whether players wait to join.
    static constexpr int JoinRequestCheckSeconds = 30;
    TeamPanelMediator() : WindowButtonPanelMediator(ui::WindowId::CLANS) {}
    void Mediate() override;
    void UnMediate() override;

private:
    void OnSecondTick();
    void ShowWaiting();

    int _secondsToCheck = 0;
    Inject<clans::IClanManager> _clanManager{this};
    Inject<ITimer> _timer{this};
};

class PlayPanelMediator final : public ui::HudMediator<PlayPanelView> {
public:
    void Mediate() override;
    void UnMediate() override;

private:
    void UpdateView();
    void CheckView();
    void OnClick();
    void OnPointPassed(int) { UpdateView(); }
    /// The number of the level that the player will play next, also while no point is open: after a city's last
    /// level, while the next city is chosen and swept into view.
    int LevelToPlay() const;

    Inject<level::IZirur2Bridge> _bridge{this};
    Inject<game::IGameManager> _gameManager{this};
    Inject<services::IPlayerManager> _playerManager{this};
    Inject<game::ISoundManager> _soundManager{this};
    Inject<IMapProgressManager> _mapProgressManager{this};
    Inject<events::IRoyalRushManager> _royalRushManager{this};
    Inject<game::ISkinManager> _skinManager{this};
};

}  // namespace hv::map
