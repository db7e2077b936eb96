/*
 * Walks the links in order and drives those that fulfil a contract, as coroutines that hand nested
 * sequences to their runner.
 */
#include "framework/context/Processors.hpp"

#include "framework/context/Manager.hpp"

namespace hv {

// The list is taken by value because the coroutine reads it between steps; the links it points to
// must live until the last one.
StepSequence ConfigurationProcessor::ProcessAsync(LinkList links) {
    for (const Link* link : links) {
        if (auto* inSteps = link->As<IAsyncConfigurable>()) {
            co_yield inSteps->ConfigAsync(*_context);
        } else if (auto* atOnce = link->As<IConfigurable>()) {
            atOnce->Config(*_context);
            co_yield NextPass;
        }
    }
}

StepSequence InitializeProcessor::ProcessAsync(LinkList links) {
    for (const Link* link : links) {
        if (auto* object = link->As<IInitialize>()) {
            co_yield object->InitializeObjectAsync();
        }
    }
}

void InitializeExtension::Extend(IContext& context) { context.Install(std::make_shared<InitializeProcessor>()); }

}  // namespace hv
