/*
 * Maps element types to constant recipe rows, each pairing plain data (cell kind, firework
 * reaction, trait bits) with a set-up function. A set-up receives a NewElement whose entity and
 * view already exist, adds the components the type needs, and brings the view into the matching
 * state. Where a set-up picks a colour, it draws once and reuses the value, because a second draw
 * could differ. Set-ups for large elements and for those with a child inside live elsewhere and
 * join the table through the header.
 */
#include "engine/match/recipes/ElementRecipes.hpp"

#include <algorithm>
#include "engine/base/ElementTypesExtension.hpp"
#include "engine/match/ItemEntityService.hpp"
#include "engine/match/recipes/NewElement.hpp"
#include "engine/session/LevelControllerService.hpp"
#include "engine/views/EffectNames.hpp"
#include "engine/views/LayeredViews.hpp"
#include "engine/views/StatefulViews.hpp"
#include "engine/views/ViewNames.hpp"
#include "engine/views/ViewPools.hpp"

namespace hv::engine {
namespace {

constexpr int StrongestStaticBlocker = 2;

// Ball and popcorn share one component; the stored type and destroy sound are what tell them
// apart.
void CreateBall(const NewElement& made) {
    made.entity.Add<BallComponent>(ElementTypes::Ball, SoundName::SouvenirBallDestroy);
}

void CreatePopCorn(const NewElement& made) {
    made.entity.Add<BallComponent>(ElementTypes::PopCorn, SoundName::PopCornDestroy);
}

void CreateStaticBlocker(const NewElement& made) {
    made.entity.Add<StaticBlockerComponent>();
    // The level's count is capped but not raised: 5 becomes 2, while 1 stays 1.
    made.SetLayers(std::min(made.element.Generations, StrongestStaticBlocker));
}

void CreateColoredBall(const NewElement& made) {
    // Resolve may draw at random, so it is called once and the result feeds the component, the
    // asset name and the sprite. Calling it again for the sprite could show a colour that the
    // entity does not have.
    const ElementColors color = made.Resolve(made.element.Color);
    made.entity.Add<ElementColorComponent>(color);
    made.entity.Add<AssetComponent>(ToLower(ElementTypes::ColoredBall) + EnumName(color));
    made.view.SetSprite(made.GetSprite(ToLower(ElementTypes::ColoredBall) + ToLower(color)));
}

void CreateColoredBall2(const NewElement& made) {
    // Super is replaced by a drawn colour whatever IsCubeColor says of it. Other colours go
    // through Resolve, which draws only for those that IsCubeColor rejects.
    const bool isSuper = made.element.Color == ElementColors::Super;
    const ElementColors color = isSuper ? made.RandomColor() : made.Resolve(made.element.Color);
    made.entity.Add<ElementColorComponent>(color);
    made.SetLayers(ElementsGradations::ColoredBall2);
    made.view.SetSprite(made.GetSprite(ToLower(ElementTypes::ColoredBall2) + ToLower(color)));
}

void CreateChocolate(const NewElement& made) { made.entity.Add<ChocolateComponent>(made.createType); }

void CreateUfo(const NewElement& made) {
    made.entity.Add<DropDownComponent>(ElementTypes::Ufo);
    made.entity.Add<DontDestroyOnMatchComponent>();
    made.entity.Add<UfoComponent>();
    // Starts as the cell the ufo is made on, so it names a real cell before the first move.
    made.entity.Add<ItemPreviousPosition>(made.cell);
}

/// The suitcase and the mole grow back to the layers that they start with.
template <int Layers>
void CreateConsistentMatchable(const NewElement& made) {
    // The same number becomes the maximum to grow back to and the current count, so the element
    // starts full. As a template parameter it also lets each instantiation fit the table's plain
    // function pointer.
    made.entity.Add<ConsistentMatchableComponent>(false, Layers);
    made.SetLayers(Layers);
}

void CreateClock(const NewElement& made) {
    made.SetLayers(made.element.Generations);
    // SetLayers only reaches views derived from GradationElementBaseView, so the clock view is
    // given the same count through its own setter.
    made.ViewAs<ClockView>().SetGradation(made.element.Generations);
}

void CreateGoalGenerator(const NewElement& made) {
    const bool isBirdhouse = made.element.Type == ElementTypes::Birdhouse;
    // The generator is active from the start. The template name depends on the type: a birdhouse
    // gets its own goal item, and whatever else uses this set-up gets GeneratorAim.
    made.entity.Add<GeneratorGoalsComponent>(true, isBirdhouse ? TypePrefab::BirdhouseGoal : TypePrefab::GeneratorAim);
    made.entity.Add<CollisionsComponent>();
}

void CreateElementGenerator(const NewElement& made) {
    made.entity.Add<GeneratorElementsComponent>(true, false);
    made.entity.Add<CollisionsComponent>();
    // Keeps the view's flag in step with the component, which has just been created as active.
    made.ViewAs<GeneratorElementsView>().IsActive = true;
    // The popcorn generator shares the pump's template.
    made.view.SetSprite(made.GetSprite(ToLower(made.element.Type)));
}

void CreateColoredCrate(const NewElement& made) {
    const ElementColors color = made.Resolve(made.element.Color);
    made.entity.Add<ElementColorComponent>(color);
    made.SetLayers(made.element.Generations);
    made.PaintCrate(made.ViewAs<ColoredCrateView>(), color);
}

void CreateFireworks(const NewElement& made) {
    made.Service<PrefabViewsService>().Pool().Create(TypePrefab::FireworksRocket);
    made.entity.Add<FireworksComponent>();
    made.SetLayers(made.element.Generations);
    // Each rocket is switched on explicitly, so the result does not depend on the state in which
    // the view arrives.
    for (const auto& rocket : made.ViewAs<FireworksView>().RocketsStartPositions()) rocket->SetEnabled(true);
}

void CreateAdditionalMoves(const NewElement& made) {
    made.entity.Add<AdditionalMovesComponent>(made.element.CountValue);
    made.ViewAs<AdditionalMovesView>().SetAdditionalMovesCountText(std::to_string(made.element.CountValue));
}

void CreateMetalCrate(const NewElement& made) { made.SetLayers(made.element.Generations); }

void CreateBarrel(const NewElement& made) {
    const Element& element = made.element;
    // Only None leads to a random colour here. Unlike Resolve, this passes on any other value
    // unchanged, Super included, and it does so whatever the barrel's content is.
    made.entity.Add<PowerUpToSpawnComponent>(element.BarrelContent(),
                                             element.Color == ElementColors::None ? made.RandomColor() : element.Color);
    made.SetLayers(ElementsGradations::Barrel);
}

void CreateSoap(const NewElement& made) { made.entity.Add<SoapComponent>(); }

void CreateDiamond(const NewElement& made) {
    // A count of 0 means open and anything else closed. This one flag sets the component, the view
    // and the animation, which have to agree.
    const bool isOpen = made.element.Generations == 0;
    made.entity.Add<DiamondComponent>(isOpen);
    // The flag is set on the level's own goal record, not on this entity. Without a diamond goal
    // there is nothing to mark, and further diamonds just set it again.
    if (LevelGoalInfo* goal = made.Service<LevelControllerService>().FindGoal(ElementTypes::Diamond))
        goal->IsFlyGoal = true;
    made.ViewAs<DiamondView>().IsOpen = isOpen;
    made.view.SetAnimation(isOpen ? ItemAnimationsConstants::IDLE : ItemAnimationsConstants::IDLE_INACTIVE);
}

void CreateBillboard(const NewElement& made) { made.entity.Add<BillboardComponent>(made.element.IndexValue, false); }

/// What it hides is made when its detonator goes off.
void CreateWall(const NewElement& made) {
    // CreateDetonator takes its index from the same field, so a wall and its detonator must carry
    // equal values in the level data.
    made.entity.Add<WallComponent>(made.element.TeleportIndex);
    made.entity.Add<ChildComponent>(made.element.ChildElement);
}

using Type = ElementTypes;
using enum ElementRecipe::Trait;

constexpr TypeCell Falls = TypeCell::busy;
constexpr TypeCell Stays = TypeCell::notMovable;

// What a firework does to the element.
constexpr InteractionType Ignored = InteractionType::None;
constexpr InteractionType Destroyed = InteractionType::Default;
constexpr InteractionType Triggered = InteractionType::Collisions;
constexpr InteractionType Hit = InteractionType::CollisionAnimation;
constexpr InteractionType Peeled = InteractionType::GradationDecrease;

// Find compares types one by one, so the rows may stand in any order, but a second row for a type
// would never be reached. Traits are bits joined with |, so Idles and HasParticles give 1 + 2 = 3.
// A null set-up, as for Pinata, must be checked for before calling. Several types may share a
// function, which can then branch on the element's type, as CreateGoalGenerator does.
constexpr ElementRecipe Recipes[] = {
    {Type::AdditionalMoves, Falls, Hit, 0, CreateAdditionalMoves},
    {Type::Ball, Falls, Destroyed, HasParticles, CreateBall},
    {Type::Barrel, Falls, Peeled, Idles | HasParticles, CreateBarrel},
    {Type::BigDropElement, Falls, Ignored, UpdatesField, CreateBigDropElement},
    {Type::Billboard, Stays, Hit, HasParticles, CreateBillboard},
    {Type::Birdhouse, Stays, Triggered, Idles | HasParticles | UpdatesField, CreateGoalGenerator},
    {Type::BoxOfSweets, Stays, Peeled, HasParticles, CreateBoxOfSweets},
    {Type::Cage, Stays, Peeled, 0, CreateCage},
    {Type::Chocolate, Stays, Destroyed, Idles | HasParticles, CreateChocolate},
    {Type::Clay, Falls, Peeled, Idles | HasParticles, CreateClay},
    {Type::ClayAim, Falls, Peeled, Idles | HasParticles, CreateClay},
    {Type::ClayEmpty, Falls, Peeled, Idles | HasParticles, CreateClay},
    {Type::Clock, Falls, Peeled, Idles, CreateClock},
    {Type::ColoredBall, Falls, Destroyed, 0, CreateColoredBall},
    {Type::ColoredBall2, Falls, Peeled, 0, CreateColoredBall2},
    {Type::ColoredCrate, Stays, Peeled, Idles, CreateColoredCrate},
    {Type::ColoredLanterns, Stays, Peeled, 0, CreateColoredLanterns},
    {Type::Detonator, Stays, Ignored, HasParticles | UpdatesField, CreateDetonator},
    {Type::Diamond, Falls, Hit, HasParticles, CreateDiamond},
    {Type::DropElement, Falls, Ignored, UpdatesField, CreateDropElement},
    {Type::Fireworks, Falls, Ignored, Idles | UpdatesField, CreateFireworks},
    {Type::Generator, Stays, Triggered, Idles, CreateGoalGenerator},
    {Type::GeneratorBubble, Stays, Triggered, Idles | HasParticles, CreateElementGenerator},
    {Type::GiantPinata, Stays, Peeled, Idles | HasParticles, CreateGiantPinata},
    {Type::Log, Stays, Ignored, HasParticles | UpdatesField, CreateLog},
    {Type::MetalCrate, Stays, Peeled, Idles | HasParticles, CreateMetalCrate},
    {Type::Mole, Stays, Peeled, 0, CreateConsistentMatchable<ElementsGradations::Mole>},
    {Type::Pinata, Falls, Destroyed, 0, nullptr},
    {Type::PopCorn, Falls, Destroyed, HasParticles, CreatePopCorn},
    {Type::PopcornGenerator, Stays, Triggered, Idles | HasParticles, CreateElementGenerator},
    {Type::Pump, Stays, Triggered, Idles | HasParticles, CreateElementGenerator},
    {Type::SameColoredLanterns, Stays, Peeled, 0, CreateSameColoredLanterns},
    {Type::Soap, Falls, Hit, Idles | HasParticles, CreateSoap},
    {Type::SpaceRocket, Stays, Ignored, Idles | HasParticles, CreateSpaceRocket},
    {Type::StaticBlocker, Stays, Peeled, Idles | HasParticles, CreateStaticBlocker},
    {Type::SuitCase, Falls, Peeled, Idles, CreateConsistentMatchable<ElementsGradations::Suitcase>},
    {Type::Ufo, Falls, Ignored, Idles | UpdatesField, CreateUfo},
    {Type::Wall, Stays, Ignored, Inert, CreateWall},
};

}  // namespace

const ElementRecipe* ElementRecipe::Find(ElementTypes type) {
    // The projection compares only the type member of each row. The result points into the
    // constant table, so it stays valid for the whole run and must not be freed; the end position
    // is turned into null.
    const ElementRecipe* recipe = std::ranges::find(Recipes, type, &ElementRecipe::type);
    return recipe == std::end(Recipes) ? nullptr : recipe;
}

// Also called by CreateBigDropElement. The type is read from the level's element rather than from
// the entity, whose type that function has already replaced.
void CreateDropElement(const NewElement& made) {
    made.entity.Add<DropDownComponent>(made.element.Type);
    made.entity.Add<DontDestroyOnMatchComponent>();
}

}  // namespace hv::engine
