#pragma once

#include <string>

#include "platform/records/Value.hpp"

namespace hv::devtools {

/// Indented text of a record for a developer to read. Each value is "#<key>: <type> <value>", its members or items
/// on the lines below it, three blanks deeper; a record has its fields' names as keys, a list its positions. Types are
/// those of the record's data: Boolean, Int64, UInt64, Double, String, Array and Object.
class ObjectUtils {
public:
    /// "null" for none.
    static std::string Inspect(const Value* value);
    static std::string Inspect(const Value& value) { return Inspect(&value); }
};

}  // namespace hv::devtools
