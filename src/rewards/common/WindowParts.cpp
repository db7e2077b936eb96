#include "rewards/common/WindowParts.hpp"

#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/level/IZirur2Bridge.hpp"
#include "contracts/rewards/RewardWindowData.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "framework/injection/Injector.hpp"
#include "framework/time/TimeHelper.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "ui/windows/WindowTable.hpp"

namespace hv::rewards {

void SetText(const Handle<Text>& text, std::string value) {
    if (text) text->SetText(std::move(value));
}

void SetButtonLabel(const Handle<Button>& button, std::string text) {
    if (!button) return;
    if (Text* label = button->Object().GetComponentInChildren<Text>()) label->SetText(std::move(text));
}

void SetActive(const Handle<SceneObject>& object, bool isActive) {
    if (object) object->SetActive(isActive);
}

void SpawnMascot(Inject<level::ICharacterManager>& mascot, SceneObject* container, Vec3 position, float scale,
                 level::CharacterAnimationType animation) {
    if (!container) return;
    if (SceneObject* figure = container->Find("Fox")) figure->SetActive(!mascot);
    if (!mascot) return;
    mascot->Spawn(position, container, scale);
    mascot->PlayAnimation(animation);
}

void DespawnMascot(Inject<level::ICharacterManager>& mascot) {
    if (mascot) mascot->Despawn();
}

void OpenMaxLevelStart(level::IZirur2Bridge& bridge, ui::IWindowsManager& windows) {
    bridge.SetMaxLevelIndex();
    windows.Open(ui::WindowId::LEVEL_START);
}

void FlyRewardsToHud(IInjector& injector, std::vector<persistence::RewardItem> rewards, Callback done) {
    const ui::WindowRow* row = ui::WindowTable::Find(ui::WindowId::ACHIEVE_REWARD);
    if (!row || !row->Class()) {
        auto& inventory = injector.Require<economy::IInventoryManager>();
        inventory.ForceSyncCoins();
        inventory.ForceSyncVisibleItems();
        return done();
    }
    auto& windows = injector.Require<ui::IWindowsManager>();
    auto flight = std::make_shared<AnimateAchieveRewardWindowData>();
    flight->Callback = std::move(done);
    flight->Rewards = std::move(rewards);
    windows.Open(ui::WindowId::ACHIEVE_REWARD, flight);
}

std::string RewardCountText(const persistence::RewardItem& item) {
    using enum economy::GeneralItemId;
    const bool isTimed = item.Id == InfinityLives || item.Id == InfinityLineBooster || item.Id == InfinityBombBooster ||
                         item.Id == InfinityColorBombBooster;
    if (isTimed) return TimeHelper::Format(item.Quantity, false, true, false, false);
    return "x" + std::to_string(item.Quantity);
}

}  // namespace hv::rewards
