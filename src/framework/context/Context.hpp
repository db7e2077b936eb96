#pragma once

#include <string_view>
#include <type_traits>

#include "framework/context/ContextParts.hpp"

namespace hv {

/// A container that owns what is installed into it. It initialises in a fixed order: every batch of extensions,
/// then every link, then the processors over the links. `Dispose` disposes every object before any is destroyed.
class Context : public IContext, public virtual Injectable {
public:
    /// The parent must outlive every use of this context.
    explicit Context(IContext* parent = nullptr);

    IContext* Parent() const override { return _parent; }
    void SetParent(IContext* parent);
    IInjector& Injector() override { return _injector; }

    IContext& InstallAll(std::span<const Installable> items) override;

    /// A second call does nothing.
    void Initialize() { InitializeAsync().RunToEnd(); }
    /// The same, with the processors' work in steps.
    StepSequence InitializeAsync();
    bool Initialized() const { return _initialized; }

    /// The installed links, in order of installation.
    const LinkList& Links() const { return _linkManager.Collection(); }
    LinkList DistinctLinks() const { return _linkManager.Distinct(); }

    /// The first installed link of that name, or null.
    const Link* GetLink(std::string_view name) const;
    /// The first installed link whose class is exactly that one, or null: an id knows no class tree, so `GetLink<T>`
    /// is the one that also finds subclasses.
    const Link* GetLink(TypeId type) const;

    /// The first installed link whose class is T or a subclass of it, or null. The link's class is asked, never the
    /// interfaces that it implements or the API that it is bound under: an interface (a class that leaves an
    /// operation to others) finds nothing.
    template <class T>
    const Link* GetLink() const {
        if constexpr (std::is_abstract_v<T>) {
            return nullptr;
        } else {
            for (const Link* link : Links()) {
                if (link->Type() == TypeId::Of<T>() || link->As<T>()) return link;
            }
            return nullptr;
        }
    }

    /// Links of these classes are processed before or after the others.
    void SetPriority(LinkProcessPriority priority, std::initializer_list<TypeId> types);

    void Dispose() override;

private:
    void SetUpWaitingItems();

    IContext* _parent = nullptr;
    bool _initialized = false;
    hv::Injector _injector;
    ExtensionManager _extensionManager{*this};
    LinkManager _linkManager{*this};
    ProcessorManager _processorManager{*this};
};

}  // namespace hv
