#pragma once

#include <deque>
#include <optional>
#include <unordered_map>

#include "framework/context/Processors.hpp"

namespace hv {

/// An extension that an `ExtensionManager` can run in steps. A context itself always calls `Extend`.
class IAsyncExtension : public IExtension {
public:
    virtual StepSequence AsyncExtend(IContext& context) = 0;
};

/// The extensions of one context, waiting and installed.
class ExtensionManager {
public:
    explicit ExtensionManager(IContext& context) : _context(context) {}

    void Add(Link extension) { _waiting.push_back(std::move(extension)); }
    /// Extends in batches until a batch installs no further extension.
    void Initialize() { InitializeBatches(false).RunToEnd(); }
    /// The same with a step after each mapping and each extension, and the steps of those that have their own.
    StepSequence InitializeAsync() { return InitializeBatches(true); }
    void Dispose();

private:
    StepSequence InitializeBatches(bool inSteps);
    StepSequence InitializeExtensions(std::vector<Link> batch, bool inSteps);
    StepSequence Install(Link extension, bool inSteps);

    IContext& _context;
    std::vector<Link> _waiting;
    std::vector<Link> _extensions;
};

/// The links of one context, waiting and installed.
class LinkManager {
public:
    explicit LinkManager(IContext& context) : _context(context) {}
    ~LinkManager();

    const Link& Add(Link link);
    /// Maps every waiting link, then creates or injects each, so they may depend on each other in any order.
    void Initialize() { InitializeAsync().RunToEnd(); }
    /// The same with a step after each mapping and each link.
    StepSequence InitializeAsync();
    /// Last installed first. The objects are destroyed only with the manager.
    void Dispose();

    const LinkList& Collection() const { return _links; }
    /// The first link of every object. Kept until the next link is installed.
    const LinkList& Distinct() const;

private:
    IContext& _context;
    std::deque<Link> _storage;
    std::vector<Link*> _waiting;
    LinkList _links;
    mutable std::optional<LinkList> _distinct;
};

enum class LinkProcessPriority { Low = -1, Normal = 0, High = 1 };

/// The processors of one context, and the running of them over links.
class ProcessorManager {
public:
    explicit ProcessorManager(IContext& context) : _context(context) {}

    void Add(Link processor) { _waiting.push_back(std::move(processor)); }
    /// Makes the waiting processors known to the injector, so that links resolved before them can ask for them.
    void MapWaiting();
    void Initialize();
    void SetPriority(LinkProcessPriority priority, std::initializer_list<TypeId> types);
    void Process(LinkList links) { ProcessAync(std::move(links)).RunToEnd(); }
    StepSequence ProcessAync(LinkList links);
    void Dispose();

private:
    std::vector<LinkList> GroupByPriority(const LinkList& links) const;

    IContext& _context;
    std::vector<Link> _waiting;
    std::vector<Link> _mapped;
    std::vector<Link> _processors;
    std::unordered_map<TypeId, LinkProcessPriority> _prioritiesMap;
};

}  // namespace hv
