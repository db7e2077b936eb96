#pragma once

#include "framework/events/OneListener.hpp"

namespace hv {

class Observable;

class IObserver {
public:
    virtual ~IObserver() = default;

    virtual void OnObjectChanged(Observable& observable) = 0;
};

/// A model that tells its observers when it has changed, by the rules of a listener list.
class Observable {
public:
    virtual ~Observable() = default;

    template <std::derived_from<IObserver> Observer>
    void AddObserver(Observer* observer) {
        _observers.Add(observer, &IObserver::OnObjectChanged);
    }

    template <std::derived_from<IObserver> Observer>
    void RemoveObserver(Observer* observer) {
        _observers.Remove(observer, &IObserver::OnObjectChanged);
    }

    virtual void SetChanged() {
        IsChanged = true;
        _observers.Invoke(*this);
    }

    void Commit() { IsChanged = false; }

    void SetChangedAndCommit() {
        SetChanged();
        Commit();
    }

    /// Removes every observer.
    void Clear() { _observers.RemoveAll(); }

    bool IsChanged = false;

private:
    OneListener<Observable&> _observers;
};

}  // namespace hv
