#pragma once

#include "editor/wiring/Context.hpp"

namespace hv::editor {

/// Conditions of the active alternative configuration.
class ConditionsCommandsMapping final : public CommandsMappingBase {
public:
    using CommandsMappingBase::CommandsMappingBase;
    void Map() override;
};

/// Configurations of the main list and of the conditions; removing one, or switching one, checks the spawn row.
class ConfigurationsCommandsMapping final : public CommandsMappingBase {
public:
    using CommandsMappingBase::CommandsMappingBase;
    void Map() override;
};

/// Alternative configurations by attempt, and the copies between the first of them and the main models.
class AlternativeConfigurationsCommandsMapping final : public CommandsMappingBase {
public:
    using CommandsMappingBase::CommandsMappingBase;
    void Map() override;
};

}  // namespace hv::editor
