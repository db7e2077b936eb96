/*
 * Builds the contexts in layers of extensions. MVCContext installs MVCBundle in its constructor,
 * which runs before that of BaseGameContext, so the configuration, initialise and mediator
 * extensions come before the thread, timer, task, prefab and state ones.
 */
#include "shell/startup/BaseGameContext.hpp"

#include "framework/context/BaseExtensions.hpp"
#include "framework/tasks/ThreadEnvironment.hpp"
#include "shell/assets/PrefabManager.hpp"
#include "shell/mediation/MediatorContext.hpp"

namespace hv::shell {

void MVCBundle::Extend(IContext& context) {
    context.Install({std::make_shared<ConfigurationProcessor>(), std::make_shared<InitializeExtension>(),
                     std::make_shared<MediatorExtension>()});
}

MVCContext::MVCContext(IContext* parent) : Context(parent) { Install(std::make_shared<MVCBundle>()); }

BaseGameContext::BaseGameContext() {
    Install({std::make_shared<ThreadEnvironment>(), std::make_shared<TimerExtension>(),
             std::make_shared<TaskExtension>(), std::make_shared<PrefabManagerExtension>(),
             std::make_shared<StateExtensions>()});
}

}  // namespace hv::shell
