/*
 * Finds templates by name, expands them and makes scene objects from them. Root() has
 * TemplateExpander expand the document and keeps the result twice: in the expansions shared by
 * name, and in the Template value itself. Instantiation hands that tree to TreeBuilder, which
 * builds it held inactive and then releases it. Theme reads its document on first use and answers
 * lookups by dotted path.
 */
#include "platform/scene/Template.hpp"

#include <fmt/format.h>

#include "platform/core/PerRun.hpp"
#include "platform/core/Strings.hpp"
#include "platform/scene/TemplateExpander.hpp"
#include "platform/scene/TreeBuilder.hpp"
#include "platform/storage/Resources.hpp"

namespace hv {
namespace {

struct Expansion {
    /// Tells whether the resource has been replaced since. It does not keep the document: once expanded, the parsed
    /// file can go from the resources' cache.
    std::weak_ptr<const Value> document;
    std::shared_ptr<const Value> root;
};

PerRun<StringMap<Expansion>> expansions;
PerRun<std::shared_ptr<const Value>> theme;

[[noreturn]] void ThrowNoTemplate(std::string_view name) {
    throw DataError(fmt::format("there is no template \"{}\"", name));
}

}  // namespace

Template Template::Find(std::string_view name) {
    Template result;
    if (Resources::Exists(ResourceKind::Template, name)) result._name = name;
    return result;
}

Template Template::Load(std::string_view name) {
    Template result = Find(name);
    if (!result) ThrowNoTemplate(name);
    return result;
}

Template Template::FromValue(const Value& root, std::string name) {
    Template result;
    result._root = std::make_shared<const Value>(TemplateExpander::Expand(root, name));
    result._name = std::move(name);
    return result;
}

size_t Template::KeptExpansions() { return expansions->size(); }

void Template::ReleaseUnused() {
    // A count of one means that only the entry itself holds the tree; a Template that has called
    // Root() adds to the count and so keeps the entry.
    std::erase_if(*expansions, [](const auto& entry) { return entry.second.root.use_count() == 1; });
}

const Value& Template::Root() const {
    if (_root) return *_root;
    const std::shared_ptr<const Value> document = *this ? Resources::ReadJson(ResourceKind::Template, _name) : nullptr;
    if (!document) ThrowNoTemplate(_name);
    Expansion& expansion = (*expansions)[_name];
    // lock() gives null once the old document is gone, so the tree is expanded anew both when the
    // resource was replaced and when its document was dropped and parsed again.
    if (expansion.document.lock() != document) {
        expansion = {document, std::make_shared<const Value>(TemplateExpander::Expand(*document, _name))};
    }
    _root = expansion.root;
    return *_root;
}

SceneObject& Template::Instantiate(SceneObject* parent) const {
    return TreeBuilder::Release(TreeBuilder::Build(Root(), _name, parent));
}

SceneObject& Template::InstantiateInactive(SceneObject* parent) const {
    SceneObject& root = TreeBuilder::Build(Root(), _name, parent);
    // Must come before Release, so that the root is already switched off when the hold is lifted.
    root.SetActive(false);
    return TreeBuilder::Release(root);
}

void Codec<Template>::Read(const Value& value, Template& to, const ReadContext&) {
    if (value.IsObject()) {
        to = Template::FromValue(value, "Node");
    } else {
        to = value.IsNull() || value == "" ? Template() : Template::Load(value.AsString());
    }
}

Value Codec<Template>::Write(const Template& from, const WriteOptions&) { return from.Name(); }

const Value& Theme::Get(std::string_view path) {
    if (!*theme) *theme = Resources::ReadJson(ResourceKind::Config, "theme");
    const Value* entry = theme->get();
    // Once a part is missing, entry stays null for the rest of the path, and the check below
    // reports the path as a whole.
    for (const std::string& name : Split(path, '.')) entry = entry ? entry->Find(name) : nullptr;
    if (!entry) throw DataError(fmt::format("\"${}\" is neither a parameter nor in the theme", path));
    return *entry;
}

Value Theme::Apply(const Value& document) { return SubstituteNames(document, Value()); }

}  // namespace hv
