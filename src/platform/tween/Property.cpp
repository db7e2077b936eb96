/*
 * Finds a described field of a scene object or component by name and reads or writes it. Find
 * resolves aliases and a last part letter, FindWhole the field itself. Numeric fields go through a
 * table that widens them to four floats, so tweens can treat them alike; Read, Save and Restore
 * use the field's own type instead. The holder is kept as a raw pointer, so its life is checked
 * before it is touched.
 */
#include "platform/tween/Property.hpp"

#include <cmath>

#include "platform/core/Strings.hpp"
#include "platform/scene/RectTransform.hpp"
#include "platform/scene/SceneObject.hpp"

namespace hv {

struct Property::Access {
    const std::type_info& type;
    Vec4 (*get)(const Field&, const void* self);
    void (*set)(const Field&, void* self, Vec4);
};

namespace {

// A single number fills all four parts and shorter vectors are padded with 0; Narrow takes back
// just the parts its type has.
Vec4 Widen(float value) { return Vec4(value); }
Vec4 Widen(int value) { return Vec4(static_cast<float>(value)); }
Vec4 Widen(Vec2 value) { return {value, 0, 0}; }
Vec4 Widen(Vec3 value) { return {value, 0}; }
Vec4 Widen(Vec4 value) { return value; }
Vec4 Widen(Color value) { return {value.r, value.g, value.b, value.a}; }

template <class T>
T Narrow(Vec4 value) {
    if constexpr (std::is_same_v<T, float>) {
        return value.x;
    } else if constexpr (std::is_same_v<T, int>) {
        // Rounds to the nearest, so 1.6 becomes 2 where a plain cast would give 1.
        return static_cast<int>(std::lround(value.x));
    } else if constexpr (std::is_same_v<T, Color>) {
        return {value.x, value.y, value.z, value.w};
    } else {
        return T(value);
    }
}

template <class T>
constexpr Property::Access AccessTo() {
    return {typeid(T), [](const Field& field, const void* self) { return Widen(field.Get<T>(self)); },
            [](const Field& field, void* self, Vec4 value) { field.Set(self, Narrow<T>(value)); }};
}

constexpr Property::Access NumericTypes[] = {AccessTo<float>(), AccessTo<int>(),  AccessTo<Vec2>(),
                                             AccessTo<Vec3>(),  AccessTo<Vec4>(), AccessTo<Color>()};

/// The part that a last ".x" or ".a" names, or 0.
Property::Parts PartNamedBy(std::string_view name) {
    if (name.size() < 2 || name[name.size() - 2] != '.') return 0;
    // Both spellings share a bit: b is at index 6, and 6 % 4 gives bit 2, as for z.
    const size_t index = std::string_view("xyzwrgba").find(name.back());
    return index == std::string_view::npos ? 0 : 1u << index % 4;
}

}  // namespace

Property::Property(SceneObject& object, const Tracked& holder, void* self, const Field& field)
    : _object(&object), _life(holder.Life()), _self(self), _field(&field) {
    for (const Access& access : NumericTypes) {
        // For a type outside the table _access stays null, so Get and Set need IsNumeric first.
        if (access.type == field.type->id) _access = &access;
    }
}

std::optional<Property> Property::Find(SceneObject& object, std::string_view name) {
    // Chooses the z part alone, so a Set with ChosenParts keeps the x and y of euler.
    if (name == "rotation") return Find(object, "euler.z");
    if (const Parts part = PartNamedBy(name)) {
        name.remove_suffix(2);
        std::optional<Property> property = FindWhole(object, name);
        if (property) property->_parts = part;
        return property;
    }
    const std::optional<Property> property = FindWhole(object, name);
    // A described field called alpha wins, as in WorldText; without one the name means the a part
    // of color.
    return !property && name == "alpha" ? Find(object, "color.a") : property;
}

std::optional<Property> Property::FindWhole(SceneObject& object, std::string_view name) {
    if (name == "position" && object.FindRectTransform()) name = "Rect.at";
    const ComponentType* wanted = nullptr;
    if (const size_t dot = name.find('.'); dot != std::string_view::npos) {
        wanted = ComponentRegistry::Find(name.substr(0, dot));
        if (!wanted) return {};
        name.remove_prefix(dot + 1);
    } else if (const Field* field = FieldsOf<SceneObject>().Find(name)) {
        // Without a component name, the object's own fields hide those of its components.
        return Property(object, object, &object, *field);
    }
    for (const auto& component : object.Components()) {
        if (!component->IsAlive() || (wanted && wanted != &component->Type())) continue;
        if (const Field* field = component->Type().fields().Find(name))
            return Property(object, *component, component->Self(), *field);
    }
    return {};
}

Vec4 Property::Merge(Vec4 to, Vec4 from, Parts parts) {
    return {parts & 1 ? from.x : to.x, parts & 2 ? from.y : to.y, parts & 4 ? from.z : to.z, parts & 8 ? from.w : to.w};
}

Vec4 Property::Get() const { return IsAlive() ? _access->get(*_field, _self) : Vec4(0); }

void Property::Set(Vec4 value, Parts parts) const {
    // A partial write reads the field first, so the other parts keep whatever was set in the
    // meantime.
    if (IsAlive()) _access->set(*_field, _self, parts == AllParts ? value : Merge(Get(), value, parts));
}

void Property::Read(const Value& value) const {
    if (IsAlive()) _field->Read(_self, value, {.strict = true, .origin = _object});
}

void Property::Check(const Value& value) const {
    // Reads into the temporary copy from Save, which is dropped at the end of the statement.
    _field->type->read(value, Save().get(), {.strict = true, .origin = _object});
}

std::shared_ptr<void> Property::Save() const {
    // The type's own destroy goes along as the deleter, since a void pointer can't free the value
    // itself. With a dead holder the value stays as create made it.
    std::shared_ptr<void> saved(_field->type->create(), _field->type->destroy);
    if (IsAlive()) _field->GetRaw(_self, saved.get());
    return saved;
}

void Property::Restore(const void* saved) const {
    if (IsAlive()) _field->SetRaw(_self, saved);
}

}  // namespace hv
