#pragma once

#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "editor/wiring/Signal.hpp"
#include "framework/injection/Injector.hpp"

namespace hv::editor {

class CommandRun;

/// The part of a command that does not depend on the values of its signal.
///
/// A command is made (or taken from its pool) each time its signal is dispatched, filled by the editor's injector and
/// run. It may hold the sequence it belongs to: `Retain()` keeps the sequence, and the command itself, alive after
/// `Execute` returns, until `Release()` lets the sequence go on or `Fail()` ends it. A callback that calls either later
/// must be owned by the command (`Delegate(this, ...)`, `AddOnce(this, ...)`), so that it falls silent when the
/// context is gone.
class CommandBase : public SignalUser, public Tracked, public std::enable_shared_from_this<CommandBase> {
public:
    CommandBase() = default;
    ~CommandBase() override = default;

    /// Holds the sequence after `Execute` returns.
    void Retain();
    /// Ends a retained command well: its sequence goes on with the next command. Call it last: the command may be
    /// gone once the call that called it returns.
    void Release();
    /// Ends the command badly, now or after a `Retain`: the commands after it in its sequence do not run. Call it
    /// last, as `Release`.
    void Fail();

private:
    friend class CommandRun;
    friend class CommandBinding;

    std::weak_ptr<CommandRun> _run;
    TypeId _type;
    bool _retained = false;
    bool _failed = false;
    bool _executing = false;
};

/// A command that takes the values of its signal: `class LoadLevelCommand final : public Command<std::string>`.
/// A command that ignores them derives from `Command<>` and may be bound to any signal.
template <class... Args>
class Command : public CommandBase {
public:
    using Values = std::tuple<Args...>;

    virtual void Execute(Args... args) = 0;
};

/// The commands bound to one signal.
class CommandBinding {
public:
    CommandBinding(const CommandBinding&) = delete;
    CommandBinding& operator=(const CommandBinding&) = delete;
    virtual ~CommandBinding();

    /// Adds a command; commands run in the order of adding. Throws std::logic_error for a command that takes other
    /// values than the signal carries.
    template <class C>
    CommandBinding& To();

    /// Each command waits for the one before it to end, and a failure stops the rest. Without it all run at once.
    CommandBinding& InSequence() {
        _inSequence = true;
        return *this;
    }
    /// Finished commands are kept and used again, filled afresh.
    CommandBinding& Pooled() {
        _pooled = true;
        return *this;
    }
    /// The binding stops listening after its first dispatch.
    CommandBinding& Once() {
        _once = true;
        return *this;
    }

    bool IsPooled() const { return _pooled; }
    /// Dispatches whose commands are still retained.
    int RunningCount() const { return static_cast<int>(_running.size()); }

protected:
    CommandBinding(IInjector& injector, SignalHub& hub, TypeId values);

    /// Runs the commands with the dispatched values, a tuple of the signal's arguments.
    void RunWith(std::shared_ptr<const void> values);
    virtual void Unlisten() = 0;

    IInjector& _injector;
    SignalHub& _hub;

private:
    friend class CommandBinder;
    friend class CommandRun;

    struct Factory {
        TypeId type;
        TypeId values;
        std::shared_ptr<CommandBase> (*make)() = nullptr;
        void (*execute)(CommandBase& command, const void* values) = nullptr;
    };

    template <class C>
    static Factory MakeFactory();

    void AddCommand(Factory factory);
    std::shared_ptr<CommandBase> Take(const Factory& factory);
    void GiveBack(std::shared_ptr<CommandBase> command);
    void Finished(CommandRun& run);
    void AbandonAll();

    TypeId _values;
    std::vector<Factory> _factories;
    std::vector<std::shared_ptr<CommandRun>> _running;
    std::vector<std::pair<TypeId, std::shared_ptr<CommandBase>>> _pool;
    bool _inSequence = false;
    bool _pooled = false;
    bool _once = false;
};

/// One dispatch of a bound signal: the commands it made and where its sequence stands.
class CommandRun final : public std::enable_shared_from_this<CommandRun> {
public:
    CommandRun(CommandBinding& binding, std::shared_ptr<const void> values)
        : _binding(&binding), _values(std::move(values)) {}

