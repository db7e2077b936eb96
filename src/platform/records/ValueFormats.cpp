// JSON and CBOR for Value. This is the only file that pays for including the JSON library.
#include <nlohmann/json.hpp>

#include <bit>
#include <utility>

#include "platform/records/BoundedJson.hpp"
#include "platform/records/Value.hpp"

namespace hv {
namespace {

using Json = nlohmann::ordered_json;

/// Values are walked recursively, so hostile nesting must be stopped when they are read.
constexpr size_t MaxDepth = 128;

/// Builds a Value straight from the parser's events.
class ValueBuilder final : public nlohmann::json_sax<Json> {
public:
    // The limit covers every value of the document, containers included; member names are not
    // counted.
    explicit ValueBuilder(size_t mostValues) : _mostValues(mostValues), _valuesLeft(mostValues) {}

    Value result;

    bool null() override { return Put(nullptr); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(int64_t value) override { return Put(value); }
    bool number_unsigned(uint64_t value) override { return Put(value); }
    bool number_float(double value, const std::string&) override { return Put(value); }
    bool string(std::string& value) override { return Put(std::move(value)); }
    bool binary(binary_t&) override { throw DataError("byte strings are not supported"); }
    bool start_object(size_t) override { return Open(Value::Object()); }
    bool start_array(size_t) override { return Open(Value::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    // Adds the member with a null value, which Put fills in once the value is complete. A repeated
    // name is not merged but becomes another member.
    bool key(std::string& name) override {
        _open.back().Members().push_back({std::move(name), {}});
        return true;
    }

    // Drops the library's bracketed error code and shortens the rest. Because this throws, the
    // caller need not look at the parser's result.
    bool parse_error(size_t, const std::string&, const Json::exception& error) override {
        const std::string_view message = error.what();
        throw DataError(std::string(message.substr(message.find("] ") + 2, LongestMessage)));
    }

private:
    static constexpr size_t LongestMessage = 200;

    bool Put(Value value) {
        // A container counts as it closes, after what it holds.
        if (_valuesLeft-- == 0) throw DataError("more than " + std::to_string(_mostValues) + " values");
        if (_open.empty()) {
            result = std::move(value);
        } else if (_open.back().IsArray()) {
            _open.back().Add(std::move(value));
        } else {
            _open.back().Members().back().value = std::move(value);
        }
        return true;
    }

    bool Open(Value container) {
        // 128 containers may be open at once; the next one inside them is refused.
        if (_open.size() == MaxDepth) throw DataError("nested too deeply");
        _open.push_back(std::move(container));
        return true;
    }

    bool Close() {
        // Must leave the stack before Put, which takes the last open container for the parent.
        Value finished = std::move(_open.back());
        _open.pop_back();
        return Put(std::move(finished));
    }

    // The containers not yet closed, innermost last. A container joins its parent only when it
    // closes.
    std::vector<Value> _open;
    size_t _mostValues;
    size_t _valuesLeft;
};

// The top three bits of a head. The gaps at 2 and 6 are byte strings and tags, which the reader
// refuses.
enum class CborKind { Positive, Negative, Text = 3, Array, Map, Simple = 7 };

// What the low five bits of a head can say, besides a count below 24.
constexpr uint64_t False = 20;
constexpr uint64_t True = 21;
constexpr uint64_t Null = 22;
// From 24 to 27 the low bits announce that 1, 2, 4 or 8 bytes with the number follow.
constexpr uint64_t OneByteFollows = 24;
constexpr uint64_t EightBytesFollow = 27;

void WriteBigEndian(std::string& out, uint64_t value, int bytes) {
    while (bytes-- > 0) out.push_back(static_cast<char>(value >> (8 * bytes)));
}

// Picks the shortest form. A text of 500 bytes has size class 1, so its head is 3 << 5 | 25, or
// 0x79, followed by the two bytes 01 F4. A count of 10 fits into the head itself.
void WriteCborHead(std::string& out, CborKind kind, uint64_t count) {
    const int sizeClass = count >> 32 ? 3 : (count >> 16 ? 2 : (count >> 8 ? 1 : 0));
    out.push_back(
        static_cast<char>(static_cast<int>(kind) << 5 | (count < OneByteFollows ? count : OneByteFollows + sizeClass)));
    if (count >= OneByteFollows) WriteBigEndian(out, count, 1 << sizeClass);
}

/// Reads the CBOR that we write. The library's reader also takes items in chunks, and recurses on those without limit.
class CborReader {
public:
    // Keeps only a view, so the bytes must outlive the reader.
    explicit CborReader(std::string_view bytes) : _rest(bytes) {}

    bool IsAtEnd() const { return _rest.empty(); }

    Value Read(size_t depth) {
        // The root has depth 0, so the contents of 128 nested containers are still read, as deep
        // as the JSON parser goes.
        if (depth > MaxDepth) throw DataError("nested too deeply");
        const uint64_t head = TakeNumber(1);
        const uint64_t detail = head & 0x1F;
        if (detail > EightBytesFollow) throw DataError("items of unknown length are not supported");
        // Reverses WriteCborHead: a detail of 25 takes 1 << 1 = 2 bytes.
        const uint64_t count = detail < OneByteFollows ? detail : TakeNumber(1 << (detail - OneByteFollows));
        switch (static_cast<CborKind>(head >> 5)) {
            case CborKind::Positive: return count;
            case CborKind::Negative: return Negative(count);
            case CborKind::Text: return Take(count);
            case CborKind::Array: return ReadArray(count, depth);
            case CborKind::Map: return ReadMap(count, depth);
            case CborKind::Simple: return Simple(detail, count);
        }
        throw DataError("byte strings and tags are not supported");
    }

private:
    static Value Negative(uint64_t count) {
        if (!std::in_range<int64_t>(count)) throw DataError("a number is too small");
        // CBOR stores a negative number n as -1 - n, which is ~n in two's complement: 4 stands for
        // -5.
        return ~static_cast<int64_t>(count);
    }

    static Value Simple(uint64_t detail, uint64_t bits) {
        if (detail == False || detail == True) return detail == True;
        // Only doubles are read; the half and single precision forms, 25 and 26, end in the error
        // below.
        if (detail == EightBytesFollow) return std::bit_cast<double>(bits);
        if (detail != Null) throw DataError("a value is of an unknown kind");
        return {};
    }

    Value ReadArray(uint64_t count, size_t depth) {
        Value::Array items;
        // Nothing is reserved by `count`, which a damaged head can make enormous. Each item takes
        // at least one byte, so a false count soon runs out of data and throws.
        for (; count > 0; --count) items.push_back(Read(depth + 1));
        return items;
    }

    Value ReadMap(uint64_t count, size_t depth) {
        Value::Object members;
        // The braces matter: they guarantee that the name is read before the value, which the
        // arguments of a function call would not.
        for (; count > 0; --count) members.push_back({Read(depth + 1).AsString(), Read(depth + 1)});
        return members;
    }

    std::string_view Take(uint64_t count) {
        if (count > _rest.size()) throw DataError("the data is cut short");
        return std::exchange(_rest, _rest.substr(count)).substr(0, count);
    }

    uint64_t TakeNumber(int bytes) {
        uint64_t number = 0;
        // char may be signed; without the cast a byte such as 0xF4 would fill the higher bits with
        // ones.
        for (const char byte : Take(bytes)) number = number << 8 | static_cast<unsigned char>(byte);
        return number;
    }

    std::string_view _rest;
};

}  // namespace

void cbor::AppendArrayHead(std::string& out, size_t count) { WriteCborHead(out, CborKind::Array, count); }
void cbor::AppendMapHead(std::string& out, size_t count) { WriteCborHead(out, CborKind::Map, count); }

void cbor::AppendText(std::string& out, std::string_view text) {
    WriteCborHead(out, CborKind::Text, text.size());
    out += text;
}

// Value names this class as a friend for access to _data, so it must stay outside the unnamed
// namespace.
class ValueWriter {
public:
    static Json ToJson(const Value& value) {
        return std::visit(
            []<class T>(const T& data) {
                Json json;
                if constexpr (std::is_same_v<T, Value::Array>) {
                    json = Json::array();
                    for (const Value& item : data) json.push_back(ToJson(item));
                } else if constexpr (std::is_same_v<T, Value::Object>) {
                    json = Json::object();
                    // Appending to the vector beneath the ordered object avoids a search through
                    // the earlier names for each member, and keeps repeated names.
                    auto& members = json.get_ref<Json::object_t&>();
                    members.reserve(data.size());
                    for (const auto& [name, member] : data) members.emplace_back(name, ToJson(member));
                } else if constexpr (!std::is_same_v<T, std::monostate>) {
                    json = data;
                }
                return json;
            },
            value._data);
    }

    static void WriteCbor(std::string& out, const Value& value) {
        // 7 << 5 | 27. WriteCborHead cannot write it, since it would shorten the bits of a double
        // such as 0.0 to a small count.
        constexpr char DoubleHead = '\xFB';
        if (value.IsNull() || value.IsBool()) {
            WriteCborHead(out, CborKind::Simple, value.IsNull() ? Null : (value.AsBool() ? True : False));
        } else if (const auto* integer = std::get_if<int64_t>(&value._data); integer && *integer < 0) {
            // The inverse of the reader's Negative: -5 becomes 4.
            WriteCborHead(out, CborKind::Negative, ~static_cast<uint64_t>(*integer));
        } else if (value.IsInteger()) {
            WriteCborHead(out, CborKind::Positive, value.AsUInt64());
        } else if (value.IsNumber()) {
            out.push_back(DoubleHead);
            WriteBigEndian(out, std::bit_cast<uint64_t>(value.AsDouble()), sizeof(double));
        } else if (value.IsString()) {
            cbor::AppendText(out, value.AsString());
        } else if (value.IsArray()) {
            WriteCborHead(out, CborKind::Array, value.Items().size());
            for (const Value& item : value.Items()) WriteCbor(out, item);
        } else {
            WriteCborHead(out, CborKind::Map, value.Members().size());
            for (const auto& [name, member] : value.Members()) {
                cbor::AppendText(out, name);
                WriteCbor(out, member);
            }
        }
    }
};

void cbor::Append(std::string& out, const Value& value) { ValueWriter::WriteCbor(out, value); }

Value Value::ParseJson(std::string_view text) { return ParseJsonOfAtMost(text, SIZE_MAX); }

Value ParseJsonOfAtMost(std::string_view text, size_t mostValues) {
    ValueBuilder builder(mostValues);
    Json::sax_parse(text, &builder, Json::input_format_t::json, /*strict=*/true, /*ignore_comments=*/true);
    return std::move(builder.result);
}

Value Value::ParseCbor(std::string_view bytes) {
    CborReader reader(bytes);
    Value value = reader.Read(0);
    // A complete value with anything after it is an error, not a shorter document.
    if (!reader.IsAtEnd()) throw DataError("more bytes follow the value");
    return value;
}

std::string Value::ToJson(int indent) const {
    // `false` leaves non-ASCII characters unescaped. With `replace`, invalid UTF-8 does not throw,
    // so Reject can quote such text in its own error.
    return ValueWriter::ToJson(*this).dump(indent, ' ', false, Json::error_handler_t::replace);
}

std::string Value::ToCbor() const {
    std::string bytes;
    ValueWriter::WriteCbor(bytes, *this);
    return bytes;
}

}  // namespace hv
