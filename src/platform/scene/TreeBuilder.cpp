/*
 * Builds scene object trees, from expanded template data or as copies of live ones, in two passes:
 * structure first, then component fields. Build gathers components in _pending while BuildNode
 * walks the nodes; Clone pairs each original with its copy in a CloneMap. Both return a root that
 * is still held inactive, which the caller must pass to Release before it can come to life.
 */
#include "platform/scene/TreeBuilder.hpp"

#include <fmt/format.h>

#include "platform/scene/RectTransform.hpp"
#include "platform/scene/SceneState.hpp"
#include "platform/scene/TemplateExpander.hpp"

namespace hv {
namespace {

Component& AddComponentOf(const ComponentType& type, SceneObject& object) {
    if (!type.create) throw DataError(type.name + " cannot be made without arguments");
    return object.AddComponent(type.create(), type);
}

}  // namespace

SceneObject& TreeBuilder::Build(const Value& root, std::string_view templateName, SceneObject* parent) {
    TreeBuilder builder(templateName);
    builder._root = &SceneState::Get().NewObject(std::string(templateName.substr(templateName.rfind('/') + 1)), parent);
    try {
        builder.BuildNode(root, *builder._root);
        // Only now does every object and component exist that a reference can name.
        for (const auto& [component, fields] : builder._pending) {
            // NOLINTNEXTLINE(clang-analyzer-core.NullDereference): the analyzer loses a structured binding in a
            // capture.
            builder.At(component->Object(), component->Type().name, [&] { ReadFields(*component, *fields); });
        }
    } catch (...) {
        // Whatever was thrown, the half-built tree is taken out at once; otherwise it would stay
        // under its parent, still held.
        builder._root->DestroyImmediate();
        throw;
    }
    return *builder._root;
}

SceneObject& TreeBuilder::Clone(const SceneObject& source, SceneObject* parent) {
    // Listed before the new root exists, so a copy placed inside its own source is not among the
    // originals.
    const std::vector<SceneObject*> originals = source.Tree();
    SceneObject& root = SceneState::Get().NewObject(source.Name(), parent);
    CloneMap clones;
    // Entered beforehand, since the source's parent is not in the map. The loop makes each other
    // copy under its parent's copy, which needs Tree() to list parents first.
    clones.copies[&source] = &root;
    for (const SceneObject* object : originals) {
        Tracked*& copy = clones.copies[object];
        if (!copy) copy = &NewChild(*static_cast<SceneObject*>(clones.CopyOf(object->Parent())));
        CloneStructure(*object, *static_cast<SceneObject*>(copy), clones);
    }
    for (const SceneObject* object : originals) {
        for (const auto& component : object->Components()) {
            auto& copy = *static_cast<Component*>(clones.CopyOf(component.get()));
            copy.SetEnabled(component->IsEnabled());
            // The map is complete by now, so a reference between two components of the tree can be
            // led to the copies, whichever comes first.
            copy.Type().fields().Copy(copy.Self(), component->Self(), clones);
        }
    }
    return root;
}

SceneObject& TreeBuilder::Release(SceneObject& root) {
    // Lifting the root's hold is enough, as NewChild leaves none on the objects below.
    root._isHeld = false;
    root.RefreshActive();
    if (root.Parent()) root.Parent()->Notify(&Component::OnChildrenChanged);
    return root;
}

SceneObject& TreeBuilder::NewChild(SceneObject& parent) {
    SceneObject& child = SceneState::Get().NewObject("Node", &parent);
    child._isHeld = false;
    return child;
}

void TreeBuilder::CloneStructure(const SceneObject& source, SceneObject& copy, CloneMap& clones) {
    FieldsOf<SceneObject>().Copy(&copy, &source, clones);
    for (const auto& component : source.Components())
        clones.copies[component.get()] = &AddComponentOf(component->Type(), copy);
}

void TreeBuilder::BuildNode(const Value& node, SceneObject& object) {
    // Named first, so that an error in another member is reported under the node's own name.
    if (node["name"].IsString()) object.SetName(node["name"].AsString());
    for (const Member& member : node.Members()) {
        if (member.name != "children") At(object, member.name, [&] { ReadMember(member, object); });
    }
    if (const Value* children = node.Find("children")) {
        // After the node's own members, so a parent's rectangle is read before those of its
        // children.
        for (const Value& child : children->Items()) BuildNode(child, NewChild(object));
    }
}

void TreeBuilder::ReadMember(const Member& member, SceneObject& object) {
    if (IsComponentKey(member.name)) {
        // The part from "#" on is left out: "Label#2" finds "Label", so one node can have several
        // components of a type.
        const ComponentType* type =
            ComponentRegistry::Find(std::string_view(member.name).substr(0, member.name.find('#')));
        if (!type) throw DataError("there is no such component");
        Component& component = AddComponentOf(*type, object);
        // Rectangles come first, so that the other components' setters find their final size.
        if (RectTransform* rect = object.FindRectTransform(); rect == &component) {
            // Unless the node has a position, it starts at its anchors rather than at its parent's pivot.
            if (Vec2(object.LocalPosition()) == Vec2(0)) rect->SetAnchoredPosition(Vec2(0));
            return ReadFields(component, member.value);
        }
        // These point into the template's tree, which must stay unchanged until Build has gone
        // through the list.
        _pending.push_back({&component, &member.value});
    } else if (member.name == "layer" && member.value == "UI") {
        object.SetLayer(UILayerIndex);
    } else if (const Field* field = FieldsOf<SceneObject>().Find(member.name)) {
        field->Read(&object, member.value);
    } else {
        throw DataError("a node has no such key");
    }
}

void TreeBuilder::ReadFields(Component& component, const Value& fields) {
    const ReadContext context{.strict = true, .origin = &component.Object()};
    const FieldList& list = component.Type().fields();
    if (!fields.Find("enabled")) return list.Read(component.Self(), fields, context);

    // "enabled" is set on the component directly and not through its field list, so it is removed,
    // from a copy because other instances share the template's tree.
    Value others = fields;
    others.Remove("enabled");
    component.SetEnabled(fields["enabled"].AsBool());
    list.Read(component.Self(), others, context);
}

template <class F>
void TreeBuilder::At(const SceneObject& object, std::string_view key, F work) {
    try {
        work();
    } catch (DataError& error) {
        error.AddField(key);
        // The root's path is cut from the front, so the message gives the place within the
        // template and not what the tree was put under.
        error.AddSource(fmt::format("template {}, node {}{}", _templateName, _root->Name(),
                                    object.Path().substr(_root->Path().size())));
        throw;
    }
}

}  // namespace hv
