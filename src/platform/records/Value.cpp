/*
 * Holds a document as a variant and converts between its kinds. The As functions accept another
 * kind only where the value survives, and otherwise end in Reject, whose DataError collects its
 * path while it passes outward. Integers have one representation per number, which comparison
 * relies on.
 */
#include "platform/records/Value.hpp"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <utility>

#include "platform/core/Strings.hpp"

namespace hv {

// "Count", then "[2]", then "Goals" builds "Count", "[2].Count", "Goals[2].Count": a dot goes in
// only where the path so far does not begin with an index.
void DataError::AddField(std::string_view field) {
    _path = fmt::format("{}{}{}", field, _path.empty() || _path.starts_with('[') ? "" : ".", _path);
    _message = _path + ": " + _problem;
}

void DataError::AddSource(std::string_view source) {
    // The path so far becomes part of the problem, so fields added later start a new path in front
    // of the source.
    _problem = _message = fmt::format("{}: {}", source, _message);
    _path.clear();
}

Value::Value() noexcept = default;
Value::Value(std::nullptr_t) noexcept {}
Value::Value(bool value) : _data(value) {}
// Widening 0.1f directly would give 0.10000000149011612. The widened number is used only if the
// text does not parse.
Value::Value(float value) : _data(ParseNumber<double>(fmt::to_string(value)).value_or(value)) {}
Value::Value(double value) : _data(value) {}
Value::Value(std::string value) : _data(std::move(value)) {}
Value::Value(std::string_view value) : _data(std::string(value)) {}
// Without this overload a string literal would convert to bool, which C++ prefers to a conversion
// through std::string.
Value::Value(const char* value) : _data(std::string(value)) {}
Value::Value(Array items) : _data(std::move(items)) {}
Value::Value(Object members) : _data(std::move(members)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value::~Value() = default;

// Both assignments allow `other` to be a part of this value.
Value& Value::operator=(const Value& other) { return *this = Value(other); }

Value& Value::operator=(Value&& other) noexcept {
    // Taken out first, because replacing _data destroys the old contents, and `other` may be among
    // them.
    auto data = std::move(other._data);
    _data = std::move(data);
    return *this;
}

Value Value::Of(std::initializer_list<Member> members) { return Object(members); }

void Value::SetInteger(int64_t value) { _data = value; }

void Value::SetInteger(uint64_t value) {
    // Every number that fits is stored as signed, so equal integers always have the same kind and
    // the variant can compare them.
    if (std::in_range<int64_t>(value)) return SetInteger(static_cast<int64_t>(value));
    _data = value;
}

void Value::Reject(std::string_view what) const {
    // The quotes of the JSON text count too: 38 plain letters are still quoted, 39 are not.
    constexpr size_t LongestQuote = 40;
    std::string found = IsArray() ? "a list" : (IsObject() ? "an object" : ToJson());
    if (found.size() > LongestQuote) found = "a long text";
    throw DataError(fmt::format("expected {}, found {}", what, found));
}

bool Value::AsBool() const {
    if (IsBool()) return std::get<bool>(_data);
    if (IsInteger()) return AsDouble() != 0;
    if (IsString() && EqualsIgnoreCase(AsString(), "true")) return true;
    if (IsString() && EqualsIgnoreCase(AsString(), "false")) return false;
    Reject("true or false");
}

int Value::AsInt() const {
    const int64_t value = AsInt64();
    if (!std::in_range<int>(value)) Reject("a smaller number");
    return static_cast<int>(value);
}

int64_t Value::AsInt64() const {
    if (const auto* integer = std::get_if<int64_t>(&_data)) return *integer;
    // 3.0 passes and 2.5 does not. The bound stays below 2^63, where the cast would overflow, and
    // also stops infinity; NaN fails the comparison with itself.
    if (const auto* real = std::get_if<double>(&_data); real && std::trunc(*real) == *real && std::abs(*real) < 9e18) {
        return static_cast<int64_t>(*real);
    }
    if (const auto parsed = IsString() ? ParseNumber<int64_t>(AsString()) : std::nullopt) return *parsed;
    Reject("a whole number");
}

uint64_t Value::AsUInt64() const {
    if (const auto* large = std::get_if<uint64_t>(&_data)) return *large;
    if (const auto parsed = IsString() ? ParseNumber<uint64_t>(AsString()) : std::nullopt) return *parsed;
    if (AsInt64() < 0) Reject("a number from 0 up");
    return AsInt64();
}

double Value::AsDouble() const {
    if (const auto* real = std::get_if<double>(&_data)) return *real;
    if (const auto* integer = std::get_if<int64_t>(&_data)) return static_cast<double>(*integer);
    if (const auto* large = std::get_if<uint64_t>(&_data)) return static_cast<double>(*large);
    const auto parsed = IsString() ? ParseNumber<double>(AsString()) : std::nullopt;
    if (parsed && std::isfinite(*parsed)) return *parsed;
    Reject("a number");
}

float Value::AsFloat() const {
    // Doubles slightly above the largest float still round down to it; from here on the cast would
    // give infinity.
    constexpr double RoundsToInfinity = 3.4028235677973366e38;
    const double value = AsDouble();
    if (std::abs(value) >= RoundsToInfinity) Reject("a smaller number");
    return static_cast<float>(value);
}

const std::string& Value::AsString() const {
    if (!IsString()) Reject("text");
    return std::get<std::string>(_data);
}

const Value::Array& Value::Items() const {
    if (!IsArray()) Reject("a list");
    return std::get<Array>(_data);
}

const Value::Object& Value::Members() const {
    if (!IsObject()) Reject("an object");
    return std::get<Object>(_data);
}

Value::Array& Value::Items() { return const_cast<Array&>(std::as_const(*this).Items()); }
Value::Object& Value::Members() { return const_cast<Object&>(std::as_const(*this).Members()); }

const Value* Value::Find(std::string_view name) const {
    if (!IsObject()) return nullptr;
    const Value* inOtherCase = nullptr;
    for (const Member& member : Members()) {
        if (member.name == name) return &member.value;
        // In {"ID": 1, "id": 2}, "id" finds 2 and "Id" finds 1, the first that matches without
        // case.
        if (!inOtherCase && EqualsIgnoreCase(member.name, name)) inOtherCase = &member.value;
    }
    return inOtherCase;
}

Value* Value::Find(std::string_view name) { return const_cast<Value*>(std::as_const(*this).Find(name)); }

const Value& Value::operator[](std::string_view name) const {
    static const Value null;
    const Value* member = Find(name);
    return member ? *member : null;
}

Value& Value::Set(std::string_view name, Value value) {
    if (IsNull()) _data = Object();
    for (Member& member : Members()) {
        // Unlike Find, this heeds case: setting "id" beside "ID" appends a second member.
        if (member.name == name) return member.value = std::move(value);
    }
    Members().push_back({std::string(name), std::move(value)});
    return Members().back().value;
}

bool Value::Remove(std::string_view name) {
    return IsObject() && std::erase_if(Members(), [&](const Member& member) { return member.name == name; }) > 0;
}

Value& Value::Add(Value item) {
    if (IsNull()) _data = Array();
    return Items().emplace_back(std::move(item));
}

bool Value::operator==(const Value& other) const {
    // Makes 1 equal to 1.0, also inside lists and objects. Objects are equal only if their members
    // have the same order.
    if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger()) return AsDouble() == other.AsDouble();
    return _data == other._data;
}

}  // namespace hv
