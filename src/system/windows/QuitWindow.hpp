/*
 * Pairs a view that turns its two buttons into signals with a mediator that answers them. Both
 * answers close the window, and quitting then also sends the application to the background. The
 * mediator subscribes in Mediate, unsubscribes in UnMediate and lifts the Zirur2 block in HideEnd.
 */
#pragma once

#include "contracts/level/ICharacterManager.hpp"
#include "framework/events/OneListener.hpp"
#include "ui/windows/GameWindowMediator.hpp"

namespace hv::level {
class IZirur2Bridge;
}

namespace hv::system {

/// Asks on the map whether to leave the game, with the mascot beside the question.
class QuitWindowView final : public ui::BaseLevelWindowView {
public:
    void SetQuitText(std::string text);
    void SetPlayText(std::string text);
    void SetBodyText(std::string text);
    SceneObject* GetCharacterContainer() const { return _characterContainer.Get(); }

    OneListener<> CloseClickedSignal;
    OneListener<> PlayClickedSignal;
    OneListener<> QuitClickedSignal;

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<QuitWindowView>& f);

private:
    void OnPlay() { PlayClickedSignal.Invoke(); }
    void OnQuit() { QuitClickedSignal.Invoke(); }

    Handle<Text> _message;
    Handle<Button> _playButton;
    Handle<Button> _quitButton;
    Handle<SceneObject> _characterContainer;
};

class QuitWindowMediator final : public ui::GameWindowMediator<QuitWindowView> {
public:
    void Mediate() override;
    void UnMediate() override;
    void HideEnd() override;

protected:
    void UpdateLocales() override;

private:
    void OnPlayClick() { CloseByIconClick(); }
    void OnQuitClick();

    // May be empty, so HideEnd tests it before lifting the block.
    Inject<level::IZirur2Bridge> _zirur2Bridge{this};
};

}  // namespace hv::system
