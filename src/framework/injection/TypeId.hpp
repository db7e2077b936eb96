#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

namespace hv {

/// The identity of a class as a key. Unlike typeid it needs only a forward declaration.
class TypeId {
public:
    constexpr TypeId() = default;

    template <class T>
    static constexpr TypeId Of() {
        return TypeId(&NameOf<T>);
    }

    /// The qualified name, for messages; empty for the empty id.
    constexpr std::string_view Name() const { return _name ? *_name : std::string_view(); }
    std::size_t Hash() const { return std::hash<const void*>()(_name); }

    constexpr explicit operator bool() const { return _name != nullptr; }
    constexpr bool operator==(const TypeId&) const = default;

private:
    constexpr explicit TypeId(const std::string_view* name) : _name(name) {}

    template <class T>
    static constexpr std::string_view Spell() {
        constexpr std::string_view Marker = "T = ";
        const std::string_view signature = __PRETTY_FUNCTION__;
        const std::size_t first = signature.find(Marker) + Marker.size();
        return signature.substr(first, signature.find_first_of(";]", first) - first);
    }

    template <class T>
    static constexpr std::string_view NameOf = Spell<T>();

    const std::string_view* _name = nullptr;
};

}  // namespace hv

template <>
struct std::hash<hv::TypeId> {
    std::size_t operator()(hv::TypeId type) const { return type.Hash(); }
};
