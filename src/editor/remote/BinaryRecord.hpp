#pragma once

#include <string>
#include <string_view>

#include "editor/base/ILocalStorageService.hpp"
#include "platform/records/Codecs.hpp"

namespace hv::editor {

/// How a whole record is written to a binary file of the editor, on the device and on the remote store alike.
/// A record with `ToBinary` and a static `FromBinary` has a form of its own; any other is the local storage's
/// tagged form.
template <class T>
struct BinaryRecord {
    static std::string Write(const T& record) {
        if constexpr (requires { record.ToBinary(); }) {
            return record.ToBinary();
        } else {
            return binary_records::Encode(binary_records::TypeOf<T>(), ToValue(record));
        }
    }
    /// Throws DataError on bytes that hold no T.
    static T Read(std::string_view bytes) {
        if constexpr (requires { T::FromBinary(bytes); }) {
            return T::FromBinary(bytes);
        } else {
            return FromValue<T>(binary_records::Decode(binary_records::TypeOf<T>(), bytes));
        }
    }
};

}  // namespace hv::editor
