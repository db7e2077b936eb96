#pragma once

#include <cstdint>
#include <string>

#include "shell/mediation/IMediator.hpp"

namespace hv {
class IInjector;
class SceneObject;
}  // namespace hv

namespace hv::ui {

class BaseLevelWindowView;

/// The friends' best scores on the chosen level, in the footer of a level window. The live events own the panel, so
/// its mediator is found by name; a program without it shows no footer, and the windows load none.
class FriendsTopScoresFooter : public Tracked {
public:
    static constexpr const char* TemplateName = "BOTTOMPANEL - INVITE";

    explicit FriendsTopScoresFooter(std::string mediatorName = "FriendsTopScoresMediator")
        : _mediatorName(std::move(mediatorName)) {}

    /// The program holds the panel.
    bool IsAvailable() const;
    /// Binds the panel's view on `footer`, or below it, to a new mediator; null when the program or the object has
    /// none. Returns the view.
    Component* Mediate(IInjector& injector, SceneObject& footer);
    /// Loads the panel's template, under its skin's name, into the window's footer and binds it; nothing when the
    /// program has no panel.
    void LoadInto(IInjector& injector, BaseLevelWindowView& window);
    void UnMediate();
    bool IsMediated() const { return _mediator != nullptr; }

private:
    std::string _mediatorName;
    shell::MediatorPtr _mediator;
    /// The footer loaded for the window, which goes with the panel.
    Handle<SceneObject> _footer;
    /// Counts the window's closings, so that a footer that arrives after its window has gone is not added.
    uint64_t _opening = 0;
};

}  // namespace hv::ui
