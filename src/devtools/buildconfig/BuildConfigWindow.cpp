/*
 * Lets a developer choose the build configuration: server, analytics environments, player
 * category, cheats, log tags and resets. The view turns its controls into events, and the mediator
 * writes most changes into the configuration service at once; log tags also reach the logger.
 * Mediate subscribes first, then fills the view from the service through quiet setters. The start
 * button leads through a check for a changed server to Start, which saves the configuration,
 * applies the resets, and finally calls the completion and closes the window. The custom id and
 * the progress-sending toggle are read only in Start.
 */
#include "devtools/buildconfig/BuildConfigWindow.hpp"

#include <algorithm>

#include "contracts/devtools/IResetProgressCheats.hpp"
#include "contracts/persistence/network/ServerConstants.hpp"
#include "devtools/buildconfig/BuildConfigRows.hpp"
#include "devtools/panels/LogTagsPanel.hpp"
#include "devtools/panels/Numbers.hpp"
#include "framework/injection/Injector.hpp"
#include "platform/device/DeviceServices.hpp"
#include "platform/records/Enum.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/storage/BundleCache.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/controls/InputField.hpp"
#include "platform/widgets/controls/Toggle.hpp"

namespace hv::devtools {

HV_COMPONENT(PreloadBuildConfigurationView);
HV_WINDOW(PreloadBuildConfigurationWindowMediator);

namespace {

void Log(const std::string& line) { DebugLogger::Log(line, LogTags::Debug, LogColor::Black); }

// A layout may leave a toggle out, in which case nothing happens. The value is set without
// notifying, so filling the window does not come back to the mediator as a change made by the
// user.
void SetToggle(const Handle<Toggle>& toggle, bool value) {
    if (toggle) toggle->SetIsOnWithoutNotify(value);
}

}  // namespace

std::string PreloadBuildConfigurationView::CustomID() const { return _customID ? _customID->GetText() : ""; }

void PreloadBuildConfigurationView::SetCustomID(const std::string& id) {
    if (_customID) _customID->SetTextWithoutNotify(id);
}

void PreloadBuildConfigurationView::SetIsTimeCheat(bool value) { SetToggle(_timeCheatToggle, value); }
void PreloadBuildConfigurationView::SetIsForceTutorial(bool value) { SetToggle(_forceTutorialToggle, value); }
void PreloadBuildConfigurationView::SetIsLevelEditorPermanentStart(bool value) {
    SetToggle(_levelEditorPermanentStartToggle, value);
}
void PreloadBuildConfigurationView::SetIsResetProgress(bool value) { SetToggle(_clearProgressToggle, value); }
void PreloadBuildConfigurationView::SetIsResetBundles(bool value) { SetToggle(_clearBundlesCachecToggle, value); }
// A missing toggle counts as off, so progress sending stays enabled.
bool PreloadBuildConfigurationView::IsDisableProgressSending() const {
    return _disableProgressSendingToggle && _disableProgressSendingToggle->IsOn();
}
void PreloadBuildConfigurationView::SetIsDisableProgressSending(bool value) {
    SetToggle(_disableProgressSendingToggle, value);
}

// Asks the toggles themselves rather than remembering the last report, since a row also reports
// when it turns off. Without an ads group the answer is false, which the mediator turns into the
// category None.
bool PreloadBuildConfigurationView::IsAnyPlayerCategorySelected() const {
    if (!_adsComponentView) return false;
    return std::ranges::any_of(_adsComponentView->Views(),
                               [](const Handle<AdsItemView>& row) { return row && row->GetToggle().IsOn(); });
}

// Each call makes a new group, so the analytics back ends and the game server never share one:
// three back ends and the game server take four groups. The result is null when there is no
// template or the template has no ServerComponentView, and both callers test for that.
ServerComponentView* PreloadBuildConfigurationView::TakeServerComponent() {
    if (!_poolServersFactory) return nullptr;
    SceneObject& object = _poolServersFactory.Instantiate(_serversRoot ? &*_serversRoot : &Object());
    return object.GetComponent<ServerComponentView>();
}

void PreloadBuildConfigurationView::SetAnalyticsData(const std::vector<game::AnalyticEntity>& entities,
                                                     const std::string& facebookStatus) {
    if (!_analyticsView) return;
    _analyticsView->SetText("FB status: " + facebookStatus);
    for (const game::AnalyticEntity& entity : entities) {
        ServerComponentView* servers = TakeServerComponent();
        // The same template would serve the remaining back ends, so the loop ends here; rows added
        // so far stay.
        if (!servers) break;
        servers->SetData(&entity.ServerTypeItems);
        _analyticsView->AddData(&entity, servers);
    }
    // Removing first keeps this view registered once when the data is set again without a disable
    // in between.
    _analyticsView->OnSelect.RemoveAll(this);
    _analyticsView->OnSelect.Add(this, &PreloadBuildConfigurationView::OnAnalyticsDataChanged);
}

void PreloadBuildConfigurationView::SetServerData(const std::vector<game::ServerEntity>& entities) {
    ServerComponentView* servers = TakeServerComponent();
    if (!servers) return;
    // Kept for ShowServer, which moves the toggles later, and for OnDisable, which unlinks from
    // the group.
    _serverComponentView = *servers;
    servers->SetData(&entities);
    servers->OnSelect.Add(this, &PreloadBuildConfigurationView::OnServersChanged);
}

// Sets each row to on or off by comparing its value, so with rows A, B and C and server B the
// toggles become off, on, off. Nothing is reported, so the caller has to change the service's
// ServerType itself.
void PreloadBuildConfigurationView::ShowServer(game::ServerType server) {
    if (!_serverComponentView) return;
    for (const Handle<ServerItemView>& row : _serverComponentView->Views())
        if (row) row->GetToggle().SetIsOnWithoutNotify(row->Type() == server);
}

void PreloadBuildConfigurationView::SetAdsData(const std::vector<game::AdsEntity>& entities) {
    if (!_adsComponentView) return;
    _adsComponentView->SetData(&entities);
    _adsComponentView->OnSelect.Add(this, &PreloadBuildConfigurationView::OnPlayersCategoryChanged);
}

void PreloadBuildConfigurationView::OnAnalyticsDataChanged(game::ServerType server, game::AnalyticType analytic) {
    OnAnalyticDataChanged.Invoke(server, analytic);
}

void PreloadBuildConfigurationView::OnServersChanged(game::ServerType server) { OnServerChanged.Invoke(server); }

void PreloadBuildConfigurationView::OnPlayersCategoryChanged(game::BankDebugType category) {
    OnPlayerCategoryChanged.Invoke(category);
}

void PreloadBuildConfigurationView::OnEnable() {
    GameWindowView::OnEnable();
    // The lambda holds a reference to an event that is a member of this view, so it must not
    // outlive the view. Registering it under this lets OnDisable remove it.
    const auto bind = [this](const Handle<Toggle>& toggle, OneListener<bool>& event) {
        if (toggle) toggle->onValueChanged.Add(this, [&event](bool value) { event.Invoke(value); });
    };
    bind(_timeCheatToggle, OnTimeCheatChanged);
    bind(_forceTutorialToggle, OnForceTutorialsChanged);
    bind(_clearBundlesCachecToggle, OnClearBundlesCacheChanged);
    bind(_clearProgressToggle, OnResetProgressChanged);
    bind(_disableProgressSendingToggle, DisableProgressSendingChanged);
    bind(_levelEditorPermanentStartToggle, OnLevelEditorPermanentStartChanged);
    if (_startButton) _startButton->onClick.Add(this, [this] { OnStartClicked.Invoke(); });
}

// Undoes what OnEnable bound and also the links made by SetAnalyticsData, SetServerData and
// SetAdsData. OnEnable does not bring those three back; setting the data again does.
void PreloadBuildConfigurationView::OnDisable() {
    for (const Handle<Toggle>* toggle :
         {&_timeCheatToggle, &_forceTutorialToggle, &_clearBundlesCachecToggle, &_clearProgressToggle,
          &_disableProgressSendingToggle, &_levelEditorPermanentStartToggle}) {
        if (*toggle) (*toggle)->onValueChanged.RemoveAll(this);
    }
    if (_startButton) _startButton->onClick.RemoveAll(this);
    if (_analyticsView) _analyticsView->OnSelect.RemoveAll(this);
    if (_serverComponentView) _serverComponentView->OnSelect.RemoveAll(this);
    if (_adsComponentView) _adsComponentView->OnSelect.RemoveAll(this);
    GameWindowView::OnDisable();
}

void PreloadBuildConfigurationView::Describe(Fields<PreloadBuildConfigurationView>& f) {
    f.Base<GameWindowView>();
    f("timeCheatToggle", &PreloadBuildConfigurationView::_timeCheatToggle);
    f("levelEditorPermanentStartToggle", &PreloadBuildConfigurationView::_levelEditorPermanentStartToggle);
    f("forceTutorialToggle", &PreloadBuildConfigurationView::_forceTutorialToggle);
    f("clearProgressToggle", &PreloadBuildConfigurationView::_clearProgressToggle);
    f("clearBundlesCachecToggle", &PreloadBuildConfigurationView::_clearBundlesCachecToggle);
    f("disableProgressSendingToggle", &PreloadBuildConfigurationView::_disableProgressSendingToggle);
    f("customID", &PreloadBuildConfigurationView::_customID);
    f("startButton", &PreloadBuildConfigurationView::_startButton).Required();
    f("analyticsView", &PreloadBuildConfigurationView::_analyticsView);
    // The mediator takes both log panels by reference and uses them without a test, so they are
    // required, while the optional fields are tested at each use.
    f("logTagsPanelView", &PreloadBuildConfigurationView::_logTagsPanelView).Required();
    f("additionLogTagsPanelView", &PreloadBuildConfigurationView::_additionLogTagsPanelView).Required();
    f("poolServersFactory", &PreloadBuildConfigurationView::_poolServersFactory);
    f("serversRoot", &PreloadBuildConfigurationView::_serversRoot);
    f("adsComponentView", &PreloadBuildConfigurationView::_adsComponentView);
}

// These 21 tags go to the additional panel and are switched off whenever the window is mediated.
// Whatever is not listed falls to the main panel through MainLogs, so a new LogTags value appears
// there unless it is added here. Debug, which this window's own messages use, is not listed and is
// therefore not switched off on opening.
PreloadBuildConfigurationWindowMediator::PreloadBuildConfigurationWindowMediator() {
    using enum LogTags;
    _additionalLogs = {
        Editor,   Zirur2, Map,          Save,        Configs,    Tasks,   Actions,      GameMechanics,
        Basic,    Sound,  Localization, Analytics,   Purchasing, Atlases, AssetBundles, PushNotifications,
        Tutorial, Social, Inventory,    Advertising, Animations};
}

// InitData only reads the service and never loads it, so the configurations are loaded before the
// window gets its data.
ui::WindowDataPtr PreloadBuildConfigurationWindowMediator::SampleData(IInjector& injector) {
    injector.Require<game::IPreloadBuildConfigurationService>().LoadConfigurations();
    return std::make_shared<game::PreloadBuildConfigurationData>();
}

// The complement of the additional list, in the order of EnumValues, so no tag appears in both
// panels. For example, Debug is returned, while Map and Save are not.
std::vector<LogTags> PreloadBuildConfigurationWindowMediator::MainLogs() const {
    std::vector<LogTags> main;
    for (const LogTags tag : EnumValues<LogTags>()) {
        if (std::ranges::find(_additionalLogs, tag) == _additionalLogs.end()) main.push_back(tag);
    }
    return main;
}

void PreloadBuildConfigurationWindowMediator::Mediate() {
    GameWindowMediatorBase::Mediate();
    PreloadBuildConfigurationView& view = *Target();
    const game::IPreloadBuildConfigurationService& service = *_buildConfigurationService;
    using Self = PreloadBuildConfigurationWindowMediator;
    view.OnStartClicked.Add(this, &Self::OnStartClicked);
    view.OnTimeCheatChanged.Add(this, &Self::OnTimeCheat);
    view.OnServerChanged.Add(this, &Self::OnServerChanged);
    view.OnPlayerCategoryChanged.Add(this, &Self::OnPlayerCategoryChanged);
    view.OnAnalyticDataChanged.Add(this, &Self::OnAnalyticData);
    view.OnLevelEditorPermanentStartChanged.Add(this, &Self::OnLevelEditorPermanentStartChanged);
    view.OnForceTutorialsChanged.Add(this, &Self::OnForceTutorialsChanged);
    view.OnResetProgressChanged.Add(this, &Self::OnResetProgressChanged);
    view.OnClearBundlesCacheChanged.Add(this, &Self::OnClearBundlesCacheChanged);
    view.DisableProgressSendingChanged.Add(this, &Self::DisableProgressSending);

    LogTagsPanelView& main = view.GetLogTagsPanelView();
    // Asked before ResetAdditionalLogs takes tags out of SelectedLogs, so it reflects the
    // selection as it was when the window opened.
    main.SetIsAllSelected(service.IsAllLogsSelected());
    main.InitializeItems(MainLogs());
    main.OnTagsChanged.Add(this, &PreloadBuildConfigurationWindowMediator::UpdateTags);
    main.OnSelectAll.Add(this, &PreloadBuildConfigurationWindowMediator::SelectAll);
    // Switches the additional tags off in the logger and in the selection before their panel is
    // set up, which is why that panel starts with "all selected" false. Choices made there earlier
    // do not survive a new opening.
    ResetAdditionalLogs();
    LogTagsPanelView& additional = view.AdditionalLogTagsPanelView();
    additional.SetIsAllSelected(false);
    additional.InitializeItems(_additionalLogs);
    additional.OnTagsChanged.Add(this, &PreloadBuildConfigurationWindowMediator::UpdateTags);
    additional.OnSelectAll.Add(this, &PreloadBuildConfigurationWindowMediator::SelectAllAdditional);
    // Comes last, when the handlers are in place; the setters it uses do not notify, so the stored
    // values are shown without being written back.
    InitData();
}

void PreloadBuildConfigurationWindowMediator::UnMediate() {
    GameWindowMediatorBase::UnMediate();
    // The view may already be gone, in which case there is nothing left to unlink.
    if (const Handle<PreloadBuildConfigurationView> view = Target()) {
        for (OneListener<bool>* event :
             {&view->OnTimeCheatChanged, &view->OnForceTutorialsChanged, &view->OnLevelEditorPermanentStartChanged,
              &view->OnResetProgressChanged, &view->OnClearBundlesCacheChanged, &view->DisableProgressSendingChanged}) {
            event->RemoveAll(this);
        }
        view->OnStartClicked.RemoveAll(this);
        view->OnServerChanged.RemoveAll(this);
        view->OnPlayerCategoryChanged.RemoveAll(this);
        view->OnAnalyticDataChanged.RemoveAll(this);
        for (LogTagsPanelView* panel : {&view->GetLogTagsPanelView(), &view->AdditionalLogTagsPanelView()}) {
            panel->OnTagsChanged.RemoveAll(this);
            panel->OnSelectAll.RemoveAll(this);
            panel->RemoveTagsItems();
        }
    }
}

// Like the other toggle handlers, it changes the service at once, but saving waits for Start.
// Leaving the window without starting therefore keeps the change in the service object without
// this window having saved it.
void PreloadBuildConfigurationWindowMediator::OnTimeCheat(bool value) {
    Log("Time cheat : " + BoolText(value));
    _buildConfigurationService->TimeCheat = value;
}

void PreloadBuildConfigurationWindowMediator::OnForceTutorialsChanged(bool value) {
    Log("Force game tutorials : " + BoolText(value));
    _buildConfigurationService->ForceTutorial = value;
}

void PreloadBuildConfigurationWindowMediator::OnLevelEditorPermanentStartChanged(bool value) {
    _buildConfigurationService->IsLevelEditorPermanentStart = value;
}

void PreloadBuildConfigurationWindowMediator::OnResetProgressChanged(bool value) {
    Log("Reset progress : " + BoolText(value));
    _buildConfigurationService->ClearProgress = value;
}

void PreloadBuildConfigurationWindowMediator::OnClearBundlesCacheChanged(bool value) {
    Log("Clear bundles cache : " + BoolText(value));
    _buildConfigurationService->ClearBundlesCache = value;
}

// The toggle is read by the start button.
void PreloadBuildConfigurationWindowMediator::DisableProgressSending(bool) {}

// Only ServerType changes here. The IsActive flags of the server entities stay as they were, and
// LoadedServer relies on that to tell the server in use from the one just chosen.
void PreloadBuildConfigurationWindowMediator::OnServerChanged(game::ServerType server) {
    Log(" New server type: " + std::string(EnumName(server)));
    _buildConfigurationService->ServerType = server;
}

void PreloadBuildConfigurationWindowMediator::OnPlayerCategoryChanged(game::BankDebugType category) {
    // A row switched off with none left on clears the category.
    const game::BankDebugType chosen = Target()->IsAnyPlayerCategorySelected() ? category : game::BankDebugType::None;
    Log(" New player category: " + std::string(EnumName(chosen)));
    _buildConfigurationService->PlayerCategoryType = chosen;
}

void PreloadBuildConfigurationWindowMediator::OnAnalyticData(game::ServerType server, game::AnalyticType analytic) {
    Log("New server type: " + std::string(EnumName(server)) + " for " + std::string(EnumName(analytic)));
    // The order of the arguments turns round here: the view reports server then back end, while
    // the service takes back end then server.
    _buildConfigurationService->UpdateAnalyticsServer(analytic, server);
}

void PreloadBuildConfigurationWindowMediator::InitData() {
    PreloadBuildConfigurationView& view = *Target();
    const game::IPreloadBuildConfigurationService& service = *_buildConfigurationService;
    view.SetIsTimeCheat(service.TimeCheat);
    view.SetIsForceTutorial(service.ForceTutorial);
    view.SetIsLevelEditorPermanentStart(service.IsLevelEditorPermanentStart);
    view.SetIsResetProgress(service.ClearProgress);
    view.SetIsResetBundles(service.ClearBundlesCache);
    // Starts off whatever DisabledRequests holds. As Start rewrites that entry from the toggle,
    // disabling has to be chosen again each time the window is used.
    view.SetIsDisableProgressSending(false);
    view.SetCustomID(service.CustomID);
    view.SetAnalyticsData(service.AnalyticEntities(), service.FacebookStatus());
    view.SetServerData(service.ServerEntities());
    view.SetAdsData(service.AdsEntities());
}

void PreloadBuildConfigurationWindowMediator::ResetAdditionalLogs() {
    for (const LogTags tag : _additionalLogs) RemoveLogTag(tag);
}

// The logger and SelectedLogs change together here and in RemoveLogTag: the first takes effect at
// once, the second is the service's record of the choice. Changing tags by another way would let
// the two drift apart.
void PreloadBuildConfigurationWindowMediator::AddLogTag(LogTags tag) {
    DebugLogger::AddTag(tag);
    _buildConfigurationService->SelectedLogs().insert(tag);
}

void PreloadBuildConfigurationWindowMediator::RemoveLogTag(LogTags tag) {
    DebugLogger::RemoveTag(tag);
    _buildConfigurationService->SelectedLogs().erase(tag);
}

// Flips the tag according to what the logger allows now, not according to a value from the panel:
// if Map is allowed, the call removes it, and the next call adds it again. A name that is no
// LogTags value is ignored.
void PreloadBuildConfigurationWindowMediator::UpdateTags(const std::string& tagName) {
    const std::optional<LogTags> tag = ParseEnum<LogTags>(tagName);
    if (!tag) return;
    if (DebugLogger::IsTagAllowable(*tag)) {
        RemoveLogTag(*tag);
    } else {
        AddLogTag(*tag);
    }
}

void PreloadBuildConfigurationWindowMediator::SelectAll(bool value) {
    Target()->GetLogTagsPanelView().SetToggleValues(value);
    for (const LogTags tag : EnumValues<LogTags>()) value ? AddLogTag(tag) : RemoveLogTag(tag);
}

void PreloadBuildConfigurationWindowMediator::SelectAllAdditional(bool value) {
    Target()->AdditionalLogTagsPanelView().SetToggleValues(value);
    for (const LogTags tag : EnumValues<LogTags>()) value ? AddLogTag(tag) : RemoveLogTag(tag);
}

void PreloadBuildConfigurationWindowMediator::OnStartClicked() {
    PreloadBuildConfigurationView& view = *Target();
    view.OnStartClicked.RemoveAll(this);  // Only the first press acts.
    // With the server unchanged there is nothing to confirm.
    if (!IsServerChanged()) return Start();
    IPrompts* prompts = DeviceServices::Current().prompts.get();
    // On a device without prompts the question cannot be asked, so the start goes ahead with the
    // chosen server.
    if (!prompts) return Start();
    // Start waits for the answer. Until then the start button has no listener, so further presses
    // do nothing; OnServerChangeAnswered adds it back when the server is kept.
    prompts->ShowDialog(
        {.title = "Another game server",
         .body = "The save and the settings of this device are deleted first: its coins, levels, lives, the day's "
                 "bonus and every reward start again from the new server's copy.",
         .firstButton = "Change server",
         .secondButton = "Keep " + std::string(EnumName(LoadedServer()))},
        {this, &PreloadBuildConfigurationWindowMediator::OnServerChangeAnswered});
}

// Finds the server in use as the first entity marked active, whatever has been chosen since. When
// none is active it falls back to ServerType, so IsServerChanged then answers false and no
// question is asked.
game::ServerType PreloadBuildConfigurationWindowMediator::LoadedServer() const {
    const std::vector<game::ServerEntity>& servers = _buildConfigurationService->ServerEntities();
    const auto loaded = std::ranges::find_if(servers, &game::ServerEntity::IsActive);
    return loaded == servers.end() ? _buildConfigurationService->ServerType : loaded->Type;
}

// With A active, choosing B makes this true, and choosing A again makes it false, so going back
// and forth ends without a prompt.
bool PreloadBuildConfigurationWindowMediator::IsServerChanged() const {
    return LoadedServer() != _buildConfigurationService->ServerType;
}

void PreloadBuildConfigurationWindowMediator::OnServerChangeAnswered(DialogButton answer) {
    // Any answer other than the first button counts as keeping the server.
    if (answer == DialogButton::First) return Start();
    // Kept as the button says: the choice goes back to the server in use, so that the window shows what Start keeps.
    const game::ServerType kept = LoadedServer();
    Log("The game server stays " + std::string(EnumName(kept)));
    _buildConfigurationService->ServerType = kept;
    // The answer comes later than the press, so the view is looked up again and may be gone.
    if (const Handle<PreloadBuildConfigurationView> view = Target()) {
        view->ShowServer(kept);
        // Puts back the listener that OnStartClicked removed, so the button works for another try.
        view->OnStartClicked.Add(this, &PreloadBuildConfigurationWindowMediator::OnStartClicked);
    }
}

// The order matters: the custom id enters the service before SaveConfigurations, and the sending
// toggle is read while the view is still there. The completion and the closing come last, after
// any requested reset of progress has been answered.
void PreloadBuildConfigurationWindowMediator::Start() {
    PreloadBuildConfigurationView& view = *Target();
    Log("Try to save build new configuration");
    game::IPreloadBuildConfigurationService& service = *_buildConfigurationService;
    // Only a different id resets the progress on this device; starting again with the same id
    // leaves it alone.
    if (service.CustomID != view.CustomID()) {
        service.CustomID = view.CustomID();
        _resets->ResetProgressClient();
    }
    service.SaveConfigurations();
    TrySetDisabledRequests();
    TryClearBundles();
    // The server's answer may come after the window is gone: the completion holds the data, not the mediator.
    std::shared_ptr<game::PreloadBuildConfigurationData> data = Data();
    // A weak pointer lets the mediator go while the server is still answering. If it has gone,
    // OnComplete is still called and only the closing is skipped.
    std::weak_ptr<IMediator> self = weak_from_this();
    TryClearProgress([data, self] {
        if (data && data->OnComplete) data->OnComplete();
        if (const auto mediator = std::dynamic_pointer_cast<PreloadBuildConfigurationWindowMediator>(self.lock()))
            mediator->Close(false);
    });
}

// Calls the callback exactly once if the server reset answers once. Without the flag it runs right
// away, before this method returns; with it, the device's progress is reset first and the callback
// waits for the server.
void PreloadBuildConfigurationWindowMediator::TryClearProgress(std::function<void()> callback) {
    if (!_buildConfigurationService->ClearProgress) return callback();
    _resets->ResetProgressClient();
    // The bool of the answer is ignored, so the window completes whatever the server reports.
    _resets->ResetProgressServer([callback = std::move(callback)](bool) { callback(); });
}

// Works on a copy of the list and leaves the entries for other requests alone. Erasing first means
// the address is there at most once: from a list of X and this address, the toggle gives X alone
// when off, and X with one address when on.
void PreloadBuildConfigurationWindowMediator::TrySetDisabledRequests() {
    game::IPreloadBuildConfigurationService& service = *_buildConfigurationService;
    std::vector<std::string> requests = service.DisabledRequests();
    const std::string url = persistence::ServerConstants::SEND_ALL_PROGRESS.Url();
    std::erase(requests, url);
    if (Target()->IsDisableProgressSending()) requests.push_back(url);
    service.SetDisabledRequests(std::move(requests));
}

// Unlike the progress reset, this has no callback, so Start goes straight on to the next step.
void PreloadBuildConfigurationWindowMediator::TryClearBundles() {
    if (_buildConfigurationService->ClearBundlesCache) BundleCache::Clear();
}

}  // namespace hv::devtools
