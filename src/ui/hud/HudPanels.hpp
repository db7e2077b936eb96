#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "contracts/ui/IHUDIconPresentedManager.hpp"
#include "contracts/ui/UILinkKey.hpp"
#include "framework/injection/Injector.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/scene/SceneObject.hpp"
#include "shell/assets/IPrefabManager.hpp"
#include "shell/mediation/MediatorClass.hpp"
#include "ui/windows/BaseHudMediator.hpp"
#include "ui/windows/UILinkStorageManager.hpp"

namespace hv::ui {

/// One part of a HUD: a bar or a column, which slides in with "Show" and out with "Hide".
class HUDPanelBaseView : public Component {
public:
    /// Last with a negative order; an order beyond the end is last as well.
    static void AddToPanel(SceneObject& element, SceneObject& parent, int order);
    /// Only switches it off: it stays where it is.
    static void RemoveFromPanel(SceneObject& element) { element.SetActive(false); }

    void Show() { Play("Show"); }
    void Hide() { Play("Hide"); }

    static void Describe(Fields<HUDPanelBaseView>& f);

private:
    void Play(std::string_view state);

    Handle<Animator> _animator;
};

/// The root of a HUD, with one view of each panel that it binds.
class BaseHUDContainerView : public Component {
public:
    /// The view of exactly that class, or null.
    template <class T>
    Handle<T> GetSubViewByType() const {
        for (const Handle<HUDPanelBaseView>& view : _subViews) {
            if (!view) continue;
            HUDPanelBaseView& panel = *view;
            if (typeid(panel) == typeid(T)) return Handle<T>(static_cast<T&>(panel));
        }
        return nullptr;
    }

    /// Every panel view below the root, inactive ones too; what an empty list is filled with.
    void CollectSubViews();
    void Awake() override;

    static void Describe(Fields<BaseHUDContainerView>& f);

private:
    std::vector<Handle<HUDPanelBaseView>> _subViews;
};

/// A HUD made of a fixed set of panels, each with its own mediator, created when the HUD is mediated.
template <class TView>
class BaseHUDContainerMediator : public HudMediator<TView> {
public:
    void Mediate() override {
        HudMediator<TView>::Mediate();
        MediateSubElements();
    }
    void UnMediate() override {
        HudMediator<TView>::UnMediate();
        for (const auto& mediator : _subMediatorInstances) mediator->UnMediate();
        _subMediatorInstances.clear();
    }
    void Show() override {
        for (const auto& mediator : _subMediatorInstances) mediator->Show();
    }
    void Hide() override {
        for (const auto& mediator : _subMediatorInstances) mediator->Hide();
    }

protected:
    virtual void MediateSubElements() {}

    /// A panel whose view the HUD lacks gets no mediator.
    template <class TPanelView, class TPanelMediator>
    void BindViewToMediator() {
        const Handle<TPanelView> view = this->Target()->template GetSubViewByType<TPanelView>();
        if (!view) return;
        auto mediator = std::make_shared<TPanelMediator>();
        _injector->Inject(*mediator);
        _subMediatorInstances.push_back(mediator);
        mediator->SetTarget(Handle<Component>(*view));
        mediator->Mediate();
    }

    Inject<IInjector> _injector{this};
    std::vector<std::shared_ptr<BaseHudMediator>> _subMediatorInstances;
};

/// One manager's icon in a column: how to build it, and the icon while it exists.
struct HUDPresentationData {
    using MediatorFactory = std::function<std::shared_ptr<BaseHudMediator>()>;
    using ViewFinder = std::function<Component*(SceneObject&)>;

    void Create(SceneObject& viewInstance, std::shared_ptr<BaseHudMediator> mediatorInstance);
    void Dispose();
    void Show();
    void Hide();

