/*
 * Reads parsed values into the basic types and writes them back. The vector types, Rect and arrays
 * of colour parts go through ReadVector, and text forms go through ReadParsed; both leave the
 * target alone on null and call Reject on a form they do not know. The functions in `detail` serve
 * the templates of the header, which check numbers and add the place of an error through them.
 */
#include "platform/records/Codecs.hpp"

#include <fmt/format.h>

namespace hv {
namespace {

// One number fills all the parts, an object is read by the names of its parts, and an array may
// hold from `fewestParts` up to the vector's length. Each part goes through its own codec, so a
// null part keeps its old number.
template <class Vector>
void ReadVector(const Value& value, Vector& to, size_t fewestParts = Vector::length()) {
    using Part = typename Vector::value_type;
    constexpr std::string_view Names[] = {"x", "y", "z", "w"};
    if (value.IsNull()) return;
    if (value.IsNumber()) {
        to = Vector(FromValue<Part>(value));
    } else if (value.IsObject()) {
        for (int i = 0; i < to.length(); ++i) ReadInto(value[Names[i]], to[i]);
    } else if (value.IsArray() && value.Items().size() >= fewestParts && std::ssize(value.Items()) <= to.length()) {
        // Parts beyond the end of a short array keep what they held, which is how Vec3 keeps z.
        for (int i = 0; const Value& part : value.Items()) ReadInto(part, to[i++]);
    } else {
        value.Reject(fmt::format("{} numbers", to.length()));
    }
}

template <class Vector>
Value WriteVector(const Vector& from) {
    Value parts;
    for (int i = 0; i < from.length(); ++i) parts.Add(from[i]);
    return parts;
}

// Anything but a string counts as a failed parse. Reject has to throw, because `parsed` is
// dereferenced right after it.
template <class T>
void ReadParsed(const Value& value, T& to, std::optional<T> (*parse)(std::string_view), std::string_view what) {
    if (value.IsNull()) return;
    const std::optional<T> parsed = value.IsString() ? parse(value.AsString()) : std::nullopt;
    if (!parsed) value.Reject(what);
    to = *parsed;
}

}  // namespace

// Both bounds are included. The check is made in 64 bits before the caller narrows the number, so
// 300 for a uint8_t is rejected and does not wrap to 44.
int64_t detail::ReadInteger(const Value& value, int64_t min, int64_t max) {
    const int64_t number = value.AsInt64();
    if (number < min || number > max) value.Reject(fmt::format("a number from {} to {}", min, max));
    return number;
}

int64_t detail::ReadEnum(const Value& value, std::span<const EnumEntry> entries, int64_t min, int64_t max) {
    // One character other than a digit or a minus makes the text a name; "7" goes on to
    // ReadInteger.
    if (value.IsString() && value.AsString().find_first_not_of("-0123456789") != std::string::npos) {
        if (const EnumEntry* entry = FindEnumEntry(entries, value.AsString())) return entry->value;
        // The example in the message is the first entry, so an enumeration without names needs a
        // message of its own.
        value.Reject(entries.empty() ? "a number" : fmt::format("a name such as \"{}\"", entries.front().name));
    }
    return ReadInteger(value, min, max);
}

// `to` must point to an object of the type that `type` describes, as its own type is lost here.
// The error is caught by reference and thrown on as the same object, so each level adds its step
// on the way out, the innermost first.
void detail::ReadItem(const FieldType& type, const Value& value, void* to, size_t index, const ReadContext& context) {
    try {
        type.read(value, to, context);
    } catch (DataError& error) {
        error.AddField(fmt::format("[{}]", index));
        throw;
    }
}

void detail::ReadEntry(const FieldType& type, const Value& value, void* to, std::string_view key,
                       const ReadContext& context) {
    try {
        type.read(value, to, context);
    } catch (DataError& error) {
        error.AddField(key);
        throw;
    }
}

// Text is used without quotes, and a number as its digits: 7 becomes "7".
std::string detail::KeyText(const Value& key) { return key.IsString() ? key.AsString() : key.ToJson(); }

// Null is copied like any other value, while the codecs below skip it.
void Codec<Value>::Read(const Value& value, Value& to, const ReadContext&) { to = value; }
Value Codec<Value>::Write(const Value& from, const WriteOptions&) { return from; }

void Codec<bool>::Read(const Value& value, bool& to, const ReadContext&) {
    if (!value.IsNull()) to = value.AsBool();
}
Value Codec<bool>::Write(const bool& from, const WriteOptions&) { return from; }

void Codec<float>::Read(const Value& value, float& to, const ReadContext&) {
    if (!value.IsNull()) to = value.AsFloat();
}
Value Codec<float>::Write(const float& from, const WriteOptions&) { return from; }

void Codec<double>::Read(const Value& value, double& to, const ReadContext&) {
    if (!value.IsNull()) to = value.AsDouble();
}
Value Codec<double>::Write(const double& from, const WriteOptions&) { return from; }

void Codec<std::string>::Read(const Value& value, std::string& to, const ReadContext&) {
    // 12 becomes "12" and true becomes "true".
    if (!value.IsNull()) to = value.IsNumber() || value.IsBool() ? value.ToJson() : value.AsString();
}
Value Codec<std::string>::Write(const std::string& from, const WriteOptions&) { return from; }

void Codec<Vec2>::Read(const Value& value, Vec2& to, const ReadContext&) { ReadVector(value, to); }
Value Codec<Vec2>::Write(const Vec2& from, const WriteOptions&) { return WriteVector(from); }

// The parts go through the integer codec, which checks their range.
void Codec<Vec2i>::Read(const Value& value, Vec2i& to, const ReadContext&) { ReadVector(value, to); }
Value Codec<Vec2i>::Write(const Vec2i& from, const WriteOptions&) { return WriteVector(from); }

void Codec<Vec3>::Read(const Value& value, Vec3& to, const ReadContext&) { ReadVector(value, to, 2); }
Value Codec<Vec3>::Write(const Vec3& from, const WriteOptions&) { return WriteVector(from); }

void Codec<Vec4>::Read(const Value& value, Vec4& to, const ReadContext&) { ReadVector(value, to); }
Value Codec<Vec4>::Write(const Vec4& from, const WriteOptions&) { return WriteVector(from); }

void Codec<Rect>::Read(const Value& value, Rect& to, const ReadContext&) {
    // Starts from the current numbers, so that a null leaves the rectangle as it was.
    Vec4 parts{to.x, to.y, to.width, to.height};
    ReadVector(value, parts);
    to = {parts.x, parts.y, parts.z, parts.w};
}
Value Codec<Rect>::Write(const Rect& from, const WriteOptions&) {
    return WriteVector(Vec4(from.x, from.y, from.width, from.height));
}

void Codec<Color>::Read(const Value& value, Color& to, const ReadContext&) {
    // Null takes this way too, and ReadParsed leaves the colour alone.
    if (!value.IsArray()) return ReadParsed(value, to, Color::Parse, "a colour such as \"#ff7f1a\"");
    // Starts from 1 so that three parts give an opaque colour: [1, 0, 0] has alpha 1.
    Vec4 parts{1};
    ReadVector(value, parts, 3);
    to = {parts.r, parts.g, parts.b, parts.a};
}
Value Codec<Color>::Write(const Color& from, const WriteOptions&) { return from.ToHex(); }

void Codec<DateTime>::Read(const Value& value, DateTime& to, const ReadContext&) {
    ReadParsed(value, to, DateTime::Parse, "a date");
}
Value Codec<DateTime>::Write(const DateTime& from, const WriteOptions&) { return from.ToIso(); }

// A bare number is rejected, since ReadParsed parses only text.
void Codec<TimeSpan>::Read(const Value& value, TimeSpan& to, const ReadContext&) {
    ReadParsed(value, to, ParseTimeSpan, "a time span such as \"00:30:00\"");
}
Value Codec<TimeSpan>::Write(const TimeSpan& from, const WriteOptions&) { return FormatTimeSpan(from); }

}  // namespace hv
