#pragma once

#include <string>
#include <vector>

#include "platform/core/Tracked.hpp"

namespace hv {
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

/// A name from the server: the UTF-8 text of its Base64 form, or the text as sent; invalid UTF-8 is replaced.
std::string DisplayName(const std::string& sent);
/// A text from the server as it stands, with invalid UTF-8 replaced.
std::string PlainText(const std::string& sent);

/// Where a scroll view's vertical position brings a row: 1 at the top, 0 at the bottom; the top for the only row.
float VerticalPositionOf(int siblingIndex, int lastSiblingIndex);

}  // namespace hv::events
