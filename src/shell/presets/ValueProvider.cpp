/*
 * Converts component members to the values a preset stores, and stored values back into typed
 * buffers. `ValueProvider` looks up a parser by the exact type of the member and otherwise tries a
 * fixed list in order. Storing reads the member through its field description and gives either
 * text or a handle to a scene object. Restoring creates a new value of the member's type and fills
 * it from that text or handle; writing it into the component is left to the caller. The parsers
 * change nothing in themselves between calls, so one instance can serve several types.
 */
#include "shell/presets/ValueProvider.hpp"

#include <fmt/format.h>

#include <charconv>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Strings.hpp"
#include "platform/records/Codecs.hpp"
#include "platform/scene/RectTransform.hpp"
#include "platform/text/Unicode.hpp"

namespace hv::shell {
namespace {

/// The current value of a member, in a buffer of its own type.
MemberValue ReadCurrent(const MemberSource& source) {
    MemberValue value = MakeMemberValue(*source.member.type);
    source.member.GetRaw(source.owner, value.data.get());
    return value;
}

// The cast is unchecked: `T` must be the very type the buffer was made for. The result points into
// the buffer and is valid only while some `MemberValue` shares it.
template <class T>
const T& As(const MemberValue& value) {
    return *static_cast<const T*>(value.data.get());
}

template <class T>
T& As(MemberValue& value) {
    return *static_cast<T*>(value.data.get());
}

bool IsOneOf(const FieldType* type, const std::vector<std::type_index>& types) {
    return type && std::ranges::find(types, std::type_index(type->id)) != types.end();
}

// A member with no stored value reads as empty text. The static string gives that case something
// to refer to after the call returns.
const std::string& TextOf(const StateMember& member) {
    static const std::string none;
    return member.Value ? member.Value->SerializedValue : none;
}

StateValue AsText(std::string text) { return {.SerializedValue = std::move(text)}; }

/// A JSON object of float members, as the vector, colour and rotation parsers write them.
template <size_t N>
std::string WriteMembers(const std::array<const char*, N>& names, const float* values) {
    Value json = Value::Of({});
    // `values` must point at N floats in a row, in the order of the names.
    for (size_t i = 0; i < N; ++i) json.Set(names[i], values[i]);
    return json.ToJson();
}

template <size_t N>
void ReadMembers(const std::array<const char*, N>& names, const std::string& text, float* values) {
    const Value json = Value::ParseJson(text);
    for (size_t i = 0; i < N; ++i) {
        // A missing member keeps what the caller put in `values`, and JSON that is no object
        // changes nothing. For a Vec3, {"x": 2} sets x and leaves y and z as the type created
        // them.
        if (const Value* member = json.IsObject() ? json.Find(names[i]) : nullptr) values[i] = member->AsFloat();
    }
}

constexpr std::array<const char*, 4> Xyzw = {"x", "y", "z", "w"};
constexpr std::array<const char*, 4> Rgba = {"r", "g", "b", "a"};

template <class T>
std::string NumberText(const T& value) {
    return fmt::format("{}", value);
}

// The whole text must be one number in the range of `T`. For uint8_t, "200" is read, while "300",
// "-1", "12a" and empty text throw.
template <class T>
T NumberFrom(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    // from_chars accepts no leading plus sign, so one is stepped over here.
    const auto [stop, error] = std::from_chars(text.data() + (text.starts_with('+') ? 1 : 0), end, value);
    if (error != std::errc() || stop != end) throw DataError(fmt::format("\"{}\" is no number of this kind", text));
    return value;
}

}  // namespace

MemberValue MakeMemberValue(const FieldType& type) {
    // The field type's own deleter goes along with the pointer, so the buffer is destroyed as its
    // real type although it is held as void. The field type is kept by address and must outlive
    // the value.
    return {&type, std::shared_ptr<void>(type.create(), type.destroy)};
}

// Primitives

struct PrimitiveParser::Primitive {
    const std::type_info& type;
    std::string (*toText)(const void*);
    void (*fromText)(const std::string&, void*);
};

namespace {

template <class T>
constexpr PrimitiveParser::Primitive NumberPrimitive() {
    return {typeid(T), [](const void* value) { return NumberText(*static_cast<const T*>(value)); },
            [](const std::string& text, void* value) { *static_cast<T*>(value) = NumberFrom<T>(text); }};
}

// `PrimitiveParser` keeps pointers into this table and `ValueProvider` takes its keys from it, so
// an entry here is enough to support another type.
const PrimitiveParser::Primitive Primitives[] = {
    NumberPrimitive<float>(),
    NumberPrimitive<int32_t>(),
    {typeid(bool), [](const void* value) { return std::string(*static_cast<const bool*>(value) ? "True" : "False"); },
     [](const std::string& text, void* value) {
         // Checked before the assignment below, which would otherwise turn a text like "yes" or
         // "1" into false.
         if (!EqualsIgnoreCase(text, "true") && !EqualsIgnoreCase(text, "false")) {
             throw DataError(fmt::format("\"{}\" is neither true nor false", text));
         }
         *static_cast<bool*>(value) = EqualsIgnoreCase(text, "true");
     }},
    {typeid(std::string), [](const void* value) { return *static_cast<const std::string*>(value); },
     [](const std::string& text, void* value) { *static_cast<std::string*>(value) = text; }},
    NumberPrimitive<uint32_t>(),
    NumberPrimitive<double>(),
    {typeid(char16_t),
     [](const void* value) { return unicode::Encode(static_cast<char32_t>(*static_cast<const char16_t*>(value))); },
     [](const std::string& text, void* value) {
         // The member holds one UTF-16 unit, so a character above 0xFFFF, which would need two, is
         // refused like empty or longer text.
         const std::u32string decoded = unicode::Decode(text);
         if (decoded.size() != 1 || decoded[0] > 0xFFFF) throw DataError(fmt::format("\"{}\" is no character", text));
         *static_cast<char16_t*>(value) = static_cast<char16_t>(decoded[0]);
     }},
    NumberPrimitive<uint8_t>(),
    NumberPrimitive<int8_t>(),
    NumberPrimitive<int16_t>(),
    NumberPrimitive<uint16_t>(),
    NumberPrimitive<int64_t>(),
    NumberPrimitive<uint64_t>(),
    NumberPrimitive<long double>(),
};

}  // namespace

PrimitiveParser::PrimitiveParser() {
    for (const Primitive& primitive : Primitives) _types.push_back(&primitive);
}

const PrimitiveParser::Primitive* PrimitiveParser::Find(const FieldType* type) const {
    if (!type) return nullptr;
    const auto found =
        std::ranges::find_if(_types, [&](const Primitive* primitive) { return primitive->type == type->id; });
    return found == _types.end() ? nullptr : *found;
}

std::optional<StateValue> PrimitiveParser::Parse(const MemberSource& value) const {
    const Primitive* primitive = Find(value.member.type);
    if (!primitive) return std::nullopt;
    return AsText(primitive->toText(ReadCurrent(value).data.get()));
}

// The type is checked before `result` is touched, so a refusal leaves it alone. When the text does
// not fit, the exception leaves `result` holding a newly created value.
bool PrimitiveParser::TryGetValue(StateMember& member, MemberValue& result) const {
    const Primitive* primitive = Find(member.Type());
    if (!primitive) return false;
    result = MakeMemberValue(*member.Type());
    primitive->fromText(TextOf(member), result.data.get());
    return true;
}

// Vectors, colours, rotations

VectorParser::VectorParser() : _types{typeid(Vec2), typeid(Vec3), typeid(Vec4)} {}

std::optional<StateValue> VectorParser::Parse(const MemberSource& value) const {
    if (!IsOneOf(value.member.type, _types)) return std::nullopt;
    const MemberValue current = ReadCurrent(value);
    // Relies on the vectors storing their floats in a row, x first.
    const auto* components = static_cast<const float*>(current.data.get());
    if (current.type->id == typeid(Vec2)) return AsText(WriteMembers(std::array{"x", "y"}, components));
    if (current.type->id == typeid(Vec3)) return AsText(WriteMembers(std::array{"x", "y", "z"}, components));
    return AsText(WriteMembers(Xyzw, components));
}

bool VectorParser::TryGetValue(StateMember& member, MemberValue& result) const {
    if (!IsOneOf(member.Type(), _types)) return false;
    result = MakeMemberValue(*member.Type());
    auto* components = static_cast<float*>(result.data.get());
    if (result.type->id == typeid(Vec2)) {
        ReadMembers(std::array{"x", "y"}, TextOf(member), components);
    } else if (result.type->id == typeid(Vec3)) {
        ReadMembers(std::array{"x", "y", "z"}, TextOf(member), components);
    } else {
        ReadMembers(Xyzw, TextOf(member), components);
    }
    return true;
}

ColorParser::ColorParser() : _types{typeid(Color)} {}

std::optional<StateValue> ColorParser::Parse(const MemberSource& value) const {
    if (!IsOneOf(value.member.type, _types)) return std::nullopt;
    const Color color = As<Color>(ReadCurrent(value));
    // Passing the address of `r` relies on g, b and a following it in memory.
    return AsText(WriteMembers(Rgba, &color.r));
}

bool ColorParser::TryGetValue(StateMember& member, MemberValue& result) const {
    if (!IsOneOf(member.Type(), _types)) return false;
    result = MakeMemberValue(*member.Type());
    Color& color = As<Color>(result);
    float channels[4] = {color.r, color.g, color.b, color.a};
    ReadMembers(Rgba, TextOf(member), channels);
    color = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

const std::type_index QuaternionParser::Type = typeid(glm::quat);

std::optional<StateValue> QuaternionParser::Parse(const MemberSource& value) const {
    if (!value.member.type || std::type_index(value.member.type->id) != Type) return std::nullopt;
    const auto& rotation = As<glm::quat>(ReadCurrent(value));
    const float components[] = {rotation.x, rotation.y, rotation.z, rotation.w};
    return AsText(WriteMembers(Xyzw, components));
}

bool QuaternionParser::TryGetValue(StateMember& member, MemberValue& result) const {
    if (!member.Type() || std::type_index(member.Type()->id) != Type) return false;
    result = MakeMemberValue(*member.Type());
    auto& rotation = As<glm::quat>(result);
    float components[] = {rotation.x, rotation.y, rotation.z, rotation.w};
    ReadMembers(Xyzw, TextOf(member), components);
    // The glm constructor takes w first, while the array is in x, y, z, w order: a stored 0, 0, 0,
    // 1 becomes quat(1, 0, 0, 0), which is no rotation.
    rotation = glm::quat(components[3], components[0], components[1], components[2]);
    return true;
}

// Other plain values, and references

namespace {

/// A reference is written as the path of its object, or as nothing when it is empty.
bool IsReference(const FieldType& type, const Value& written) {
    // `relink` alone is not enough: a type that has it but is written as an object or an array
    // counts as a plain value and goes to `StructParser`.
    return type.relink && (written.IsString() || written.IsNull());
}

}  // namespace

std::optional<StateValue> StructParser::Parse(const MemberSource& value) const {
    if (!value.member.type) return std::nullopt;
    const Value written = value.member.Write(value.owner, {.origin = value.origin});
    // Without this an empty reference, which `VantorObjectParser` refuses, would be kept here as
    // the text null.
    if (IsReference(*value.member.type, written)) return std::nullopt;
    return AsText(written.ToJson());
}

bool StructParser::TryGetValue(StateMember& member, MemberValue& result) const {
    // Without a target there is no object from which references inside the JSON could be resolved.
    if (!member.Type() || TextOf(member).empty() || !member.Target) return false;
    result = MakeMemberValue(*member.Type());
    result.type->read(Value::ParseJson(TextOf(member)), result.data.get(), {.origin = &member.Target->Object()});
    return true;
}

std::optional<StateValue> VantorObjectParser::Parse(const MemberSource& value) const {
    if (!value.member.type) return std::nullopt;
    const Value path = value.member.Write(value.owner, {.origin = value.origin});
    if (!IsReference(*value.member.type, path) || path.IsNull()) return std::nullopt;
    // The path is resolved at once and the object itself is kept, so the stored value does not
    // depend on the path staying the same.
    return StateValue{.VantorValue = &ResolveReference(path, {.origin = value.origin})};
}

// Unlike `Parse`, this takes an empty reference: a missing value, or a handle without an object,
// is read as null and still counts as success.
bool VantorObjectParser::TryGetValue(StateMember& member, MemberValue& result) const {
    const FieldType* type = member.Type();
    // What was kept as text is no reference, even where the type holds some.
    if (!type || !type->relink || !member.Target || !TextOf(member).empty()) return false;
    SceneObject* origin = &member.Target->Object();
    const Handle<SceneObject>& object = member.Value ? member.Value->VantorValue : Handle<SceneObject>();
    result = MakeMemberValue(*type);
    // The path is worked out anew from the target's object and read by the member's own codec,
    // which makes the kind of handle the member needs.
    type->read(object ? Value(object->PathFrom(origin)) : Value(), result.data.get(), {.origin = origin});
    return true;
}

// The choice

ValueProvider::ValueProvider() {
    const auto primitive = std::make_shared<PrimitiveParser>();
    const auto vector = std::make_shared<VectorParser>();
    const auto color = std::make_shared<ColorParser>();
    const auto object = std::make_shared<VantorObjectParser>();
    for (const PrimitiveParser::Primitive& type : Primitives) _parsersByType[type.type] = primitive;
    for (const std::type_index type :
         {std::type_index(typeid(Vec2)), std::type_index(typeid(Vec3)), std::type_index(typeid(Vec4))}) {
        _parsersByType[type] = vector;
    }
    _parsersByType[typeid(Color)] = color;
    _parsersByType[QuaternionParser::Type] = std::make_shared<QuaternionParser>();
    for (const std::type_index type :
         {std::type_index(typeid(Handle<SceneObject>)), std::type_index(typeid(Handle<Component>)),
          std::type_index(typeid(Handle<RectTransform>))}) {
        _parsersByType[type] = object;
    }
    // `StructParser` must stay last: it takes nearly any value and would keep the more specific
    // parsers from being asked.
    _parsers = {std::make_shared<PrimitiveParser>(),    std::make_shared<VectorParser>(),
                std::make_shared<VantorObjectParser>(), std::make_shared<QuaternionParser>(),
                std::make_shared<ColorParser>(),        std::make_shared<StructParser>()};
}

std::optional<StateValue> ValueProvider::Parse(const MemberSource& value) const {
    if (!value.member.type) return std::nullopt;
    if (const auto exact = _parsersByType.find(value.member.type->id); exact != _parsersByType.end()) {
        // A match by type is final here, so an empty Handle<SceneObject> gives none without a look
        // at the list.
        return exact->second->Parse(value);
    }
    for (const auto& parser : _parsers) {
        if (std::optional<StateValue> parsed = parser->Parse(value)) return parsed;
    }
    return std::nullopt;
}

std::optional<MemberValue> ValueProvider::GetValue(StateMember& member) const {
    MemberValue result;
    if (const FieldType* type = member.Type()) {
        const auto exact = _parsersByType.find(type->id);
        // Here a refusal is not final: a Handle<Component> stored as text is refused by
        // `VantorObjectParser` and then read by `StructParser` from the list. An exception does
        // end the search.
        if (exact != _parsersByType.end() && exact->second->TryGetValue(member, result)) return result;
    }
    for (const auto& parser : _parsers) {
        if (parser->TryGetValue(member, result)) return result;
    }
    return std::nullopt;
}

}  // namespace hv::shell
