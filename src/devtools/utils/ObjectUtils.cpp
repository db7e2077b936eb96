/*
 * Writes a Value tree as indented text by depth-first recursion, appending to one shared string. A
 * nested value starts with its own indent and key but doesn't end its line; the caller adds the
 * line break.
 */
#include "devtools/utils/ObjectUtils.hpp"

#include <optional>
#include <string_view>

#include "devtools/panels/Numbers.hpp"

namespace hv::devtools {

namespace {

// Null has no name here, so Inspect deals with it before calling.
std::string_view TypeName(const Value& value) {
    if (value.IsBool()) return "Boolean";
    if (value.IsString()) return "String";
    if (value.IsArray()) return "Array";
    if (value.IsObject()) return "Object";
    if (value.IsInteger()) {
        // Only numbers past the signed range are kept unsigned.
        try {
            (void)value.AsInt64();
            return "Int64";
        } catch (const DataError&) {
            return "UInt64";
        }
    }
    return "Double";
}

// Strings go out raw, without quotes or escapes; numbers take their JSON form.
std::string ScalarText(const Value& value) {
    if (value.IsBool()) return BoolText(value.AsBool());
    if (value.IsString()) return value.AsString();
    return value.ToJson();
}

void Inspect(std::string& out, const Value* value, const std::string& indent, const std::optional<std::string>& key) {
    out += indent;
    if (key) out += "#" + *key + ": ";
    if (value == nullptr || value->IsNull()) {
        out += "null";
        return;
    }
    out += TypeName(*value);
    out += ' ';
    if (!value->IsArray() && !value->IsObject()) {
        out += ScalarText(*value);
        return;
    }
    out += '\n';
    const std::string inner = indent + "   ";
    if (value->IsArray()) {
        const Value::Array& items = value->Items();
        for (size_t index = 0; index < items.size(); ++index) {
            // Positions count from 0. An object whose member "a" is the list [5] gives "Object",
            // then "#a: Array" three blanks in, then "#0: Int64 5" six blanks in, and a blank line
            // after the nested list.
            Inspect(out, &items[index], inner, std::to_string(index));
            out += '\n';
        }
        return;
    }
    for (const Member& member : value->Members()) {
        Inspect(out, &member.value, inner, member.name);
        out += '\n';
    }
}

}  // namespace

std::string ObjectUtils::Inspect(const Value* value) {
    std::string out;
    // The qualifier is needed: inside the class, a bare Inspect would find only the class's own
    // overloads.
    devtools::Inspect(out, value, {}, std::nullopt);
    return out;
}

}  // namespace hv::devtools
