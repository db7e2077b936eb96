#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace hv::backoffice {

enum class PromiseState { Pending = 0, Resolved = 1, Rejected = 2 };

/// What both kinds of promise share: the state and the handlers without a value.
class PromiseCore {
public:
    virtual ~PromiseCore() = default;

    void Done(std::function<void()> callback) {
        if (_state == PromiseState::Pending)
            _resolveHandlers.push_back(std::move(callback));
        else if (_state == PromiseState::Resolved)
            callback();
    }
    void Rejected(std::function<void()> callback) {
        if (_state == PromiseState::Pending)
            _rejectHandlers.push_back(std::move(callback));
        else if (_state == PromiseState::Rejected)
            callback();
    }
    void Reject() {
        if (_state != PromiseState::Pending) return;
        _state = PromiseState::Rejected;
        auto handlers = std::move(_rejectHandlers);
        ClearHandlers();
        for (auto& handler : handlers) handler();
    }
    PromiseState State() const { return _state; }

protected:
    /// Marks it resolved and hands over the value-less handlers, to be called after those with the value.
    std::vector<std::function<void()>> BeginResolve() {
        _state = PromiseState::Resolved;
        auto handlers = std::move(_resolveHandlers);
        ClearHandlers();
        return handlers;
    }
    virtual void ClearHandlers() {
        _resolveHandlers.clear();
        _rejectHandlers.clear();
    }

private:
    PromiseState _state = PromiseState::Pending;
    std::vector<std::function<void()>> _resolveHandlers;
    std::vector<std::function<void()>> _rejectHandlers;
};

/// A one-shot result: the first Resolve or Reject wins. A handler added to a settled promise runs at once, or never
/// when it waits for the other outcome. Handlers run in the order added, those with the value first, and what they
/// throw goes to the caller.
template <class T = void>
class Promise : public PromiseCore {
public:
    using PromiseCore::Done;
    void Done(std::function<void(const T&)> callback) {
        if (State() == PromiseState::Pending)
            _resolveGenericHandlers.push_back(std::move(callback));
        else if (State() == PromiseState::Resolved)
            callback(*_result);
    }

    void Resolve(T result) {
        if (State() != PromiseState::Pending) return;
        _result = std::move(result);
        auto generic = std::move(_resolveGenericHandlers);
        const auto plain = BeginResolve();
        for (auto& handler : generic) handler(*_result);
        for (auto& handler : plain) handler();
    }

    const std::optional<T>& Result() const { return _result; }

private:
    void ClearHandlers() override {
        PromiseCore::ClearHandlers();
        _resolveGenericHandlers.clear();
    }

    std::vector<std::function<void(const T&)>> _resolveGenericHandlers;
    std::optional<T> _result;
};

template <>
class Promise<void> : public PromiseCore {
public:
    void Resolve() {
        if (State() != PromiseState::Pending) return;
        for (auto& handler : BeginResolve()) handler();
    }
};

template <class T>
using PromisePtr = std::shared_ptr<Promise<T>>;

}  // namespace hv::backoffice
