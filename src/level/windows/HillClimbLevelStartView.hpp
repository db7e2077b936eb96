#pragma once

#include "framework/events/OneListener.hpp"
#include "level/windows/BoosterItem.hpp"
#include "ui/windows/GameWindowView.hpp"

namespace hv {
class Button;
class Text;
}  // namespace hv

namespace hv::level {

/// The Hill Climb head of the level windows: the event's lives and a close button.
class HillClimbLevelTargetsView final : public Component {
public:
    void SetLivesText(std::string text);
    const Handle<Button>& CloseButton() const { return _closeButton; }

    static void Describe(Fields<HillClimbLevelTargetsView>& f);

private:
    Handle<Text> _livesText;
    Handle<Button> _closeButton;
};

/// The view of the Hill Climb level-start window; its mediator belongs to the event.
class HillClimbLevelStartWindowView final : public ui::BaseLevelWindowView {
public:
    OneListener<> ClickedSignal;
    OneListener<> CloseClickedSignal;

    const std::vector<Handle<BoosterItemView>>& BoosterItemViews() const { return _boosterItemViews; }
    const Handle<SceneObject>& CharacterContainer() const { return _characterContainer; }
    const Handle<SceneObject>& TopContainer() const { return _topContainer; }
    /// The head's close button then raises `CloseClickedSignal`.
    void SetHead(HillClimbLevelTargetsView& head);
    /// Nothing happens before a head is set.
    void SetLivesText(std::string text);

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(Fields<HillClimbLevelStartWindowView>& f);

private:
    void OnPlay() { ClickedSignal.Invoke(); }
    void OnClose() { CloseClickedSignal.Invoke(); }

    Handle<Button> _playButton;
    Handle<SceneObject> _characterContainer;
    Handle<SceneObject> _topContainer;
    std::vector<Handle<BoosterItemView>> _boosterItemViews;
    Handle<HillClimbLevelTargetsView> _head;
};

}  // namespace hv::level
