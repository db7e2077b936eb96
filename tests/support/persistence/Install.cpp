/*
 * Puts together one running game for persistence tests: settings and profile first, then the
 * injector's mappings, then the start of the real managers in a fixed order. The scheduler lives
 * on a timer driven by the frame's tick, so tasks move on only while a test runs frames. The other
 * functions prepare progress or look at what reached the servers and the log.
 */
#include "tests/support/persistence/Install.hpp"

#include "contracts/requests/UserRequestTasks.hpp"
#include "framework/log/DebugLogger.hpp"
#include "platform/core/Frame.hpp"
#include "platform/core/Settings.hpp"

namespace hv::test {

// Takes the recorded requests out of the listener, so a second call gives only newer ones.
// Requests for the server time are dropped here, and are gone for the next call too.
std::vector<standins::ServerRequest> TestServers::Requests() {
    std::vector<standins::ServerRequest> requests = servers.Listener().TakeRequests();
    std::erase_if(requests, [](const auto& request) { return request.path == ServerConstants::TIME.FullPath(); });
    return requests;
}

// Empties the record just as Requests does, so a test calls one or the other for the same stretch
// of play.
std::vector<std::string> TestServers::Paths() {
    std::vector<std::string> paths;
    // Cuts behind the slash that ends the version: "/game/v1/save" has "/v1" at 5, the next slash
    // from 6 on is at 8, and "save" remains. Without "/v1" the search begins at 0 and only the
    // first slash goes.
    for (const auto& request : Requests())
        paths.push_back(request.path.substr(request.path.find('/', request.path.find("/v1") + 1) + 1));
    return paths;
}

// A null argument leaves that setting or folder untouched. Both are applied before any manager is
// initialised below.
Install::Install(const TestServers* servers, const ScratchFolder* profile) {
    if (servers) Settings::Set("server", servers->servers.Url());
    if (profile) Folders::UseProfile(profile->Path());
    DebugLogger::SetLoggerEnabled(true);
    // Links `tick`, and through it `timer` and `scheduler`, to the frames; without it no task in
    // Run would progress.
    Frame::Subscribe(FramePhase::Tick, {this, [this] { tick.Tick(); }});
    // Has to come before the initialising calls, which work on managers that already have their
    // dependencies.
    Bind();

    // The serializable managers are listed before the local data starts. The other fakes are not
    // in this list.
    savables.SerializableManagers = {&inventory, &identity, &conflict};
    localData.EarlyInit();
    save.EarlyInit();
    network.InitializeObject();
    runtimeSave.Init();
}

// Maps everything before injecting anything, because the injected managers depend on one another,
// as `save` and `conflict` are both mapped and injected.
void Install::Bind() {
    injector.Map<game::IGameStateManager>().ToValue(states);
    injector.Map<game::ILoadingTasks>().ToValue(loading);
    injector.Map<game::IMainStateFlowManager>().ToValue(mapFlow);
    injector.Map<game::IInitialFlowManager>().ToValue(initialFlow);
    injector.Map<services::IPlayerManager>().ToValue(player);
    injector.Map<services::ISocialManager>().ToValue(social);
    injector.Map<services::IBankAnalyticsManager>().ToValue(bank);
    injector.Map<economy::IKestruneBankManager>().ToValue(store);
    injector.Map<map::IMapMetaManager>().ToValue(mapMeta);
    injector.Map<map::IMapProgressManager>().ToValue(map);
    injector.Map<map::ILivesManager>().ToValue(lives);
    injector.Map<economy::IInventoryManager>().ToValue(inventory);
    injector.Map<rewards::IStarChestManager>().ToValue(starChest);
    injector.Map<events::IServerDictionaryManager>().ToValue(dictionary);
    injector.Map<tutorials::IMapTutorialManager>().ToValue(tutorials);
    injector.Map<system::IConfirmationWindowService>().ToValue(confirmation);
    injector.Map<events::ICrownRushManager>().ToValue(crownRush);
    injector.Map<economy::IKestruneMultiOfferManager>().ToValue(multiOffer);
    injector.Map<shell::IApplication>().ToValue(application);
    injector.Map<ITimer>().ToValue(timer);
    injector.Map<TaskScheduler>().ToValue(scheduler);
    injector.Map<IManageableTaskScheduler>().ToValue(manageableScheduler);
    injector.Map<game::SerializableProcessorManager>().ToValue(savables);
    injector.Map<ICryptoManager>().ToValue(crypto);
    injector.Map<IPlayerPrefsManager>().ToValue(prefs);
    injector.Map<ILocalDataManager>().ToValue(localData);
    injector.Map<ISaveManager>().ToValue(save);
    injector.Map<IIdentityManager>().ToValue(identity);
    injector.Map<INetworkManager>().ToValue(network);
    injector.Map<IConflictManager>().ToValue(conflict);
    injector.Map<RequestParameterHelper>().ToValue(parameters);
    // `runtimeSave` is injected although nothing is mapped to it, so others cannot ask the
    // injector for it.
    for (Injectable* manager : std::initializer_list<Injectable*>{&manageableScheduler, &localData, &save, &runtimeSave,
                                                                  &network, &conflict, &parameters}) {
        injector.Inject(*manager);
    }
}

// Returns once the task has completed or aborted; it does not tell which.
void Install::CreateUser() { Run<CreateUserRequestTask>(injector, identity.PlayerId(), NoDeviceId); }

// Levels count from 0: PassLevels(3) adds 0, 1 and 2 with two stars apiece and sets the level to
// 3. It appends, so a second call repeats the numbers. The fields are written directly, so no
// event is raised.
void Install::PassLevels(int count) {
    for (int index = 0; index < count; ++index) map.passed.push_back({.LevelNumber = index, .StarsCount = 2});
    player.level = count;
}

int Install::Logged(std::string_view text) {
    const std::string& log = DebugLogger::GetFullLogs();
    int count = 0;
    // Moves on by one character after a match, so overlapping matches count: "aa" occurs twice in
    // "aaa".
    for (size_t at = log.find(text); at != log.npos; at = log.find(text, at + 1)) ++count;
    return count;
}

}  // namespace hv::test
