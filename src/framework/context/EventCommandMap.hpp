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

/// Takes command classes out of the commands of an event.
class ICommandMapperRemove {
public:
    virtual ~ICommandMapperRemove() = default;

    virtual void Remove(TypeId commandType) = 0;

    template <class T>
    void Remove() {
        Remove(TypeId::Of<T>());
    }
};

/// Adds command classes to the commands of an event. A class is mapped once.
class ICommandMapper {
public:
    virtual ~ICommandMapper() = default;

    virtual ICommandMapper& Add(Command command) = 0;

    template <class T>
    ICommandMapper& Add(bool oneTime = false) {
        return Add(Command::Of<T>(oneTime));
    }
};

/// The commands of one event name, run in the order of adding.
class CommandMapper final : public ICommandMapper, public ICommandMapperRemove, public IDisposable, public Tracked {
public:
    /// Gives the event as the class under which commands inject it.
    using EventView = AnyObject (*)(NamedEvent&);

    CommandMapper(IContext& context, IEventDispatcher& dispatcher, std::string key, EventView view);

    using ICommandMapper::Add;
    using ICommandMapperRemove::Remove;

    ICommandMapper& Add(Command command) override;
    void Remove(TypeId commandType) override;

    template <class T>
    bool Has() const {
        return Has(TypeId::Of<T>());
    }

    /// Without a type, whether any command is mapped.
    bool Has(TypeId commandType = {}) const;

    /// Stops listening to the dispatcher. A mapper that is destroyed without it is merely skipped there.
    void Dispose() override;

private:
    void RunCommands(NamedEvent& event);
    void Run(ICommand& command, const AnyObject& event);

    IContext& _context;
    IEventDispatcher* _eventDispatcher;
    std::string _key;
    EventView _view;
    std::vector<Command> _collection;
};

/// The command mappers of a dispatcher's events, by event name.
class IEventCommandMap {
public:
    virtual ~IEventCommandMap() = default;

    /// The mapper of the name; the class of event counts only when this creates it.
    template <class EventClass = NamedEvent>
    ICommandMapper& Map(const std::string& key) {
        return Mapper(key, ViewAs<EventClass>);
    }

    /// The same mapper, to take commands out of it.
    template <class EventClass = NamedEvent>
    ICommandMapperRemove& Unmap(const std::string& key) {
        return Mapper(key, ViewAs<EventClass>);
    }

protected:
    virtual CommandMapper& Mapper(const std::string& key, CommandMapper::EventView view) = 0;

private:
    template <class EventClass>
    static AnyObject ViewAs(NamedEvent& event) {
        return AnyObject(&dynamic_cast<EventClass&>(event));
    }
};

/// Runs injected commands for the events of a dispatcher. Both the context and the dispatcher must outlive it.
class EventCommandMap final : public IEventCommandMap, public IDisposable, public Injectable {
public:
    EventCommandMap(IContext& context, IEventDispatcher& dispatcher) : _context(context), _dispatcher(dispatcher) {}

    /// Disposes every mapper.
    void Dispose() override;

protected:
    CommandMapper& Mapper(const std::string& key, CommandMapper::EventView view) override;

private:
    IContext& _context;
    IEventDispatcher& _dispatcher;
    StringMap<std::shared_ptr<CommandMapper>> _map;
};

/// Publishes one existing object in the injector of a context under its class and the given interfaces, without
/// making it a link.
template <class T, class... Apis>
class ValueExtension final : public IExtension {
public:
    explicit ValueExtension(std::shared_ptr<T> value) : _value(std::move(value)) {}

    void Extend(IContext& context) override {
        context.Injector().Map<T>().ToValue(_value);
        (context.Injector().Map<Apis>().ToValue(std::shared_ptr<Apis>(_value)), ...);
    }

private:
    std::shared_ptr<T> _value;
};

using EventDispatcherExtension = ValueExtension<EventDispatcher, IEventDispatcher>;
using EventCommandExtension = ValueExtension<EventCommandMap, IEventCommandMap>;

}  // namespace hv
