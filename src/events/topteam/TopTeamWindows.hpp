#pragma once

#include <vector>

#include "contracts/events/ITopTeamManager.hpp"
#include "contracts/events/TeamEventWindowData.hpp"
#include "contracts/services/Locations.hpp"
#include "contracts/shell/AsyncSpritePtr.hpp"
#include "platform/scene/Template.hpp"
#include "platform/tween/Tween.hpp"
#include "ui/windows/GameWindowMediator.hpp"

namespace hv {
class Animator;
class Button;
class ITimer;
class ScrollView;
class Text;
}  // namespace hv
namespace hv::services {
class IAnalyticManager;
}
namespace hv::shell {
class ISpriteManager;
class ImageOverride;
}  // namespace hv::shell

namespace hv::events {

/// The team tournament's window report, at a location.
void ReportTopTeamWindow(services::IAnalyticManager& analytics, const ITopTeamManager& manager,
                         services::TopTeamLocations location);

/// One league of the league list.
struct LeagueEntity {
    int ID = 0;
    shell::AsyncSpritePtr Icon;
    std::string Name;
    std::string YourLeagueText;
    bool IsOn = false;
};

/// A league's row: its shield and name, marked when it is the team's.
class LeagueView final : public Component {
public:
    void SetData(const LeagueEntity& entity);
    static void Describe(Fields<LeagueView>& f);

private:
    Handle<shell::ImageOverride> _icon;
    Handle<Text> _name;
    Handle<Text> _leagueName;
    Handle<Text> _leagueType;
    Handle<SceneObject> _toggle;
};

// ---- TOPTEAM_WELCOME ----

class TopTeamWelcomeWindowView final : public ui::GameWindowView {
public:
    Handle<Text> _timerText;
    Handle<Text> _description;
    Handle<Text> _warning;
    Handle<Text> _continue;
    Handle<SceneObject> _timerObject;
    Handle<Button> _continueButton;
    OneListener<> ContinueClick;

    void EnableWarning(bool on);
    void EnableDescription(bool on);
    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<TopTeamWelcomeWindowView>& f);

private:
    void OnContinue() { ContinueClick.Invoke(); }
};

/// The start of a tournament: play on, join a team, or find more members.
class TopTeamWelcomeWindowMediator final
    : public ui::GameWindowMediator<TopTeamWelcomeWindowView, TopTeamWelcomeWindowData> {
public:
    static std::shared_ptr<TopTeamWelcomeWindowData> SampleData(IInjector&) {
        auto data = std::make_shared<TopTeamWelcomeWindowData>(TopTeamWelcomeWindowState::PassLevels);
        data->IsSample = true;
        return data;
    }
    void Mediate() override;
    void UnMediate() override;
    void Close(bool byIconClick = false) override;

private:
    void UpdateLocales() override;
    void OnTimerUpdateCallback();
    void OnContinueClick();
    TopTeamWelcomeWindowState State() const;
    int64_t TimeLeft() const;

    Inject<ITopTeamManager> _topTeamManager{this};
    Inject<ITimer> _timer{this};
    Inject<services::IAnalyticManager> _analyticManager{this};
    bool _isClosed = false;
};

// ---- TOPTEAM_RULES ----

class TopTeamRulesWindowView final : public ui::GameWindowView {
public:
    Handle<Text> _leagueName;
    Handle<shell::ImageOverride> _leagueIcon;
    Handle<Text> _continueText;
    std::vector<Handle<Text>> _explanationTexts;
    Handle<Button> _continueButton;
    Handle<Button> _infoButton;
    Handle<Button> _returnButton;
    OneListener<> ContinueClick;
    OneListener<> ReturnClick;
    OneListener<> InfoClick;

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<TopTeamRulesWindowView>& f);
};

/// The tournament's rules, with the team's league.
class TopTeamRulesWindowMediator final : public ui::GameWindowMediator<TopTeamRulesWindowView, TopTeamRulesWindowData> {
public:
    static std::shared_ptr<TopTeamRulesWindowData> SampleData(IInjector&) {
        return std::make_shared<TopTeamRulesWindowData>();
    }
    void Mediate() override;
    void UnMediate() override;
    void Close(bool byIconClick = false) override;

private:
    void UpdateLocales() override;
    int League() const;

