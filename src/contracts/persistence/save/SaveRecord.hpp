#pragma once

#include <memory>
#include <optional>

#include "platform/records/Fields.hpp"

namespace hv::persistence {

/// A record of any type, or none: what a manager hands to the save or the server and gets back.
///
///     SaveRecord GetSaveDTO() override { return LivesSaveDTO{...}; }
///     void ApplySaveDTO(const SaveRecord& save) override { if (const auto* lives = save.As<LivesSaveDTO>()) ... }
///
/// A stored record is tagged with its type's name, so renaming a record drops what players have saved.
class SaveRecord {
public:
    SaveRecord() = default;
    template <class T>
    SaveRecord(T record) : _type(&FieldTypeOf<T>()), _record(std::make_shared<const T>(std::move(record))) {}
    template <class T>
    SaveRecord(std::optional<T> record) : SaveRecord(record ? SaveRecord(std::move(*record)) : SaveRecord()) {}

    explicit operator bool() const { return _record || _stored; }

    /// Null when there is no record or it has another type. Throws DataError for a stored one that is damaged.
    template <class T>
    const T* As() const {
        return static_cast<const T*>(Find(FieldTypeOf<T>()));
    }
    /// The same as a copy.
    template <class T>
    std::optional<T> Get() const {
        const T* record = As<T>();
        return record ? std::optional(*record) : std::nullopt;
    }

private:
    friend struct Codec<SaveRecord>;

    const void* Find(const FieldType& type) const;

    mutable const FieldType* _type = nullptr;
    mutable std::shared_ptr<const void> _record;
    /// Tag and data as they were read. They are decoded when somebody names their type.
    std::shared_ptr<const Value> _stored;
};

}  // namespace hv::persistence

namespace hv {

template <>
struct Codec<persistence::SaveRecord> {
    static void Read(const Value& value, persistence::SaveRecord& to, const ReadContext& context);
    static Value Write(const persistence::SaveRecord& from, const WriteOptions& options);
    static void AppendCbor(std::string& out, const persistence::SaveRecord& from);
};

}  // namespace hv
