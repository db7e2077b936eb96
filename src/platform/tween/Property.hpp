#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/core/Math.hpp"
#include "platform/core/Tracked.hpp"

namespace hv {

class Field;
class SceneObject;
class Value;

/// One field of an object or of one of its components, found by name, for tweens and clips to change.
class Property {
public:
    /// Bits 0 to 3 stand for x, y, z and w, or r, g, b and a.
    using Parts = unsigned;
    static constexpr Parts AllParts = 0b1111;

    /// A field of the object ("scale", "active") or of its first component that has it ("color"), or of a named
    /// component ("Image.fill"); then perhaps one part ("scale.x"). Beyond the described fields there is "alpha",
    /// and the "position" of a UI object is its anchored one.
    static std::optional<Property> Find(SceneObject& object, std::string_view name);
    /// `to` with the given parts taken from `from`.
    static Vec4 Merge(Vec4 to, Vec4 from, Parts parts);

    bool IsAlive() const { return _life.IsAlive(); }
    bool IsSameField(const Property& other) const { return _life == other._life && _field == other._field; }
    /// The parts that the name chose.
    Parts ChosenParts() const { return _parts; }

    /// Numbers, vectors and colours; these are read and written as four floats.
    bool IsNumeric() const { return _access != nullptr; }
    Vec4 Get() const;
    void Set(Vec4 value, Parts parts) const;

    // For a field of any type.
    void Read(const Value& value) const;
    /// Throws what Read would, and changes nothing.
    void Check(const Value& value) const;
    std::shared_ptr<void> Save() const;
    void Restore(const void* saved) const;

    struct Access;

private:
    Property(SceneObject& object, const Tracked& holder, void* self, const Field& field);
    static std::optional<Property> FindWhole(SceneObject& object, std::string_view name);

    SceneObject* _object;
    Liveness _life;
    void* _self;
    const Field* _field;
    const Access* _access = nullptr;
    Parts _parts = AllParts;
};

}  // namespace hv
