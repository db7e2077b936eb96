#pragma once

#include <string>
#include <vector>

#include "platform/core/Tracked.hpp"
#include "platform/tween/Tween.hpp"

namespace hv {
class Component;
class SceneObject;
class ScrollView;
class Text;
}  // namespace hv

// Small pieces that the team tournament's and the royal rush's windows share.
namespace hv::events {

class IEventManager;

/// Writes the label when the template has it.
void SetLabel(const Handle<Text>& label, std::string text);
void SetShown(const Handle<SceneObject>& object, bool shown);
/// Text i into label i.
void SetLabels(const std::vector<Handle<Text>>& labels, const std::vector<std::string>& texts);

/// The seconds left of an event; negative once it is over.
int64_t SecondsLeft(const IEventManager& manager);
/// The countdown of an event's windows: a clock below 72 hours, days from then on.
std::string CountdownText(const IEventManager& manager);
std::string CountdownText(int64_t secondsLeft);
/// What the sample windows count down from.
inline constexpr int64_t SampleSecondsLeft = 47 * 60 * 60 + 59 * 60 + 30;
/// The seconds left that an event's window shows: the sample's, or the event's.
inline int64_t WindowSecondsLeft(const IEventManager& manager, bool isSample) {
    return isSample ? SampleSecondsLeft : SecondsLeft(manager);
}

/// A name from the server: the UTF-8 text of its Base64 form, or the text as sent; invalid UTF-8 is replaced.
std::string DisplayName(const std::string& sent);
/// A text from the server as it stands, with invalid UTF-8 replaced.
std::string PlainText(const std::string& sent);

/// Where a scroll view's vertical position brings a row: 1 at the top, 0 at the bottom; the top for the only row.
float VerticalPositionOf(int siblingIndex, int lastSiblingIndex);
/// After a delay, once the list has been laid out, scrolls so that `row`, a child of `content`, is in view. The
/// routine belongs to `owner`; nothing scrolls without a row.
Sequence ScrollToRowLater(Component& owner, Handle<ScrollView> scroll, Handle<SceneObject> content,
                          Handle<SceneObject> row, float delay);

}  // namespace hv::events
