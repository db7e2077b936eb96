#pragma once

#include "contracts/rewards/IPostcardManager.hpp"
#include "platform/core/Event.hpp"
#include "ui/hud/BaseHudMediator.hpp"

namespace hv {
class Button;
class Text;
}  // namespace hv
namespace hv::game {
class IGameManager;
}
namespace hv::ui {
class IWindowsManager;
}

namespace hv::rewards {

/// The album's button on the map's HUD, with the count of postcards not yet looked at.
class PostcardPanelView final : public Component {
public:
    OneListener<> Clicked;
    void SetCount(int count);
    void SetHighlight(bool on);

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<PostcardPanelView>& f);

private:
    void OnClick() { Clicked.Invoke(); }

    Handle<Button> _button;
    Handle<SceneObject> _counter;
    Handle<Text> _counterText;
    Handle<SceneObject> _highlight;
};

class PostcardPanelMediator final : public ui::HudMediator<PostcardPanelView> {
public:
    void Mediate() override;
    void UnMediate() override;

private:
    void Refresh();
    void OnClick();

    Inject<IPostcardManager> _postcardManager{this};
    Inject<game::IGameManager> _gameManager{this};
    Inject<ui::IWindowsManager> _windowsManager{this};
};

}  // namespace hv::rewards
