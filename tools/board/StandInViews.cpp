/*
 * Puts a small template in place at run time for element types whose own is absent. Each type
 * gives a view name, the name gives a path, and a path with nothing behind it gets JSON text with
 * the component that `ViewClassOf` picks. One flag, kept for the run, remembers whether that has
 * happened.
 */
#include "tools/board/StandInViews.hpp"

#include <fmt/format.h>

#include "engine/match/ItemEntityService.hpp"
#include "platform/core/PerRun.hpp"
#include "platform/storage/Resources.hpp"
#include "shell/assets/AssetTables.hpp"

namespace hv::tools {
namespace {

using engine::ElementTypes;

PerRun<bool> hasStoodIn;

// A type that is not listed falls to `ItemView`, so a new enum value gets that class without any
// notice.
const char* ViewClassOf(ElementTypes type) {
    using enum ElementTypes;
    switch (type) {
        case Cell: return "CellView";
        case LineHor:
        case LineVert: return "KestruneLineBombView";
        case Bomb: return "RadialBombView";
        case ColorBomb: return "KestruneColorItemView";
        case Barrel:
        case MetalCrate:
        case Mole: return "GradationElementBaseView";
        case ColoredCrate: return "ColoredCrateView";
        case Fireworks: return "FireworksView";
        case SuitCase: return "SuitcaseView";
        case StaticBlocker: return "ButterflyView";
        case GiantPinata: return "GiantPinataView";
        case Clock: return "ClockView";
        case BoxOfSweets: return "BoxOfSweetsView";
        case Cage: return "CageView";
        case Clay: return "ClayView";
        case AdditionalMoves: return "AdditionalMovesView";
        case Diamond: return "KestruneDiamondView";
        case Pump:
        case GeneratorBubble: return "GeneratorElementsView";
        case Teleport: return "TeleportView";
        case Detonator: return "DetonatorView";
        case Billboard: return "BillboardView";
        case SpaceRocket: return "SpaceRocketView";
        case ColoredLanterns:
        case SameColoredLanterns: return "ColoredLanternsView";
        case Log: return "KestruneLogView";
        default: return "ItemView";
    }
}

}  // namespace

bool StandInForMissingViews() {
    const shell::PrefabPathLibrary paths;
    // The flag is set here and never cleared, so a second call that finds nothing to add still
    // returns true if an earlier one did.
    bool& isAnyMissing = *hasStoodIn;
    for (const ElementTypes type : EnumValues<ElementTypes>()) {
        const std::string* path = paths.Find(engine::ItemEntityService::ViewName(type));
        if (!path) continue;
        if (Resources::Exists(ResourceKind::Template, *path)) continue;
        isAnyMissing = true;
        // The doubled braces are `fmt` escapes. For `Cell` the text is {"CellView": {},
        // "children": [{"name": "Body", "SpriteRenderer": {}}]}.
        Resources::Put(ResourceKind::Template, *path,
                       fmt::format(R"({{"{}": {{}}, "children": [{{"name": "Body", "SpriteRenderer": {{}}}}]}})",
                                   ViewClassOf(type)));
    }
    return isAnyMissing;
}

}  // namespace hv::tools
