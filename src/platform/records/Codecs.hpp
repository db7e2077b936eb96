/*
 * Chooses for each type, while compiling, a Codec that turns it into a Value and back. The
 * functions at the end are the entrance: FromJson parses the text, FromValue makes an empty T, and
 * Codec::Read fills it in place. Codecs of containers and records call those of their parts, so
 * nested types need nothing more than a codec for each part. Some codecs can also append CBOR to a
 * string, and some offer Relink, which goes through a cloned object with a CloneMap.
 */
#pragma once

#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "platform/core/DateTime.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/OrderedMap.hpp"
#include "platform/records/Fields.hpp"

// How the common types are read and written. A null leaves a plain value as it is, and empties an optional or a
// pointer; only those two write null.
namespace hv {

// Only declares the codec; Read and Write must be defined in one source file. Use it inside
// namespace hv and before anything that needs the codec of the type, since a specialization has to
// come before its first use.
#define HV_DECLARE_CODEC(Type)                                                       \
    template <>                                                                      \
    struct Codec<Type> {                                                             \
        using Coded = Type;                                                          \
        static void Read(const Value& value, Coded& to, const ReadContext& context); \
        static Value Write(const Coded& from, const WriteOptions& options);          \
    }

HV_DECLARE_CODEC(Value);
HV_DECLARE_CODEC(bool);
HV_DECLARE_CODEC(float);
HV_DECLARE_CODEC(double);
/// Also read from a number or a truth value.
HV_DECLARE_CODEC(std::string);
/// Vectors are written [x, y]; {"x": 1, "y": 2} and one number for all parts are read too.
HV_DECLARE_CODEC(Vec2);
HV_DECLARE_CODEC(Vec2i);
/// Two numbers leave z as it is.
HV_DECLARE_CODEC(Vec3);
// An array needs all four numbers here, whereas Vec3 makes do with two.
HV_DECLARE_CODEC(Vec4);
/// [x, y, width, height].
HV_DECLARE_CODEC(Rect);
/// "#RRGGBB", "#RRGGBBAA" or [r, g, b, a].
HV_DECLARE_CODEC(Color);
/// ISO 8601.
HV_DECLARE_CODEC(DateTime);
/// "00:30:00".
HV_DECLARE_CODEC(TimeSpan);

namespace detail {

int64_t ReadInteger(const Value& value, int64_t min, int64_t max);
int64_t ReadEnum(const Value& value, std::span<const EnumEntry> entries, int64_t min, int64_t max);
/// Read one item or entry, naming its place in what they throw.
void ReadItem(const FieldType& type, const Value& value, void* to, size_t index, const ReadContext& context);
void ReadEntry(const FieldType& type, const Value& value, void* to, std::string_view key, const ReadContext& context);
std::string KeyText(const Value& key);

// Shared by the lists and sets below, and by arrays for writing.
template <class Container>
struct ListCodec {
    using Item = typename Container::value_type;

