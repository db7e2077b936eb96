#pragma once

// What the team window's views share: their texts, other players' texts shown as they stand, the badges, and
// callbacks that outlive neither their view nor the window's opening.

#include <string>
#include <string_view>
#include <utility>

#include "clans/window/ClanWindowPages.hpp"
#include "platform/core/Tracked.hpp"

namespace hv {
class Image;
class Text;
}  // namespace hv

namespace hv::clans::views {

/// A text of the team window in the player's language.
std::string Text(std::string_view key);

/// Writes a label that a template may leave out.
void SetText(const Handle<hv::Text>& label, const std::string& text);

/// Another player's text, shown as it stands: no markup of theirs counts.
void SetPlain(const Handle<hv::Text>& label, const std::string& text);

/// The badge of index `icon` (0 to 8) into `image`, when there is one; a frame keeps its own sprite.
void SetBadge(const Handle<Image>& image, int icon);

/// Runs `function` only while `owner` and this opening of the window both last.
template <class F>
auto Guarded(const Tracked& owner, F function) {
    const ClanSystemPopup* popup = ClanSystemPopup::Instance();
    const Liveness opening = popup ? popup->WhileOpenLife() : Liveness::Forever();
    return [life = owner.Life(), opening, function = std::move(function)](auto&&... args) {
        if (life.IsAlive() && opening.IsAlive()) function(std::forward<decltype(args)>(args)...);
    };
}

template <class F>
auto Guarded(const Tracked* owner, F function) {
    return Guarded(*owner, std::move(function));
}

}  // namespace hv::clans::views
