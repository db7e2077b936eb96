#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/SceneObject.hpp"

namespace hv {

/// Makes trees of objects while holding them inactive, so that no hook sees one half built. Private to this folder.
class TreeBuilder {
public:
    /// From an expanded template.
    static SceneObject& Build(const Value& root, std::string_view templateName, SceneObject* parent);
    static SceneObject& Clone(const SceneObject& source, SceneObject* parent);
    /// Lets a finished tree come to life.
    static SceneObject& Release(SceneObject& root);

private:
    struct PendingComponent {
        Component* component;
        const Value* fields;
    };

    explicit TreeBuilder(std::string_view templateName) : _templateName(templateName) {}

    static SceneObject& NewChild(SceneObject& parent);
    static void CloneStructure(const SceneObject& source, SceneObject& copy, CloneMap& clones);
    void BuildNode(const Value& node, SceneObject& object);
    void ReadMember(const Member& member, SceneObject& object);
    static void ReadFields(Component& component, const Value& fields);

    /// Runs `work`, naming the template, the node and the key in the DataError that it throws.
    template <class F>
    void At(const SceneObject& object, std::string_view key, F work);

    std::string_view _templateName;
    SceneObject* _root = nullptr;
    std::vector<PendingComponent> _pending;
};

}  // namespace hv
