#pragma once

#include <memory>
#include <string>

#include "contracts/level/ICharacterManager.hpp"
#include "contracts/system/SystemWindowData.hpp"
#include "framework/events/OneListener.hpp"
#include "framework/tasks/Task.hpp"
#include "ui/windows/GameWindowMediator.hpp"

namespace hv {
class IManageableTaskScheduler;
}
namespace hv::economy {
class IRateUsManager;
}
namespace hv::services {
class IBOAnalyticManager;
}

namespace hv::system {

class RateUsWindowView final : public ui::GameWindowView {
public:
    std::string DescriptionText() const;
    void SetDescriptionText(std::string text);
    SceneObject* CharacterContainer() const { return _characterContainer.Get(); }
    /// Plays the stars' "Idle" from its start.
    void PlayStars();

    OneListener<> RATE_UP_CLICK;
    OneListener<> RATE_DOUN_CLICK;

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<RateUsWindowView>& f);

private:
    void OnUp() { RATE_UP_CLICK.Invoke(); }
    void OnDown() { RATE_DOUN_CLICK.Invoke(); }

    Handle<Text> _descriptionText;
    Handle<Button> _rateUpButton;
    Handle<Button> _rateDownButton;
    Handle<SceneObject> _characterContainer;
};

/// Like sends the player to the store, dislike to a support ticket; both are stored so the game asks no more.
class RateUsWindowMediator final : public ui::GameWindowMediator<RateUsWindowView, RateUsWindowData> {
public:
    /// The application's ids in the two stores.
    static std::string IosLink();
    static std::string AndroidLink();
    /// The store page of the running platform.
    static std::string StoreLink();

    void Mediate() override;
    void ShowStart() override;
    void HideStart() override;
    void HideEnd() override;
    void CloseByIconClick() override {}

protected:
    void UpdateLocales() override;

private:
    void SpawnCharacter(Task&);
    void OnRateUpClick();
    void OnDizlike();
    void OnBackgroundClick() { Close(false); }
    void OnCloseClick() { Close(false); }
    void OnEscapePressed();
    void EnableSupport(Task&);

    Inject<level::ICharacterManager> _characterManager{this};
    Inject<IManageableTaskScheduler> _manageableTaskScheduler{this};
    Inject<economy::IRateUsManager> _rateUsManager{this};
    Inject<services::IBOAnalyticManager> _boAnalyticManager{this};
    TaskPtr _characterSpawnTask;
    TaskPtr _enableSupportTask;
    bool _supportClickEnabled = true;
};

}  // namespace hv::system
