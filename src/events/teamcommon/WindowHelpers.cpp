/*
 * Fills labels and shows objects only where a window's template has them, turns seconds left into
 * countdown text, makes server text valid UTF-8 and scrolls a list to a row after a delay. The
 * functions keep no state: both name functions go through the same UTF-8 repair, and both
 * countdown functions end in the one that takes seconds. The delayed scroll is the only part that
 * outlives its call, so it carries its own copies of the handles and tests them again when it
 * runs.
 */
#include "events/teamcommon/WindowHelpers.hpp"

#include "contracts/events/ManagerHelper.hpp"
#include "framework/time/TimeHelper.hpp"
#include "framework/util/CryptoHelper.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/widgets/controls/ScrollView.hpp"
#include "platform/widgets/graphics/Text.hpp"

namespace hv::events {
namespace {

constexpr int HoursToDays = 72;

/// Every byte that does not start or continue a well-formed UTF-8 sequence becomes U+FFFD.
std::string ValidUtf8(const std::string& text) {
    std::string out;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const size_t size = text.size();
    for (size_t at = 0; at < size;) {
        const unsigned char lead = bytes[at];
        size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        bool valid = length > 0 && at + length <= size && !(lead == 0xC0 || lead == 0xC1 || lead > 0xF4);
        for (size_t next = 1; valid && next < length; ++next) valid = (bytes[at + next] & 0xC0) == 0x80;
        if (valid && length == 3) {
            // The last byte's six bits are left out, since all the limits fall on multiples of 64:
            // ED A0 gives 0xD800, a surrogate, and E0 9F gives 0x7C0, an overlong form; both are
            // refused.
            const unsigned code = ((lead & 0x0F) << 12) | ((bytes[at + 1] & 0x3F) << 6);
            valid = code >= 0x800 && (code < 0xD800 || code > 0xDFFF);
        }
        if (valid && length == 4)
            valid = !(lead == 0xF0 && bytes[at + 1] < 0x90) && !(lead == 0xF4 && bytes[at + 1] > 0x8F);
        if (valid && length == 2) valid = lead >= 0xC2;
        // Only the one byte is skipped, so what follows a broken lead is read again: C3 41 gives
        // U+FFFD and then A.
        if (!valid) {
            out += "\xEF\xBF\xBD";
            ++at;
            continue;
        }
        out.append(text, at, length);
        at += length;
    }
    return out;
}

}  // namespace

void SetLabel(const Handle<Text>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

void SetShown(const Handle<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetLabels(const std::vector<Handle<Text>>& labels, const std::vector<std::string>& texts) {
    for (size_t index = 0; index < labels.size() && index < texts.size(); ++index)
        SetLabel(labels[index], texts[index]);
}

int64_t SecondsLeft(const IEventManager& manager) { return ManagerHelper::ExpireTime(manager); }

std::string CountdownText(const IEventManager& manager) { return CountdownText(SecondsLeft(manager)); }

std::string CountdownText(int64_t secondsLeft) {
    return TimeHelper::FormatTimer(static_cast<double>(std::max<int64_t>(0, secondsLeft)), HoursToDays);
}

std::string DisplayName(const std::string& sent) {
    // What is the Base64 form of a text always decodes.
    if (!sent.empty() && CryptoHelper::IsBase64(sent)) return ValidUtf8(CryptoHelper::FromBase64(sent));
    return ValidUtf8(sent);
}

std::string PlainText(const std::string& sent) { return ValidUtf8(sent); }

float VerticalPositionOf(int siblingIndex, int lastSiblingIndex) {
    // Also keeps the division below from dividing by zero. Row 3 with a last index of 9 gives 1 -
    // 3/9, about 0.67.
    if (lastSiblingIndex <= 0) return 1;
    return 1 - static_cast<float>(siblingIndex) / static_cast<float>(lastSiblingIndex);
}

Sequence ScrollToRowLater(Component& owner, Handle<ScrollView> scroll, Handle<SceneObject> content,
                          Handle<SceneObject> row, float delay) {
    if (!row || !scroll) return {};
    Sequence routine = Tweens::NewSequence().AppendInterval(delay).AppendCallback(Callback(&owner, [=] {
        // The row may have been destroyed or moved during the delay, so the handles and the index
        // are read now.
        if (row && scroll && content)
            scroll->SetVerticalPosition(VerticalPositionOf(row->SiblingIndex(), content->ChildCount() - 1));
    }));
    routine.SetOwner(owner);
    return routine;
}

}  // namespace hv::events
