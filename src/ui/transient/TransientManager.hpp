#pragma once

#include <map>
#include <string>

#include "framework/context/Manager.hpp"
#include "framework/log/EngineDebug.hpp"
#include "shell/mediation/ChildContexts.hpp"
#include "shell/mediation/WindowMediatorManager.hpp"
#include "ui/transient/TransientMediator.hpp"

namespace hv::ui {

/// What the managers of tooltips and of pop-up menus share: a child context in which each id has one mediator, made
/// when it is first asked for and replaced when it is released.
template <class TId, class TMediator, class TProvider>
class TransientManager : public Manager {
public:
    using Constructor = ConstructorDescription<IContext>;

    explicit TransientManager(IContext& parent) : _context(parent), _mediatorManager(_context.Mediators()) {}

    void Initialize() override {
        Manager::Initialize();
        _context.Initialize();
    }

    void Dispose() override { _context.Dispose(); }

    template <std::derived_from<TMediator> Mediator>
    void Map(TId id, const std::string& prefabPath, bool isMoveble = false) {
        _idMap.insert_or_assign(id, TypeInfo{TypeId::Of<Mediator>(), isMoveble});
        _mediatorManager.Map(shell::MediatorClass::Of<Mediator>(), prefabPath, std::make_shared<TProvider>(prefabPath));
    }

protected:
    /// Null for an id that was never mapped.
    std::shared_ptr<TMediator> GetMediator(TId id) {
        const auto entry = _idMap.find(id);
        if (entry != _idMap.end()) return std::static_pointer_cast<TMediator>(_mediatorManager.Get(entry->second.Type));
        EngineDebug::LogError("No mediator is mapped for " + EnumName(id));
        return nullptr;
    }

    /// Releases the mediator and its view.
    void ReMap(TId id) { _mediatorManager.ReMap(_idMap.at(id).Type); }

    Inject<shell::IUILayers> _uiLayers{this};

private:
    struct TypeInfo {
        TypeId Type;
        bool IsMoveble;
    };

    shell::ChildContext _context;
    shell::WindowMediatorManager _mediatorManager;
    std::map<TId, TypeInfo> _idMap;
};

/// Mediates as soon as the view is there, and leaves other instances of the template alone.
template <class TMediator>
class TransientPrefabProvider : public shell::WindowPrefabProvider {
public:
    using WindowPrefabProvider::WindowPrefabProvider;

protected:
    void StartMediating(shell::IMediator& mediator) override {
        mediator.Mediate();
        static_cast<TMediator&>(mediator).InvokeMediated();
    }
    void StopMediating(shell::IMediator& mediator) override { mediator.UnMediate(); }
    // A transient is no window, so its failure is logged as that of any template.
    // NOLINTNEXTLINE(bugprone-parent-virtual-call)
    void OnError(const std::string& error) override { PrefabTargetProvider::OnError(error); }
};

}  // namespace hv::ui