    void Start();
    void Released(CommandBase& command);
    void Failed(CommandBase& command);
    /// Drops the commands without running the rest.
    void Abandon();

private:
    void RunFrom(size_t index);
    /// Runs one command; false when it failed.
    bool RunOne(size_t index);
    void Let(CommandBase& command);
    void Finish();

    CommandBinding* _binding;
    std::shared_ptr<const void> _values;
    std::vector<std::shared_ptr<CommandBase>> _held;
    size_t _next = 0;
    bool _done = false;
};

/// Binds signals to commands: `binder.Bind<SaveLevelSignal>().To<CheckPermissionsCommand>().To<SaveLevelCommand>()
/// .InSequence();`. A signal has one binding; binding it again adds to that one.
class CommandBinder final : public virtual Injectable {
public:
    CommandBinder(IInjector& injector, SignalHub& hub) : _injector(injector), _hub(hub) {}
    CommandBinder(const CommandBinder&) = delete;
    CommandBinder& operator=(const CommandBinder&) = delete;
    ~CommandBinder() override;

    template <class S>
    CommandBinding& Bind();

    /// Takes the signal's binding away; its retained commands are dropped.
    template <class S>
    void Unbind() {
        Drop(TypeId::Of<S>());
    }

    /// Null when the signal is not bound.
    template <class S>
    const CommandBinding* Find() const {
        const auto found = _bindings.find(TypeId::Of<S>());
        return found == _bindings.end() ? nullptr : found->second.get();
    }

    /// Drops every binding and every retained command. Nothing runs after it.
    void Clear();

private:
    void Drop(TypeId signal);

    IInjector& _injector;
    SignalHub& _hub;
    std::unordered_map<TypeId, std::unique_ptr<CommandBinding>> _bindings;
};

// ---------------------------------------------------------------------------------------------------------------

template <class S>
class SignalCommandBinding final : public CommandBinding, public Tracked {
public:
    using Values = typename S::Arguments;

    SignalCommandBinding(IInjector& injector, SignalHub& hub) : CommandBinding(injector, hub, TypeId::Of<Values>()) {
        Listen(static_cast<Values*>(nullptr));
    }
    ~SignalCommandBinding() override { Unlisten(); }

protected:
    void Unlisten() override { _hub.Get<S>().RemoveListener(this); }

private:
    template <class... Args>
    void Listen(std::tuple<Args...>* /*unused*/) {
        _hub.Get<S>().AddListener(this,
                                  [this](const Args&... args) { RunWith(std::make_shared<const Values>(args...)); });
    }
};

template <class C>
CommandBinding::Factory CommandBinding::MakeFactory() {
    static_assert(std::is_base_of_v<CommandBase, C>);
    using Values = typename C::Values;
    Factory factory;
    factory.type = TypeId::Of<C>();
    factory.values = TypeId::Of<Values>();
    factory.make = [] { return std::static_pointer_cast<CommandBase>(std::make_shared<C>()); };
    factory.execute = [](CommandBase& command, const void* values) {
        if constexpr (std::tuple_size_v<Values> == 0) {
            static_cast<C&>(command).Execute();
        } else {
            std::apply([&](const auto&... args) { static_cast<C&>(command).Execute(args...); },
                       *static_cast<const Values*>(values));
        }
    };
    return factory;
}

template <class C>
CommandBinding& CommandBinding::To() {
    AddCommand(MakeFactory<C>());
    return *this;
}

template <class S>
CommandBinding& CommandBinder::Bind() {
    std::unique_ptr<CommandBinding>& slot = _bindings[TypeId::Of<S>()];
    if (!slot) slot = std::make_unique<SignalCommandBinding<S>>(_injector, _hub);
    return *slot;
}

}  // namespace hv::editor
