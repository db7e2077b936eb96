#pragma once

#include "editor/wiring/Context.hpp"

namespace hv::editor {

class IRemoteStorageService;

/// The stop chain's one step: closes the connection to the shared store as the editor ends.
class DisposeRemoteStorageCommand final : public Command<> {
public:
    void Execute() override;

private:
    Inject<IRemoteStorageService> _remote{this};
};

/// The start and stop chains.
class LifeCycleCommandsMapping final : public CommandsMappingBase {
public:
    using CommandsMappingBase::CommandsMappingBase;
    void Map() override;
};

}  // namespace hv::editor
