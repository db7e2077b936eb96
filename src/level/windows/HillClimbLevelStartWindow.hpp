#pragma once

#include <memory>
#include <vector>

#include "contracts/level/LevelWindowData.hpp"
#include "level/windows/HillClimbLevelStartView.hpp"

namespace hv::economy {
class IBuyBoosterRouter;
class IInventoryManager;
}  // namespace hv::economy
namespace hv::events {
class IHillClimbLivesManager;
class IHillClimbManager;
}  // namespace hv::events

namespace hv::level {

class IZirur2Bridge;
class Zirur2Manager;

/// Starts a Hill Climb level with the boosters chosen, while a Hill Climb life is left; without one it sends the
/// player to the more-lives window.
class HillClimbLevelStartMediator final
    : public ui::GameWindowMediator<HillClimbLevelStartWindowView, LevelStartWindowData> {
public:
    static ui::WindowDataPtr SampleData(IInjector& injector);

    void Mediate() override;
    void UnMediate() override;
    void Close(bool byIconClick = false) override;
    /// The back key closes as the close icon does, so that a pop-up sequence hears that it was left.
    void Back(bool = false) override { CloseByIconClick(); }

    void OnPlayClick();
    void BoosterBuyClick(economy::GeneralItemId item);

private:
    void UpdateLocales() override;
    void HeadLoadComplete(HillClimbLevelTargetsView& head);
    void UpdateHead();
    void OnClose() { Close(true); }

    Inject<events::IHillClimbLivesManager> _hillClimbLivesManager{this};
    Inject<events::IHillClimbManager> _hillClimbManager{this};
    Inject<IZirur2Bridge> _zirur2Bridge{this};
    Inject<Zirur2Manager> _zirur2Manager{this};
    Inject<economy::IInventoryManager> _inventoryManager{this};
    Inject<economy::IBuyBoosterRouter> _router{this};
    Inject<events::IHillClimbSkinManager> _skinManager{this};
    Inject<shell::ILoadPrefabHelpManager> _loadPrefabHelpManager{this};
    Inject<ui::UILinkStorageManager> _uiLinkStorageManager{this};
    std::shared_ptr<HillClimbLevelTargetsMediator> _levelTargetsMediator;
    std::vector<std::shared_ptr<BoosterItemMediator>> _boosterItemMediators;
    bool _isStarting = false;
};

}  // namespace hv::level
