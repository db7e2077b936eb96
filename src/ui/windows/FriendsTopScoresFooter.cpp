/*
 * Finds a panel's mediator class by name, loads the panel's template into a level window's footer
 * and binds the two. LoadInto starts the load, its callback hands the new object to Mediate, and
 * UnMediate takes both down again. The opening counter ties the steps together: a load keeps the
 * value it started with and is dropped when the counter has moved on.
 */
#include "ui/windows/FriendsTopScoresFooter.hpp"

#include "contracts/game/ISkinManager.hpp"
#include "framework/injection/Injector.hpp"
#include "shell/assets/IPrefabManager.hpp"
#include "shell/mediation/MediatorClass.hpp"
#include "ui/windows/GameWindowView.hpp"

namespace hv::ui {

namespace {

// Searches depth first, the object itself before its children, and returns the first match or
// null.
Component* FindView(const SceneObject& object, Component* (*findOn)(const SceneObject&)) {
    if (Component* found = findOn(object)) return found;
    for (const SceneObject* child : object.Children()) {
        if (Component* found = FindView(*child, findOn)) return found;
    }
    return nullptr;
}

}  // namespace

bool FriendsTopScoresFooter::IsAvailable() const {
    const shell::MediatorClass* panel = shell::MediatorClasses::Find(_mediatorName);
    return panel && panel->View.FindOn;
}

Component* FriendsTopScoresFooter::Mediate(IInjector& injector, SceneObject& footer) {
    // Releases an earlier panel and also moves the counter. Of two loads started at count 0, the
    // first to arrive binds and makes it 1, so the second is dropped.
    UnMediate();
    const shell::MediatorClass* panel = shell::MediatorClasses::Find(_mediatorName);
    if (!panel || !panel->View.FindOn) return nullptr;
    Component* view = FindView(footer, panel->View.FindOn);
    if (!view) return nullptr;
    _mediator = panel->Mediator.CreateInstance(injector).Share<shell::IMediator>();
    if (!_mediator) return nullptr;
    // Dependencies go in before the target and Mediate, which may already use them.
    injector.Inject(*_mediator);
    _mediator->SetTarget(Handle<Component>(*view));
    _mediator->Mediate();
    return view;
}

void FriendsTopScoresFooter::LoadInto(IInjector& injector, BaseLevelWindowView& window) {
    // A window whose template has no place for a footer shows none.
    if (!IsAvailable() || !window.HasFooter()) return;
    auto* prefabs = injector.Get<shell::IPrefabManager>();
    auto* skins = injector.Get<game::ISkinManager>();
    if (!prefabs) return;
    // Without a skin manager the template's plain name is loaded.
    const std::string name = skins ? skins->GetPrefabSkin(TemplateName) : std::string(TemplateName);
    prefabs->Get(name, false)
        ->WhenDone({this, [this, injector = &injector, target = Handle<BaseLevelWindowView>(window),
                           opening = _opening](shell::PrefabResult& result) {
                        // A window that has gone meanwhile keeps its view for its next opening, which loads a
                        // footer of its own.
                        if (opening != _opening) return;
                        if (!target || !target->HasFooter() || !result.Asset<Template>() || _mediator) return;
                        SceneObject& footer = result.Instantiate();
                        if (Component* view = Mediate(*injector, footer)) {
                            target->AddFooter(*view);
                            // Stored only after Mediate, whose opening UnMediate destroys whatever
                            // footer is stored at that moment.
                            _footer = &footer;
                        } else {
                            // An instance without a matching view has no owner yet, so it is
                            // destroyed here.
                            footer.Destroy();
                        }
                    }});
}

void FriendsTopScoresFooter::UnMediate() {
    ++_opening;
    // The member is emptied before the calls, so a nested UnMediate finds nothing to release
    // twice.
    if (const shell::MediatorPtr mediator = std::exchange(_mediator, nullptr)) {
        mediator->UnMediate();
        mediator->SetTarget(nullptr);
    }
    // Window views are kept for their next opening, which loads its own footer.
    if (const Handle<SceneObject> footer = std::exchange(_footer, nullptr)) footer->Destroy();
}

}  // namespace hv::ui
