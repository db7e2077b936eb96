#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace hv::backoffice {

enum class PromiseState { Pending = 0, Resolved = 1, Rejected = 2 };

/// A one-shot result: the first Resolve or Reject wins. A handler added to a settled promise runs at once, or never
/// when it waits for the other outcome. Handlers run in the order added, and what they throw goes to the caller.
template <class T = void>
class Promise {
public:
    virtual ~Promise() = default;

    void Done(std::function<void(const T&)> callback) {
        if (_state == PromiseState::Pending)
            _resolveGenericHandlers.push_back(std::move(callback));
        else if (_state == PromiseState::Resolved)
            callback(*_result);
    }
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

    void Resolve(T result) {
        if (_state != PromiseState::Pending) return;
        _state = PromiseState::Resolved;
        _result = std::move(result);
        auto generic = std::move(_resolveGenericHandlers);
        auto plain = std::move(_resolveHandlers);
        ClearHandlers();
        for (auto& handler : generic) handler(*_result);
        for (auto& handler : plain) handler();
    }
    void Reject() {
        if (_state != PromiseState::Pending) return;
        _state = PromiseState::Rejected;
        auto handlers = std::move(_rejectHandlers);
        ClearHandlers();
        for (auto& handler : handlers) handler();
    }

    PromiseState State() const { return _state; }
    const std::optional<T>& Result() const { return _result; }

private:
    void ClearHandlers() {
        _resolveGenericHandlers.clear();
        _resolveHandlers.clear();
        _rejectHandlers.clear();
    }

    PromiseState _state = PromiseState::Pending;
    std::vector<std::function<void(const T&)>> _resolveGenericHandlers;
    std::vector<std::function<void()>> _resolveHandlers;
    std::vector<std::function<void()>> _rejectHandlers;
    std::optional<T> _result;
};

template <>
class Promise<void> {
public:
    virtual ~Promise() = default;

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
    void Resolve() { Settle(PromiseState::Resolved, _resolveHandlers); }
    void Reject() { Settle(PromiseState::Rejected, _rejectHandlers); }
    PromiseState State() const { return _state; }

private:
    void Settle(PromiseState state, std::vector<std::function<void()>>& handlers) {
        if (_state != PromiseState::Pending) return;
        _state = state;
        auto calls = std::move(handlers);
        _resolveHandlers.clear();
        _rejectHandlers.clear();
        for (auto& handler : calls) handler();
    }

    PromiseState _state = PromiseState::Pending;
    std::vector<std::function<void()>> _resolveHandlers;
    std::vector<std::function<void()>> _rejectHandlers;
};

template <class T>
using PromisePtr = std::shared_ptr<Promise<T>>;

}  // namespace hv::backoffice
