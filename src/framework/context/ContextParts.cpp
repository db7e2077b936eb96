#include "framework/context/ContextParts.hpp"

#include <algorithm>

namespace hv {
namespace {

/// False when the list already holds that very object.
bool AppendOnce(std::vector<Link>& installed, const Link& link) {
    const auto isSame = [&](const Link& other) { return other.Instance().IsSame(link.Instance()); };
    if (std::ranges::any_of(installed, isSame)) {
        return false;
    }
    installed.push_back(link);
    return true;
}

void DisposeInOrder(std::vector<Link>& installed) {
    for (const Link& link : std::exchange(installed, {})) {
        link.Dispose();
    }
}

}  // namespace

StepSequence ExtensionManager::InitializeBatches(bool inSteps) {
    while (!_waiting.empty()) co_yield InitializeExtensions(std::exchange(_waiting, {}), inSteps);
}

StepSequence ExtensionManager::InitializeExtensions(std::vector<Link> batch, bool inSteps) {
    // The mappings last only for the batch, so that extensions given as classes can inject their neighbours.
    IInjector& injector = _context.Injector();
    for (const Link& extension : batch) {
        extension.MapInto(injector);
        co_yield NextPass;
    }
    for (Link& extension : batch) {
        if (!extension.IsResolved()) extension.Resolve(injector);
        injector.Unmap(extension.Api());
        co_yield Install(extension, inSteps);
        co_yield NextPass;
    }
}

StepSequence ExtensionManager::Install(Link extension, bool inSteps) {
    if (!extension.IsResolved() || !AppendOnce(_extensions, extension)) co_return;
    if (auto* stepped = extension.As<IAsyncExtension>(); stepped && inSteps) {
        co_yield stepped->AsyncExtend(_context);
    } else {
        extension.As<IExtension>()->Extend(_context);
    }
}

void ExtensionManager::Dispose() { DisposeInOrder(_extensions); }

LinkManager::~LinkManager() {
    while (!_storage.empty()) {
        _storage.pop_back();
    }
}

const Link& LinkManager::Add(Link link) {
    _waiting.push_back(&_storage.emplace_back(std::move(link)));
    return _storage.back();
}

StepSequence LinkManager::InitializeAsync() {
    IInjector& injector = _context.Injector();
    while (!_waiting.empty()) {
        const std::vector<Link*> batch = std::exchange(_waiting, {});
        for (const Link* link : batch) {
            link->MapInto(injector);
            co_yield NextPass;
        }
        for (Link* link : batch) {
            link->Resolve(injector);
            _links.push_back(link);
            _distinct.reset();
            co_yield NextPass;
        }
    }
}

void LinkManager::Dispose() {
    _waiting.clear();
    _distinct.reset();
    const LinkList links = std::exchange(_links, {});
    std::for_each(links.rbegin(), links.rend(), [](const Link* link) { link->Dispose(); });
}

const LinkList& LinkManager::Distinct() const {
    if (_distinct) return *_distinct;
    LinkList& distinct = _distinct.emplace();
    for (const Link* link : _links) {
        const auto isSame = [&](const Link* other) { return other->Instance().IsSame(link->Instance()); };
        if (std::ranges::none_of(distinct, isSame)) {
            distinct.push_back(link);
        }
    }
    return distinct;
}

void ProcessorManager::MapWaiting() {
    for (Link& processor : _waiting) {
        processor.MapInto(_context.Injector());
        _mapped.push_back(std::move(processor));
    }
    _waiting.clear();
}

void ProcessorManager::Initialize() {
    MapWaiting();
    std::vector<Link> batch = std::exchange(_mapped, {});
    for (Link& processor : batch) {
        processor.Resolve(_context.Injector());
    }
    for (const Link& processor : batch) {
        AppendOnce(_processors, processor);
    }
}

void ProcessorManager::SetPriority(LinkProcessPriority priority, std::initializer_list<TypeId> types) {
    for (const TypeId type : types) {
        _prioritiesMap[type] = priority;
    }
}

StepSequence ProcessorManager::ProcessAync(LinkList links) {
    // A copy: a processor's work may install more.
    const std::vector<Link> processors = _processors;
    for (const Link& processor : processors) {
        processor.As<IProcessor>()->Initialize();
    }
    for (const LinkList& group : GroupByPriority(links)) {
        for (const Link& processor : processors) {
            processor.As<IProcessor>()->Setup(group);
        }
        for (const Link& processor : processors) {
            if (auto* inSteps = processor.As<IAsyncProcess>()) {
                co_yield inSteps->ProcessAsync(group);
            } else {
                processor.As<IProcessor>()->Process(group);
            }
        }
    }
}

std::vector<LinkList> ProcessorManager::GroupByPriority(const LinkList& links) const {
    if (_prioritiesMap.empty()) {
        return {links};
    }
    std::vector<LinkList> groups;
    for (const auto priority : {LinkProcessPriority::High, LinkProcessPriority::Normal, LinkProcessPriority::Low}) {
        LinkList group;
        std::ranges::copy_if(links, std::back_inserter(group), [&](const Link* link) {
            const auto entry = _prioritiesMap.find(link->Type());
            return priority == (entry == _prioritiesMap.end() ? LinkProcessPriority::Normal : entry->second);
        });
        if (!group.empty()) {
            groups.push_back(std::move(group));
        }
    }
    return groups;
}

void ProcessorManager::Dispose() {
    _waiting.clear();
    DisposeInOrder(_processors);
}

}  // namespace hv
