#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "platform/scene/Component.hpp"

namespace hv::editor {

/// The "Show" and "Hide" of the editor's panels and pop-ups: a short fade and scale, or a slide, with a call at the
/// end of each.
class EditorAnimator final : public Component {
public:
    enum class Motion { Pop, SlideLeft, SlideRight };

    /// Plays "Show" or "Hide"; `done` comes when it has ended. Another name gives a warning and ends at once.
    void Play(std::string_view state, std::function<void()> done);
    bool IsPlaying() const { return _playing > 0; }

    static void Describe(Fields<EditorAnimator>& f);

private:
    float _seconds = 0.15f;
    Motion _motion = Motion::Pop;
    int _playing = 0;
    std::optional<float> _restX;
};

}  // namespace hv::editor
