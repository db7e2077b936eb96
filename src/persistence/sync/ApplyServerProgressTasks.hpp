#pragma once

#include "contracts/shell/Initialization.hpp"
#include "framework/injection/Injector.hpp"
#include "framework/tasks/FlowTasks.hpp"

namespace hv::persistence {

struct GetAllProgressResponseDTO;

/// Applies a part of the download that needs matching content. When the part does not fit, it fetches the content
/// files again, asking for a connection when there is none, and retries once; what the content then still lacks is
/// dropped and the rest applied, so that a server that names what no content has cannot hold the start for ever.
class AbstractApplyServerProgressTask : public AsyncTaskBase {
public:
    explicit AbstractApplyServerProgressTask(IInjector& injector) : _injector(injector) {}

protected:
    virtual bool TryApplyProgress(const GetAllProgressResponseDTO& progress) = 0;
    /// Applies what the content holds of the part, dropping the rest.
    virtual void ApplyWhatFits(const GetAllProgressResponseDTO& progress) = 0;
    /// The manager whose content the part needs.
    virtual game::IEarlyInitializeManager& ContentOwner() = 0;

    IInjector& _injector;

private:
    void Execute() override;
    void ReloadContent();
    void ReloadConfigsInManagers();
    void OnConfigsReloaded(game::IEarlyInitializeManager& manager);

    bool _hasReloaded = false;
};

class ApplyServerMapProgressTask final : public AbstractApplyServerProgressTask {
public:
    using AbstractApplyServerProgressTask::AbstractApplyServerProgressTask;

private:
    bool TryApplyProgress(const GetAllProgressResponseDTO& progress) override;
    void ApplyWhatFits(const GetAllProgressResponseDTO& progress) override;
    game::IEarlyInitializeManager& ContentOwner() override;
};

/// A part that is absent or unreadable counts as applied.
class ApplyServerPostcardProgressTask final : public AbstractApplyServerProgressTask {
public:
    using AbstractApplyServerProgressTask::AbstractApplyServerProgressTask;

private:
    bool TryApplyProgress(const GetAllProgressResponseDTO& progress) override;
    void ApplyWhatFits(const GetAllProgressResponseDTO& progress) override;
    game::IEarlyInitializeManager& ContentOwner() override;
};

}  // namespace hv::persistence
