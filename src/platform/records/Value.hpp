#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace hv {

/// Data that does not have the expected form. The message names the field: "Goals[2].Count: expected a number".
class DataError : public std::exception {
public:
    explicit DataError(std::string problem) : _problem(std::move(problem)), _message(_problem) {}

    /// Called on the way out, innermost first, with a member name or "[index]".
    void AddField(std::string_view field);
    /// Puts the file or object that holds the data in front.
    void AddSource(std::string_view source);
    const char* what() const noexcept override { return _message.c_str(); }

private:
    std::string _problem;
    std::string _path;
    std::string _message;
};

struct Member;

/// A JSON or CBOR document. Members keep their order, and Find ignores the case of their names.
class Value {
public:
    using Array = std::vector<Value>;
    using Object = std::vector<Member>;

    Value() noexcept;
    Value(std::nullptr_t) noexcept;
    Value(bool value);
    template <std::integral T>
    Value(T value) : Value() {
        if constexpr (std::is_signed_v<T>) {
            SetInteger(int64_t{value});
        } else {
            SetInteger(uint64_t{value});
        }
    }
    /// Becomes the double with the same shortest spelling, so that 0.1f is written as 0.1.
    Value(float value);
    Value(double value);
    Value(std::string value);
    Value(std::string_view value);
    Value(const char* value);
    Value(Array items);
    Value(Object members);

    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    /// Value::Of({{"ok", true}, {"moves", 9}}).
    static Value Of(std::initializer_list<Member> members);

    /// Comments and a byte order mark are allowed. Throws DataError.
    static Value ParseJson(std::string_view text);
    static Value ParseCbor(std::string_view bytes);
    /// Compact, or indented by so many blanks. Invalid UTF-8 is written as U+FFFD.
    std::string ToJson(int indent = -1) const;
    std::string ToCbor() const;

    bool IsNull() const { return _data.index() == 0; }
    bool IsBool() const { return std::holds_alternative<bool>(_data); }
    bool IsInteger() const { return std::holds_alternative<int64_t>(_data) || std::holds_alternative<uint64_t>(_data); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(_data); }
    bool IsString() const { return std::holds_alternative<std::string>(_data); }
    bool IsArray() const { return std::holds_alternative<Array>(_data); }
    bool IsObject() const { return std::holds_alternative<Object>(_data); }

    // These throw DataError for another kind. Numbers and truth values are also read from text that spells them.
    bool AsBool() const;
    int AsInt() const;
    int64_t AsInt64() const;
    uint64_t AsUInt64() const;
    double AsDouble() const;
    float AsFloat() const;
    const std::string& AsString() const;
    const Array& Items() const;
    Array& Items();
    const Object& Members() const;
    Object& Members();

    /// The member, or null when there is none or this is no object.
    const Value* Find(std::string_view name) const;
    Value* Find(std::string_view name);
    /// The member, or a null value.
    const Value& operator[](std::string_view name) const;
    /// Replaces the member of exactly this name, or appends it. A null value becomes an object.
    Value& Set(std::string_view name, Value value);
    bool Remove(std::string_view name);
    /// Appends an item. A null value becomes an array.
    Value& Add(Value item);

    bool operator==(const Value& other) const;

    /// Throws "expected <what>, found <this kind>".
    [[noreturn]] void Reject(std::string_view what) const;

private:
    friend class ValueWriter;

    void SetInteger(int64_t value);
    void SetInteger(uint64_t value);

    /// The unsigned kind holds only numbers too large for the signed one.
    std::variant<std::monostate, bool, int64_t, uint64_t, double, std::string, Array, Object> _data;
};

/// CBOR piece by piece, for a writer that need not build a Value first. A head is followed by that many items, or
/// pairs of name and value.
namespace cbor {

void AppendArrayHead(std::string& out, size_t count);
void AppendMapHead(std::string& out, size_t count);
void AppendText(std::string& out, std::string_view text);
void Append(std::string& out, const Value& value);

}  // namespace cbor

struct Member {
    std::string name;
    Value value;

    bool operator==(const Member&) const = default;
};

}  // namespace hv
