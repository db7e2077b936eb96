/*
 * Builds and tears down the icons of a HUD column as their managers become available or not, and
 * gives panel views their placing and their slide animations. BindIcon stores a binding and
 * listens to its manager; from then on CreateIcon and DestroyIcon follow IsIconAvailable.
 * HUDPresentationData carries the state of one icon between those calls: IsDisposed tells whether
 * it is built, IsPanelIsShowed whether its mediator is shown. UnbindIcons ends it all and empties
 * the list.
 */
#include "ui/hud/HudPanels.hpp"

#include "platform/core/Console.hpp"

namespace hv::ui {

namespace {

// Depth first, the object itself before its children, so the first match in sibling order wins;
// null when the whole tree has none.
Component* FindOnTree(const SceneObject& object, Component* (*findOn)(const SceneObject&)) {
    if (Component* found = findOn(object)) return found;
    for (const SceneObject* child : object.Children()) {
        if (Component* found = FindOnTree(*child, findOn)) return found;
    }
    return nullptr;
}

}  // namespace

HV_COMPONENT(HUDPanelBaseView);
HV_COMPONENT(BaseHUDContainerView);

void HUDPanelBaseView::AddToPanel(SceneObject& element, SceneObject& parent, int order) {
    element.SetParent(&parent, Keep::Local);
    // Counted after SetParent, so the element itself is included. With three children last is 2:
    // order 0 gives 0, while 5 and -1 both give 2.
    const int last = static_cast<int>(parent.Children().size()) - 1;
    element.SetSiblingIndex(order < 0 ? last : std::min(order, last));
}

void HUDPanelBaseView::Play(std::string_view state) {
    // A state asked for while the animator is missing or inactive is dropped, not kept for later.
    if (!_animator || !_animator->Object().ActiveSelf() || !_animator->Object().ActiveInHierarchy()) return;
    _animator->Rebind();
    _animator->Play(state);
}

void HUDPanelBaseView::Describe(Fields<HUDPanelBaseView>& f) { f("animator", &HUDPanelBaseView::_animator); }

void BaseHUDContainerView::CollectSubViews() {
    _subViews.clear();
    for (HUDPanelBaseView* view : Object().GetComponentsInChildren<HUDPanelBaseView>(Inactive::Include)) {
        if (view != static_cast<Component*>(this)) _subViews.emplace_back(*view);
    }
}

void BaseHUDContainerView::Describe(Fields<BaseHUDContainerView>& f) {
    f("subViews", &BaseHUDContainerView::_subViews);
}

void BaseHUDContainerView::Awake() {
    // A list that is filled already is kept as it is, and GetSubViewByType then finds only the
    // views in it.
    if (_subViews.empty()) CollectSubViews();
}

// The mediator must be stored before Show, which does nothing without one. It arrives here already
// mediated.
void HUDPresentationData::Create(SceneObject& viewInstance, std::shared_ptr<BaseHudMediator> mediatorInstance) {
    ViewInstance = viewInstance;
    Mediator = std::move(mediatorInstance);
    Show();
    IsDisposed = false;
}

// Hide has to come first: it needs the mediator to clear IsPanelIsShowed. Were the flag left set,
// the Show in the next Create would return early and the rebuilt icon would stay unshown.
void HUDPresentationData::Dispose() {
    Hide();
    ViewInstance = nullptr;
    Mediator.reset();
    IsDisposed = true;
}

void HUDPresentationData::Show() {
    if (IsPanelIsShowed || !Mediator) return;
    Mediator->Show();
    IsPanelIsShowed = true;
}

void HUDPresentationData::Hide() {
    if (!IsPanelIsShowed || !Mediator) return;
    Mediator->Hide();
    IsPanelIsShowed = false;
}

// The pointer leads into the vector, so it holds only until the next BindIcon or UnbindIcons.
HUDIconsPanel::Bound* HUDIconsPanel::Find(TypeId managerType) {
    const auto found = std::ranges::find(_managersBindingsDict, managerType, &Bound::type);
    return found == _managersBindingsDict.end() ? nullptr : &*found;
}

void HUDIconsPanel::BindIcon(TypeId managerType, IHUDIconPresentedManager& manager, HUDPresentationData binding,
                             int order) {
    if (Find(managerType)) {
        Console::Warning("HUD icon already in bindings list !!!");
        return;
    }
    _managersBindingsDict.push_back({managerType, &manager, std::move(binding)});
    // Registered under Owner, the key by which UnbindIcons removes it. The type sent with the
    // event picks the binding.
    manager.OnIconAvailabilityChangedEvent.Add(&Owner(), [this](TypeId type) { UpdateIconAvailabilityCallback(type); });
    // Kept on the manager, because a later availability change builds the icon again from this
    // value.
    manager.IconOrder = order;
    if (manager.IsIconAvailable()) CreateIcon(managerType, manager.IconOrder);
}

// Repeated events with the same answer do no harm, since CreateIcon and DestroyIcon each check
// IsDisposed first.
void HUDIconsPanel::UpdateIconAvailabilityCallback(TypeId managerType) {
    Bound* bound = Find(managerType);
    if (!bound) return;
    if (bound->manager->IsIconAvailable()) {
        CreateIcon(managerType, bound->manager->IconOrder);
    } else {
        DestroyIcon(managerType);
    }
}

void HUDIconsPanel::CreateIcon(TypeId managerType, int order) {
    Bound* bound = Find(managerType);
    // IsDisposed starts out true, so it also stands for an icon that was never built.
    if (!bound || !bound->data.IsDisposed) return;
    HUDPresentationData& data = bound->data;
    if (data.IsAbsent) return;
    const shell::PrefabResultPtr prefab = Prefabs().Get(data.ResourceId, true, shell::PrefabPriority::High);
    if (!prefab->Asset<Template>()) {
        Console::Error("The HUD icon {} cannot be loaded: {}", data.ResourceId, prefab->Error());
        // The binding stays disposed, so the next event that finds the icon available tries again.
        return;
    }
    SceneObject& object = prefab->Instantiate();
    Component* view = data.FindView(object);
    if (!view) {
        Console::Error("The HUD icon {} lacks its view", data.ResourceId);
        // From Instantiate on, each early return has to give the object back.
        Prefabs().Release(object);
        return;
    }
    std::shared_ptr<BaseHudMediator> mediator = data.MakeMediator();
    if (!mediator) {
        Prefabs().Release(object);
        return;
    }
    // Dependencies, data and target go in before Mediate, which may use them at once, as
    // BaseIconPanelMediator::Mediate does.
    PanelInjector().Inject(*mediator);
    mediator->SetData(data.Data);
    mediator->SetTarget(Handle<Component>(*view));
    mediator->Mediate();
    AddSubPanel(object, order);
    data.Create(object, mediator);
    Links().Link(data.UiLinkKey, *view);
    Reorder();
}

// Icons are placed one by one in binding order, each at its IconOrder or at the end if that is too
// large. With A at 10 and B at 0, last is 1: A moves to 1, then B to 0, giving B, A. Orders beyond
// the end finish in binding order.
void HUDIconsPanel::Reorder() {
    for (const Bound& bound : _managersBindingsDict) {
        if (!bound.manager->IsIconAvailable() || !bound.data.ViewInstance) continue;
        SceneObject& object = *bound.data.ViewInstance;
        const int last = object.Parent() ? static_cast<int>(object.Parent()->Children().size()) - 1 : 0;
        object.SetSiblingIndex(std::min(bound.manager->IconOrder, last));
    }
}

void HUDIconsPanel::DestroyIcon(TypeId managerType) {
    Bound* bound = Find(managerType);
    if (!bound || bound->data.IsDisposed) return;
    HUDPresentationData& data = bound->data;
    if (data.ViewInstance) RemoveSubPanel(*data.ViewInstance);
    if (data.Mediator) data.Mediator->UnMediate();
    PanelInjector().Unmap(data.MediatorType);
    Links().Unlink(data.UiLinkKey);
    // Comes last because it drops the view and the mediator that the steps above use. The mediator
    // therefore gets its Hide after its UnMediate.
    data.Dispose();
}

HUDPresentationData HUDIconsPanel::NamedBinding(std::string_view mediatorName, std::string resourceId,
                                                UILinkKey uiLinkKey, std::shared_ptr<BaseHudData> data) {
    // Looked up once; both functions below keep the pointer. Without a class or its view finder
    // the binding is absent, and CreateIcon stops before it loads a prefab.
    const shell::MediatorClass* mediatorClass = shell::MediatorClasses::Find(mediatorName);
    HUDPresentationData binding;
    binding.Data = std::move(data);
    binding.ResourceId = std::move(resourceId);
    binding.UiLinkKey = uiLinkKey;
    if (mediatorClass) binding.MediatorType = mediatorClass->Type();
    binding.IsAbsent = !mediatorClass || !mediatorClass->View.FindOn;
    binding.FindView = [mediatorClass](SceneObject& object) -> Component* {
        if (!mediatorClass || !mediatorClass->View.FindOn) return nullptr;
        return FindOnTree(object, mediatorClass->View.FindOn);
    };
    binding.MakeMediator = [this, mediatorClass,
                            name = std::string(mediatorName)]() -> std::shared_ptr<BaseHudMediator> {
        std::shared_ptr<BaseHudMediator> mediator;
        if (mediatorClass) mediator = mediatorClass->Mediator.CreateInstance(PanelInjector()).Share<BaseHudMediator>();
        if (!mediator) Console::Error("The HUD icon mediator {} could not be made", name);
        return mediator;
    };
    return binding;
}

void HUDIconsPanel::ShowIcons() {
    for (Bound& bound : _managersBindingsDict) bound.data.Show();
}

void HUDIconsPanel::HideIcons() {
    for (Bound& bound : _managersBindingsDict) bound.data.Hide();
}

void HUDIconsPanel::UnbindIcons() {
    for (Bound& bound : _managersBindingsDict) {
        // The listener goes first, so this manager can no longer rebuild the icon. The list is
        // cleared only after the loop, as DestroyIcon looks its binding up there.
        bound.manager->OnIconAvailabilityChangedEvent.RemoveAll(&Owner());
        DestroyIcon(bound.type);
    }
    _managersBindingsDict.clear();
}

}  // namespace hv::ui
