/*
 * Runs the commands bound to a signal and carries their sequence across commands that finish
 * later. A dispatch reaches `RunWith`, which creates a run; the run takes commands from the
 * binding, executes them and holds those that called `Retain`. A later `Release` or `Fail` finds
 * the run through a weak pointer and makes it go on or finish. Runs point back to their binding
 * with a raw pointer, so a binding abandons its runs before it goes away.
 */
#include "editor/wiring/Command.hpp"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Console.hpp"

namespace hv::editor {

void CommandBase::Retain() { _retained = true; }

// Does nothing unless the command is retained, so a second call is harmless to the sequence.
void CommandBase::Release() {
    if (!_retained) return;
    _retained = false;
    // During Execute the run sees the change when Execute returns.
    if (_executing) return;
    // The run gives up its ownership inside `Released`, which could destroy this command in the
    // middle of the call. With pooling, the next step may even execute this same object again
    // before the call returns.
    const std::shared_ptr<CommandBase> keep = shared_from_this();
    if (const std::shared_ptr<CommandRun> run = _run.lock()) run->Released(*this);
}

// During `Execute` this just sets flags, which `RunOne` reads afterwards. Later on, the run is
// told only if the command was still retained.
void CommandBase::Fail() {
    if (_failed) return;
    _failed = true;
    const bool wasRetained = std::exchange(_retained, false);
    if (_executing || !wasRetained) return;
    const std::shared_ptr<CommandBase> keep = shared_from_this();
    if (const std::shared_ptr<CommandRun> run = _run.lock()) run->Failed(*this);
}

// ---------------------------------------------------------------------------------------------------------------

CommandBinding::CommandBinding(IInjector& injector, SignalHub& hub, TypeId values)
    : _injector(injector), _hub(hub), _values(values) {}

CommandBinding::~CommandBinding() { AbandonAll(); }

// The value types must match exactly, or be empty. A signal carrying a string takes
// `Command<std::string>` and `Command<>`, but `Command<int>` throws.
void CommandBinding::AddCommand(Factory factory) {
    if (factory.values != _values && factory.values != TypeId::Of<std::tuple<>>())
        throw std::logic_error("The command " + std::string(factory.type.Name()) + " takes " +
                               std::string(factory.values.Name()) + ", but its signal carries " +
                               std::string(_values.Name()));
    _factories.push_back(factory);
}

void CommandBinding::RunWith(std::shared_ptr<const void> values) {
    if (_once) Unlisten();
    const auto run = std::make_shared<CommandRun>(*this, std::move(values));
    // Listed before it starts, because a run whose commands all end at once removes itself from
    // the list within `Start`.
    _running.push_back(run);
    run->Start();
}

// Injection happens for pooled commands too, so they get current dependencies. Other members keep
// their values from the last use, and a command that is pooled must reset them itself.
std::shared_ptr<CommandBase> CommandBinding::Take(const Factory& factory) {
    std::shared_ptr<CommandBase> command;
    if (_pooled) {
        const auto found = std::ranges::find(_pool, factory.type, &decltype(_pool)::value_type::first);
        if (found != _pool.end()) {
            command = std::move(found->second);
            _pool.erase(found);
        }
    }
    if (!command) command = factory.make();
    command->_type = factory.type;
    _injector.Inject(*command);
    return command;
}

// Without pooling the command is simply let go. Otherwise the flags are cleared, since a leftover
// `_failed` would make the next `Fail` return early and `RunOne` count the reuse as a failure.
void CommandBinding::GiveBack(std::shared_ptr<CommandBase> command) {
    if (!_pooled || !command) return;
    command->_run.reset();
    command->_retained = command->_failed = command->_executing = false;
    const TypeId type = command->_type;
    _pool.emplace_back(type, std::move(command));
}

void CommandBinding::Finished(CommandRun& run) {
    std::erase_if(_running, [&](const std::shared_ptr<CommandRun>& each) { return each.get() == &run; });
}

void CommandBinding::AbandonAll() {
    // The list is emptied before the loop, so nothing that happens while commands are dropped can
    // change what is being walked.
    for (const std::shared_ptr<CommandRun>& run : std::exchange(_running, {})) run->Abandon();
    _pool.clear();
}

// ---------------------------------------------------------------------------------------------------------------

void CommandRun::Start() {
    // `Finish` takes the run off the binding's list, which may drop its last owner; this keeps it
    // alive until the method returns.
    const std::shared_ptr<CommandRun> self = shared_from_this();
    if (_binding->_inSequence) {
        RunFrom(0);
        return;
    }
    for (size_t index = 0; index < _binding->_factories.size() && !_done; ++index) RunOne(index);
    if (_held.empty()) Finish();
}

// Stops at the first command that stays retained and notes where to resume. With three commands
// and the second one retained, `_next` becomes 2, and its release calls `RunFrom(2)`.
void CommandRun::RunFrom(size_t index) {
    for (; index < _binding->_factories.size(); ++index) {
        if (_done) return;
        if (!RunOne(index)) {
            Finish();
            return;
        }
        if (!_held.empty()) {
            _next = index + 1;
            return;
        }
    }
    Finish();
}

bool CommandRun::RunOne(size_t index) {
    const CommandBinding::Factory& factory = _binding->_factories[index];
    std::shared_ptr<CommandBase> command = _binding->Take(factory);
    command->_run = weak_from_this();
    // While this is set, `Release` and `Fail` change flags without calling back into the run, so
    // the sequence cannot advance from inside `Execute`.
    command->_executing = true;
    try {
        factory.execute(*command, _values.get());
    } catch (const std::exception& error) {
        Console::Error("The command {} stopped: {}", factory.type.Name(), error.what());
        // A thrown standard exception counts as a failure, even if the command had already called
        // `Retain`.
        command->_failed = true;
        command->_retained = false;
    }
    command->_executing = false;
    // `Execute` may have led to this run being abandoned, in which case the command must not go
    // back to the binding.
    if (_done) return false;
    if (command->_failed) {
        _binding->GiveBack(std::move(command));
        return false;
    }
    if (command->_retained)
        _held.push_back(std::move(command));
    else
        _binding->GiveBack(std::move(command));
    return true;
}

void CommandRun::Let(CommandBase& command) {
    const auto found = std::ranges::find_if(_held, [&](const auto& held) { return held.get() == &command; });
    if (found == _held.end()) return;
    std::shared_ptr<CommandBase> owned = std::move(*found);
    _held.erase(found);
    _binding->GiveBack(std::move(owned));
}

void CommandRun::Released(CommandBase& command) {
    if (_done) return;
    const std::shared_ptr<CommandRun> self = shared_from_this();
    Let(command);
    if (_binding->_inSequence)
        RunFrom(_next);
    else if (_held.empty())
        Finish();
}

// Outside a sequence, the other held commands carry on and the last one to end finishes the run.
// In a sequence, the commands from `_next` on never run.
void CommandRun::Failed(CommandBase& command) {
    if (_done) return;
    const std::shared_ptr<CommandRun> self = shared_from_this();
    Let(command);
    if (_binding->_inSequence || _held.empty()) Finish();
}

void CommandRun::Abandon() {
    _done = true;
    // Someone else may still own a held command; with its link cut, a late `Release` or `Fail`
    // reaches no run.
    for (const std::shared_ptr<CommandBase>& command : _held) command->_run.reset();
    _held.clear();
}

void CommandRun::Finish() {
    if (_done) return;
    // Set before the held commands are dropped, so any call that arrives meanwhile returns at
    // once.
    _done = true;
    _held.clear();
    _binding->Finished(*this);
}

// ---------------------------------------------------------------------------------------------------------------

CommandBinder::~CommandBinder() { Clear(); }

void CommandBinder::Clear() {
    // All runs are stopped before the first binding is destroyed. Destroying a binding also
    // removes its listener, so the signal hub must still exist here.
    for (auto& [signal, binding] : _bindings) binding->AbandonAll();
    _bindings.clear();
}

void CommandBinder::Drop(TypeId signal) {
    const auto found = _bindings.find(signal);
    if (found == _bindings.end()) return;
    found->second->AbandonAll();
    _bindings.erase(found);
}

}  // namespace hv::editor