    static void Read(const Value& value, Container& to, const ReadContext& context) {
        if (value.IsNull()) return;
        // The new items replace the old ones. If an item throws, the list is left with those read
        // before it.
        to.clear();
        for (size_t index = 0; const Value& source : value.Items()) {
            // Begins from a fresh item, so fields that the document leaves out have their defaults
            // and nothing of the former list.
            Item item{};
            ReadItem(FieldTypeOf<Item>(), source, &item, index++, context);
            // Inserting at the end suits both kinds of container: a vector appends, while a set
            // takes the place as a hint and drops duplicates, so [3, 1, 3] becomes 1, 3.
            to.insert(to.end(), std::move(item));
        }
    }
    static Value Write(const Container& from, const WriteOptions& options) {
        Value::Array items;
        items.reserve(from.size());
        for (const Item& item : from) items.push_back(Codec<Item>::Write(item, options));
        return items;
    }
    static void AppendCbor(std::string& out, const Container& from) {
        // The head announces the number of items, so exactly that many must follow.
        cbor::AppendArrayHead(out, from.size());
        for (const Item& item : from) hv::AppendCbor(out, item);
    }
};

}  // namespace detail

// bool is integral too, but its own full specialization above goes first.
template <std::integral T>
struct Codec<T> {
    static void Read(const Value& value, T& to, const ReadContext&) {
        if (value.IsNull()) return;
        // The upper half of the 64-bit unsigned range does not fit the int64_t bounds of
        // ReadInteger, so this type is read by a way of its own.
        if constexpr (std::is_unsigned_v<T> && sizeof(T) == sizeof(uint64_t)) {
            to = value.AsUInt64();
        } else {
            // The limits of the remaining types fit into int64_t. Checking before the cast means
            // that -1 for an unsigned type is rejected and does not turn into a huge number.
            to = static_cast<T>(
                detail::ReadInteger(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
        }
    }
    static Value Write(T from, const WriteOptions&) { return from; }
};

/// Read by number or by name. A number that has no name is kept.
template <class E>
    requires std::is_enum_v<E>
struct Codec<E> {
    // The bounds are those of the underlying type, not of the named values: over uint8_t, 255 is
    // kept even without a name, and 256 is rejected.
    static void Read(const Value& value, E& to, const ReadContext&) {
        using Limits = std::numeric_limits<std::underlying_type_t<E>>;
        if (!value.IsNull())
            to = static_cast<E>(detail::ReadEnum(value, EnumEntries<E>(), Limits::min(), Limits::max()));
    }
    // With names asked for, a value 9 that has none is written as the text "9", which ReadEnum
    // treats as a number and not as a name.
    static Value Write(E from, const WriteOptions& options) {
        return options.enumsAsNames ? Value(EnumName(from)) : Value(static_cast<int64_t>(from));
    }
};

// Leaves the work to the field table of the type. Fields are read into the object as it stands.
template <Record T>
struct Codec<T> {
    static void Read(const Value& value, T& to, const ReadContext& context) {
        if (!value.IsNull()) FieldsOf<T>().Read(&to, value, context);
    }
    static Value Write(const T& from, const WriteOptions& options) {
        return FieldsOf<T>().Write(&from, &Defaults(), options);
    }
    static void AppendCbor(std::string& out, const T& from) { FieldsOf<T>().AppendCbor(out, &from, &Defaults()); }
    // Made at the first call and then shared by Write and AppendCbor, so T must be constructible
    // without arguments.
    static const T& Defaults() {
        static const T defaults{};
        return defaults;
    }
    // The object is source and target at once, so the copy works in place, with `clones` at hand.
    static void Relink(T& value, const CloneMap& clones) { FieldsOf<T>().Copy(&value, &value, clones); }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const Value& value, std::optional<T>& to, const ReadContext& context) {
        if (value.IsNull()) return to.reset();
        // An optional that already holds something is read into, so what the document leaves out
        // stays; an empty one starts from T{}.
        if (!to) to = T{};
        Codec<T>::Read(value, *to, context);
    }
    static Value Write(const std::optional<T>& from, const WriteOptions& options) {
        return from ? Codec<T>::Write(*from, options) : Value();
    }
    static void AppendCbor(std::string& out, const std::optional<T>& from) {
        // Null stands for the empty optional, so that its place in a surrounding array or map is
        // still filled.
        if (!from) return cbor::Append(out, nullptr);
        hv::AppendCbor(out, *from);
    }
};

// Makes a new object at each read, unlike the optional, so other holders of the old one do not see
// it change. The pointer is set last: if the read throws, it still holds the old object.
template <class T>
struct Codec<std::shared_ptr<T>> {
    static void Read(const Value& value, std::shared_ptr<T>& to, const ReadContext& context) {
        if (value.IsNull()) return to.reset();
        // A pointer to const can be read as well, because the object is filled before it becomes
        // const.
        auto object = std::make_shared<std::remove_const_t<T>>();
        Codec<std::remove_const_t<T>>::Read(value, *object, context);
        to = std::move(object);
    }
    static Value Write(const std::shared_ptr<T>& from, const WriteOptions& options) {
        return from ? Codec<std::remove_const_t<T>>::Write(*from, options) : Value();
    }
};

template <class T>
struct Codec<std::vector<T>> : detail::ListCodec<std::vector<T>> {
    static void Relink(std::vector<T>& items, const CloneMap& clones)
        requires Relinkable<T>
    {
        for (T& item : items) Codec<T>::Relink(item, clones);
    }
};

// Has no Relink, as the items of a set cannot be changed in place.
template <class T>
struct Codec<std::set<T>> : detail::ListCodec<std::set<T>> {};

template <class T, size_t Count>
struct Codec<std::array<T, Count>> {
    static void Read(const Value& value, std::array<T, Count>& to, const ReadContext& context) {
        if (value.IsNull()) return;
        // Checked before the first item is read, so a wrong count leaves the array untouched. The
        // items are then read in place, and a null one keeps its old value.
        if (value.Items().size() != Count) throw DataError("expected " + std::to_string(Count) + " items");
        for (size_t i = 0; i < Count; ++i) detail::ReadItem(FieldTypeOf<T>(), value.Items()[i], &to[i], i, context);
    }
    static Value Write(const std::array<T, Count>& from, const WriteOptions& options) {
        // Writing needs only the size and the items. ListCodec's Read would not do, since an array
        // cannot be cleared.
        return detail::ListCodec<std::array<T, Count>>::Write(from, options);
    }
    static void Relink(std::array<T, Count>& items, const CloneMap& clones)
        requires Relinkable<T>
    {
        for (T& item : items) Codec<T>::Relink(item, clones);
    }
};

/// OrderedMap keeps the document's order, std::map sorts. Keys are text, integers or enumerations (by name).
template <class Map>
    requires(!Record<Map> && requires { typename Map::mapped_type; })
struct Codec<Map> {
    using Key = typename Map::key_type;
    using Mapped = typename Map::mapped_type;

