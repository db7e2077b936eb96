#pragma once

#include "shell/mediation/MediatorClass.hpp"

namespace hv::shell {

/// Supplies a mediator with its view. It is injected before every `Provide`, and may serve again after `Dispose`.
class IMediatorProvider : public virtual Injectable,
                          public Tracked,
                          public IDisposable,
                          public std::enable_shared_from_this<IMediatorProvider> {
public:
    virtual void Provide(const MediatorPtr& mediator, const ViewType& expected) = 0;
    virtual void UnProvide() = 0;
    void Dispose() override {}
};

using MediatorProviderPtr = std::shared_ptr<IMediatorProvider>;

/// Has the injector create a view that is no component, and injects it into the mediator.
class DefaultTargetProvider : public IMediatorProvider {
public:
    void Provide(const MediatorPtr& mediator, const ViewType& expected) override;
    void UnProvide() override;
    void Dispose() override { UnProvide(); }

private:
    Inject<IInjector> _injector{this};
    AnyObject _expectedResult;
};

/// The same, and it mediates.
class DefaultMediatorTargetProvider final : public DefaultTargetProvider {
public:
    void Provide(const MediatorPtr& mediator, const ViewType& expected) override;
    void UnProvide() override;

private:
    MediatorPtr _target;
};

}  // namespace hv::shell
