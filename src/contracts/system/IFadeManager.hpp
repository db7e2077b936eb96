#pragma once

#include <vector>

#include "contracts/ui/UILinkKey.hpp"
#include "framework/events/OneListener.hpp"
#include "framework/injection/Inject.hpp"

namespace hv::system {

/// Dims the whole interface except chosen targets, which stay bright and take taps.
///
/// The four settings hold for the next animation only; an override counts between 0 and 1.
class IFadeManager : public virtual Injectable {
public:
    virtual float OverrideTransparency() const = 0;
    virtual void SetOverrideTransparency(float value) = 0;
    virtual float OverrideDuration() const = 0;
    virtual void SetOverrideDuration(float value) = 0;
    virtual bool IsBlockInput() const = 0;
    virtual void SetIsBlockInput(bool value) = 0;
    virtual bool IsForce() const = 0;
    virtual void SetIsForce(bool value) = 0;

    virtual void Fade(const std::vector<ui::UILinkKey>& keys) = 0;
    virtual void UnFade() = 0;
    /// Whether the target of that key stands above the dimming now, as Fade left it until the next UnFade.
    virtual bool IsLifted(ui::UILinkKey key) const = 0;

    /// A tap on the dimmed screen while input is not blocked.
    OneListener<> OnClickedEvent;
    OneListener<> OnAnimationCompleteEvent;
};

}  // namespace hv::system
