#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/records/Fields.hpp"
#include "platform/scene/SceneObject.hpp"

namespace hv {

/// A tree of scene objects as data, from which any number of instances can be made. docs/templates.md gives the
/// format. As a field of a component it is set by name, or by a node written in place.
class Template {
public:
    /// Empty.
    Template() = default;

    /// Empty when there is no such resource.
    static Template Find(std::string_view name);
    /// Throws DataError when there is no such resource.
    static Template Load(std::string_view name);
    static Template FromValue(const Value& root, std::string name = "template");
    static Template FromJson(std::string_view text) { return FromValue(Value::ParseJson(text)); }
    /// How many templates have their expanded trees kept.
    static size_t KeptExpansions();
    /// Forgets the expanded trees that no template value holds any more; a later use expands its template again.
    static void ReleaseUnused();

    explicit operator bool() const { return !_name.empty(); }
    const std::string& Name() const { return _name; }
    /// The root node with includes, overrides, parameters and theme worked in.
    const Value& Root() const;

    /// A new instance, in its authored local placement. Awake and OnEnable run inside the call, once every field
    /// and reference is set. A faulty template throws DataError, naming file, node and field, and leaves nothing.
    SceneObject& Instantiate(SceneObject* parent = nullptr) const;
    /// The same, returning the root's component.
    template <class T>
    T& Instantiate(SceneObject* parent = nullptr) const {
        return Instantiate(parent).RequireComponent<T>();
    }
    /// An instance whose root is switched off, so that no hook has run yet.
    SceneObject& InstantiateInactive(SceneObject* parent = nullptr) const;

private:
    std::string _name;
    mutable std::shared_ptr<const Value> _root;
};

HV_DECLARE_CODEC(Template);

/// The colours and text styles of assets/theme.json.
class Theme {
public:
    /// "palette.blue.body". Throws DataError when there is no such entry.
    static const Value& Get(std::string_view path);
    /// The document with its "$path" texts and "use" members replaced as in a template.
    static Value Apply(const Value& document);
};

}  // namespace hv
