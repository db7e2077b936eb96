/*
 * Writes the translation of each listed field's key into that field, for the window's view and for
 * the containers added to it. Between the start of a show and the start of the hide, each
 * LocalizationChanged runs the same pass again. The containers stay listed over a hide, so the
 * next show refreshes them as well.
 */
#include "ui/windows/composite/LocalizedWindow.hpp"

#include "contracts/ui/ILocalizationManager.hpp"
#include "platform/records/Codecs.hpp"

namespace hv::ui {

HV_COMPONENT(LocalizedWindowView);
HV_COMPONENT(LocalizedContainerView);

void LocalizedWindowView::Describe(Fields<LocalizedWindowView>& f) {
    f.Base<BaseWindowView>();
    f("localizedFields", &LocalizedWindowView::LocalizedFields);
}

void LocalizedContainerView::Describe(Fields<LocalizedContainerView>& f) {
    f("localizedFields", &LocalizedContainerView::LocalizedFields);
}

void LocalizedWindowMediatorBase::ShowStart() {
    BaseWindowMediator::ShowStart();
    _localizationManager->LocalizationChanged.Add(this, &LocalizedWindowMediatorBase::UpdateLocalizedValues);
    // Changes made while the window was hidden went unheard, so the fields are filled afresh here.
    UpdateLocalizedValues();
}

void LocalizedWindowMediatorBase::HideStart() {
    BaseWindowMediator::HideStart();
    _localizationManager->LocalizationChanged.Remove(this, &LocalizedWindowMediatorBase::UpdateLocalizedValues);
}

void LocalizedWindowMediatorBase::AddLocalizedConteiner(const Handle<ILocalizableContainer>& container) {
    if (std::ranges::count(_containersCollection, container) > 0) return;
    _containersCollection.push_back(container);
    Localize(container);
}

void LocalizedWindowMediatorBase::RemoveLocalizedContainer(const Handle<ILocalizableContainer>& container) {
    std::erase(_containersCollection, container);
}

void LocalizedWindowMediatorBase::UpdateLocalizedValues() {
    Localize(View().As<ILocalizableContainer>());
    for (const Handle<ILocalizableContainer>& container : _containersCollection) Localize(container);
}

void LocalizedWindowMediatorBase::Localize(const Handle<ILocalizableContainer>& container) {
    // An empty handle is passed over, so one null container does not stop the pass for the others.
    if (!container) return;
    for (const Handle<ALocalizedField>& field : container->LocalizedFields) {
        field->SetLocalizedValue(_localizationManager->Get(field->Key));
    }
}

}  // namespace hv::ui
