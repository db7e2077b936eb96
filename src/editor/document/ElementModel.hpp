#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "editor/common/EditorTypes.hpp"

namespace hv::editor {

/// One element placed in a cell of the field, in the spawn row or elsewhere in a level. Signals hand it out by
/// shared pointer, so that a removed element stays readable for whoever still handles its removal.
struct ElementModel {
    ElementModel() = default;
    ElementModel(std::string id, ElementColor color, int32_t gradation)
        : Id(std::move(id)), Color(color), Gradation(gradation) {}

    /// The kind's developer id.
    std::string Id;
    ElementColor Color = ElementColor::None;
    int32_t Gradation = 0;
    /// A number shown on the element when above 0: the pair, wall or piece it belongs to.
    int32_t ExtraIndex = 0;
    /// Which look of its kind the element shows.
    int32_t Variant = 0;
};

using ElementModelPtr = std::shared_ptr<ElementModel>;

inline ElementModelPtr MakeElement(std::string id, ElementColor color, int32_t gradation) {
    return std::make_shared<ElementModel>(std::move(id), color, gradation);
}

}  // namespace hv::editor
