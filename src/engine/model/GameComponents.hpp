#pragma once

#include "engine/model/BlockerComponents.hpp"
#include "engine/model/BoardComponents.hpp"
#include "engine/model/ElementComponents.hpp"
#include "engine/model/ElementStateComponents.hpp"
#include "engine/model/PowerUpComponents.hpp"
#include "platform/ecs/ComponentList.hpp"

namespace hv::engine {

/// Every component that a board entity can have.
struct GameComponentsLookup
    : ecs::ComponentList<
          AdditionalMovesComponent, AssetComponent, BallComponent, BillboardComponent, BombComponent, BubbleComponent,
          CageChildGradation, CageComponent, CellComponent, ChildComponent, ChildGradationComponent, ChildsComponent,
          ChocolateComponent, ClayComponent, ClayGradationComponent, ClayNeighborsModelComponent,
          CollisionAnimationComponent, CollisionsComponent, ColorCompassComponent, ColorComponent,
          ColoredLanternsComponent, ConsistentMatchableComponent, CreatePowerUpTypeComponent, DestroyComponent,
          DetonatorComponent, DiamondComponent, DontDestroyOnMatchComponent, DropDownComponent, ElementColorComponent,
          ElementTypeComponent, EntitiAtGameBoardComponent, EntitiAtGameBoardListenerComponent, FallingComponent,
          FillableComponent, FireworksComponent, FireworkTargetComponent, ForceDestroyComponent, GameBoardComponent,
          GameBoardElementComponent, GameBoardStateComponent, GeneratorElementsComponent, GeneratorGoalsComponent,
          GoalComponent, GradationComponent, InputMatch, InteractiveComponent, ItemLocalPositionComponent,
          ItemPositionComponent, ItemPositionListenerComponent, ItemPreviousPosition, Ivy, LogComponent, MockComponent,
          MovableComponent, MoveableComponent, ParentComponent, PowerUpAnimationComponent, PowerUpComponent,
          PowerUpToSpawnComponent, RocketComponent, Size, SoapComponent, SpaceRocketComponent, SpawnElementComponent,
          StaticBlockerComponent, SuperCellComponent, TeleportComponent, TeleportingComponent, TempChocolateComponent,
          TouchItemComponent, UfoComponent, UpdateFieldOnAddComponent, UpdateFieldOnRemoveComponent, WallComponent> {};

}  // namespace hv::engine
