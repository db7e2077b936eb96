#pragma once

#include <cstdint>
#include <string>

#include "clans/window/ClanWindowPages.hpp"
#include "platform/render/Sprite.hpp"

namespace hv::clans {

/// A list row's picture of a player: the social network's picture when the game is connected and the player has one,
/// else the generic avatar. Pictures are kept by the hub for the rest of the run.
class UIClanPlayerIcon final : public Component {
public:
    /// `showVip` has no effect.
    void Init(int64_t fbId, bool showVip);
    void ShowFacebookIcon(const Sprite& sprite);
    /// A picture has arrived for `fbId`, as the social connection's bytes.
    void OnIconLoadCallback(const std::string& photo, const std::string& fbId);
    int64_t FbId() const { return _fbId; }

    static void Describe(Fields<UIClanPlayerIcon>& f);

private:
    Handle<SceneObject> _defaultIconHolder;
    Handle<SceneObject> _customIconHolder;
    Handle<Image> _imgIcon;
    int64_t _fbId = 0;
};

}  // namespace hv::clans
