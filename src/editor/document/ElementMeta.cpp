/*
 * Describes one kind of element: its fixed properties, how it acts with other kinds, and its
 * sprites. A meta is built by the constructor or read by FromValue, and its actions and sprites
 * can then be added one at a time. ToValue and FromValue use the same key names, so a renamed or
 * added field has to change in both. Sprites are not part of that record and come in only through
 * AddSprite.
 */
#include "editor/document/ElementMeta.hpp"

#include "platform/core/Console.hpp"

namespace hv::editor {
namespace {

// Indexed by the number of the FieldAction, so the order here must follow the enum.
constexpr std::array<std::string_view, 5> ActionNames{"Undefined", "Replace", "Ignore", "ChangeGradation", "Posible"};

// A missing member and an explicit null both read as 0; the two helpers below treat them alike,
// giving false and an empty string.
int32_t IntOf(const Value& record, std::string_view name) {
    const Value* member = record.Find(name);
    return member == nullptr || member->IsNull() ? 0 : member->AsInt();
}

bool BoolOf(const Value& record, std::string_view name) {
    const Value* member = record.Find(name);
    return member != nullptr && !member->IsNull() && member->AsBool();
}

std::string TextOf(const Value& record, std::string_view name) {
    const Value* member = record.Find(name);
    return member == nullptr || member->IsNull() ? std::string() : member->AsString();
}

}  // namespace

std::string_view NameOf(FieldAction action) {
    // A negative number becomes a huge size_t, so the one upper bound covers both ends: 3 gives
    // "ChangeGradation", while 5 and -1 give an empty name.
    const auto index = static_cast<size_t>(action);
    return index < ActionNames.size() ? ActionNames[index] : std::string_view();
}

// Bools and int32_t values alternate in this list and convert to each other silently, so two
// swapped arguments can still compile.
ElementMeta::ElementMeta(std::string regularId, std::string developerId, ElementSize size, std::string legend,
                         bool target, int32_t targetCount, bool dynamic, int32_t layerId, std::string groupId,
                         bool colorChange, int32_t gradationsCount, int32_t initialGradation, int32_t variants)
    : _regularId(std::move(regularId)),
      _developerId(std::move(developerId)),
      _size(size),
      _legend(std::move(legend)),
      _target(target),
      _targetCount(targetCount),
      _dynamic(dynamic),
      _layerId(layerId),
      _groupId(std::move(groupId)),
      _colorChange(colorChange),
      _gradationsCount(gradationsCount),
      _initialGradation(initialGradation),
      _variants(variants) {}

// A second action for the same id replaces the first.
void ElementMeta::AddAction(const std::string& developerId, FieldAction action) { _actions[developerId] = action; }

// Looks only in this element's own table, not in that of the other kind. Undefined can also be a
// stored action; the warning is logged only when there is no entry.
FieldAction ElementMeta::GetActionWith(const std::string& developerId) const {
    if (const FieldAction* action = _actions.Find(developerId)) return *action;
    Console::Warning(
        "id : {}, action with : {} is not defined, using default action UNDEFINED The key is not in the "
        "action map.",
        _developerId, developerId);
    return FieldAction::Undefined;
}

// Stores under exactly the numbers given and replaces a sprite already there. Since GetSprite
// turns variant 0 into 1, a default sprite belongs under variant 1.
void ElementMeta::AddSprite(ElementColor color, int32_t gradation, int32_t variant, Sprite sprite) {
    _sprites[gradation][color][variant] = std::move(sprite);
}

Sprite ElementMeta::GetSprite(ElementColor color, int32_t gradation, int32_t variant) const {
    // Numbers below 1 ask for the default: with an initial gradation of 3, a request for gradation
    // 0 and variant 0 looks up gradation 3, variant 1. A negative variant is not replaced.
    if (gradation < 1) gradation = _initialGradation;
    if (variant == 0) variant = 1;
    // A gradation or colour without sprites quietly gives an empty sprite; only a missing variant
    // is logged. Using find also avoids creating empty tables during a lookup.
    const auto byGradation = _sprites.find(gradation);
    if (byGradation == _sprites.end()) return {};
    const auto byColor = byGradation->second.find(color);
    if (byColor == byGradation->second.end()) return {};
    const auto byVariant = byColor->second.find(variant);
    if (byVariant == byColor->second.end()) {
        Console::Warning(
            "Cannot found element variant : {}, color: {}, gradation: {}, variant: {}, The variant is not in the "
            "sprite table.",
            _developerId, NameOf(color), gradation, variant);
        return {};
    }
    return byVariant->second;
}

Value ElementMeta::ToValue() const {
    Value actions = Value(Value::Object{});
    // Actions and colours are written as enum numbers, so renumbering either enum changes the
    // meaning of stored records.
    for (const auto& [id, action] : _actions) actions.Set(id, static_cast<int32_t>(action));
    Value colors = Value(Value::Array{});
    for (const ElementColor color : _availableColors) colors.Add(static_cast<int32_t>(color));
    return Value::Of({{"Actions", std::move(actions)},
                      {"AvailableColors", std::move(colors)},
                      {"RegularId", _regularId},
                      {"DeveloperId", _developerId},
                      {"Size", Value::Of({{"X", _size.X}, {"Y", _size.Y}})},
                      {"Legend", _legend},
                      {"Target", _target},
                      {"TargetCount", _targetCount},
                      {"Dynamic", _dynamic},
                      {"LayerId", _layerId},
                      {"GroupId", _groupId},
                      {"ColorChange", _colorChange},
                      {"GradationsCount", _gradationsCount},
                      {"InitialGradation", _initialGradation},
                      {"Variants", _variants}});
}

ElementMeta ElementMeta::FromValue(const Value& value) {
    if (!value.IsObject()) value.Reject("an element record");
    ElementSize size;
    // Without a Size the defaults of ElementSize stay, but a Size that lacks X or Y gets 0 for
    // that side.
    if (const Value* sizeValue = value.Find("Size"); sizeValue != nullptr && !sizeValue->IsNull()) {
        size = {IntOf(*sizeValue, "X"), IntOf(*sizeValue, "Y")};
    }
    // Absent fields do not stop the reading; a record with no InitialGradation gets 0, which
    // GetSprite then uses as its default gradation.
    ElementMeta meta(TextOf(value, "RegularId"), TextOf(value, "DeveloperId"), size, TextOf(value, "Legend"),
                     BoolOf(value, "Target"), IntOf(value, "TargetCount"), BoolOf(value, "Dynamic"),
                     IntOf(value, "LayerId"), TextOf(value, "GroupId"), BoolOf(value, "ColorChange"),
                     IntOf(value, "GradationsCount"), IntOf(value, "InitialGradation"), IntOf(value, "Variants"));
    if (const Value* colors = value.Find("AvailableColors"); colors != nullptr && !colors->IsNull()) {
        for (const Value& color : colors->Items()) meta._availableColors.push_back(ElementColor{color.AsInt()});
    }
    if (const Value* actions = value.Find("Actions"); actions != nullptr && !actions->IsNull()) {
        for (const Member& member : actions->Members()) {
            // Assignment by key means that of two members with the same name the later one counts.
            // The number is cast without a range check, and NameOf gives an empty name for one
            // outside its table.
            meta._actions[member.name] = FieldAction{member.value.AsInt()};
        }
    }
    return meta;
}

}  // namespace hv::editor
