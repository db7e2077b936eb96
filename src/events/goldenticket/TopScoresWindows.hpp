/*
 * Declares the views and mediators of four event windows: the running league, the results of an
 * ended one, the rules and the welcome. A view holds handles to scene objects and offers setters;
 * its mediator supplies the texts and data and decides what a click means. Clicks on Collect and
 * Continue go from a private view handler through a public event, so a view needs no knowledge of
 * its mediator. The two league windows share abstract bases and differ in the hooks they override,
 * while the rules and the welcome build directly on the general window classes.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "contracts/events/TopScoresWindowData.hpp"
#include "events/goldenticket/TopScoresLeaderBoardWindow.hpp"
#include "events/leaderboard/ListOverButton.hpp"

namespace hv {
class Button;
class Image;
class Text;
}  // namespace hv

namespace hv::events {

// ---- The running event's league ----

class TopScoresLeaderBoardWindowView final : public AbstractTopScoresLeaderBoardWindowView {
public:
    void SetTimerText(std::string text);
    std::string TimerText() const;
    SceneObject* CharacterContainer() const { return _characterContainer.Get(); }
    static void Describe(Fields<TopScoresLeaderBoardWindowView>& f);

private:
    Handle<SceneObject> _characterContainer;
    Handle<Text> _timerText;
};

/// The league of the running event with its countdown; its rules button leads to the rules.
class TopScoresLeaderBoardWindowMediator final
    : public AbstractTopScoresLeaderBoardWindowMediator<TopScoresLeaderBoardWindowView,
                                                        TopScoresLeaderBoardWindowData> {
public:
    static constexpr Vec3 CharacterPosition{50, 218, 0};
    // 0.75 shows the character at three quarters of the size it has at scale 1.
    static constexpr float CharacterScale = 0.75f;

    static std::shared_ptr<TopScoresLeaderBoardWindowData> SampleData(IInjector&);

    void ShowStart() override;
    void HideEnd() override;
    /// The running event, whatever the data says.
    int64_t EventId() const override;

protected:
    void UpdateLocales() override;
    void OnMediate() override;
    // The location tells this window from the results, which report GoldenTicketFinish through the
    // same hook.
    services::TopScoresLocations AnalyticsWindowTitle() const override {
        return services::TopScoresLocations::GoldenTicket;
    }
    // An empty optional says that there is no ticket count to report, which is not the same as a
    // count of 0.
    std::optional<int> AnalyticsTicketsCount() override { return std::nullopt; }
    ui::WindowId WindowId() const override { return ui::WindowId::TOPSCORES_LEADERBOARD; }

private:
    void UpdateTimer();
};

// ---- The results of an ended event ----

struct TopScoresResultsEntity final : TopScoresLeaderBoardEntity {};

// Beyond the two overrides of the shared league view, this one adds the chest, the Collect button
// and their texts.
class TopScoresResultsWindowView final : public AbstractTopScoresLeaderBoardWindowView {
public:
    void SetData(const LeaderBoardEntityPtr& data, SetDataMode mode) override;
    RectTransform* BottomPlayerAnchor() const override;

    bool CollectButtonEnabled() const;
    void SetCollectButtonEnabled(bool isEnabled);
    void SetChestEnabled(bool isEnabled);
    /// The chest picture shown, 0 to 3; -1 for none.
    int ShownChestIndex() const;
    void SetResultsText(std::string text);
    void SetCollectButtonText(std::string text);

    // Carries the click and no data: whoever listens must already know which results are on show.
    OneListener<> OnCollectClickedEvent;

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<TopScoresResultsWindowView>& f);

private:
    void OnCollectClick() { OnCollectClickedEvent.Invoke(); }

    Handle<SceneObject> _chestContainer;
    Handle<SceneObject> _chestEmptyContainer;
    // ShownChestIndex speaks of pictures 0 to 3, with -1 kept for the case where none is shown.
    std::vector<Handle<Image>> _chestImages;
    Handle<Button> _collectButton;
    Handle<Text> _resultsLabel;
    Handle<SceneObject> _collectContainer;
    Handle<RectTransform> _bottomAnchorCollect;
    // Held by value, unlike the handles around it, so it lives and dies with the view.
    ListOverButton _listOverCollect;
};

/// The final league of an ended event, with the chest of the player's place; Collect grants it.
class TopScoresResultsWindowMediator final
    : public AbstractTopScoresLeaderBoardWindowMediator<TopScoresResultsWindowView, TopScoresResultsWindowData> {
public:
    static std::shared_ptr<TopScoresResultsWindowData> SampleData(IInjector&);

    void ShowStart() override;
    void HideEnd() override;
    // The close icon has its own path here, while the running league keeps the one it inherits.
    void CloseByIconClick() override;

protected:
    void UpdateLocales() override;
    services::TopScoresLocations AnalyticsWindowTitle() const override {
        return services::TopScoresLocations::GoldenTicketFinish;
    }
    // The running league answers this hook with an empty optional; here the answer is worked out
    // in a body of its own.
    std::optional<int> AnalyticsTicketsCount() override;
    ui::WindowId WindowId() const override { return ui::WindowId::TOPSCORES_RESULTS; }
    LeaderBoardEntityPtr GetEntity(const persistence::TopScoresLeague& league) override;
    // Takes the same entity and mode as the view's SetData.
    void SetTargetData(const LeaderBoardEntityPtr& data, SetDataMode mode) override;
    /// It stays open after the event's end.
    void HandleEventExpiredCallback() override {}

private:
    void OnCollectClickedCallback();
};

// ---- The rules ----

class TopScoresRulesWindowView final : public ui::GameWindowView {
public:
    void SetMainRulesDescriptionText(std::string text);
    void SetDetailRulesDescriptionText(std::string text);
    void SetContinueButtonText(std::string text);
    /// Ignored unless there is one label for each text.
    void SetCupTicketsTexts(const std::vector<std::string>& texts);
    void SetCupTicketsTitles(const std::vector<std::string>& texts);
    // Returns a list by value, so changing it does not touch the labels.
    std::vector<std::string> CupTicketsTexts() const;

    OneListener<> OnContinueClickedEvent;

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<TopScoresRulesWindowView>& f);

private:
    void OnContinueClick() { OnContinueClickedEvent.Invoke(); }

    Handle<Text> _mainRulesDescriptionText;
    Handle<Text> _detailRulesDescriptionText;
    // The texts must not outnumber these labels: with three labels, a list of four texts is
    // ignored as a whole.
    std::vector<Handle<Text>> _cupTicketsTexts;
    std::vector<Handle<Text>> _cupTicketsTitles;
    Handle<Button> _continueButton;
};

/// What each try earns.
class TopScoresRulesWindowMediator final
    : public ui::GameWindowMediator<TopScoresRulesWindowView, TopScoresRulesWindowData> {
public:
    static std::shared_ptr<TopScoresRulesWindowData> SampleData(IInjector&);

    void ShowStart() override;
    void ShowEnd() override;
    void HideEnd() override;
    void CloseByIconClick() override;
    // A default argument is taken from the static type at the call, not from the override that
    // runs, so a value here that differed from the base's would make the same call mean two
    // things.
    void Back(bool byEscapeClick = false) override;
    bool IsFullyLoaded() const { return _isFullyLoaded; }

protected:
    void UpdateLocales() override;
    // The empty body replaces whatever the base does, so a tap beside the window has no effect.
    void BackgroundClick() override {}

private:
    void OnContinueClickedCallback();

    Inject<ITopScoresManager> _topScoresManager{this};
    Inject<services::IAnalyticManager> _analyticManager{this};
    // False from construction on, so a reader that asks early gets a plain no rather than an
    // undefined value.
    bool _isFullyLoaded = false;
};

// ---- The welcome ----

class TopScoresWelcomeWindowView final : public ui::GameWindowView {
public:
    void SetTimerText(std::string text);
    std::string TimerText() const;
    void SetWelcomeText(std::string text);
    void SetContinueButtonText(std::string text);
    SceneObject* CharacterContainer() const { return _characterContainer.Get(); }

    OneListener<> OnContinueClickedEvent;

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<TopScoresWelcomeWindowView>& f);

private:
    void OnContinueClick() { OnContinueClickedEvent.Invoke(); }

    Handle<Text> _timerText;
    Handle<Text> _welcomeText;
    Handle<SceneObject> _characterContainer;
    Handle<Button> _continueButton;
};

/// Introduces a new event with its countdown.
class TopScoresWelcomeWindowMediator final
    : public ui::GameWindowMediator<TopScoresWelcomeWindowView, TopScoresWelcomeWindowData> {
public:
    static std::shared_ptr<TopScoresWelcomeWindowData> SampleData(IInjector&);

    void ShowStart() override;
    void HideEnd() override;
    // The flag separates turning the step down from going on; Back passes true and so shares the
    // path of the close icon.
    void Close(bool byIconClick = false) override;
    /// As the close icon: the step is turned down.
    void Back(bool byEscapeClick = false) override { Close(true); }

protected:
    void UpdateLocales() override;
    void OnMediate() override;
    // A stray tap beside the window neither accepts nor turns down the step.
    void BackgroundClick() override {}

private:
    void OnContinueClickedCallback();
    void OnTimerUpdateCallback();

    Inject<ITopScoresManager> _topScoresManager{this};
    Inject<ITimer> _timer{this};
    Inject<services::IAnalyticManager> _analyticManager{this};
};

}  // namespace hv::events
