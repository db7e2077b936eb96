#pragma once

#include <string>
#include <vector>

#include "contracts/shell/AsyncSpritePtr.hpp"
#include "platform/scene/Component.hpp"

namespace hv {
class ComponentPoolFactory;
class Text;
}  // namespace hv

namespace hv::system {

/// What a progress item of an event shows.
struct ProgressEventItemData {
    shell::AsyncSpritePtr Icon;
    int Count = 0;
};

/// The event progress that the player would lose on leaving a level.
class ProgressEventContainerComponent final : public Component {
public:
    void SetEventProgressText(std::string text);
    void AddProgressEventItem(const ProgressEventItemData& data);
    /// Each item plays the state; with delay, each waits 0.1 s first or not, by chance.
    void EventProgressAnimation(std::string value, bool withDelay);
    float EventProgressAnimationLength() const;

    void Update() override;
    void OnDisable() override;
    static void Describe(Fields<ProgressEventContainerComponent>& f);

private:
    static void Play(SceneObject& item, const std::string& state);

    Handle<Text> _eventProgressText;
    Handle<SceneObject> _eventScrollContainer;
    Handle<ComponentPoolFactory> _pool;
    std::string _finishAnimationProgress;
    std::vector<Handle<SceneObject>> _eventItemViews;
    /// The delayed walk: the next item, its state, and the wait before it.
    size_t _next = 0;
    std::string _state;
    float _wait = -1;
    static constexpr float Delay = 0.1f;
};

}  // namespace hv::system
