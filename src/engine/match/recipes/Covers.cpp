/*
 * Builds the two elements that hide another, cage and clay: their components, their layers and a
 * preview of what is inside. Both get the preview from InstantiateNewChild, which first fixes the
 * child's colour in its Element and then dresses a bare view to match. The preview has no entity;
 * the child itself is kept in a ChildComponent. A cover may also be empty, and then it gets
 * neither.
 */
#include "engine/base/ElementTypesExtension.hpp"
#include "engine/match/ItemEntityService.hpp"
#include "engine/match/recipes/ElementRecipes.hpp"
#include "engine/match/recipes/NewElement.hpp"
#include "engine/views/EffectNames.hpp"
#include "engine/views/LayeredViews.hpp"
#include "engine/views/PowerUpViews.hpp"
#include "engine/views/PrefabServices.hpp"
#include "engine/views/StatefulViews.hpp"
#include "engine/views/ViewNames.hpp"
#include "engine/views/ViewPools.hpp"

namespace hv::engine {
namespace {

using Type = ElementTypes;

constexpr float ClayChildScale = 0.85f;

// ColoredBall2 has a fixed number, whatever its Generations say. A Clay child with Generations 2
// gives 2, while a plain cube gives 0 even if its Generations are set.
int GetChildGradation(const Element& child) {
    switch (child.Type) {
        case Type::ColoredBall2: return ElementsGradations::ColoredBall2;
        case Type::StaticBlocker:
        case Type::Clay:
        case Type::ClayEmpty:
        case Type::SuitCase:
        case Type::Clock:
        case Type::ColoredCrate:
        case Type::Fireworks:
        case Type::Mole: return child.Generations;
        default: return 0;
    }
}

// These types have nothing to show inside a cover. A cage or clay still keeps such a child in its
// ChildComponent.
bool HasView(Type type) {
    return type != Type::None && type != Type::EmptyCell && type != Type::DetonatorChild &&
           type != Type::DisabledCellPassable && type != Type::DisabledCellNotPassable;
}

/// Whether the colour that the element gets can be seen while it is covered.
bool ShowsColor(Type type) {
    return type == Type::Cell || type == Type::ColoredBall || type == Type::ColoredBall2 ||
           type == Type::ColoredCrate || type == Type::ColorBomb;
}

/// Decides the colour now and writes it into the level, so that what is released is what was shown.
void SettleColor(const NewElement& cover, Element& child) {
    if (!ShowsColor(child.Type)) return;
    // A group colour depends on the cell, so it is looked up by the cover's cell first, and
    // Resolve then works on what comes back.
    if (child.Type == Type::Cell && child.Color == ElementColors::FromGroupColor)
        child.Color = cover.Service<ItemEntityService>().GetSelectedColor(child.Color, cover.cell);
    child.Color = cover.Resolve(child.Color);
}

/// Makes a preview look as its element will when it is released.
void Dress(const NewElement& cover, BaseItemView& preview, const Element& child) {
    // The sprite's name is the type followed by the colour, so the colour must already be a
    // settled one.
    if (child.Type == Type::Cell || child.Type == Type::ColoredBall || child.Type == Type::ColoredBall2)
        preview.SetSprite(cover.GetSprite(ToLower(child.Type) + ToLower(child.Color)));
    if (child.Type == Type::PopcornGenerator) preview.SetSprite(cover.GetSprite(ToLower(child.Type)));
    // From here on the class of the view mostly decides: a cast that fails gives null and the step
    // is skipped, so one function serves all the previews.
    if (auto* compass = dynamic_cast<ColorItemView*>(&preview)) compass->SetSpriteColor(child.Color);
    // Any type other than LineVert that has this view is shown as horizontal.
    if (auto* rocket = dynamic_cast<LineBombView*>(&preview))
        rocket->SetInstantDirection(child.Type == Type::LineVert ? Orientation::Vertical : Orientation::Horizontal);
    if (auto* moves = dynamic_cast<AdditionalMovesView*>(&preview))
        moves->SetAdditionalMovesCountText(std::to_string(child.CountValue));
    if (auto* crate = dynamic_cast<ColoredCrateView*>(&preview)) cover.PaintCrate(*crate, child.Color);
    if (dynamic_cast<DiamondView*>(&preview))
        preview.SetAnimation(child.Generations == 0 ? ItemAnimationsConstants::IDLE
                                                    : ItemAnimationsConstants::IDLE_INACTIVE);

    // Other types may have a layered view too; theirs keeps the state it was instantiated with.
    const bool showsLayers =
        child.Type == Type::StaticBlocker || child.Type == Type::ColoredCrate || child.Type == Type::MetalCrate;
    if (auto* layered = dynamic_cast<GradationElementBaseView*>(&preview); layered && showsLayers) {
        layered->Gradation = child.Generations;
        layered->SetAnimation(ItemAnimationsConstants::IDLE);
    }
}

/// A view of the covered element that belongs to the cover and has no entity.
BaseItemView& InstantiateNewChild(const NewElement& cover, Element& child) {
    // Must come before Dress, which picks sprites and paint by child.Color.
    SettleColor(cover, child);
    SceneObject& object = cover.Service<PrefabServices>().Instantiate(ItemEntityService::ViewName(child.Type));
    auto& preview = object.RequireComponent<BaseItemView>();
    Dress(cover, preview, child);
    return preview;
}

// A ClayAim child is shown by a pooled prefab at its own scale, and goes without a preview if the
// pool hands out none. Other children get a new view shrunk to 0.85.
void SetupChildView(const NewElement& made, ClayView& view, Element& child) {
    if (child.Type == Type::ClayAim) {
        if (PrefabItemView* aim = made.Service<PrefabViewsService>().Pool().Pop(TypePrefab::ClayAim))
            view.SetPreviewElement(*aim, child.Type);
    } else if (HasView(child.Type)) {
        BaseItemView& preview = InstantiateNewChild(made, child);
        preview.SetScale(Vec3(ClayChildScale));
        view.SetPreviewElement(preview, child.Type);
    }
}

}  // namespace

void CreateCage(const NewElement& made) {
    const ElementPtr& child = made.element.ChildElement;
    // An empty cage still gets both child gradation components, with 0 layers.
    const int childLayers = child ? GetChildGradation(*child) : 0;
    made.SetLayers(made.element.Generations);
    made.entity.Add<CageComponent>();
    made.entity.Add<CageChildGradation>(childLayers, false);
    made.entity.Add<ChildGradationComponent>(childLayers);

    auto& view = made.ViewAs<CageView>();
    // Added whether or not the child has a view, so a DetonatorChild is held by the cage although
    // nothing is drawn for it.
    if (child) made.entity.Add<ChildComponent>(child);
    if (child && HasView(child->Type)) view.SetPreviewElement(InstantiateNewChild(made, *child));
    // The number of layers is part of the animation's name: a cage with 3 plays the idle name
    // followed by 3.
    view.SetAnimation(ItemAnimationsConstants::IDLE + std::to_string(made.element.Generations));
}

void CreateClay(const NewElement& made) {
    made.entity.Add<ClayGradationComponent>();
    made.entity.Add<ClayNeighborsModelComponent>();
    made.entity.Add<ClayComponent>(true);
    // The previous position starts as the clay's own cell, so it holds a real cell before any
    // move.
    made.entity.Add<ItemPreviousPosition>(made.cell);
    made.SetLayers(made.element.Generations);

    auto& view = made.ViewAs<ClayView>();
    view.SetType(EnumName(made.element.Type));
    // This tests the cover's own type: a ClayAim cover ignores its child altogether, whereas a
    // ClayAim child inside another clay is handled by SetupChildView.
    if (const ElementPtr& child = made.element.ChildElement; child && made.element.Type != Type::ClayAim) {
        made.entity.Add<ChildComponent>(child);
        SetupChildView(made, view, *child);
    }
}

}  // namespace hv::engine
