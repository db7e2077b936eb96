#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "editor/wiring/Command.hpp"
#include "editor/wiring/Mediation.hpp"
#include "editor/wiring/Signal.hpp"
#include "framework/injection/Injector.hpp"

namespace hv::editor {

/// One table of the editor's bindings.
class LevelEditorMappingBase {
public:
    LevelEditorMappingBase() = default;
    LevelEditorMappingBase(const LevelEditorMappingBase&) = delete;
    LevelEditorMappingBase& operator=(const LevelEditorMappingBase&) = delete;
    virtual ~LevelEditorMappingBase() = default;

    virtual void Map() = 0;
};

/// Binds singletons of the context through its injection binder.
class InjectionMappingBase : public LevelEditorMappingBase {
public:
    explicit InjectionMappingBase(IInjector& injectionBinder) : injectionBinder(injectionBinder) {}

protected:
    IInjector& injectionBinder;
};

/// Binds models, each to itself as a singleton: `injectionBinder.Map<FieldModel>().AsSingleton();`.
using ModelsMappingBase = InjectionMappingBase;
/// Binds service interfaces to their implementations as singletons:
/// `injectionBinder.Map<IElementsMetaService>().ToSingleton<ElementsMetaService>();`.
using ServicesMappingBase = InjectionMappingBase;

/// Binds view classes to mediator classes.
class ViewsMappingBase : public LevelEditorMappingBase {
public:
    explicit ViewsMappingBase(MediationBinder& mediationBinder) : mediationBinder(mediationBinder) {}

protected:
    MediationBinder& mediationBinder;
};

/// Binds signals to commands.
class CommandsMappingBase : public LevelEditorMappingBase {
public:
    CommandsMappingBase(IInjector& injectionBinder, CommandBinder& commandBinder)
        : injectionBinder(injectionBinder), commandBinder(commandBinder) {}

protected:
    IInjector& injectionBinder;
    CommandBinder& commandBinder;
};

/// The editor's own container: an injector apart from the game's, the signals, the command binder and the
/// mediation binder, filled by the mapping tables that a concrete context registers.
///
/// `Start` makes the bindings (every models table, then services, views and command tables, each kind in
/// registration order), attaches mediators to the views already under the context view and raises the start signal.
/// Everything bound lives as long as the context.
class BaseVeliskContext : public IMediationHost {
public:
    BaseVeliskContext();
    BaseVeliskContext(const BaseVeliskContext&) = delete;
    BaseVeliskContext& operator=(const BaseVeliskContext&) = delete;
    ~BaseVeliskContext() override;

    /// `contextView` holds the views to mediate; it may be null in tests.
    BaseVeliskContext& Start(SceneObject* contextView);

    IInjector& InjectionBinder() { return _injector; }
    CommandBinder& Commands() { return *_commandBinder; }
    MediationBinder& Mediation() { return *_mediationBinder; }
    SignalHub& Signals() { return *_signals; }
    bool IsStarted() const { return _started; }

    void ViewAwake(EditorView& view) override;
    void ViewDestroyed(EditorView& view) override;

protected:
    virtual void RaiseStartSignal() = 0;
    virtual void RegisterMappings() = 0;

    template <class T>
    void RegisterModelsMapping() {
        static_assert(std::is_base_of_v<ModelsMappingBase, T>);
        _modelsMappings.push_back(std::make_unique<T>(_injector));
    }
    template <class T>
    void RegisterServicesMapping() {
        static_assert(std::is_base_of_v<ServicesMappingBase, T>);
        _servicesMappings.push_back(std::make_unique<T>(_injector));
    }
    template <class T>
    void RegisterViewsMapping() {
        static_assert(std::is_base_of_v<ViewsMappingBase, T>);
        _viewsMappings.push_back(std::make_unique<T>(*_mediationBinder));
    }
    template <class T>
    void RegisterCommandsMapping() {
        static_assert(std::is_base_of_v<CommandsMappingBase, T>);
        _commandsMappings.push_back(std::make_unique<T>(_injector, *_commandBinder));
    }

    /// Calls `Map` of every table: models, services, views, command tables.
    void MapMappings();

    /// Ends the context's bindings: mediators first, then commands; the singletons go with the injector.
    void TearDown();

private:
    Injector _injector;
    std::shared_ptr<SignalHub> _signals;
    std::shared_ptr<CommandBinder> _commandBinder;
    std::shared_ptr<MediationBinder> _mediationBinder;
    std::vector<std::unique_ptr<ModelsMappingBase>> _modelsMappings;
    std::vector<std::unique_ptr<ServicesMappingBase>> _servicesMappings;
    std::vector<std::unique_ptr<ViewsMappingBase>> _viewsMappings;
    std::vector<std::unique_ptr<CommandsMappingBase>> _commandsMappings;
    bool _started = false;
    bool _tornDown = false;
};

}  // namespace hv::editor
