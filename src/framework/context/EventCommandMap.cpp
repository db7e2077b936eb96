#include "framework/context/EventCommandMap.hpp"

#include <algorithm>

namespace hv {

CommandMapper::CommandMapper(IContext& context, IEventDispatcher& dispatcher, std::string key, EventView view)
    : _context(context), _eventDispatcher(&dispatcher), _key(std::move(key)), _view(view) {
    _eventDispatcher->AddEventListener(_key, {this, &CommandMapper::RunCommands});
}

ICommandMapper& CommandMapper::Add(Command command) {
    if (!Has(command.CommandType)) _collection.push_back(command);
    return *this;
}

void CommandMapper::Dispose() {
    if (IEventDispatcher* dispatcher = std::exchange(_eventDispatcher, nullptr)) {
        dispatcher->RemoveEventListener(_key, {this, &CommandMapper::RunCommands});
    }
    _collection.clear();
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
    for (const Command& mapped : std::vector(_collection)) {
        std::unique_ptr<ICommand> command = mapped.FromPool();
        Run(*command, _view(event));
        mapped.ToPool(std::move(command));
        if (!life.IsAlive() || !_eventDispatcher) return;
        if (mapped.OneTime) Remove(mapped.CommandType);
    }
}

void CommandMapper::Run(ICommand& command, const AnyObject& event) {
    Injector injector(&_context.Injector());
    injector.MapProvider(event.Type(), std::make_shared<ValueProvider>(event));
    injector.Inject(command);
    command.Execute();
    AnyObject(&command).DisposeIfDisposable();
}

CommandMapper& EventCommandMap::Mapper(const std::string& key, CommandMapper::EventView view) {
    std::shared_ptr<CommandMapper>& mapper = _map[key];
    if (!mapper) mapper = std::make_shared<CommandMapper>(_context, _dispatcher, key, view);
    return *mapper;
}

void EventCommandMap::Dispose() {
    for (const auto& [key, mapper] : std::exchange(_map, {})) mapper->Dispose();
}

}  // namespace hv
