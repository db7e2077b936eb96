#pragma once

#include "contracts/ui/IProgressIconView.hpp"
#include "platform/scene/Component.hpp"

namespace hv {
class Animator;
class Slider;
class Text;
}  // namespace hv

namespace hv::ui {

/// The part of an event's HUD icon that shows what a level added: its clips ("GetPU", "Full", "crown_flight" of
/// "ui/HudIconProgress"), a fill and two labels. Any of them may be left out.
class ProgressIconView final : public Component, public IProgressIconView {
public:
    void PlayAnimation(const std::string& name) override;
    float AnimationLength() const override;
    void SetProgress(float fill) override;
    void SetProgressText(const std::string& text) override;
    void SetProgressIconText(const std::string& text) override;

    /// animator, progress, progressText, progressIconText.
    static void Describe(Fields<ProgressIconView>& f);

private:
    Handle<Animator> _animator;
    Handle<Slider> _progress;
    Handle<Text> _progressText;
    Handle<Text> _progressIconText;
};

}  // namespace hv::ui
