#pragma once

#include <unordered_map>

#include "framework/context/Manager.hpp"
#include "framework/context/Processors.hpp"
#include "shell/mediation/MediatorContext.hpp"
#include "shell/mediation/PrefabTargetProvider.hpp"

namespace hv::shell {

/// Gives an `IWindowMediator` its view, or tells it that none will come. Other instances of the template are left.
class WindowPrefabProvider : public PrefabTargetProvider {
public:
    using PrefabTargetProvider::PrefabTargetProvider;

protected:
    void StartMediating(IMediator& mediator) override;
    void StopMediating(IMediator& mediator) override;
    void OnError(const std::string& error) override;
    void ReleaseTemplate(PrefabResult& prefab, SceneObject* instance) override;
};

/// Registers window mediators so that each opening gets a new one.
class WindowMediatorManager final : public Manager {
public:
    using Constructor = ConstructorDescription<IMediatorContext>;

    explicit WindowMediatorManager(IMediatorContext& context) : _context(context) {}

    /// Loads and creates nothing yet. Without a provider, a `WindowPrefabProvider` serves. A class that is
    /// registered already throws std::logic_error.
    void Map(const MediatorClass& window, std::string prefabPath, MediatorProviderPtr provider = nullptr);
    /// Releases its view and its mediator, and forgets it.
    void UnMap(TypeId mediator);
    /// Releases the view only.
    void UnloadView(TypeId mediator);
    /// Releases the view and the mediator of a closed window. An unknown type throws std::out_of_range.
    void ReMap(TypeId mediator);

    /// The first request creates the mediator and loads its view. Null for an unknown type.
    MediatorPtr Get(TypeId mediator) { return _context.GetMediator(mediator); }
    /// Empty for an unknown type.
    std::string PathByType(TypeId mediator) const;

private:
    struct WindowMediatorInfo {
        MediatorClass Class;
        MediatorProviderPtr Provider;
        std::string Path;
    };

    IMediatorContext& _context;
    std::unordered_map<TypeId, WindowMediatorInfo> _providersMap;
};

/// The framework's table of windows, which has none. A game installs its own beside it.
class WindowMediatorConfiguration final : public IConfigurable {
public:
    void Config(IContext&) override {}
};

/// Installs the manager and the empty table into a windows context.
class WindowsContextExtensions final : public IExtension {
public:
    void Extend(IContext& context) override {
        context.Install(TypeOf<WindowMediatorManager>());
        context.Install(TypeOf<WindowMediatorConfiguration>());
    }
};

}  // namespace hv::shell
