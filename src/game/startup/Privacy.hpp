#pragma once

#include <string>
#include <vector>

#include "contracts/game/IGameStateManager.hpp"
#include "contracts/game/IHVLocalizationManager.hpp"
#include "contracts/persistence/ILocalDataManager.hpp"
#include "contracts/shell/IApplication.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "contracts/ui/WindowData.hpp"
#include "framework/actions/ActionBase.hpp"
#include "framework/tasks/ITimer.hpp"
#include "platform/scene/Component.hpp"

namespace hv::game {

/// The player's consent to the privacy policy, kept as the empty file "pp" in the save folder.
class PrivacyPolicyChecker {
public:
    static bool IsPrivacyPolicyAccepted();
    /// Only true records anything.
    static void SetPrivacyPolicyAccepted(bool value);

    /// Shows the device's consent dialog, unless consent is on record or the dialog is up already. `bodyText` has
    /// "{0}" where the link goes.
    static void ShowPrivacyPolicyWindow(const std::string& titleText, const std::string& bodyText,
                                        const std::string& linkText, const std::string& link,
                                        const std::string& acceptButtonText, const std::string& moreButtonText);
    static std::string PackingLink(const std::string& linkWord, const std::string& url);
    /// 1 is the agree button; anything else opens the policy and records nothing.
    static void OnPrivacyPolicyAcceptedCallback(int result);
    static bool IsDialogShown();

    /// Raised once consent has been recorded.
    static OneListener<>& OnAccept();
};

/// Whether the advertising-permission prompt has been answered, as the file "IdfaPermission" in the save folder.
class IdfaPermissionChecker {
public:
    static bool IsAccepted();
    static void SetAccepted();
};

/// Activates its objects once consent exists: at once, or when the player agrees.
class GameLoadingBehaviour final : public Component {
public:
    void Awake() override;
    void StartLoading();

    static void Describe(Fields<GameLoadingBehaviour>& f);

private:
    std::vector<Handle<SceneObject>> _initializationObjects;
};

/// The first state: nothing else starts before the player has agreed to the privacy policy.
class PrivacyPolicyState final : public ActionBase {
public:
    static constexpr int TicksToShowPrivacy = 3;

    void Dispose() override;

private:
    bool Do() override;
    void ShowPrivacyPopup();
    void OnFocus(bool hasFocus);
    void OnTick();
    void OnAccepted();

    Inject<IHVLocalizationManager> _hvLocalizationManager{this};
    Inject<IGameStateManager> _gameStateManager{this};
    Inject<shell::IApplication> _application{this};
    Inject<ITimer> _tick{this};
    int _ticksCount = 0;
};

/// The advertising-permission prompt of the start-up chain. This platform has none, so it completes at once.
class ShowIDFAPermissionAction final : public ActionBase {
public:
    void Dispose() override;

private:
    bool Do() override;
    void TryShow();
    void ShowCustomWindow();
    void ShowNativeWindow();
    void OnApplicationFocus(bool hasFocus);
    void SetAcceptedAndComplete();

    Inject<shell::IApplication> _application{this};
    Inject<ui::IWindowsManager> _windowsManager{this};
    Inject<persistence::ILocalDataManager> _localDataManager{this};
};

}  // namespace hv::game
