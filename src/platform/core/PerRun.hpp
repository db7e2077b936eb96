#pragma once

#include <functional>

namespace hv {

/// Has `reset` called once, when the current run of the game ends. Later registrations are called first.
void OnRunEnd(std::function<void()> reset);
/// Calls everything given to OnRunEnd, so that the next run in this process starts as the first did.
void EndRun();

/// Process-wide state that is made on first use and destroyed when the run ends.
///
///     namespace { PerRun<Registry> registry; }
///     registry->Add(...);
template <class T>
class PerRun {
public:
    constexpr PerRun() = default;
    PerRun(const PerRun&) = delete;
    PerRun& operator=(const PerRun&) = delete;

    T& operator*() {
        if (!_value) Create();
        return *_value;
    }
    T* operator->() { return &**this; }
    /// The state if this run has used it, without making it.
    T* IfCreated() const { return _value; }

private:
    void Create() {
        _value = new T();
        OnRunEnd([this] {
            const T* value = _value;
            _value = nullptr;
            delete value;
        });
    }

    T* _value = nullptr;
};

}  // namespace hv
