#pragma once

#include <string>
#include <vector>

#include "contracts/level/ICharacterManager.hpp"
#include "contracts/persistence/config/RewardItem.hpp"
#include "platform/scene/SceneObject.hpp"

namespace hv {
class Button;
class IInjector;
class Text;
}  // namespace hv
namespace hv::level {
class IZirur2Bridge;
}
namespace hv::ui {
class IWindowsManager;
}

namespace hv::rewards {

/// Each does nothing where the template has no such part.
void SetText(const Handle<Text>& text, std::string value);
void SetButtonLabel(const Handle<Button>& button, std::string text);
void SetActive(const Handle<SceneObject>& object, bool isActive);

/// Puts the mascot into a window, or else shows the container's own figure "Fox".
void SpawnMascot(Inject<level::ICharacterManager>& mascot, SceneObject* container, Vec3 position, float scale,
                 level::CharacterAnimationType animation);
void DespawnMascot(Inject<level::ICharacterManager>& mascot);

/// Selects the highest open level and offers to start it.
void OpenMaxLevelStart(level::IZirur2Bridge& bridge, ui::IWindowsManager& windows);

/// Sends what the inventory holds and the HUD does not show yet flying there, then calls back; without the window
/// that does so, the HUD shows the new counts at once.
void FlyRewardsToHud(IInjector& injector, std::vector<persistence::RewardItem> rewards, Callback done);

/// "x5", or a duration with unit letters for what is unlimited for a time.
std::string RewardCountText(const persistence::RewardItem& item);

}  // namespace hv::rewards
