#pragma once

#include "framework/context/IContext.hpp"
#include "framework/events/EventDispatcher.hpp"

namespace hv {

/// Runs when an event is dispatched. It receives the event by injection, and the object is reused.
class ICommand : public virtual Injectable {
public:
    virtual void Execute() = 0;
};

/// One class of command that is mapped to an event, with its pool.
struct Command {
    template <class T>
    static Command Of(bool oneTime) {
        using Pool = Spares<std::unique_ptr<ICommand>, T>;
        const auto fromPool = []() -> std::unique_ptr<ICommand> {
            std::unique_ptr<ICommand> spare = Pool::Take();
            return spare ? std::move(spare) : std::make_unique<T>();
        };
        return {TypeId::Of<T>(), oneTime, fromPool, &Pool::GiveBack};
    }

    TypeId CommandType;
    bool OneTime = false;
    std::unique_ptr<ICommand> (*FromPool)() = nullptr;
    void (*ToPool)(std::unique_ptr<ICommand>) = nullptr;
};

/// The commands of one event name, run in the order of adding.
class CommandMapper final : public Tracked {
public:
    /// Gives the event as the class under which commands inject it.
    using EventView = AnyObject (*)(NamedEvent&);

    CommandMapper(IContext& context, EventDispatcher& dispatcher, const std::string& key, EventView view);

    /// A class is mapped once.
    template <class T>
    CommandMapper& Add(bool oneTime = false) {
        if (!Has<T>()) _collection.push_back(Command::Of<T>(oneTime));
        return *this;
    }

    template <class T>
    bool Has() const {
        return Has(TypeId::Of<T>());
    }

    /// Without a type, whether any command is mapped.
    bool Has(TypeId commandType = {}) const;

    template <class T>
    void Remove() {
        Remove(TypeId::Of<T>());
    }

    void Remove(TypeId commandType);

private:
    void RunCommands(NamedEvent& event);
    void Run(ICommand& command, const AnyObject& event);

    IContext& _context;
    EventView _view;
    std::vector<Command> _collection;
};

/// Runs injected commands for the events of a dispatcher. Both the context and the dispatcher must outlive it.
class EventCommandMap final : public IDisposable, public Injectable {
public:
    EventCommandMap(IContext& context, EventDispatcher& dispatcher) : _context(context), _dispatcher(dispatcher) {}

    /// The mapper of the name; the class of event counts only when this creates it.
    template <class EventClass = NamedEvent>
    CommandMapper& Map(const std::string& key) {
        const auto view = [](NamedEvent& event) { return AnyObject(&dynamic_cast<EventClass&>(event)); };
        std::shared_ptr<CommandMapper>& mapper = _map[key];
        if (!mapper) mapper = std::make_shared<CommandMapper>(_context, _dispatcher, key, view);
        return *mapper;
    }

    void Dispose() override { _map.clear(); }

private:
    IContext& _context;
    EventDispatcher& _dispatcher;
    StringMap<std::shared_ptr<CommandMapper>> _map;
};

/// Publishes one existing object in the injector of a context, without making it a link.
template <class T>
class ValueExtension final : public IExtension {
public:
    explicit ValueExtension(std::shared_ptr<T> value) : _value(std::move(value)) {}

    void Extend(IContext& context) override { context.Injector().Map<T>().ToValue(_value); }

private:
    std::shared_ptr<T> _value;
};

using EventDispatcherExtension = ValueExtension<EventDispatcher>;
using EventCommandExtension = ValueExtension<EventCommandMap>;

}  // namespace hv
