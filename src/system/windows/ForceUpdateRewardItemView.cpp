/*
 * Turns configured reward items into entries of an icon and a count text, and shows the entries as
 * pooled rows. MakeRewardEntity builds an entry, and ShowRewards passes it to a view taken from
 * the pool, which writes it to its widgets.
 */
#include "system/windows/ForceUpdateRewardItemView.hpp"

#include "contracts/economy/ItemCount.hpp"
#include "contracts/game/IIconService.hpp"
#include "contracts/persistence/config/RewardItem.hpp"
#include "platform/scene/ComponentPoolFactory.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "shell/sprites/ImageOverride.hpp"
#include "system/windows/WindowParts.hpp"

namespace hv::system {

HV_COMPONENT(ForceUpdateRewardItemView);

void ForceUpdateRewardItemView::Describe(Fields<ForceUpdateRewardItemView>& f) {
    f("icon", &ForceUpdateRewardItemView::_icon);
    f("text", &ForceUpdateRewardItemView::_text);
}

void ForceUpdateRewardItemView::UpdateView(shell::AsyncSpritePtr sprite, std::string text) {
    if (_icon) _icon->SetAsyncSprite(std::move(sprite));
    SetText(_text, std::move(text));
}

void ForceUpdateRewardItemView::SetScale(float scale) { Object().SetLocalScale(Vec3(scale)); }

ForceUpdateRewardItemEntity MakeRewardEntity(game::IIconService& icons, const persistence::RewardItem& item) {
    return {icons.GetGeneralItemIconOutline(item.Id), economy::ItemCountToString(item.Id, item.Quantity)};
}

void ShowRewards(ComponentPoolFactory& pool, const std::vector<ForceUpdateRewardItemEntity>& entries) {
    // The rows of the last call go back first, so a new call replaces the list: two entries
    // followed by three leave three rows, not five.
    pool.ReleaseAllInstances();
    // Without a reward there is nothing to promise.
    pool.Object().SetActive(!entries.empty());
    for (const ForceUpdateRewardItemEntity& item : entries) {
        // When the pool gives no view, that entry is skipped and the rest are still tried.
        if (auto* view = pool.Get<ForceUpdateRewardItemView>()) view->UpdateView(item.Sprite, item.Text);
    }
}

}  // namespace hv::system
