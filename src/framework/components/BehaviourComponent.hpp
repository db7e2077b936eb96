#pragma once

#include "framework/components/Observable.hpp"
#include "platform/scene/Component.hpp"

namespace hv {

/// A component with a start hook, and a release hook that runs at most once.
class BehaviourComponent : public Component {
public:
    void Start() override { OnStart(); }

    void OnDestroy() override {
        if (!std::exchange(_released, true)) OnReleaseResources();
    }

protected:
    virtual void OnStart() {}
    virtual void OnReleaseResources() {}

private:
    bool _released = false;
};

/// Something that is handed a model to show.
template <class T>
class IBehaviourWithModel {
public:
    virtual ~IBehaviourWithModel() = default;

    virtual void SetModel(std::shared_ptr<T> model) = 0;
};

/// A component that observes one model between its start and its destruction, and redraws when it changes.
template <std::derived_from<Observable> T>
class BehaviourWithModel : public BehaviourComponent, public IBehaviourWithModel<T>, public IObserver {
public:
    const std::shared_ptr<T>& Model() const { return _model; }
    bool IsSameModel(const T* model) const { return _model.get() == model; }

    /// A model that is set before the start is taken over at the start.
    void SetModel(std::shared_ptr<T> model) override {
        if (_model) _model->RemoveObserver(this);
        if (_isStarted) OnApplyModel(model.get());
        _model = std::move(model);
        if (!_isStarted || !_model) return;
        _model->AddObserver(this);
        OnModelChanged(*_model);
    }

    void OnObjectChanged(Observable& observable) override {
        if (auto* changed = dynamic_cast<T*>(&observable)) return OnModelChanged(*changed);
        if (const std::shared_ptr<T> model = _model) OnModelChanged(*model);
    }

    void OnDestroy() override {
        if (std::exchange(_released, true)) return;
        OnReleaseResources();
        SetModel(nullptr);
    }

protected:
    virtual void OnModelChanged(T& model) = 0;
    /// Runs before a model, or none, is taken over.
    virtual void OnApplyModel(T*) {}

    void OnStart() override {
        _isStarted = true;
        if (_model) SetModel(_model);
    }

private:
    bool _released = false;
    bool _isStarted = false;
    std::shared_ptr<T> _model;
};

}  // namespace hv