    Inject<ITopTeamManager> _topTeamManager{this};
    Inject<shell::ISpriteManager> _spriteManager{this};
    Inject<services::IAnalyticManager> _analyticManager{this};
};

// ---- TOPTEAM_LEAGUE_RULES ----

class TopTeamLeagueRulesWindowView final : public ui::GameWindowView {
public:
    Handle<SceneObject> _pool;
    Template _leagueRow;
    Handle<Text> _continueText;
    std::vector<Handle<Text>> _explanationTexts;
    Handle<Button> _continueButton;
    Handle<Button> _returnButton;
    Handle<ScrollView> _scrollbar;
    Handle<Text> _textRules;
    OneListener<> ContinueClick;
    OneListener<> ReturnClick;

    void SetLeagues(const std::vector<LeagueEntity>& leagues);
    void Clear();
    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<TopTeamLeagueRulesWindowView>& f);

private:
    Sequence _coroutineScroll;
};

/// The six leagues, with the team's marked, and how teams move between them.
class TopTeamLeagueRulesWindowMediator final
    : public ui::GameWindowMediator<TopTeamLeagueRulesWindowView, TopTeamLeagueRulesWindowData> {
public:
    static std::shared_ptr<TopTeamLeagueRulesWindowData> SampleData(IInjector&) {
        return std::make_shared<TopTeamLeagueRulesWindowData>();
    }
    void Mediate() override;
    void UnMediate() override;
    void Close(bool byIconClick = false) override;

private:
    void UpdateLocales() override;
    void FillLeagues();

    Inject<ITopTeamManager> _topTeamManager{this};
    Inject<shell::ISpriteManager> _spriteManager{this};
    Inject<services::IAnalyticManager> _analyticManager{this};
};

// ---- TOPTEAM_LEAGUE_CHANGE ----

class TopTeamLeagueChangeWindowView final : public ui::GameWindowView {
public:
    Handle<Text> _congratulateText;
    Handle<Text> _descriptionText;
    Handle<Text> _continueText;
    Handle<shell::ImageOverride> _leagueIcon;
    Handle<SceneObject> _arrowUp;
    Handle<SceneObject> _arrowDown;
    Handle<Button> _continueButton;
    Handle<SceneObject> _shineContainer;
    Handle<Animator> _animator;
    OneListener<> ContinueClick;
    OneListener<> NeedUpdateSprite;

    void SetShineState(bool on);
    void ShowAnimation(std::string_view name);
    void SetArrowsState(bool up, bool down);
    /// Called by the animations "LevelUP" and "LevelDown" where the shield turns.
    void UpdateNewIcon() { NeedUpdateSprite.Invoke(); }
    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<TopTeamLeagueChangeWindowView>& f);
};

/// After the tournament: up a league, down one, or staying.
class TopTeamLeagueChangeWindowMediator final
    : public ui::GameWindowMediator<TopTeamLeagueChangeWindowView, TopTeamLeagueChangeWindowData> {
public:
    static std::shared_ptr<TopTeamLeagueChangeWindowData> SampleData(IInjector&) {
        auto data = std::make_shared<TopTeamLeagueChangeWindowData>();
        data->IsSample = true;
        return data;
    }
    void Mediate() override;
    void UnMediate() override;
    void ShowEnd() override;
    void Close(bool byIconClick = false) override;

private:
    void UpdateLocales() override;
    void UpdateWindow();
    void UpdateLeagueIcon();
    void OnContinueClick() { Close(false); }
    bool IsSample() const;
    bool Promoted() const;
    bool Demoted() const;

    Inject<ITopTeamManager> _topTeamManager{this};
    Inject<shell::ISpriteManager> _spriteManager{this};
    Inject<services::IAnalyticManager> _analyticManager{this};
    shell::AsyncSpritePtr _oldLeagueIcon;
    shell::AsyncSpritePtr _newLeagueIcon;
    bool _isClosed = false;
};

}  // namespace hv::events
