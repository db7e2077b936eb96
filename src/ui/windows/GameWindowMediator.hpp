#pragma once

#include <cstdint>
#include <optional>

#include "contracts/level/ICharacterManager.hpp"
#include "contracts/ui/LocalesCategory.hpp"
#include "ui/windows/BaseHudMediator.hpp"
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
    void HideEnd() override;
    void Close(bool byIconClick = false) override;

protected:
    /// Where a window shows the mascot, and in which pose.
    struct MascotPlace {
        Handle<SceneObject> container;
        Vec3 position;
        float scale = 1;
        level::CharacterAnimationType pose = level::CharacterAnimationType::Idle;
    };

    /// Gives the window its mascot, usually at mediation. The mascot comes in at each start of a show, also when the
    /// window returns after another put it aside, which brings no new mediation, and goes when the window has hidden.
    /// Without the game's mascot the container's own figure "Fox" stands in for it.
    void PlaceMascot(MascotPlace place);

    /// Writes every text of the window. It runs at mediation, before `OnMediate`, and at each change of language.
    virtual void UpdateLocales() {}
    /// At a change of language, runs `UpdateLocales` after the parts mediated so far, which may set texts of its own.
    void UpdateLocalesAfterParts();
    /// These end `Mediate` and `UnMediate`, for a window that has no reason to override those.
    virtual void OnMediate() {}
    virtual void OnUnMediate() {}
    void BackgroundClick() override {}

    std::string Localize(std::string_view key, game::LocalesCategory category = game::LocalesCategory::UI) const;
    std::string LocalizeCount(std::string_view key, int64_t count,
                              game::LocalesCategory category = game::LocalesCategory::UI) const;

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
    void BringMascot();

    std::vector<std::shared_ptr<BaseHudMediator>> _subMediatorInstances;
    Inject<level::ICharacterManager> _mascot{this};
    std::optional<MascotPlace> _mascotPlace;
    bool _isShowing = false;
};

/// The base of a window's mediator; docs/adding-a-window.md has an example.
template <class TView = GameWindowView, class TData = WindowData>
using GameWindowMediator = WindowMediatorOf<TView, TData, GameWindowMediatorBase>;

}  // namespace hv::ui
