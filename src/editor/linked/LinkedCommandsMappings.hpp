#pragma once

#include "editor/wiring/Context.hpp"

namespace hv::editor {

/// Colour groups: loading and saving them with the level, adding, removing, deleting, picking and their colours.
class GroupsCommandsMapping final : public CommandsMappingBase {
public:
    using CommandsMappingBase::CommandsMappingBase;
    void Map() override;
};

/// Walls: adding, removing, picking, colour and count.
class DetonatorWallCommandsMapping final : public CommandsMappingBase {
public:
    using CommandsMappingBase::CommandsMappingBase;
    void Map() override;
};

/// Space rockets: their counts.
class SpaceRocketCommandsMapping final : public CommandsMappingBase {
public:
    using CommandsMappingBase::CommandsMappingBase;
    void Map() override;
};

/// Billboards: adding, removing and picking.
class BillboardCommandsMapping final : public CommandsMappingBase {
public:
    using CommandsMappingBase::CommandsMappingBase;
    void Map() override;
};

}  // namespace hv::editor
