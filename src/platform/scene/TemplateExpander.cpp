/*
 * Turns a template document into one plain tree. ExpandFile settles the parameters, replaces the
 * names in the body and passes it to ExpandNode; that starts from the included template, if there
 * is one, and lets Merge lay the node's own members, overrides and children over it. Children and
 * includes lead back into ExpandNode and ExpandFile, with _chain recording the files under way so
 * that a circle is caught.
 */
#include "platform/scene/TemplateExpander.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "platform/core/Strings.hpp"
#include "platform/scene/Template.hpp"
#include "platform/storage/Resources.hpp"

namespace hv {
namespace {

class Substitution {
public:
    Substitution(const Value& parameters, int depth) : _parameters(parameters), _depth(depth) {}

    Value Apply(const Value& value) const {
        if (value.IsString()) return ApplyToText(value.AsString());
        if (value.IsObject()) return ApplyToObject(value);
        if (!value.IsArray()) return value;
        Value::Array items;
        for (const Value& item : value.Items()) items.push_back(Apply(item));
        return items;
    }

private:
    /// Theme entries may name each other; this stops a circle.
    static constexpr int MaxDepth = 16;

    Value Lookup(std::string_view name) const {
        const std::vector<std::string> path = Split(name, '.');
        // A parameter hides the theme entry with the same first part: given a parameter "card",
        // "card.color" is sought in it alone.
        if (const Value* value = _parameters.Find(path[0])) {
            for (size_t i = 1; i < path.size(); ++i) value = &(*value)[path[i]];
            return *value;
        }
        if (_depth == MaxDepth) throw DataError(fmt::format("\"${}\" is defined by itself", name));
        // The parameters are empty here, so a theme entry can name only other theme entries,
        // whichever template uses it.
        return Substitution(Value(), _depth + 1).Apply(Theme::Get(name));
    }

    std::string Interpolate(std::string_view text) const {
        std::string result;
        for (size_t at; (at = text.find('$')) != text.npos;) {
            result.append(text.substr(0, at));
            text.remove_prefix(at);
            // In "${size}px" end is 6, the name is the 4 characters from 2, and "px" is left to
            // scan. "$$" gives one "$"; a lone "$", or a "${" that is not closed, stays as
            // written.
            const size_t end = text.find('}');
            if (text.starts_with("${") && end != text.npos) {
                result += FromValue<std::string>(Lookup(text.substr(2, end - 2)));
                text.remove_prefix(end + 1);
            } else {
                result += '$';
                text.remove_prefix(text.starts_with("$$") ? 2 : 1);
            }
        }
        return result.append(text);
    }

    Value ApplyToText(std::string_view text) const {
        // A text that is one name gives the value itself, so "$size" may yield a number or an
        // object. The name is interpolated first: with n = 2, "$icon${n}" looks up "icon2". "$5"
        // is no name and stays text.
        const bool isName = text.size() > 1 && text[0] == '$' && std::isalpha(static_cast<unsigned char>(text[1]));
        return isName ? Lookup(Interpolate(text.substr(1))) : Value(Interpolate(text));
    }

    Value ApplyToObject(const Value& object) const {
        Value result = Value::Object();
        // Sources go in first and in order, so a later one wins over an earlier, and the object's
        // own members win over them all, wherever "use" stands.
        if (const Value* use = object.Find("use")) {
            const Value sources = Apply(*use);
            for (const Value& source : sources.IsArray() ? sources.Items() : Value::Array{sources}) {
                if (source.IsNull()) continue;
                for (const auto& [name, value] : source.Members()) result.Set(name, value);
            }
        }
        for (const auto& [name, value] : object.Members()) {
            if (name != "use") result.Set(Interpolate(name), Apply(value));
        }
        return result;
    }

    const Value& _parameters;
    int _depth;
};

bool IsDropped(const Value& node) {
    const Value* when = node.Find("when");
    return when && (when->IsNull() || *when == false || *when == 0 || *when == "");
}

/// Where a node stands: in which list, and at which index.
struct NodePlace {
    Value::Array* siblings = nullptr;
    size_t index = 0;

