/*
 * Keeps a stored record as raw tagged data until a caller asks for its type, then decodes it once
 * and holds the result.
 */
#include "contracts/persistence/save/SaveRecord.hpp"

#include "platform/core/Strings.hpp"

namespace hv {

namespace {

constexpr std::string_view TagMember = "$type";
constexpr std::string_view DataMember = "data";

}  // namespace

const void* persistence::SaveRecord::Find(const FieldType& type) const {
    if (!_record && _stored && (*_stored)[TagMember].AsString() == TypeName(type.id)) {
        const std::shared_ptr<void> record(type.create(), type.destroy);
        // If reading throws, _type and _record are still unset, so the next call tries again.
        type.read((*_stored)[DataMember], record.get(), {});
        _type = &type;
        _record = record;
    }
    return _record && _type->id == type.id ? _record.get() : nullptr;
}

void Codec<persistence::SaveRecord>::Read(const Value& value, persistence::SaveRecord& to, const ReadContext&) {
    to = {};
    if (value.IsNull()) return;
    if (!value[TagMember].IsString()) value.Reject("a tagged record");
    to._stored = std::make_shared<const Value>(value);
}

Value Codec<persistence::SaveRecord>::Write(const persistence::SaveRecord& from, const WriteOptions& options) {
    // A record that was never decoded is written back just as it was read, so loading and saving
    // again does not lose it.
    if (!from._record) return from._stored ? *from._stored : Value();
    Value tagged;
    tagged.Set(TagMember, TypeName(from._type->id));
    tagged.Set(DataMember, from._type->write(from._record.get(), options));
    return tagged;
}

void Codec<persistence::SaveRecord>::AppendCbor(std::string& out, const persistence::SaveRecord& from) {
    if (!from._record) return cbor::Append(out, Write(from, {}));
    // The head announces two pairs, tag and data, and must match the appends below.
    cbor::AppendMapHead(out, 2);
    cbor::AppendText(out, TagMember);
    cbor::AppendText(out, TypeName(from._type->id));
    cbor::AppendText(out, DataMember);
    from._type->appendCbor(out, from._record.get());
}

}  // namespace hv
