#include "ui/scene/SceneComponents.hpp"

#include "platform/widgets/graphics/Text.hpp"
#include "ui/scene/FadeView.hpp"
#include "ui/widgets/Sliders.hpp"
#include "ui/windows/BaseWindowView.hpp"

namespace hv::ui {

HV_COMPONENT(FadeComponent);
HV_COMPONENT(LoadingComponent);
HV_COMPONENT(UIPoolComponent);

void FadeComponent::Describe(Fields<FadeComponent>& f) { f("view", &FadeComponent::_fadeView).Required(); }

void LoadingComponent::Describe(Fields<LoadingComponent>& f) {
    f("view", &LoadingComponent::_loadingView).Required();
    f("progressBar", &LoadingComponent::_progressBar).Required();
    f("progressText", &LoadingComponent::_progressText).Required();
}

void UIPoolComponent::Retrieve(SceneObject& object) {
    object.SetActive(false);
    object.SetParent(_poolRoot ? &*_poolRoot : &Object(), Keep::Local);
    // Nothing takes a parked part back out, since the next HUD makes its own: kept, every visit of the map would
    // leave another set of icons here.
    object.Destroy();
}

void UIPoolComponent::Describe(Fields<UIPoolComponent>& f) { f("root", &UIPoolComponent::_poolRoot).Required(); }

}  // namespace hv::ui
