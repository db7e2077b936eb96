/*
 * Runs a HUD panel's mediator inside a window: finds the mediator class by name, finds its view in
 * the window's tree, then wires the two and shows them. Unbind hides, unmediates and lets go of
 * the view.
 */
#include "ui/hud/WindowIconColumn.hpp"

#include "contracts/ui/HudData.hpp"
#include "framework/injection/Injector.hpp"
#include "shell/mediation/MediatorClass.hpp"
#include "ui/windows/BaseHudMediator.hpp"

namespace hv::ui {

namespace {

constexpr std::string_view ColumnMediator = "WindowHUDRightPanelMediator";

// Depth first, the object before its children; the first match wins.
Component* FindColumn(const SceneObject& object, Component* (*findOn)(const SceneObject&)) {
    if (Component* found = findOn(object)) return found;
    for (const SceneObject* child : object.Children()) {
        if (Component* found = FindColumn(*child, findOn)) return found;
    }
    return nullptr;
}

}  // namespace

void WindowIconColumn::Bind(IInjector& injector, SceneObject& windowRoot, WindowId source, WindowDataPtr sourceData) {
    // The earlier column goes first, even when the new window turns out to have none.
    Unbind();
    const shell::MediatorClass* column = shell::MediatorClasses::Find(ColumnMediator);
    if (!column || !column->View.FindOn) return;
    Component* view = FindColumn(windowRoot, column->View.FindOn);
    if (!view) return;
    _mediator = column->Mediator.CreateInstance(injector).Share<BaseHudMediator>();
    if (!_mediator) return;
    injector.Inject(*_mediator);
    _mediator->SetData(std::make_shared<BasePanelData>(source, std::move(sourceData), true));
    _mediator->SetTarget(Handle<Component>(*view));
    _mediator->Mediate();
    _mediator->Show();
}

void WindowIconColumn::Unbind() {
    if (!_mediator) return;
    // The member is emptied first, so a nested Unbind returns at once; the local keeps the
    // mediator alive until the end.
    const std::shared_ptr<BaseHudMediator> mediator = std::exchange(_mediator, nullptr);
    mediator->Hide();
    mediator->UnMediate();
    mediator->SetTarget(nullptr);
}

}  // namespace hv::ui
