/*
 * Declares the start screen's caption, the mediator that drives it from a timer, and a component
 * that turns the end of an animation into a signal. The mediator is handed its view in Mediate and
 * uses it until UnMediate, which also destroys the view's object, so the caller must not count on
 * the view afterwards.
 */
#pragma once

#include <string>

#include "framework/events/OneListener.hpp"
#include "framework/injection/Inject.hpp"
#include "platform/scene/Component.hpp"

namespace hv {
class ITimer;
class Text;
}  // namespace hv
namespace hv::game {
class IHVLocalizationManager;
}

namespace hv::system {

/// The loading caption of the start screen.
class WelcomeScreenView final : public Component {
public:
    std::string LoadingText() const;
    void SetLoadingText(std::string text);
    void SetLoadingTextPoints(std::string text);
    static void Describe(Fields<WelcomeScreenView>& f);

private:
    Handle<Text> _loadingText;
    Handle<Text> _loadingTextPoints;
};

class WelcomeScreenMediator final : public Tracked, public virtual Injectable {
public:
    void Mediate(WelcomeScreenView& view);
    void UnMediate();

private:
    void OnTick();

    Inject<game::IHVLocalizationManager> _localizationManager{this};
    Inject<ITimer> _timer{this};
    // Set back to 0 by Mediate, so each start draws the dots from the beginning.
    int _ticks = 0;
    Handle<WelcomeScreenView> _view;
};

/// Put on the welcome animation, whose last event calls it.
class WelcomeAnimationEvents final : public Component {
public:
    void OnAnimationEnd() { ANIMATION_END.Invoke(); }
    // Raised through OnAnimationEnd, which Describe exposes by name for the animation to call.
    OneListener<> ANIMATION_END;
    static void Describe(Fields<WelcomeAnimationEvents>& f);
};

}  // namespace hv::system
