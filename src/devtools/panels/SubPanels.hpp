#pragma once

#include <functional>
#include <string>

#include "framework/events/OneListener.hpp"
#include "ui/devpanels/DebugSubPanel.hpp"

namespace hv {
class Button;
class Text;
}  // namespace hv
namespace hv::game {
class ISoundManager;
}
namespace hv::events {
class IHillClimbLivesManager;
}

namespace hv::devtools {

/// One sound of the sound page: a button that plays it.
class SoundDebugItemView final : public Component {
public:
    void Init(std::function<void()> onClick, const std::string& caption);
    void OnClick() {
        if (_actionOnClick) _actionOnClick();
    }
    std::string Caption() const;

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<SoundDebugItemView>& f);

private:
    Handle<Text> _text;
    Handle<Button> _button;
    std::function<void()> _actionOnClick;
};

/// Every sound of the game, each a button; rebuilt on every showing.
class SoundManagerDebugView final : public ui::DebugSubPanelView {
public:
    void FillContent(game::ISoundManager& soundManager);

    static void Describe(Fields<SoundManagerDebugView>& f);

private:
    Handle<SceneObject> _root;
    Handle<SceneObject> _template;
};

class SoundManagerDebugMediator final : public ui::DebugSubPanelMediator<SoundManagerDebugView> {
public:
    void Show() override;

private:
    Inject<game::ISoundManager> _soundManager{this};
};

/// The Hill Climb's lives, and a button that spends them all.
class HillClimbDebugView final : public ui::DebugSubPanelView {
public:
    OneListener<> SPEND_ALL_LIVES_CLICKED;
    void SetMessage(const std::string& text);

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<HillClimbDebugView>& f);

private:
    Handle<Text> _messageText;
    Handle<Button> _spendAllLivesButton;
};

class HillClimbDebugMediator final : public ui::DebugSubPanelMediator<HillClimbDebugView> {
public:
    void Show() override;
    void Hide() override;

private:
    void SpendAllLivesCallback();
    void UpdateView();

    Inject<events::IHillClimbLivesManager> _hillClimbLivesManager{this};
};

}  // namespace hv::devtools
