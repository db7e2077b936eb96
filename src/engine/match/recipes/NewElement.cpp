/*
 * Implements the helpers that recipes share: layer counts, sprites and colours, each fetched
 * through the services carried by NewElement.
 */
#include "engine/match/recipes/NewElement.hpp"

#include <fmt/format.h>
#include "engine/base/ElementTypesExtension.hpp"
#include "engine/match/OldGradationService.hpp"
#include "engine/match/RandomService.hpp"
#include "engine/views/LayeredViews.hpp"
#include "engine/views/SpriteServices.hpp"

namespace hv::engine {

void ThrowViewNotCreated(std::string_view name) { throw std::logic_error(fmt::format("View {} not created!", name)); }

void NewElement::SetLayers(int count) const {
    entity.Replace<GradationComponent>(count);
    Service<OldGradationService>().AddNewGradationItem(&entity);
    // A view without layers is skipped silently here, whereas ViewAs throws on the wrong class.
    if (auto* layered = dynamic_cast<GradationElementBaseView*>(&view)) layered->Gradation = count;
}

Sprite NewElement::GetSprite(const std::string& name) const { return Service<SpriteServices>().GetSprite(name); }

ElementColors NewElement::RandomColor() const { return Service<RandomService>().GetElementColor(); }

// Two calls with a colour that is not a cube colour may give different results, so callers keep
// the first.
ElementColors NewElement::Resolve(ElementColors color) const { return IsCubeColor(color) ? color : RandomColor(); }

void NewElement::PaintCrate(const ColoredCrateView& crate, ElementColors color) const {
    const std::string stem = ToLower(ElementTypes::ColoredCrate) + ToLower(color);
    // Renderers are numbered from 0 in view order, so the first gets the stem followed by "_0" and
    // the second "_1".
    for (int index = 0; const auto& renderer : crate.AnimationSprites())
        renderer->sprite = GetSprite(fmt::format("{}_{}", stem, index++));
}

}  // namespace hv::engine
