#pragma once

#include "contracts/game/IHVLocalizationManager.hpp"
#include "contracts/game/ILoadingManager.hpp"
#include "contracts/persistence/IConflictManager.hpp"
#include "contracts/persistence/IIdentityManager.hpp"
#include "contracts/services/IPlayerManager.hpp"
#include "contracts/services/ISocialTasks.hpp"
#include "framework/injection/Injector.hpp"
#include "framework/tasks/FlowTasks.hpp"

namespace hv::persistence {
class IRequestManager;
struct ConnectSocialResponse;
}  // namespace hv::persistence
namespace hv::services {
class ICorvellaIDManager;
class ISocialManager;
}  // namespace hv::services
namespace hv::system {
class IConfirmationWindowService;
}

namespace hv::game {

/// Gives a new player an identity on the game server. It ends when the player has one, when the server could not be
/// reached, or when the answer has been settled with the conflict manager.
class CreateUserTask final : public AsyncTaskBase {
public:
    explicit CreateUserTask(IInjector& injector) : _injector(injector) { _injector.Inject(*this); }

private:
    void Execute() override;
    void OnRequestAborted(Task& request);
    void OnRequestCompleted(Task& request);
    void Settle(const std::string& answer);
    void OnConflictEnded();
    /// Every way out goes here.
    void Finish();

    IInjector& _injector;
    Inject<services::IPlayerManager> _playerManager{this};
    Inject<persistence::IIdentityManager> _identityManager{this};
    Inject<persistence::IConflictManager> _conflictManager{this};
    Inject<IHVLocalizationManager> _hvLocalizationManager{this};
    Inject<ILoadingManager> _loadingManager{this};
};

/// Attaches the player's social accounts to the server account, and settles an account that already holds them.
class ConnectSocialTask final : public AsyncTaskBase {
public:
    /// At start-up, finishing an attach that an earlier run left, it neither leaves the current state nor asks for a
    /// connection: the next start tries again.
    enum class Occasion { SignIn, StartUp };

    explicit ConnectSocialTask(IInjector& injector, Occasion occasion = Occasion::SignIn)
        : _injector(injector), _occasion(occasion) {
        _injector.Inject(*this);
    }

private:
    void Execute() override;
    void OnSuccess(const persistence::ConnectSocialResponse& response);
    void OnFail();
    void OnConflictSolved();
    void OnConflictEnded();

    IInjector& _injector;
    Occasion _occasion;
    Inject<persistence::IIdentityManager> _identityManager{this};
    Inject<persistence::IRequestManager> _requestManager{this};
    Inject<system::IConfirmationWindowService> _confirmationWindowService{this};
    Inject<persistence::IConflictManager> _conflictManager{this};
    Inject<services::ISocialManager> _socialManager{this};
    Inject<services::ICorvellaIDManager> _corvellaIdManager{this};
};

/// The social connection's steps that reach into the game's states, loading screen and windows.
class SocialTasks final : public services::ISocialTasks, public Tracked {
public:
    TaskPtr AttachSocial(ui::WindowId connectLocation) override;
    TaskPtr UploadProgress() override;

private:
    Inject<IInjector> _injector{this};
};

}  // namespace hv::game
