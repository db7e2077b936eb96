#pragma once

#include <string>

namespace hv::ui {

/// What the after-level animations need of an event's icon on the map's HUD: its clips and its progress.
class IProgressIconView {
public:
    virtual ~IProgressIconView() = default;
    /// Starts the named clip of the icon.
    virtual void PlayAnimation(const std::string& name) = 0;
    /// Of the clip last started, in seconds.
    virtual float AnimationLength() const = 0;
    /// A fill from 0 to 1.
    virtual void SetProgress(float fill) = 0;
    virtual void SetProgressText(const std::string& text) = 0;
    /// The small label of what the level added.
    virtual void SetProgressIconText(const std::string&) {}
};

/// A HUD panel that lights up when a reward has reached it.
class IAchieveEffectView {
public:
    virtual ~IAchieveEffectView() = default;
    virtual void SetAchieveEffectEnabled(bool enabled) = 0;
};

}  // namespace hv::ui
