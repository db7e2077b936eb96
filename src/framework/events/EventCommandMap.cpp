/*
 * Runs the mapped commands whenever the dispatcher delivers the event name. For each one,
 * RunCommands takes an object from the pool, Run injects and executes it, and the object goes back
 * for reuse.
 */
#include "framework/events/EventCommandMap.hpp"

#include <algorithm>

namespace hv {

CommandMapper::CommandMapper(IContext& context, EventDispatcher& dispatcher, const std::string& key, EventView view)
    : _context(context), _view(view) {
    dispatcher.AddEventListener(key, {this, &CommandMapper::RunCommands});
}

bool CommandMapper::Has(TypeId commandType) const {
    return commandType ? std::ranges::count(_collection, commandType, &Command::CommandType) > 0 : !_collection.empty();
}

void CommandMapper::Remove(TypeId commandType) {
    std::erase_if(_collection, [&](const Command& command) { return command.CommandType == commandType; });
}

void CommandMapper::RunCommands(NamedEvent& event) {
    // A command may change the list, or dispose the whole map.
    const Liveness life = Life();
    // Iterates over a copy: a command added meanwhile waits for the next event, and one removed
    // meanwhile still runs for this one.
    for (const Command& mapped : std::vector(_collection)) {
        std::unique_ptr<ICommand> command = mapped.FromPool();
        Run(*command, _view(event));
        mapped.ToPool(std::move(command));
        // Past this point members are touched, which a destroyed mapper no longer has.
        if (!life.IsAlive()) return;
        if (mapped.OneTime) Remove(mapped.CommandType);
    }
}

void CommandMapper::Run(ICommand& command, const AnyObject& event) {
    // A local injector confines the event's mapping to this one run.
    Injector injector(&_context.Injector());
    injector.MapProvider(event.Type(), std::make_shared<ValueProvider>(event));
    injector.Inject(command);
    command.Execute();
    AnyObject(&command).DisposeIfDisposable();
}

}  // namespace hv
