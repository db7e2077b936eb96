#pragma once

#include <string>
#include <vector>

#include "contracts/shell/AsyncSpritePtr.hpp"
#include "platform/scene/Component.hpp"

namespace hv {
class ComponentPoolFactory;
class Text;
}  // namespace hv
namespace hv::game {
class IIconService;
}
namespace hv::persistence {
struct RewardItem;
}
namespace hv::shell {
class ImageOverride;
}

namespace hv::system {

/// One reward entry: its icon and count.
class ForceUpdateRewardItemView final : public Component {
public:
    void UpdateView(shell::AsyncSpritePtr sprite, std::string text);
    void SetScale(float scale);
    static void Describe(Fields<ForceUpdateRewardItemView>& f);

private:
    Handle<shell::ImageOverride> _icon;
    Handle<Text> _text;
};

struct ForceUpdateRewardItemEntity {
    shell::AsyncSpritePtr Sprite;
    std::string Text;
};

/// Fills a pool with the entries, and hides it when there are none.
void ShowRewards(ComponentPoolFactory& pool, const std::vector<ForceUpdateRewardItemEntity>& entries);

/// The entry of a reward, with the outline icon and the count text.
ForceUpdateRewardItemEntity MakeRewardEntity(game::IIconService& icons, const persistence::RewardItem& item);

}  // namespace hv::system