    std::shared_ptr<BaseHudData> Data;
    ViewFinder FindView;
    MediatorFactory MakeMediator;
    TypeId MediatorType;
    std::string ResourceId;
    UILinkKey UiLinkKey{};
    bool IsPanelIsShowed = false;
    Handle<SceneObject> ViewInstance;
    std::shared_ptr<BaseHudMediator> Mediator;
    bool IsDisposed = true;
    /// Named after a mediator class that this program lacks: the icon is one that the game does not have yet.
    bool IsAbsent = false;
};

/// Shared by every column of icons, whatever its view.
class HUDIconsPanel {
public:
    virtual ~HUDIconsPanel() = default;

protected:
    void BindIcon(TypeId managerType, IHUDIconPresentedManager& manager, HUDPresentationData binding, int order);
    void UpdateIconAvailabilityCallback(TypeId managerType);
    void CreateIcon(TypeId managerType, int order);
    void DestroyIcon(TypeId managerType);
    void ShowIcons();
    void HideIcons();
    void UnbindIcons();
    HUDPresentationData NamedBinding(std::string_view mediatorName, std::string resourceId, UILinkKey uiLinkKey,
                                     std::shared_ptr<BaseHudData> data);

    virtual void AddSubPanel(SceneObject& panel, int order) = 0;
    virtual void RemoveSubPanel(SceneObject& panel) = 0;
    virtual Tracked& Owner() = 0;
    virtual IInjector& PanelInjector() = 0;
    virtual shell::IPrefabManager& Prefabs() = 0;
    virtual UILinkStorageManager& Links() = 0;

private:
    struct Bound {
        TypeId type;
        IHUDIconPresentedManager* manager;
        HUDPresentationData data;
    };
    Bound* Find(TypeId managerType);
    void Reorder();

    /// In binding order.
    std::vector<Bound> _managersBindingsDict;
};

/// A column of icons, one for each manager that says its icon is available now.
template <class TView, class TData = BaseHudData>
class BaseHUDIconsPanelMedator : public HudMediator<TView, TData>, protected HUDIconsPanel {
public:
    void Show() override {
        if (const Handle<TView> view = this->Target()) view->Show();
        ShowIcons();
    }
    void Hide() override {
        if (const Handle<TView> view = this->Target()) view->Hide();
        HideIcons();
    }
    void UnMediate() override {
        HudMediator<TView, TData>::UnMediate();
        UnbindIcons();
    }

protected:
    /// A type bound already is logged and keeps its first binding.
    template <class TIconView, class TIconMediator, class TManager>
    void Bind(std::string resourceId, UILinkKey uiLinkKey, int order, std::shared_ptr<BaseHudData> data = nullptr) {
        TManager* manager = _injector->template Get<TManager>();
        if (!manager) return;
        HUDPresentationData binding;
        binding.Data = std::move(data);
        binding.FindView = [](SceneObject& object) -> Component* {
            return object.GetComponentInChildren<TIconView>(Inactive::Include);
        };
        binding.MakeMediator = [] { return std::make_shared<TIconMediator>(); };
        binding.MediatorType = TypeId::Of<TIconMediator>();
        binding.ResourceId = std::move(resourceId);
        binding.UiLinkKey = uiLinkKey;
        BindIcon(TypeId::Of<TManager>(), *manager, std::move(binding), order);
    }

    /// An icon whose mediator belongs to a feature that the column cannot see, named as its class enrolled itself.
    /// A program without that class shows no icon.
    template <class TManager>
    void Bind(std::string_view mediatorName, std::string resourceId, UILinkKey uiLinkKey, int order,
              std::shared_ptr<BaseHudData> data = nullptr) {
        TManager* manager = _injector->template Get<TManager>();
        if (!manager) return;
        BindIcon(TypeId::Of<TManager>(), *manager,
                 NamedBinding(mediatorName, std::move(resourceId), uiLinkKey, std::move(data)), order);
    }

    Tracked& Owner() override { return *this; }
    IInjector& PanelInjector() override { return *_injector; }
    shell::IPrefabManager& Prefabs() override { return *_prefabManager; }
    UILinkStorageManager& Links() override { return *_links; }

    Inject<IInjector> _injector{this};
    Inject<shell::IPrefabManager> _prefabManager{this};
    Inject<UILinkStorageManager> _links{this};
};

}  // namespace hv::ui
