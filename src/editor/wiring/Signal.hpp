#pragma once

#include <memory>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "framework/events/OneListener.hpp"
#include "framework/injection/Inject.hpp"
#include "framework/injection/TypeId.hpp"

namespace hv::editor {

class SignalBase {
public:
    SignalBase() = default;
    SignalBase(const SignalBase&) = delete;
    SignalBase& operator=(const SignalBase&) = delete;
    virtual ~SignalBase() = default;
};

/// A message of the editor with zero to four values. Every signal is a class of its own,
/// `struct LoadLevelSignal final : Signal<std::string> {};`, with one instance per editor context (`SignalHub`).
///
/// Dispatch is synchronous: listeners run in the order of adding, then the one-time listeners, which are gone
/// afterwards. Listeners may be added or removed, and the owner destroyed, during a dispatch.
template <class... Args>
class Signal : public SignalBase {
    static_assert(sizeof...(Args) <= 4, "a signal carries at most four values");

public:
    using Arguments = std::tuple<Args...>;

    /// `AddListener(this, &Mediator::OnLevelLoaded)` or `AddListener(this, [this](const std::string& guid) {...})`.
    template <class Owner, class Function>
    void AddListener(Owner* owner, Function function) {
        _listeners.Add(owner, std::move(function));
    }

    /// Heard at the next dispatch only.
    template <class Owner, class Function>
    void AddOnce(Owner* owner, Function function) {
        _once.Add(owner, std::move(function));
    }

    /// Removes every listener of the owner, one-time ones too.
    void RemoveListener(const Tracked* owner) {
        _listeners.RemoveAll(owner);
        _once.RemoveAll(owner);
    }

    /// Takes its own copy of the values, so that the one-time listeners hear what the others heard even when one of
    /// those changes what the caller passed.
    void Dispatch(Args... args) {
        _listeners.Invoke(args...);
        if (_once.Count() == 0) return;
        OneListener<Args...> once = std::move(_once);
        _once = {};
        once.Invoke(std::forward<Args>(args)...);
    }

private:
    OneListener<Args...> _listeners;
    OneListener<Args...> _once;
};

/// The signals of one editor context, made on first use. Models, services, commands and mediators find it by
/// injection and reach a signal by its class: `_signals->Get<LevelLoadedSignal>().Dispatch(guid)`.
class SignalHub final : public virtual Injectable {
public:
    template <class S>
    S& Get() {
        static_assert(std::is_base_of_v<SignalBase, S>);
        std::unique_ptr<SignalBase>& slot = _signals[TypeId::Of<S>()];
        if (!slot) slot = std::make_unique<S>();
        return static_cast<S&>(*slot);
    }

    /// Whether the signal has been made in this context.
    template <class S>
    bool Has() const {
        return _signals.contains(TypeId::Of<S>());
    }

private:
    std::unordered_map<TypeId, std::unique_ptr<SignalBase>> _signals;
};

/// What commands and mediators share: the signals of their context, reached by class.
class SignalUser : public virtual Injectable {
protected:
    /// Raises a signal of this context.
    template <class S, class... Values>
    void Raise(Values&&... values) {
        _hub->Get<S>().Dispatch(std::forward<Values>(values)...);
    }
    /// Stores a new value in a model's field and raises the signal that tells of it.
    template <class S, class Field, class Value>
    void SetAndRaise(Field& field, const Value& value) {
        field = value;
        Raise<S>(value);
    }

    template <class S>
    S& SignalOf() {
        return _hub->Get<S>();
    }

    Inject<SignalHub> _hub{this};
};

}  // namespace hv::editor