    Value& Node() const { return (*siblings)[index]; }
};

// Breadth first, so a shallower node wins over a deeper one, and the earlier wins within a level.
// The start node itself is not tested. Without a match, siblings is null.
NodePlace NearestNamed(Value& start, std::string_view name) {
    std::vector<Value*> queue{&start};
    for (size_t next = 0; next < queue.size(); ++next) {
        Value* children = queue[next]->Find("children");
        for (size_t i = 0; children && i < children->Items().size(); ++i) {
            if (children->Items()[i]["name"] == name) return {&children->Items(), i};
            queue.push_back(&children->Items()[i]);
        }
    }
    return {};
}

NodePlace ResolveNode(Value& root, std::string_view path) {
    NodePlace place;
    for (const std::string& name : Split(path, '/')) {
        // "Panel/Icon" takes the nearest "Panel" under the root, then the nearest "Icon" under
        // that; levels between may be left out.
        place = NearestNamed(place.siblings ? place.Node() : root, name);
        if (!place.siblings) throw DataError(fmt::format("there is no node \"{}\"", path));
    }
    return place;
}

void MergeComponent(Value& node, const Member& component) {
    Value* existing = node.Find(component.name);
    if (component.value.IsNull()) {
        node.Remove(component.name);
    } else if (existing && existing->IsObject()) {
        // Field by field: {"text": "A", "size": 20} changed by {"text": "B"} keeps size 20. A
        // field that is itself an object is replaced whole.
        for (const auto& [name, value] : component.value.Members()) existing->Set(name, value);
    } else {
        node.Set(component.name, component.value);
    }
}

void RemoveSlots(Value& node) {
    node.Remove("slot");
    if (Value* children = node.Find("children")) {
        for (Value& child : children->Items()) RemoveSlots(child);
    }
}

}  // namespace

Value SubstituteNames(const Value& document, const Value& parameters) {
    return Substitution(parameters, 0).Apply(document);
}

Value TemplateExpander::Expand(const Value& document, std::string_view name) {
    Value root = TemplateExpander().ExpandFile(document, name, Value::Object());
    // Only now, since "slot" has to last until the including files have added their children.
    RemoveSlots(root);
    return root;
}

Value TemplateExpander::ExpandFile(const Value& document, std::string_view name, const Value& arguments) {
    try {
        // Compared in lower case, so "Card" including "card" counts as a circle.
        if (std::ranges::count(_chain, ToLowerAscii(name)) > 0) throw DataError("it includes itself");
        const Value& defaults = document["params"];
        for (const Member& argument : arguments.Members()) {
            if (!defaults.Find(argument.name))
                throw DataError(fmt::format("it has no parameter \"{}\"", argument.name));
        }
        // A default may be made from the arguments and from the parameters before it.
        Value parameters = arguments;
        // With {"w": 40, "h": "$w"}, an argument w = 10 makes h 10 as well. An argument given as
        // null counts as given.
        for (const auto& [key, fallback] : defaults.IsNull() ? Value::Object() : defaults.Members()) {
            if (!parameters.Find(key)) parameters.Set(key, SubstituteNames(fallback, parameters));
        }

        Value body = document;
        // Left in, these two would be copied onto the root node by Merge as plain members.
        body.Remove("params");
        body.Remove("abstract");
        _chain.push_back(ToLowerAscii(name));
        Value root = ExpandNode(SubstituteNames(body, parameters));
        _chain.pop_back();
        // "ui/Card" gives "Card"; without a slash, npos + 1 is 0 and the whole name is used. It
        // also replaces a name brought in by an include.
        if (!document.Find("name")) root.Set("name", name.substr(name.rfind('/') + 1));
        return root;
    } catch (DataError& error) {
        error.AddSource(fmt::format("template {}", name));
        throw;
    }
}

Value TemplateExpander::ExpandNode(const Value& node) {
    Value result = Value::Object();
    if (const Value* include = node.Find("include")) {
        const std::shared_ptr<const Value> document = Resources::ReadJson(ResourceKind::Template, include->AsString());
        if (!document) throw DataError(fmt::format("include: there is no template \"{}\"", include->AsString()));
        result = ExpandFile(*document, include->AsString(), node["with"].IsNull() ? Value::Object() : node["with"]);
    }
    Merge(result, node);
    return result;
}

void TemplateExpander::Merge(Value& target, const Value& changes) {
    constexpr std::string_view Directives[] = {"include", "with", "when", "overrides", "children", "slot"};
    for (const Member& member : changes.Members()) {
        if (IsComponentKey(member.name)) {
            MergeComponent(target, member);
        } else if (std::ranges::count(Directives, member.name) == 0) {
            target.Set(member.name, member.value);
        }
    }
    // Done before the children are added, so that a path cannot hit a child of this same node.
    // Each path is resolved afresh, as an earlier override may have erased or renamed a node.
    if (const Value* overrides = changes.Find("overrides")) {
        for (const auto& [path, change] : overrides->Members()) {
            const NodePlace place = ResolveNode(target, path);
            if (IsDropped(change)) {
                place.siblings->erase(place.siblings->begin() + place.index);
            } else {
                Merge(place.Node(), change);
            }
        }
    }
    if (const Value* children = changes.Find("children")) AppendChildren(target, *children);
    // Last, because AppendChildren must still see the included template's slot; the new one, which
    // may name a node just added, is for whoever includes this file.
    if (const Value* slot = changes.Find("slot")) target.Set("slot", *slot);
}

void TemplateExpander::AppendChildren(Value& target, const Value& children) {
    Value& parent = target["slot"].IsNull() ? target : ResolveNode(target, target["slot"].AsString()).Node();
    Value& list = parent.Find("children") ? *parent.Find("children") : parent.Set("children", Value::Array());
    for (const Value& child : children.Items()) {
        // A dropped child is not expanded, so its include is not read.
        if (!IsDropped(child)) list.Add(ExpandNode(child));
    }
}

}  // namespace hv
