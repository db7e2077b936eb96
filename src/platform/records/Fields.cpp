/*
 * Moves a record's fields between an object and a Value, CBOR bytes or another object. A field is
 * reached in one of two ways: `locate` gives its address and the codec works in place, or getter
 * and setter pass the value through a temporary. FieldList walks the fields, applies their flags
 * and puts their names into errors on the way out.
 */
#include "platform/records/Fields.hpp"

#include <algorithm>

#include "platform/core/Strings.hpp"

namespace hv {
namespace {

using Temporary = std::unique_ptr<void, void (*)(void*)>;

Temporary CopyOfField(const Field& field, const void* object) {
    Temporary value(field.type->create(), field.type->destroy);
    field.GetRaw(object, value.get());
    return value;
}

template <class Named>
const Named* FindByName(const std::vector<Named>& all, std::string_view name) {
    // From the end, so that a derived class's method hides its base's.
    const auto found =
        std::find_if(all.rbegin(), all.rend(), [&](const Named& one) { return EqualsIgnoreCase(one.name, name); });
    return found == all.rend() ? nullptr : &*found;
}

/// Two fields may differ only in case; a member that spells one exactly is not also given to the other.
const Value* MemberFor(const FieldList& list, const Field& field, const Value& object) {
    const Value* inOtherCase = nullptr;
    for (const Member& member : object.Members()) {
        if (!EqualsIgnoreCase(member.name, field.name)) continue;
        if (member.name == field.name) return &member.value;
        // With fields "id" and "ID" and a single member "ID", the field "id" gets nothing. Among
        // members that qualify by case alone, the last one wins.
        if (std::ranges::find(list.fields, member.name, &Field::name) == list.fields.end()) inOtherCase = &member.value;
    }
    return inOtherCase;
}

}  // namespace

void Field::GetRaw(const void* object, void* value) const {
    if (!locate) return getter(object, value);
    type->assign(value, locate(const_cast<void*>(object)));
}

void Field::SetRaw(void* object, const void* value) const {
    if (!locate) return setter(object, value);
    type->assign(locate(object), value);
}

void Field::Read(void* object, const Value& value, const ReadContext& context) const {
    if (locate) return type->read(value, locate(object), context);
    // Starts from the present value, so that a partial record keeps what the document leaves out.
    // If reading throws, the setter is not called, whereas a located field may be left half read.
    const Temporary temporary = CopyOfField(*this, object);
    type->read(value, temporary.get(), context);
    setter(object, temporary.get());
}

Value Field::Write(const void* object, WriteOptions options) const {
    // `options` is a copy, so the names apply to this field and what it holds, not to the next
    // field.
    options.enumsAsNames |= asName;
    if (locate) return type->write(locate(const_cast<void*>(object)), options);
    return type->write(CopyOfField(*this, object).get(), options);
}

const Field* FieldList::Find(std::string_view name) const { return FindByName(fields, name); }
const Method* FieldList::FindMethod(std::string_view name) const { return FindByName(methods, name); }

void FieldList::Read(void* object, const Value& value, const ReadContext& context) const {
    // Comes before the loop that sets fields, so that an unknown name leaves the object unchanged.
    for (const Member& member : value.Members()) {
        if (context.strict && !Find(member.name)) throw DataError("there is no field \"" + member.name + "\"");
    }
    for (const Field& field : fields) {
        const Value* member = MemberFor(*this, field, value);
        try {
            if (field.isRequired && (!member || member->IsNull())) throw DataError("a value is required");
            if (member) field.Read(object, *member, context);
        } catch (DataError& error) {
            error.AddField(field.name);
            throw;
        }
    }
}

Value FieldList::Write(const void* object, const void* defaults, const WriteOptions& options) const {
    Value::Object members;
    members.reserve(fields.size());
    for (const Field& field : fields) {
        if (field.isReadOnly) continue;
        Value value = field.Write(object, options);
        if (value.IsNull() && (field.omitIfNull || options.omitNulls)) continue;
        const bool mayOmit =
            defaults && !field.isRequired && !field.isAlwaysWritten && (field.omitIfDefault || options.omitDefaults);
        // Compares written forms made with the same options, so the type needs no operator== of
        // its own.
        if (mayOmit && value == field.Write(defaults, options)) continue;
        members.push_back({field.name, std::move(value)});
    }
    return members;
}

void FieldList::AppendCbor(std::string& out, const void* object, const void* defaults) const {
    // A map head states its count before the entries, so no flag may drop a field on the direct
    // path. asName is excluded because appendCbor takes no options, and a property because it has
    // no address.
    const auto isPlain = [](const Field& field) {
        return field.locate && !(field.isReadOnly || field.omitIfNull || field.omitIfDefault || field.asName);
    };
    if (!std::ranges::all_of(fields, isPlain)) return cbor::Append(out, Write(object, defaults, {}));
    cbor::AppendMapHead(out, fields.size());
    for (const Field& field : fields) {
        cbor::AppendText(out, field.name);
        field.type->appendCbor(out, field.locate(const_cast<void*>(object)));
    }
}

void FieldList::Copy(void* to, const void* from, const CloneMap& clones) const {
    for (const Field& field : fields) {
        if (field.isReadOnly && !field.locate) continue;  // A shorthand for fields that are copied themselves.
        // References are relinked in a copy, so `from` keeps its own unless it is also `to`.
        const Temporary value = CopyOfField(field, from);
        if (field.type->relink) field.type->relink(value.get(), clones);
        field.SetRaw(to, value.get());
    }
}

// A replacement keeps the old entry's place in the order. The returned reference holds only until
// another Add, which may move the vector.
Field& FieldList::Add(Field field) {
    const auto existing = std::ranges::find(fields, field.name, &Field::name);
    return existing == fields.end() ? fields.emplace_back(std::move(field)) : *existing = std::move(field);
}

// The new entries point into `base`, which must outlive this list and keep its vectors unchanged,
// as the static lists of FieldsOf do. Each level of inheritance adds one pointer conversion.
void FieldList::Inherit(const FieldList& base, void* (*toBase)(void*)) {
    for (const Field& inherited : base.fields) {
        Field& field = Add(inherited);
        const Field* source = &inherited;
        if (field.locate) {
            field.locate = [=](void* object) { return source->locate(toBase(object)); };
        } else {
            field.getter = [=](const void* object, void* value) {
                source->getter(toBase(const_cast<void*>(object)), value);
            };
            field.setter = [=](void* object, const void* value) { source->setter(toBase(object), value); };
        }
    }
    for (const Method& inherited : base.methods) {
        methods.push_back({inherited.name, [toBase, source = &inherited](void* object, const Value& argument) {
                               source->call(toBase(object), argument);
                           }});
    }
}

}  // namespace hv
