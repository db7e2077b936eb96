#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/records/Enum.hpp"
#include "platform/records/Value.hpp"

/// Makes a record of a struct whose members have their wire names; in its namespace, after it:
///     HV_RECORD(TimeResponseDTO, (ResponseDTOBase), (Time, Zone))
/// A record with other wire names or options, and every component, has `static void Describe(Fields<T>&)` instead.
#define HV_RECORD BOOST_DESCRIBE_STRUCT

namespace hv {

/// An object from which the paths of a template's references start. The objects of the scene are the origins; the
/// codecs of references, which lie with the scene, take an origin back as its object.
class ReferenceOrigin {
public:
    virtual ~ReferenceOrigin() = default;
};

class CloneMap;

struct ReadContext {
    /// A member that the record does not have is an error. Templates are read so; files and answers are not.
    bool strict = false;
    /// The object from which the paths of a template's references start.
    ReferenceOrigin* origin = nullptr;
};

struct WriteOptions {
    /// Leaves out members that equal those of a default-constructed record.
    bool omitDefaults = false;
    bool omitNulls = false;
    bool enumsAsNames = false;
    /// Blanks per level of JSON; below 0 is compact.
    int indent = -1;
    /// References are written as paths from this object, as a template has them; without it, from the root.
    const ReferenceOrigin* origin = nullptr;
};

/// How one type is read and written. Specialise it with
///     static void Read(const Value&, T&, const ReadContext&);   // throws DataError
///     static Value Write(const T&, const WriteOptions&);
template <class T>
struct Codec;

/// Appends the CBOR of what Write gives. The codecs of containers have an AppendCbor that builds no Value on the way,
/// which halves the time of a large save.
template <class T>
void AppendCbor(std::string& out, const T& from) {
    if constexpr (requires { Codec<T>::AppendCbor(out, from); }) {
        Codec<T>::AppendCbor(out, from);
    } else {
        cbor::Append(out, Codec<T>::Write(from, {}));
    }
}

/// A type's codec behind plain function pointers, so that one loop can walk every record.
struct FieldType {
    const std::type_info& id;
    void (*read)(const Value&, void*, const ReadContext&);
    Value (*write)(const void*, const WriteOptions&);
    void (*appendCbor)(std::string& out, const void*);
    void (*assign)(void* to, const void* from);
    /// Points references into a cloned tree at the copies. Null for types that hold none.
    void (*relink)(void*, const CloneMap&);
    void* (*create)();
    void (*destroy)(void*);
};

template <class T>
const FieldType& FieldTypeOf();

/// One entry of a field list: a data member, or a getter with its setter.
class Field {
public:
    /// Reading fails when the member is absent or null.
    Field& Required() { return SetFlag(isRequired); }
    Field& OmitIfNull() { return SetFlag(omitIfNull); }
    Field& OmitIfDefault() { return SetFlag(omitIfDefault); }
    /// Written even where defaults are left out.
    Field& AlwaysWritten() { return SetFlag(isAlwaysWritten); }
    /// Enumerations in it are written as names rather than numbers. Both are always read.
    Field& AsName() { return SetFlag(asName); }
    /// It is read but never written.
    Field& ReadOnly() { return SetFlag(isReadOnly); }

    template <class V>
    bool Is() const {
        return type->id == typeid(V);
    }
    /// For callers such as clips that have checked Is<V>().
    template <class V>
    V Get(const void* object) const {
        V value{};
        GetRaw(object, &value);
        return value;
    }
    template <class V>
    void Set(void* object, const V& value) const {
        SetRaw(object, &value);
    }

    void GetRaw(const void* object, void* value) const;
    void SetRaw(void* object, const void* value) const;
    void Read(void* object, const Value& value, const ReadContext& context = {}) const;
    Value Write(const void* object, WriteOptions options = {}) const;

    std::string name;
    const FieldType* type = nullptr;
    /// Where a data member lies in the object; empty for a property.
    std::function<void*(void* object)> locate;
    std::function<void(const void* object, void* value)> getter;
    std::function<void(void* object, const void* value)> setter;
    bool isRequired = false;
    bool omitIfNull = false;
    bool omitIfDefault = false;
    bool isAlwaysWritten = false;
    bool asName = false;
    bool isReadOnly = false;

private:
    Field& SetFlag(bool& flag) {
        flag = true;
        return *this;
    }
};

/// A method that clip events and templates can call by name.
struct Method {
    std::string name;
    std::function<void(void* object, const Value& argument)> call;
};

/// The fields and methods of one class, bases first. `object` always points at that very class.
class FieldList {
public:
    /// Both ignore case; null when there is none.
    const Field* Find(std::string_view name) const;
    const Method* FindMethod(std::string_view name) const;

    /// Absent members keep the values they have. Fields are set in the list's order, not the document's.
    void Read(void* object, const Value& value, const ReadContext& context) const;
    /// `defaults` is a default-constructed object, to leave out members that equal its own.
    Value Write(const void* object, const void* defaults, const WriteOptions& options) const;
    void AppendCbor(std::string& out, const void* object, const void* defaults) const;
    /// Gives `to` the fields of `from`, with references relinked. The two may be the same object.
    void Copy(void* to, const void* from, const CloneMap& clones) const;

