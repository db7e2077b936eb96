#include "framework/context/Context.hpp"

#include <algorithm>

namespace hv {

Context::Context(IContext* parent) {
    SetParent(parent);
    _injector.Map<IContext>().ToValue(*this);
}

void Context::SetParent(IContext* parent) {
    _parent = parent;
    _injector.SetParent(parent ? &parent->Injector() : nullptr);
}

IContext& Context::InstallAll(std::span<const Installable> items) {
    LinkList newLinks;
    for (const auto& [kind, link] : items) {
        if (!link) {
            continue;
        }
        switch (kind) {
            case Installable::Kind::Extension: _extensionManager.Add(*link); break;
            case Installable::Kind::Processor: _processorManager.Add(*link); break;
            case Installable::Kind::Link: newLinks.push_back(&_linkManager.Add(*link)); break;
        }
    }
    if (_initialized) {
        SetUpWaitingItems();
        _processorManager.Process(std::move(newLinks));
    }
    return *this;
}

StepSequence Context::InitializeAsync() {
    if (_initialized) {
        co_return;
    }
    SetUpWaitingItems();
    co_yield _processorManager.ProcessAync(_linkManager.Distinct());
    _initialized = true;
}

void Context::SetUpWaitingItems() {
    _extensionManager.Initialize();
    // Managers may ask for the processors that collect them.
    _processorManager.MapWaiting();
    _linkManager.Initialize();
    _processorManager.Initialize();
}

const Link* Context::GetLink(std::string_view name) const {
    const auto found = std::ranges::find(Links(), name, &Link::Name);
    return found == Links().end() ? nullptr : *found;
}

const Link* Context::GetLink(TypeId type) const {
    const auto found = std::ranges::find(Links(), type, &Link::Type);
    return found == Links().end() ? nullptr : *found;
}

void Context::SetPriority(LinkProcessPriority priority, std::initializer_list<TypeId> types) {
    _processorManager.SetPriority(priority, types);
}

void Context::Dispose() {
    _injector.Dispose();
    _extensionManager.Dispose();
    _linkManager.Dispose();
    _processorManager.Dispose();
}

}  // namespace hv
