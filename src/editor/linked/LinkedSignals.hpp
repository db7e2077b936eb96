#pragma once

#include <cstdint>

#include "editor/base/Cortege.hpp"
#include "editor/common/EditorTypes.hpp"
#include "editor/document/LevelSignals.hpp"
#include "editor/linked/BillboardsModel.hpp"
#include "editor/linked/DetonatorWallsModel.hpp"
#include "editor/linked/GroupsModel.hpp"
#include "editor/wiring/Signal.hpp"

namespace hv::editor {

// Walls and their detonators.

struct AddWallSignal final : Signal<> {};
struct RemoveWallSignal final : Signal<> {};
/// A wall's row was picked.
struct SelectWallSignal final : Signal<int32_t> {};
struct ChangeWallColorSignal final : Signal<int32_t, ElementColor> {};
struct ChangeWallElementsCountSignal final : Signal<int32_t, int64_t> {};
struct WallAddedSignal final : Signal<int32_t, Wall> {};
struct WallRemovedSignal final : Signal<int32_t> {};
/// A copy of the wall whose colour or count changed.
struct WallChangedSignal final : Signal<int32_t, Wall> {};
/// Every wall was replaced, as by loading a level.
struct DetonatorWallChangedSignal final : Signal<> {};

// Teleports.

struct ChangeActiveElementToTeleportSignal final : Signal<TeleportMode> {};

// Space rockets.

/// A rocket's number and the count typed for it.
using RocketCount = Cortege<int32_t, int32_t>;

struct ChangeSpaceRocketCountSignal final : Signal<RocketCount> {};
struct SpaceRocketCountChangedSignal final : Signal<RocketCount> {};
/// A rocket was recorded or removed.
struct SpaceRocketsChangedSignal final : Signal<> {};

// Billboards.

struct AddBillboardSignal final : Signal<> {};
struct RemoveBillboardSignal final : Signal<> {};
struct SelectBillboardSignal final : Signal<int32_t> {};
struct BillboardAddedSignal final : Signal<int32_t, Billboard> {};
struct BillboardRemovedSignal final : Signal<int32_t> {};
/// Every billboard was replaced, as by loading a level.
struct BillboardChangedSignal final : Signal<> {};
/// One billboard for its row to redraw.
struct SingleBillboardChangedSignal final : Signal<int32_t, Billboard> {};

// Colour groups.

struct AddGroupSignal final : Signal<> {};
/// Takes the group off together with its cells.
struct RemoveGroupSignal final : Signal<> {};
/// Drops the group and leaves its cells on the field.
struct DeleteGroupSignal final : Signal<> {};
struct SelectGroupSignal final : Signal<int32_t> {};
/// The group, the colour and whether it is now ticked.
struct ChangeGroupColorStateSignal final : Signal<int32_t, ElementColor, bool> {};
struct GroupAddedSignal final : Signal<int32_t, Group> {};
struct GroupRemovedSignal final : Signal<int32_t> {};
struct GroupColorsChangedSignal final : Signal<int32_t, ElementColor, bool> {};
struct GroupSettingsLoadedSignal final : Signal<> {};
/// The level chains load or save the groups with the document.
struct LoadGroupSettingsFromConfigSignal final : Signal<LevelDocument> {};
struct SaveGroupSettingsToConfigSignal final : Signal<LevelDocument> {};

}  // namespace hv::editor
