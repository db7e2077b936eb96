#pragma once

#include <memory>
#include <optional>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "shell/presets/StateInfo.hpp"

namespace hv::shell {

/// A member's current value, where it lies.
struct MemberSource {
    const Field& member;
    const void* owner;
    /// Where the paths of references start.
    SceneObject* origin = nullptr;
};

/// Turns members of some types into stored values and back. Numbers are written with "." whatever the language.
class ValueParser {
public:
    virtual ~ValueParser() = default;

    /// None when this parser does not take the type or the value.
    virtual std::optional<StateValue> Parse(const MemberSource& value) const = 0;
    /// False when this parser does not take the member's type. A text that does not fit the type throws DataError.
    virtual bool TryGetValue(StateMember& member, MemberValue& result) const = 0;
};

/// Numbers, booleans, characters and texts, as text.
class PrimitiveParser final : public ValueParser {
public:
    PrimitiveParser();
    std::optional<StateValue> Parse(const MemberSource& value) const override;
    bool TryGetValue(StateMember& member, MemberValue& result) const override;

    struct Primitive;

private:
    const Primitive* Find(const FieldType* type) const;

    std::vector<const Primitive*> _types;
};

/// Two-, three- and four-component vectors, as JSON with their x, y, z and w.
class VectorParser final : public ValueParser {
public:
    VectorParser();
    std::optional<StateValue> Parse(const MemberSource& value) const override;
    bool TryGetValue(StateMember& member, MemberValue& result) const override;

private:
    std::vector<std::type_index> _types;
};

/// Colours, as JSON with their r, g, b and a.
class ColorParser final : public ValueParser {
public:
    ColorParser();
    std::optional<StateValue> Parse(const MemberSource& value) const override;
    bool TryGetValue(StateMember& member, MemberValue& result) const override;

private:
    std::vector<std::type_index> _types;
};

/// Rotations, as JSON with their x, y, z and w.
class QuaternionParser final : public ValueParser {
public:
    static const std::type_index Type;

    std::optional<StateValue> Parse(const MemberSource& value) const override;
    bool TryGetValue(StateMember& member, MemberValue& result) const override;
};

/// Any other value, enumerations and records among them, as the JSON of its own codec.
class StructParser final : public ValueParser {
public:
    std::optional<StateValue> Parse(const MemberSource& value) const override;
    bool TryGetValue(StateMember& member, MemberValue& result) const override;
};

/// References to objects and components of the scene. An empty one is not taken.
class VantorObjectParser final : public ValueParser {
public:
    std::optional<StateValue> Parse(const MemberSource& value) const override;
    bool TryGetValue(StateMember& member, MemberValue& result) const override;
};

/// Chooses the parser of a member: by its exact type, or else the first of a list that takes it.
class ValueProvider {
public:
    ValueProvider();

    std::optional<StateValue> Parse(const MemberSource& value) const;
    /// None when no parser takes the member.
    std::optional<MemberValue> GetValue(StateMember& member) const;

private:
    std::unordered_map<std::type_index, std::shared_ptr<ValueParser>> _parsersByType;
    std::vector<std::shared_ptr<ValueParser>> _parsers;
};

/// A value of a type, made by its own field type.
MemberValue MakeMemberValue(const FieldType& type);

}  // namespace hv::shell
