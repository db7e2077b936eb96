// JSON and CBOR for Value. This is the only file that pays for including the JSON library.
#include <nlohmann/json.hpp>

#include <bit>

#include "platform/records/Value.hpp"

namespace hv {
namespace {

using Json = nlohmann::ordered_json;

/// Builds a Value straight from the parser's events.
class ValueBuilder final : public nlohmann::json_sax<Json> {
public:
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

    bool key(std::string& name) override {
        _open.back().Members().push_back({std::move(name), {}});
        return true;
    }

    bool parse_error(size_t, const std::string&, const Json::exception& error) override {
        const std::string_view message = error.what();
        throw DataError(std::string(message.substr(message.find("] ") + 2, LongestMessage)));
    }

private:
    /// Values are walked recursively, so hostile nesting must be stopped here.
    static constexpr size_t MaxDepth = 128;
    static constexpr size_t LongestMessage = 200;

    bool Put(Value value) {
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
        if (_open.size() == MaxDepth) throw DataError("nested too deeply");
        _open.push_back(std::move(container));
        return true;
    }

    bool Close() {
        Value finished = std::move(_open.back());
        _open.pop_back();
        return Put(std::move(finished));
    }

    std::vector<Value> _open;
};

enum class CborKind { Positive, Negative, Text = 3, Array, Map, Simple = 7 };

void WriteBigEndian(std::string& out, uint64_t value, int bytes) {
    while (bytes-- > 0) out.push_back(static_cast<char>(value >> (8 * bytes)));
}

void WriteCborHead(std::string& out, CborKind kind, uint64_t count) {
    constexpr uint64_t OneByteFollows = 24;
    const int sizeClass = count >> 32 ? 3 : (count >> 16 ? 2 : (count >> 8 ? 1 : 0));
    out.push_back(
        static_cast<char>(static_cast<int>(kind) << 5 | (count < OneByteFollows ? count : OneByteFollows + sizeClass)));
    if (count >= OneByteFollows) WriteBigEndian(out, count, 1 << sizeClass);
}

void WriteCborText(std::string& out, const std::string& text) {
    WriteCborHead(out, CborKind::Text, text.size());
    out += text;
}

}  // namespace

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

    /// Written directly: the save goes through here, and a second tree would double its cost.
    static void WriteCbor(std::string& out, const Value& value) {
        constexpr int False = 20;
        constexpr int Null = 22;
        constexpr char DoubleHead = '\xFB';
        if (value.IsNull() || value.IsBool()) {
            WriteCborHead(out, CborKind::Simple, value.IsNull() ? Null : False + value.AsBool());
        } else if (const auto* integer = std::get_if<int64_t>(&value._data); integer && *integer < 0) {
            WriteCborHead(out, CborKind::Negative, ~static_cast<uint64_t>(*integer));
        } else if (value.IsInteger()) {
            WriteCborHead(out, CborKind::Positive, value.AsUInt64());
        } else if (value.IsNumber()) {
            out.push_back(DoubleHead);
            WriteBigEndian(out, std::bit_cast<uint64_t>(value.AsDouble()), sizeof(double));
        } else if (value.IsString()) {
            WriteCborText(out, value.AsString());
        } else if (value.IsArray()) {
            WriteCborHead(out, CborKind::Array, value.Items().size());
            for (const Value& item : value.Items()) WriteCbor(out, item);
        } else {
            WriteCborHead(out, CborKind::Map, value.Members().size());
            for (const auto& [name, member] : value.Members()) {
                WriteCborText(out, name);
                WriteCbor(out, member);
            }
        }
    }
};

Value Value::ParseJson(std::string_view text) {
    ValueBuilder builder;
    Json::sax_parse(text, &builder, Json::input_format_t::json, /*strict=*/true, /*ignore_comments=*/true);
    return std::move(builder.result);
}

Value Value::ParseCbor(std::string_view bytes) {
    // The parser recurses once for each nested "text in chunks" head, without telling the builder.
    constexpr size_t MostNestedChunks = 256;
    if (bytes.find(std::string(MostNestedChunks, '\x7F')) != bytes.npos) throw DataError("nested too deeply");
    ValueBuilder builder;
    Json::sax_parse(bytes, &builder, Json::input_format_t::cbor);
    return std::move(builder.result);
}

std::string Value::ToJson(int indent) const {
    return ValueWriter::ToJson(*this).dump(indent, ' ', false, Json::error_handler_t::replace);
}

std::string Value::ToCbor() const {
    std::string bytes;
    ValueWriter::WriteCbor(bytes, *this);
    return bytes;
}

}  // namespace hv
