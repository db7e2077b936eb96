#pragma once

#include "framework/context/IContext.hpp"
#include "framework/tasks/TaskRoutine.hpp"

namespace hv {

/// Is shown the links of the initialisation and of every later installation, and acts on those of its contract.
class IProcessor : public virtual Injectable {
public:
    /// Runs at the start of every processing.
    virtual void Initialize() {}
    /// Every processor is shown a group of links here before any of them works on it.
    virtual void Setup(const LinkList&) {}
    virtual void Process(const LinkList& links) = 0;
};

/// A processor whose work can be spread over frames. It is always run this way, also when all steps run at once.
class IAsyncProcess : public IProcessor {
public:
    virtual StepSequence ProcessAsync(LinkList links) = 0;

    void Process(const LinkList& links) final { ProcessAsync(links).RunToEnd(); }
};

/// A table or other set-up that is handed the context before any object of the same batch is initialised.
class IConfigurable : public virtual Injectable {
public:
    virtual void Config(IContext& context) = 0;
};

/// As `IConfigurable`, in steps. An object that is both is configured only this way.
class IAsyncConfigurable : public virtual Injectable {
public:
    virtual StepSequence ConfigAsync(IContext& context) = 0;
};

/// Configures every configurable link, in link order.
class ConfigurationProcessor final : public IAsyncProcess {
public:
    StepSequence ProcessAsync(LinkList links) override;

private:
    Inject<IContext> _context{this};
};

/// Initialises every `IInitialize` link in link order, each completely before the next.
class InitializeProcessor final : public IAsyncProcess {
public:
    StepSequence ProcessAsync(LinkList links) override;
};

class InitializeExtension final : public IExtension {
public:
    void Extend(IContext& context) override;
};

}  // namespace hv
