#pragma once

#include <memory>

#include "contracts/services/ISocialManager.hpp"
#include "platform/core/Tracked.hpp"

namespace hv {
class IManageableTaskScheduler;
}
namespace hv::persistence {
class IRuntimeSaveManager;
}
namespace hv::services {
class ICorvellaIDManager;
class ISocialServiceConnection;
class ISocialTasks;
}  // namespace hv::services

namespace hv::services {

/// The game's side of the social network: the player's ids by network, kept in the save, and the attachment of a new
/// id to the player on the game server.
class SocialManager final : public ISocialManager, public Tracked {
public:
    bool IsConnected() const override;
    bool Initialized() const override;
    std::string GetSocialId(const std::string& social) const override;
    void Connect(ui::WindowId location, bool updateUserInfo) override;
    void Connect(ui::WindowId location, std::shared_ptr<backoffice::IFacebookTokenCallback> callback,
                 bool updateUserInfo) override;
    void UpdateUserInfo(bool reAttachFB) override;
    void Disconnect() override;
    void AutoConnect() override;
    void TryAddSocial() override;
    bool TryAddAccount(int64_t accountId, bool attach) override;
    bool IsAttachUnfinished() const override { return _isAttachUnfinished; }
    void FinishAttach() override;

    void Reset() override;
    persistence::SaveRecord GetSaveDTO() override;
    void ApplySaveDTO(const persistence::SaveRecord& save) override;
    void Init() override;

private:
    void OnClientInitialized();
    void OnClientConnect();
    void OnClientConnectError();
    void OnClientUserLoad();
    void OnClientDisconnect();
    void OnClientDisconnectError();
    /// Marks the attach as under way in the save, and sends it once the mark is on the disk.
    void Attach();

    Inject<IManageableTaskScheduler> _manageableTaskScheduler{this};
    Inject<ISocialServiceConnection> _socialService{this};
    Inject<ICorvellaIDManager> _corvellaIdManager{this};
    Inject<ISocialTasks> _socialTasks{this};
    Inject<persistence::IRuntimeSaveManager> _runtimeSaveManager{this};

    ui::WindowId _connectLocation = ui::WindowId::UNDEFINED;
    std::shared_ptr<backoffice::IFacebookTokenCallback> _facebookTokenCallback;
    bool _reAttachFB = false;
    bool _isAttachUnfinished = false;
};

}  // namespace hv::services
