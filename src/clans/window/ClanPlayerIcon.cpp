/*
 * Shows a player's picture in two stages: first whatever is at hand, either the hub's kept picture
 * or the generic avatar, then the loaded one once it arrives. Loaded pictures go into the holder
 * shared through the hub, so another icon for the same player can skip the load.
 */
#include "clans/window/ClanPlayerIcon.hpp"

#include "clans/hub/CSClanManager.hpp"
#include "contracts/services/ISocialServiceConnection.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/widgets/graphics/Image.hpp"
#include "shell/sprites/PhotoSprite.hpp"

namespace hv::clans {

HV_COMPONENT(UIClanPlayerIcon);

namespace {

services::ISocialServiceConnection* Social() {
    const ClanSystemPopup* popup = ClanSystemPopup::Instance();
    return popup ? popup->Services.social : nullptr;
}

}  // namespace

void UIClanPlayerIcon::Describe(Fields<UIClanPlayerIcon>& f) {
    f("defaultIcon", &UIClanPlayerIcon::_defaultIconHolder);
    f("customIcon", &UIClanPlayerIcon::_customIconHolder);
    f("image", &UIClanPlayerIcon::_imgIcon);
}

void UIClanPlayerIcon::Init(int64_t fbId, bool) {
    _fbId = fbId;
    services::ISocialServiceConnection* social = Social();
    CSClanManager* hub = CSClanManager::Instance();
    const bool connected = social && social->IsConnected() && fbId != 0 && hub;
    const Sprite cached = connected ? hub->Team().PlayerIconHolder().Get(fbId) : Sprite();
    ShowFacebookIcon(cached);
    if (!connected || cached) return;
    // The load may outlive this icon, so the callback holds a handle and tests it rather than
    // relying on `this`.
    const Handle<UIClanPlayerIcon> self(this);
    const std::string id = std::to_string(fbId);
    social->LoadAvatar(id, [self, id](const std::string& photo) {
        if (self) self->OnIconLoadCallback(photo, id);
    });
}

void UIClanPlayerIcon::OnIconLoadCallback(const std::string& photo, const std::string& fbId) {
    // Init may have given the icon another player while the load was under way; a late picture for
    // the earlier id must not replace the new one.
    if (fbId != std::to_string(_fbId)) return;
    const Sprite sprite = shell::PhotoSprite(photo, "clan-avatar-" + fbId);
    // When no sprite can be made, nothing is stored and the generic avatar stays.
    if (!sprite) return;
    if (CSClanManager* hub = CSClanManager::Instance()) hub->Team().PlayerIconHolder().Add(_fbId, sprite);
    ShowFacebookIcon(sprite);
}

// An empty sprite selects the generic avatar, so at most one of the two holders is active.
void UIClanPlayerIcon::ShowFacebookIcon(const Sprite& sprite) {
    if (_defaultIconHolder) _defaultIconHolder->SetActive(!sprite);
    if (_customIconHolder) _customIconHolder->SetActive(static_cast<bool>(sprite));
    if (sprite && _imgIcon) _imgIcon->SetSprite(sprite);
}

}  // namespace hv::clans
