/*
 * Sets up elements that cover several cells. The entity being made is the head: it keeps the view
 * and its own cell, while CreateParts makes an entity without a view for each further cell. Head
 * and parts are linked both ways, through ChildsComponent and ParentComponent. On top of this
 * shared base, lanterns, rockets, detonators and logs add their own components and fill in their
 * views. Rockets and detonators also register a custom goal for their colour.
 */
#include "engine/base/ElementTypesExtension.hpp"
#include "engine/config/LevelConfigService.hpp"
#include "engine/match/CellClaims.hpp"
#include "engine/match/IWallService.hpp"
#include "engine/match/ItemEntityService.hpp"
#include "engine/match/recipes/ElementRecipes.hpp"
#include "engine/match/recipes/NewElement.hpp"
#include "engine/session/GoalService.hpp"
#include "engine/views/ColoredLanternsView.hpp"
#include "engine/views/LayeredViews.hpp"
#include "engine/views/LogView.hpp"
#include "engine/views/StatefulViews.hpp"

namespace hv::engine {
namespace {

constexpr const char* LampSpriteNamePrefix = "lamp_";

/// Gives each further cell of the element an entity that holds it for the head and has no view.
const Entities& CreateParts(const NewElement& made, int layers, bool movable) {
    Entities parts;
    for (const Vec2i cell : made.element.Footprint(made.cell)) {
        // The head already holds this cell, so a footprint of 2 by 2 yields three parts.
        if (cell == made.cell) continue;
        GameEntity* part = parts.emplace_back(made.context.CreateEntity());
        part->Add<GameBoardElementComponent>(TypeCell::notMovable);
        // Copied from the entity, not from the level's element, so a type replaced beforehand
        // reaches the parts too.
        part->Add<ElementTypeComponent>(made.entity.Type());
        TakeCell(made.context, *part, cell);
        part->Set<MovableComponent>(movable);
        part->Add<ParentComponent>(&made.entity);
        // Zero means no layer component at all, not a component with a count of 0.
        if (layers != 0) part->Add<GradationComponent>(layers);
    }
    // The list is moved into the component, so it must be read back from there. The returned
    // reference lasts only as long as the head keeps this component.
    made.entity.Add<ChildsComponent>(std::move(parts));
    return made.entity.Get<ChildsComponent>().Childs;
}

void CreateBigElementParts(const NewElement& made, int layers, bool movable = false) {
    made.entity.Add<Size>(made.element.Width, made.element.Height);
    CreateParts(made, layers, movable);
}

// Head and parts start with the same count, but only the head goes through SetLayers, which also
// informs the gradation service and the view.
void CreateLayeredBlock(const NewElement& made, int layers) {
    made.SetLayers(layers);
    CreateBigElementParts(made, layers);
}

Sprite GetLampSprite(const NewElement& made, ElementColors color) {
    return made.GetSprite(LampSpriteNamePrefix + ToLower(color));
}

}  // namespace

void CreateBigDropElement(const NewElement& made) {
    // This must come before the parts are made, since they copy the entity's type. The rows of
    // both drop types agree in cell kind, firework reaction and traits.
    made.entity.Replace<ElementTypeComponent>(ElementTypes::DropElement);
    CreateDropElement(made);
    CreateBigElementParts(made, 0, true);
}

void CreateBoxOfSweets(const NewElement& made) {
    CreateLayeredBlock(made, ElementsGradations::BoxOfSweets);
    for (const auto& sweet : made.ViewAs<BoxOfSweetsView>().Gradations()) sweet->SetActive(true);
}

void CreateGiantPinata(const NewElement& made) { CreateLayeredBlock(made, ElementsGradations::GiantPinata); }

/// One lamp for each plain colour of the level.
void CreateColoredLanterns(const NewElement& made) {
    // Counts each accepted entry, repeats included, whereas colors and lamps take a colour once.
    // For entries A, B, A this reaches 3 while there are two lamps.
    int listedColors = 0;
    std::vector<ElementColors> colors;
    OrderedMap<ElementColors, Sprite> lamps;
    for (const OptionColor& option : made.Service<LevelConfigService>().LevelOptions().ColorOption) {
        if (!IsCubeColor(option.color) || option.color == ElementColors::Super) continue;
        ++listedColors;
        if (lamps.contains(option.color)) continue;
        lamps[option.color] = GetLampSprite(made, option.color);
        colors.push_back(option.color);
    }

    CreateBigElementParts(made, listedColors - 1);
    // One less than the number of lamps, so three lamps give 2 layers. The size has to be read
    // before the next line moves the list away.
    made.SetLayers(static_cast<int>(colors.size()) - 1);
    made.entity.Add<ColoredLanternsComponent>(std::move(colors));
    if (!lamps.empty()) made.ViewAs<ColoredLanternsView>().SetItems(lamps);
}

void CreateSameColoredLanterns(const NewElement& made) {
    constexpr int Layers = ElementsGradations::SameColoredLanterns;
    const ElementColors color = made.Resolve(made.element.Color);
    made.entity.Add<ElementColorComponent>(color);
    CreateLayeredBlock(made, Layers);
    // The lamp count is one more than the layers, the same relation that CreateColoredLanterns
    // keeps.
    made.ViewAs<ColoredLanternsView>().SetItems(color, GetLampSprite(made, color), Layers + 1);
}

void CreateSpaceRocket(const NewElement& made) {
    const Element& element = made.element;
    const ElementColors color =
        element.Color == ElementColors::Super ? made.RandomColor() : made.Resolve(element.Color);
    made.entity.Add<FillableComponent>(0, element.CountValue);
    // The colour is kept in the rocket's own component; no ElementColorComponent is added, and the
    // same goes for a detonator.
    made.entity.Add<SpaceRocketComponent>(element.IndexValue, element.Direction, color);
    CreateBigElementParts(made, 0);

    auto& view = made.ViewAs<SpaceRocketView>();
    view.SetColor(color);
    view.SetDirection(element.Direction);
    view.SetProgressBarValue(0);
    made.Service<GoalService>().SetCustomGoal(color, {&made.Service<ItemEntityService>().SpaceRocketTarget()});
}

void CreateDetonator(const NewElement& made) {
    const Element& element = made.element;
    const ElementColors color = made.Resolve(element.Color);
    // The count of cubes still needed starts at WallMatchCount, and the view's counter is set to
    // the same number below.
    made.entity.Add<DetonatorComponent>(element.TeleportIndex, color, element.WallMatchCount);
    made.entity.Add<ChildComponent>(element.ChildElement);
    CreateBigElementParts(made, 0, true);

    auto& view = made.ViewAs<DetonatorView>();
    view.SetMatchCounterValue(element.WallMatchCount);
    auto& walls = made.Service<IWallService>();
    walls.SetDetonatorSprites(color, view);
    // By now the entity has its component, child and parts, so the wall service receives a
    // detonator that is fully set up.
    walls.AddDetonator(&made.entity);
    made.Service<GoalService>().SetCustomGoal(color, {&walls});
}

/// Unlike those of other large elements, a log's parts take hits themselves.
void CreateLog(const NewElement& made) {
    // The level's Generations value serves as the log's length, its layer count and the layer
    // count of each part.
    const int length = made.element.Generations;
    made.entity.Add<LogComponent>(length);
    made.SetLayers(length);
    // Calls CreateParts directly because it needs the list of parts, which the wrapper does not
    // return.
    for (GameEntity* part : CreateParts(made, length, false)) {
        part->Set<InteractiveComponent>(true);
        part->Set<UpdateFieldOnRemoveComponent>(true);
    }

    auto& view = made.ViewAs<LogView>();
    view.SetDirection(made.element.Direction);
    view.SetGradation(length);
}

}  // namespace hv::engine
