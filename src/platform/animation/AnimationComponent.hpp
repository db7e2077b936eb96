#pragma once

#include <string>
#include <vector>

#include "platform/animation/StateTable.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/Stepped.hpp"

namespace hv {

/// The base of the components that play named clips on the tree below them.
class AnimationComponent : public Component, protected Stepped {
public:
    /// With what the template added to it.
    const AnimatorController& Controller() const { return _controller; }
    virtual void SetController(AnimatorController controller) { _controller = std::move(controller); }

    bool HasClip(std::string_view name) const { return Table().states.clips.contains(name); }
    /// In seconds; 0 when there is none.
    float ClipLength(std::string_view name) const;
    const OrderedMap<std::string, ClipPtr>& Clips() const { return Table().states.clips; }

    /// The tracks, events and transitions that lead nowhere, a line each; for the asset check.
    virtual std::vector<std::string> FindProblems() const;

    float speed = 1;
    bool ignoresTimeScale = false;

    void OnEnable() override { Resume(); }

    /// controller, then what is laid over it: states, transitions, default. Also speed, ignoreTimeScale.
    static void Describe(Fields<AnimationComponent>& f);

protected:
    const StateTable& Table() const { return _controller.Table(); }
    /// Null, after a warning, when there is none.
    ClipPtr FindOrWarn(const NamedClips& clips, std::string_view name) const;
    void AddProblems(const NamedClips& clips, std::vector<std::string>& problems) const;
    /// The state named as the default, or else "Idle" if there is one; or empty.
    std::string_view DefaultState() const;
    void Resume() { KeepStepping(FramePhase::Animation, *this); }
    float FrameTime() const;

private:
    void Overlay(const StateTable& table);

    AnimatorController _controller;
};

}  // namespace hv
