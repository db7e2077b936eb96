#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "editor/wiring/Signal.hpp"
#include "framework/injection/Injector.hpp"
#include "platform/scene/Component.hpp"

namespace hv::editor {

class EditorView;

/// Whatever gives the views below it their mediators: the editor's scene root.
class IMediationHost {
public:
    virtual ~IMediationHost() = default;

    virtual void ViewAwake(EditorView& view) = 0;
    virtual void ViewDestroyed(EditorView& view) = 0;
};

/// A view of the editor: a component that draws and raises its own listener lists. When it wakes under the editor's
/// root it gets the mediator that its class is bound to, and loses it when it is destroyed. A view knows nothing of
/// models or signals; its mediator does.
class EditorView : public Component {
public:
    void Awake() override;
    void OnDestroy() override;

    static void Describe(Fields<EditorView>& /*fields*/) {}

protected:
    /// False for a widget that panels use as it stands (a selectable button, a lock): its class then needs no
    /// binding, while a panel's own view class that no table binds is warned of.
    virtual bool ExpectsMediator() const { return true; }

private:
    friend class MediationBinder;

    IMediationHost* _host = nullptr;
};

class MediatorBase : public SignalUser, public Tracked {
public:
    ~MediatorBase() override = default;

    /// The view and the injected members are there.
    virtual void OnRegister() {}
    /// The view is being destroyed; the mediator goes right after.
    virtual void OnRemove() {}

protected:
    /// Listens to a signal until the mediator is removed: `Listen<LevelLoadedSignal>(this, &Mediator::Redraw)`.
    template <class S, class Owner, class Function>
    void Listen(Owner* owner, Function function) {
        _hub->Get<S>().AddListener(owner, std::move(function));
        _unlisten.push_back([this, owner] { _hub->Get<S>().RemoveListener(owner); });
    }

private:
    friend class MediationBinder;

    void StopListening();

    std::vector<std::function<void()>> _unlisten;
};

/// The mediator of views of class V: `class HUDMovesMediator final : public Mediator<HUDMovesView>`.
template <class V>
class Mediator : public MediatorBase {
protected:
    V& View() const { return *_view; }

private:
    friend class MediationBinder;

    V* _view = nullptr;
};

/// Binds view classes to mediator classes and keeps the mediator of each living view.
class MediationBinder final : public virtual Injectable {
public:
    explicit MediationBinder(IInjector& injector) : _injector(injector) {}
    MediationBinder(const MediationBinder&) = delete;
    MediationBinder& operator=(const MediationBinder&) = delete;
    ~MediationBinder() override;

    template <class V, class M>
    void Bind() {
        static_assert(std::is_base_of_v<EditorView, V> && std::is_base_of_v<Mediator<V>, M>);
        _bindings[std::type_index(typeid(V))] = [](EditorView& view) -> std::unique_ptr<MediatorBase> {
            auto mediator = std::make_unique<M>();
            static_cast<Mediator<V>&>(*mediator)._view = &static_cast<V&>(view);
            return mediator;
        };
    }

    /// Views of class V get no mediator.
    template <class V>
    void BindWithoutMediator() {
        static_assert(std::is_base_of_v<EditorView, V>);
        _bindings[std::type_index(typeid(V))] = nullptr;
    }

    template <class V>
    bool IsBound() const {
        return _bindings.contains(std::type_index(typeid(V)));
    }

    /// Gives the view its mediator, once. A view of a class that is not bound gets none, with a warning.
    void Attach(EditorView& view, IMediationHost& host);
    /// Attaches every view of the tree's active objects.
    void AttachAll(SceneObject& root, IMediationHost& host);
    /// Removes the view's mediator, if it has one.
    void Detach(EditorView& view);
    /// Removes every mediator; the views stay, without.
    void Clear();

    /// Null when the view has none.
    MediatorBase* MediatorOf(const EditorView& view) const;
    int MediatorCount() const;

private:
    using Make = std::unique_ptr<MediatorBase> (*)(EditorView& view);

    IInjector& _injector;
    std::unordered_map<std::type_index, Make> _bindings;
    /// Every attached view, with a null mediator for classes bound without one.
    std::unordered_map<const EditorView*, std::unique_ptr<MediatorBase>> _mediators;
};

}  // namespace hv::editor