    /// A field with the exact name of an inherited one takes its place.
    Field& Add(Field field);
    void Inherit(const FieldList& base, void* (*toBase)(void*));

    std::vector<Field> fields;
    std::vector<Method> methods;
};

template <class T>
const FieldList& FieldsOf();

/// Collects the field list of T.
///
///     static void Describe(Fields<Badge>& f) {
///         f.Base<Widget>();
///         f("label", &Badge::_label).Required();
///         f("count", &Badge::Count, &Badge::SetCount);
///         f.Method("OnPopped", &Badge::OnPopped);
///     }
template <class T>
class Fields {
public:
    explicit Fields(FieldList& list) : _list(list) {}

    template <class B>
    void Base() {
        _list.Inherit(FieldsOf<B>(), [](void* object) -> void* { return static_cast<B*>(static_cast<T*>(object)); });
    }

    template <class V, class Owner>
    Field& operator()(std::string name, V Owner::* member) {
        return _list.Add({std::move(name), &FieldTypeOf<V>(),
                          [member](void* object) -> void* { return &(static_cast<T*>(object)->*member); }});
    }

    /// A property. Getter and setter are methods, or functions that take the object first.
    template <class Getter, class Setter>
    Field& operator()(std::string name, Getter getter, Setter setter) {
        using V = std::remove_cvref_t<std::invoke_result_t<Getter, const T&>>;
        return _list.Add({std::move(name), &FieldTypeOf<V>(), nullptr,
                          [getter](const void* object, void* value) {
                              *static_cast<V*>(value) = std::invoke(getter, *static_cast<const T*>(object));
                          },
                          [setter](void* object, const void* value) {
                              std::invoke(setter, *static_cast<T*>(object), *static_cast<const V*>(value));
                          }});
    }

    template <class R, class Owner>
    void Method(std::string name, R (Owner::*method)()) {
        _list.methods.push_back(
            {std::move(name), [method](void* object, const Value&) { (static_cast<T*>(object)->*method)(); }});
    }

    template <class R, class Owner, class Argument>
    void Method(std::string name, R (Owner::*method)(Argument)) {
        _list.methods.push_back({std::move(name), [method](void* object, const Value& value) {
                                     std::remove_cvref_t<Argument> argument{};
                                     if (!value.IsNull()) FieldTypeOf<decltype(argument)>().read(value, &argument, {});
                                     (static_cast<T*>(object)->*method)(argument);
                                 }});
    }

private:
    FieldList& _list;
};

namespace detail {

template <class B>
B* DescribedClass(void (*)(Fields<B>&));

/// T or one of its bases has a Describe function.
template <class T>
concept HasDescribe = requires { DescribedClass(&T::Describe); };

template <class T, template <class...> class List, class... D>
void AddBases(Fields<T>& fields, List<D...>) {
    (fields.template Base<typename D::type>(), ...);
}

template <class T, template <class...> class List, class... D>
void AddMembers(Fields<T>& fields, List<D...>) {
    (fields(D::name, D::pointer), ...);
}

}  // namespace detail

template <class T>
concept Record = detail::HasDescribe<T> || boost::describe::has_describe_members<T>::value;

/// A class that describes nothing itself has the fields of its nearest base that does.
template <class T>
const FieldList& FieldsOf() {
    static const FieldList list = [] {
        namespace describe = boost::describe;
        FieldList result;
        Fields<T> fields(result);
        if constexpr (requires { T::Describe(fields); }) {
            T::Describe(fields);
        } else if constexpr (describe::has_describe_members<T>::value) {
            detail::AddBases(fields, describe::describe_bases<T, describe::mod_public>());
            detail::AddMembers(fields, describe::describe_members<T, describe::mod_public>());
        } else if constexpr (detail::HasDescribe<T>) {
            fields.template Base<std::remove_pointer_t<decltype(detail::DescribedClass(&T::Describe))>>();
        }
        return result;
    }();
    return list;
}

template <class T>
concept Relinkable = requires(T& value, const CloneMap& clones) { Codec<T>::Relink(value, clones); };

template <class T>
const FieldType& FieldTypeOf() {
    static constexpr FieldType type{
        typeid(T),
        [](const Value& value, void* to, const ReadContext& context) {
            Codec<T>::Read(value, *static_cast<T*>(to), context);
        },
        [](const void* from, const WriteOptions& options) {
            return Codec<T>::Write(*static_cast<const T*>(from), options);
        },
        [](std::string& out, const void* from) { AppendCbor(out, *static_cast<const T*>(from)); },
        [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); },
        []() -> void (*)(void*, const CloneMap&) {
            if constexpr (Relinkable<T>) {
                return [](void* value, const CloneMap& clones) { Codec<T>::Relink(*static_cast<T*>(value), clones); };
            } else {
                return nullptr;
            }
        }(),
        []() -> void* { return new T(); },
        [](void* value) { delete static_cast<T*>(value); }};
    return type;
}

}  // namespace hv

#include "platform/records/Codecs.hpp"
