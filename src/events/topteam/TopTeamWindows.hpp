/*
 * Pairs a view with a mediator for each of the tournament's four windows. The views hold handles
 * to the widgets, bound by name in Describe, and pass on clicks; the mediators get the tournament
 * manager, analytics and, where shields are shown, the sprite manager by injection and write into
 * those handles directly. A mediator's Mediate must run before its view shows anything useful, and
 * its UnMediate takes the listeners off again. SampleData supplies stand-alone window data for
 * each window.
 */
#pragma once

#include <vector>

#include "contracts/events/ITopTeamManager.hpp"
#include "contracts/events/TeamEventWindowData.hpp"
#include "contracts/services/Locations.hpp"
#include "contracts/shell/AsyncSpritePtr.hpp"
#include "events/leaderboard/EventWindows.hpp"
#include "platform/scene/Template.hpp"
#include "platform/tween/Tween.hpp"

namespace hv {
// Forward declarations are enough while these types are only named in handles and injected fields;
// code that uses their members needs the full headers.
class Animator;
class Button;
class ITimer;
class ScrollView;
class Text;
class Toggle;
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
    // 0 marks an empty entry, which LeagueView::SetData ignores.
    int ID = 0;
    // May be null, in which case the row keeps its present icon.
    shell::AsyncSpritePtr Icon;
    std::string Name;
    std::string YourLeagueText;
    // True for the team's own league; it sets the toggle and picks the row to scroll to.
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
    Handle<Toggle> _toggle;
};

// ---- TOPTEAM_WELCOME ----

class TopTeamWelcomeWindowView final : public EventWelcomeWindowView {
public:
    // Public because the mediator writes the text itself; EnableWarning controls only whether it
    // is seen.
    Handle<Text> _warning;

    void EnableWarning(bool on);
    static void Describe(Fields<TopTeamWelcomeWindowView>& f);
};

/// The start of a tournament: play on, join a team, or find more members.
class TopTeamWelcomeWindowMediator final
    : public EventWelcomeWindowMediator<TopTeamWelcomeWindowView, TopTeamWelcomeWindowData> {
public:
    // A sample always takes the PassLevels state, so it shows the description and never the
    // warning.
    static std::shared_ptr<TopTeamWelcomeWindowData> SampleData(IInjector&) {
        auto data = std::make_shared<TopTeamWelcomeWindowData>(TopTeamWelcomeWindowState::PassLevels);
        data->IsSample = true;
        return data;
    }
    void Mediate() override;

private:
    void UpdateLocales() override;
    // Hands the base mediator the tournament manager as the event behind this window.
    const IEventManager& Event() const override { return *_topTeamManager; }
    TopTeamWelcomeWindowState State() const;

    Inject<ITopTeamManager> _topTeamManager{this};
    Inject<services::IAnalyticManager> _analyticManager{this};
};

// ---- TOPTEAM_RULES ----

class TopTeamRulesWindowView final : public EventRulesWindowView {
public:
    Handle<Text> _leagueName;
    Handle<shell::ImageOverride> _leagueIcon;
    Handle<Button> _infoButton;
    // Raised by the info button while the view is enabled; the mediator forwards it to the handler
    // in the window data.
    OneListener<> InfoClick;

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<TopTeamRulesWindowView>& f);
};

/// The tournament's rules, with the team's league.
class TopTeamRulesWindowMediator final
    : public EventRulesWindowMediator<TopTeamRulesWindowView, TopTeamRulesWindowData> {
public:
    static std::shared_ptr<TopTeamRulesWindowData> SampleData(IInjector&) {
        return std::make_shared<TopTeamRulesWindowData>();
    }
    void Mediate() override;
    void UnMediate() override;

private:
    void UpdateLocales() override;
    // The team's league, or the lowest one when the player has no team.
    int League() const;

    Inject<ITopTeamManager> _topTeamManager{this};
    Inject<shell::ISpriteManager> _spriteManager{this};
    Inject<services::IAnalyticManager> _analyticManager{this};
};

// ---- TOPTEAM_LEAGUE_RULES ----

class TopTeamLeagueRulesWindowView final : public EventRulesWindowView {
public:
    // The parent of the rows. Clear destroys all its children, so nothing permanent may be placed
    // under it.
    Handle<SceneObject> _pool;
    // Instantiated once for each league; a row without a LeagueView component is created but not
    // filled.
    Template _leagueRow;
    Handle<ScrollView> _scrollbar;
    Handle<Text> _textRules;

    // Replaces all rows and plans a scroll to the marked one; safe to repeat, as it clears first.
    void SetLeagues(const std::vector<LeagueEntity>& leagues);
    void Clear();
    void OnDisable() override;
    static void Describe(Fields<TopTeamLeagueRulesWindowView>& f);

private:
    // The delayed scroll. It is killed by Clear, and so by each new fill, and by OnDisable.
    Sequence _coroutineScroll;
};

/// The six leagues, with the team's marked, and how teams move between them.
class TopTeamLeagueRulesWindowMediator final
    : public EventRulesWindowMediator<TopTeamLeagueRulesWindowView, TopTeamLeagueRulesWindowData> {
public:
    static std::shared_ptr<TopTeamLeagueRulesWindowData> SampleData(IInjector&) {
        return std::make_shared<TopTeamLeagueRulesWindowData>();
    }
    void Mediate() override;
    void UnMediate() override;

private:
    void UpdateLocales() override;
    // Called from Mediate, and from UpdateLocales once the window is mediated.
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
    // Raised in the middle of an animation through UpdateNewIcon; the mediator answers by showing
    // the new shield.
    OneListener<> NeedUpdateSprite;

    void SetShineState(bool on);
    // The name must be one the animator knows; the mediator passes "LevelUP" or "LevelDown".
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
        // This flag alone makes the window show a promotion, without asking the manager for one.
        data->IsSample = true;
        return data;
    }
    void Mediate() override;
    void UnMediate() override;
    void ShowEnd() override;
    // Closes once and then reports the sequence as completed; later calls do nothing.
    void Close(bool byIconClick = false) override;

private:
    void UpdateLocales() override;
    // Picks the old and the new shield and shows the old one.
    void UpdateWindow();
    void UpdateLeagueIcon();
    void OnContinueClick() { Close(false); }
    bool IsSample() const;
    // Promoted and Demoted both false means that the league is unchanged.
    bool Promoted() const;
    bool Demoted() const;

    Inject<ITopTeamManager> _topTeamManager{this};
    Inject<shell::ISpriteManager> _spriteManager{this};
    Inject<services::IAnalyticManager> _analyticManager{this};
    shell::AsyncSpritePtr _oldLeagueIcon;
    // Equal to the old shield when the league is unchanged, and null when there is no league to
    // show.
    shell::AsyncSpritePtr _newLeagueIcon;
    // Set by the first Close and not reset, so a mediator serves a single opening.
    bool _isClosed = false;
};

}  // namespace hv::events
