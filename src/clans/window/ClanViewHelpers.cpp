/*
 * These helpers let the window's views fill labels and badges without first testing for missing
 * parts.
 */
#include "clans/window/ClanViewHelpers.hpp"

#include "clans/hub/CSClanManager.hpp"
#include "clans/hub/ClanTexts.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/widgets/graphics/Image.hpp"
#include "platform/widgets/graphics/Text.hpp"

namespace hv::clans::views {

std::string Text(std::string_view key) { return texts::Localize(key, game::LocalesCategory::Teams); }

void SetText(const Handle<hv::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

void SetPlain(const Handle<hv::Text>& label, const std::string& text) {
    if (!label) return;
    // Turned off so that markup inside the text is drawn as plain characters.
    label->SetRichText(false);
    label->SetText(text);
}

void SetBadge(const Handle<Image>& image, int icon) {
    const CSClanManager* hub = CSClanManager::Instance();
    if (!image || !hub) return;
    // When no sprite is found under that name, the image keeps the one it had.
    if (const Sprite sprite = Sprite::Find("Scriptable/" + hub->GetClanIcon(icon))) image->SetSprite(sprite);
}

}  // namespace hv::clans::views
