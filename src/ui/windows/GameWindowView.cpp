/*
 * Completes a window view whose template leaves widgets unassigned, and lets level windows take
 * extra elements into their containers. Awake looks widgets up by object name, and Initialize then
 * judges the animations by the animator found, so Awake has to come first.
 */
#include "ui/windows/GameWindowView.hpp"

#include "platform/animation/Animator.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Text.hpp"

namespace hv::ui {

namespace {

template <class T>
void FindUnlessSet(Handle<T>& widget, const SceneObject* node) {
    // A widget assigned in the template wins, and a missing node leaves the handle empty.
    if (!widget && node) widget = node->GetComponent<T>();
}

}  // namespace

HV_COMPONENT(GameWindowView);
HV_COMPONENT(BaseLevelWindowView);

void GameWindowView::Awake() {
    FindUnlessSet(_closeButton, Object().FindDescendant("Close"));
    FindUnlessSet(_backButton, Object().FindDescendant("Back"));
    FindUnlessSet(_title, Object().FindDescendant("TitleLabel"));
    FindUnlessSet(_showHideAnimator, &Object());
}

void GameWindowView::Initialize() {
    // The animator's presence is enough here; a missing show or hide state is caught when the base
    // view's play call fails.
    HasShowAnimation = static_cast<bool>(_showHideAnimator);
    HasHideAnimation = HasShowAnimation;
}

void GameWindowView::Describe(Fields<GameWindowView>& f) {
    f.Base<BaseWindowView>();
    f("notch", &GameWindowView::_notch);
}

void BaseLevelWindowView::AddToPanel(Component& element, SceneObject& parent) {
    element.Object().SetParent(&parent, Keep::Local);
    // Elements added one after another therefore keep the order of the calls.
    element.Object().SetAsLastSibling();
}

void BaseLevelWindowView::Describe(Fields<BaseLevelWindowView>& f) {
    f.Base<GameWindowView>();
    f("head", &BaseLevelWindowView::_headContainer);
    f("body", &BaseLevelWindowView::_bodyContainer);
    f("footer", &BaseLevelWindowView::_footerContainer);
}

}  // namespace hv::ui
