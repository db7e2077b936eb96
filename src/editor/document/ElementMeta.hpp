#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "editor/common/EditorTypes.hpp"
#include "platform/core/OrderedMap.hpp"
#include "platform/records/Fields.hpp"
#include "platform/records/Value.hpp"
#include "platform/render/Sprite.hpp"

namespace hv::editor {

/// The footprint of an element kind: `X` cells along the rows' axis from its origin, `Y` along the columns'.
struct ElementSize {
    int32_t X = 0;
    int32_t Y = 0;

    bool IsMultiCell() const { return X > 1 || Y > 1; }
    bool operator==(const ElementSize&) const = default;
};
HV_RECORD(ElementSize, (), (X, Y))

/// One kind of the element catalogue: how it is named, where it lies in a cell, how it looks and what it does when
/// another kind is placed on its cell.
class ElementMeta final {
public:
    /// What an element already in a cell does when another kind is placed there.
    enum class FieldAction : int32_t { Undefined = 0, Replace = 1, Ignore = 2, ChangeGradation = 3, Posible = 4 };

    using ActionMap = OrderedMap<std::string, FieldAction>;

    ElementMeta() = default;
    ElementMeta(std::string regularId, std::string developerId, ElementSize size, std::string legend, bool target,
                int32_t targetCount, bool dynamic, int32_t layerId, std::string groupId, bool colorChange,
                int32_t gradationsCount, int32_t initialGradation, int32_t variants);

    /// Copies: changing them leaves the record as it is.
    ActionMap Actions() const { return _actions; }
    std::vector<ElementColor> AvailableColors() const { return _availableColors; }

    void SetAvailableColors(const std::vector<ElementColor>& colors) { _availableColors = colors; }
    /// Adds the entry, or overwrites the action of the key (which counts letter case).
    void AddAction(const std::string& developerId, FieldAction action);
    /// What this kind does when the kind `developerId` is placed on its cell; `Undefined`, with a warning, for a kind
    /// the record does not name.
    FieldAction GetActionWith(const std::string& developerId) const;

    void AddSprite(ElementColor color, int32_t gradation, int32_t variant, Sprite sprite);
    /// No sprite when there is none; a gradation below 1 means the initial one, variant 0 means 1.
    Sprite GetSprite(ElementColor color, int32_t gradation, int32_t variant) const;

    const std::string& RegularId() const { return _regularId; }
    const std::string& DeveloperId() const { return _developerId; }
    const ElementSize& Size() const { return _size; }
    const std::string& Legend() const { return _legend; }
    bool Target() const { return _target; }
    int32_t TargetCount() const { return _targetCount; }
    bool Dynamic() const { return _dynamic; }
    int32_t LayerId() const { return _layerId; }
    const std::string& GroupId() const { return _groupId; }
    bool ColorChange() const { return _colorChange; }
    int32_t GradationsCount() const { return _gradationsCount; }
    int32_t InitialGradation() const { return _initialGradation; }
    int32_t Variants() const { return _variants; }

    /// The record as it is stored, without its sprites: members named as the fields, in their order.
    Value ToValue() const;
    /// Throws DataError for a record of another form.
    static ElementMeta FromValue(const Value& value);

private:
    ActionMap _actions;
    std::vector<ElementColor> _availableColors;
    std::map<int32_t, std::map<ElementColor, std::map<int32_t, Sprite>>> _sprites;
    std::string _regularId;
    std::string _developerId;
    ElementSize _size;
    std::string _legend;
    bool _target = false;
    int32_t _targetCount = 0;
    bool _dynamic = false;
    int32_t _layerId = 0;
    std::string _groupId;
    bool _colorChange = false;
    int32_t _gradationsCount = 0;
    int32_t _initialGradation = 0;
    int32_t _variants = 0;
};

using FieldAction = ElementMeta::FieldAction;
using ElementMetaPtr = std::shared_ptr<ElementMeta>;

std::string_view NameOf(FieldAction action);

}  // namespace hv::editor
