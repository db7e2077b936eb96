#pragma once

#include <string>
#include <string_view>

#include "platform/records/Codecs.hpp"

namespace hv::editor {

/// How a whole record is written to a binary file of the editor, on the device and on the remote store alike.
/// A record with `ToBinary` and a static `FromBinary` has a form of its own; any other is CBOR behind "HVR1".
template <class T>
struct BinaryRecord {
    static std::string Write(const T& record) {
        if constexpr (requires { record.ToBinary(); }) {
            return record.ToBinary();
        } else {
            return std::string(Tag) + hv::ToCbor(record);
        }
    }
    /// Throws DataError on bytes that hold no T.
    static T Read(std::string_view bytes) {
        if constexpr (requires { T::FromBinary(bytes); }) {
            return T::FromBinary(bytes);
        } else {
            if (bytes.substr(0, Tag.size()) != Tag) throw DataError("the file holds no record of this kind");
            return FromValue<T>(Value::ParseCbor(bytes.substr(Tag.size())));
        }
    }

    static constexpr std::string_view Tag = "HVR1";
};

}  // namespace hv::editor
