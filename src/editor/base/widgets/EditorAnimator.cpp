#include "editor/base/widgets/EditorAnimator.hpp"

#include "platform/core/Console.hpp"
#include "platform/records/Codecs.hpp"
#include "platform/scene/RectTransform.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/widgets/canvas/CanvasGroup.hpp"

namespace hv::editor {

HV_ENUM(EditorAnimator::Motion, Pop, SlideLeft, SlideRight)

HV_COMPONENT(EditorAnimator);

void EditorAnimator::Describe(Fields<EditorAnimator>& f) {
    f("seconds", &EditorAnimator::_seconds);
    f("motion", &EditorAnimator::_motion);
}

void EditorAnimator::Play(std::string_view state, std::function<void()> done) {
    const bool show = state == "Show";
    if (!show && state != "Hide") {
        Console::Warning("The editor's animator of {} has no state \"{}\"", Object().Name(), state);
        if (done) done();
        return;
    }
    SceneObject& object = Object();
    Tweens::Kill(object);
    ++_playing;
    const auto finish = [this, done = std::move(done)] {
        --_playing;
        if (done) done();
    };
    CanvasGroup& group = object.GetOrAddComponent<CanvasGroup>();
    if (_motion == Motion::Pop) {
        if (show) {
            group.alpha = 0;
            object.SetLocalScale(0.92f);
        }
        Tweens::Scale(object, show ? 1.0f : 0.96f, _seconds).SetEase(show ? Ease::OutBack : Ease::InQuad);
        const auto ended = [this, finish] {
            if (IsPlaying()) finish();
        };
        // The group's own alpha: a plain fade would take the first alpha of the object, which is its image's when it
        // has one, and leave the group hidden while the panel takes every tap.
        // The analyzer loses the completion in the tween, which owns it and frees it when it ends or is killed.
        // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks)
        Tweens::Animate(object, "CanvasGroup.alpha", show ? 1.0f : 0.0f, _seconds).OnComplete({this, ended});
        return;
    }
    // A slide moves out of the screen's side and back; it starts from where the panel rests.
    if (!_restX) _restX = object.LocalPosition().x;
    const float width = object.FindRectTransform() ? object.FindRectTransform()->Size().x : 400.0f;
    const float away = *_restX + (_motion == Motion::SlideLeft ? -width : width);
    if (show) object.SetLocalPosition(Vec3(away, object.LocalPosition().y, object.LocalPosition().z));
    group.alpha = 1;
    // As above: the tween owns its completion.
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks)
    Tweens::LocalMoveX(object, show ? *_restX : away, _seconds).OnComplete({this, [this, finish] {
                                                                                if (!IsPlaying()) return;
                                                                                finish();
                                                                            }});
}

}  // namespace hv::editor
