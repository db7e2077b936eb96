/*
 * Declares a pop-up view and the mediator that drives it. Values go into the view through its
 * setters, and the tester's choices come back through the `OneListener` events, whose argument
 * types match the mediator's private handlers. The mediator also receives a build configuration
 * service and a reset service by injection, and keeps the list that splits the log tags between
 * the view's two tag panels. The view holds handles to its widgets but no copy of the
 * configuration.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "contracts/game/IPreloadBuildConfigurationService.hpp"
#include "contracts/game/PreloadBuildConfigurationData.hpp"
#include "framework/events/OneListener.hpp"
#include "platform/device/Prompts.hpp"
#include "platform/scene/Template.hpp"
#include "ui/windows/GameWindowMediator.hpp"

namespace hv {
// A forward declaration is enough while the widgets appear here only as `Handle` arguments; a
// source file that uses their members has to include their headers.
class Button;
class InputField;
class Toggle;
}  // namespace hv

namespace hv::devtools {

class AdsComponentView;
class AnalyticComponentView;
class IResetProgressCheats;
class LogTagsPanelView;
class ServerComponentView;

/// The testers' pop-up before start-up goes on: the game server, a player category, the analytics environments, the
/// developer log's tags, a custom id and six switches.
class PreloadBuildConfigurationView final : public ui::GameWindowView {
public:
    OneListener<> OnStartClicked;
    OneListener<bool> OnTimeCheatChanged;
    OneListener<bool> OnForceTutorialsChanged;
    OneListener<bool> OnLevelEditorPermanentStartChanged;
    OneListener<bool> OnResetProgressChanged;
    OneListener<bool> OnClearBundlesCacheChanged;
    OneListener<bool> DisableProgressSendingChanged;
    OneListener<game::ServerType> OnServerChanged;
    OneListener<game::BankDebugType> OnPlayerCategoryChanged;
    // Carries a pair because an analytics choice is made per game server and analytics type
    // together, whereas `OnServerChanged` names a server alone.
    OneListener<game::ServerType, game::AnalyticType> OnAnalyticDataChanged;

    std::string CustomID() const;
    void SetCustomID(const std::string& id);
    void SetIsTimeCheat(bool value);
    void SetIsForceTutorial(bool value);
    void SetIsLevelEditorPermanentStart(bool value);
    void SetIsResetProgress(bool value);
    void SetIsResetBundles(bool value);
    // Of the six switches this is the only one the view lets a caller read back; the other five
    // have just a setter and an event.
    bool IsDisableProgressSending() const;
    void SetIsDisableProgressSending(bool value);
    bool IsAnyPlayerCategorySelected() const;
    // Dereferences the handle without checking it, so the panel has to be bound before this is
    // called. The same holds for the additional panel below.
    LogTagsPanelView& GetLogTagsPanelView() const { return *_logTagsPanelView; }
    LogTagsPanelView& AdditionalLogTagsPanelView() const { return *_additionLogTagsPanelView; }

    void SetAnalyticsData(const std::vector<game::AnalyticEntity>& entities, const std::string& facebookStatus);
    void SetServerData(const std::vector<game::ServerEntity>& entities);
    /// Ticks the game server's row of that server alone, without reporting a choice.
    void ShowServer(game::ServerType server);
    void SetAdsData(const std::vector<game::AdsEntity>& entities);

    /// The handlers of the rows: each raises the event above of its kind.
    void OnAnalyticsDataChanged(game::ServerType server, game::AnalyticType analytic);
    void OnServersChanged(game::ServerType server);
    void OnPlayersCategoryChanged(game::BankDebugType category);

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<PreloadBuildConfigurationView>& f);

private:
    ServerComponentView* TakeServerComponent();

    Handle<Toggle> _timeCheatToggle;
    Handle<Toggle> _levelEditorPermanentStartToggle;
    Handle<Toggle> _forceTutorialToggle;
    Handle<Toggle> _clearProgressToggle;
    Handle<Toggle> _clearBundlesCachecToggle;
    Handle<Toggle> _disableProgressSendingToggle;
    Handle<InputField> _customID;
    Handle<Button> _startButton;
    Handle<AnalyticComponentView> _analyticsView;
    Handle<LogTagsPanelView> _logTagsPanelView;
    Handle<LogTagsPanelView> _additionLogTagsPanelView;
    Template _poolServersFactory;
    Handle<SceneObject> _serversRoot;
    Handle<AdsComponentView> _adsComponentView;
    Handle<ServerComponentView> _serverComponentView;
};

class PreloadBuildConfigurationWindowMediator final
    : public ui::GameWindowMediator<PreloadBuildConfigurationView, game::PreloadBuildConfigurationData> {
public:
    PreloadBuildConfigurationWindowMediator();
    /// What the test tools open it with: the stored configuration, read.
    static ui::WindowDataPtr SampleData(IInjector& injector);

    void Mediate() override;
    void UnMediate() override;

    /// The 13 tags of the main panel: every tag that the additional panel does not list.
    std::vector<LogTags> MainLogs() const;

private:
    void InitData();
    void ResetAdditionalLogs();
    void AddLogTag(LogTags tag);
    void RemoveLogTag(LogTags tag);
    // Takes the tag as text, while `AddLogTag` and `RemoveLogTag` take the enum value.
    void UpdateTags(const std::string& tagName);
    void SelectAll(bool value);
    void SelectAllAdditional(bool value);
    void OnStartClicked();
    /// Another game server empties this device's progress: the tester says so first.
    game::ServerType LoadedServer() const;
    bool IsServerChanged() const;
    void OnServerChangeAnswered(DialogButton answer);
    void Start();
    void OnTimeCheat(bool value);
    void OnForceTutorialsChanged(bool value);
    void OnLevelEditorPermanentStartChanged(bool value);
    void OnResetProgressChanged(bool value);
    void OnClearBundlesCacheChanged(bool value);
    void DisableProgressSending(bool value);
    void OnServerChanged(game::ServerType server);
    void OnPlayerCategoryChanged(game::BankDebugType category);
    void OnAnalyticData(game::ServerType server, game::AnalyticType analytic);
    void TrySetDisabledRequests();
    void TryClearBundles();
    // What must wait for the progress to be cleared belongs in `callback`, not after the call;
    // `TryClearBundles` offers no such hook.
    void TryClearProgress(std::function<void()> callback);

    Inject<game::IPreloadBuildConfigurationService> _buildConfigurationService{this};
    // The interface is only forward-declared in this header, so code that calls it needs the full
    // declaration.
    Inject<IResetProgressCheats> _resets{this};
    // Decides the split between the panels: a tag listed here is absent from `MainLogs()`. Moving
    // one tag into this list would leave 12 in the main panel instead of 13.
    std::vector<LogTags> _additionalLogs;
};

}  // namespace hv::devtools
