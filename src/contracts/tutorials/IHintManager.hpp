#pragma once

#include <optional>
#include <string>
#include <vector>

#include "contracts/shell/AsyncSpritePtr.hpp"
#include "contracts/shell/UILayer.hpp"
#include "contracts/tutorials/HintType.hpp"
#include "contracts/ui/LocalesCategory.hpp"
#include "framework/injection/Inject.hpp"
#include "platform/core/Delegate.hpp"
#include "platform/core/Math.hpp"

namespace hv::tutorials {

enum class PopupPosition { Top, Center, Bottom };

struct HintData {
    HintType type = HintType::FloatingMessage;
    std::string messageKey;
    /// Shown as it is.
    std::optional<std::string> additionalText;
    /// In seconds; 0 or less keeps it until it is closed.
    float showTime = 1.5f;
    game::LocalesCategory localeCategory = game::LocalesCategory::UI;
    PopupPosition position = PopupPosition::Top;
    /// Above the middle of the screen, in place of the position's: for a bubble that must clear what lies there.
    std::optional<float> height;
    /// Right of the middle of the screen, in place of the template's: for a hint that must stand beside what lies
    /// there.
    std::optional<float> across;
    /// The box's size in place of the template's; its text wraps and shrinks to fit.
    std::optional<Vec2> size;
    /// A point in screen pixels, the top of what the hint explains: a bubble stands above it, within the screen,
    /// with its tail on it. In place of the position and `across`.
    std::optional<Vec2> pointAt;
    std::vector<shell::AsyncSpritePtr> AsyncSprites;
    bool closeByClickAvailable = false;
    /// The notification layer unless another is given.
    std::optional<shell::UILayer> Layer;
    Callback OnHide;
};

/// Shows short messages over the game, one at a time.
class IHintManager : public virtual Injectable {
public:
    virtual void Notify(HintData hint) = 0;
    virtual void HideNotification() = 0;
    /// A hint is showing or on its way, so that one notified now would be dropped.
    virtual bool IsBusy() const = 0;
};

}  // namespace hv::tutorials