    static void Read(const Value& value, Map& to, const ReadContext& context) {
        if (value.IsNull()) return;
        to.clear();
        for (const auto& [name, source] : value.Members()) {
            Key key{};
            // The key goes through its own codec, so a bad name is reported like a bad value.
            detail::ReadEntry(FieldTypeOf<Key>(), name, &key, name, context);
            // The entry is made first and then filled, so a null gives an entry with the default
            // value. Names that lead to the same key, such as "Left" and "left" for an
            // enumeration, are read into one entry, the later over the earlier.
            detail::ReadEntry(FieldTypeOf<Mapped>(), source, &to[key], name, context);
        }
    }
    static Value Write(const Map& from, const WriteOptions& options) {
        Value::Object members;
        for (const auto& [key, mapped] : from) members.push_back({NameOf(key), Codec<Mapped>::Write(mapped, options)});
        return members;
    }
    static void AppendCbor(std::string& out, const Map& from) {
        cbor::AppendMapHead(out, from.size());
        for (const auto& [key, mapped] : from) {
            cbor::AppendText(out, NameOf(key));
            hv::AppendCbor(out, mapped);
        }
    }
    // Asks for names whatever the caller's options say, so enumeration keys stay readable even
    // where enumeration values are written as numbers.
    static std::string NameOf(const Key& key) {
        return detail::KeyText(Codec<Key>::Write(key, {.enumsAsNames = true}));
    }
    // Goes through the mapped values only; the keys stay as they are.
    static void Relink(Map& map, const CloneMap& clones)
        requires Relinkable<Mapped>
    {
        for (auto& entry : map) Codec<Mapped>::Relink(entry.second, clones);
    }
};

// The ways in and out. Readers throw DataError.

template <class T>
void ReadInto(const Value& value, T& to, const ReadContext& context = {}) {
    Codec<T>::Read(value, to, context);
}

template <class T>
T FromValue(const Value& value, const ReadContext& context = {}) {
    // Value-initialized, so a null document or missing parts leave zeros and defaults.
    T result{};
    ReadInto(value, result, context);
    return result;
}

template <class T>
Value ToValue(const T& from, const WriteOptions& options = {}) {
    return Codec<T>::Write(from, options);
}

template <class T>
T FromJson(std::string_view text) {
    return FromValue<T>(Value::ParseJson(text));
}

template <class T>
std::string ToJson(const T& from, const WriteOptions& options = {}) {
    // The options are used twice: the codecs follow them, and the text takes its indent from them.
    return ToValue(from, options).ToJson(options.indent);
}

template <class T>
std::string ToCbor(const T& from) {
    std::string bytes;
    AppendCbor(bytes, from);
    return bytes;
}

}  // namespace hv
