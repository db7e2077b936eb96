#pragma once

#include "contracts/game/LocalesCategory.hpp"
#include "ui/hud/BaseHudMediator.hpp"
#include "ui/windows/BaseWindowMediator.hpp"
#include "ui/windows/GameWindowView.hpp"
#include "ui/windows/WindowTable.hpp"

namespace hv::game {
class IGameManager;
class IHVLocalizationManager;
class ISoundManager;
}  // namespace hv::game

namespace hv::ui {

/// What every window of the game does: it plays its sounds, fills the notch, follows the language, can host HUD
/// panels, and ignores taps on the backdrop.
class GameWindowMediatorBase : public BaseWindowMediator {
public:
    void Mediate() override;
    void UnMediate() override;
    void ShowStart() override;
    void HideStart() override;
    void Close(bool byIconClick = false) override;

protected:
    /// Writes every text of the window. It runs at mediation, before `OnMediate`, and at each change of language.
    virtual void UpdateLocales() {}
    /// At a change of language, runs `UpdateLocales` after the parts mediated so far, which may set texts of its own.
    void UpdateLocalesAfterParts();
    /// These end `Mediate` and `UnMediate`, for a window that has no reason to override those.
    virtual void OnMediate() {}
    virtual void OnUnMediate() {}
    void BackgroundClick() override {}

    std::string Localize(std::string_view key, game::LocalesCategory category = game::LocalesCategory::UI) const;

    /// Runs a HUD panel inside the window, until the window is unmediated.
    template <std::derived_from<BaseHudMediator> TMediator>
    void BindViewToMediator(typename TMediator::ViewClass& view) {
        BindSubMediator(std::make_shared<TMediator>(), view);
    }

    Inject<game::IHVLocalizationManager> _hvLocalizationManager{this};
    Inject<game::ISoundManager> _soundManager{this};
    Inject<game::IGameManager> _gameManager{this};
    Inject<IInjector> _injector{this};

private:
    void BindSubMediator(const std::shared_ptr<BaseHudMediator>& mediator, Component& view);

    std::vector<std::shared_ptr<BaseHudMediator>> _subMediatorInstances;
};

/// The base of a window's mediator; docs/adding-a-window.md has an example.
template <class TView = GameWindowView, class TData = WindowData>
using GameWindowMediator = WindowMediatorOf<TView, TData, GameWindowMediatorBase>;

}  // namespace hv::ui
