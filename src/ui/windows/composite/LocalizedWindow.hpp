#pragma once

#include "ui/language/LocalizedField.hpp"
#include "ui/windows/BaseWindowMediator.hpp"

namespace hv::ui {

// A second way to localise a window, through ILocalizationManager: its template lists labels that carry their keys.

class ILocalizationManager;

class ILocalizableContainer {
public:
    virtual ~ILocalizableContainer() = default;

    std::vector<Handle<ALocalizedField>> LocalizedFields;
};

class LocalizedWindowView : public BaseWindowView, public ILocalizableContainer {
public:
    /// Those of BaseWindowView, and localizedFields.
    static void Describe(Fields<LocalizedWindowView>& f);
};

/// A part of a window with fields of its own.
class LocalizedContainerView : public Component, public ILocalizableContainer {
public:
    /// localizedFields.
    static void Describe(Fields<LocalizedContainerView>& f);
};

template <class T>
using LocalizedWindowViewWithModel = BaseWindowViewWithModel<T, LocalizedWindowView>;

/// Fills the fields of its view and of the added containers, from the start of each show to the start of the hide.
class LocalizedWindowMediatorBase : public BaseWindowMediator {
public:
    void ShowStart() override;
    void HideStart() override;

    /// Fills it at once, unless it is known already.
    void AddLocalizedConteiner(const Handle<ILocalizableContainer>& container);
    void RemoveLocalizedContainer(const Handle<ILocalizableContainer>& container);

protected:
    virtual void UpdateLocalizedValues();

    Inject<ILocalizationManager> _localizationManager{this};

private:
    void Localize(const Handle<ILocalizableContainer>& container);

    std::vector<Handle<ILocalizableContainer>> _containersCollection;
};

template <std::derived_from<LocalizedWindowView> TView, class TData = WindowData>
using LocalizedWindowMediator = WindowMediatorOf<TView, TData, LocalizedWindowMediatorBase>;

}  // namespace hv::ui
