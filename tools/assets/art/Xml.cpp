/*
 * Turns XML text into a tree of nodes through GLib's streaming parser. The callbacks share one
 * stack of open elements: a start tag pushes a node, an end tag moves it into the node below, and
 * text becomes a nameless child of the top node. Bad input surfaces as a SourceError.
 */
#include "tools/assets/art/Xml.hpp"
#include "tools/assets/Strings.hpp"

#include <glib.h>

namespace hv::pipeline {
namespace {

struct ParseState {
    std::string FileName;
    // Starts with one nameless node that stands for the document, so a root element also has a
    // parent to move into.
    std::vector<XmlNode> Open{1};
};

void OnStart(GMarkupParseContext* context, const gchar* name, const gchar** keys, const gchar** values, gpointer data,
             GError**) {
    auto& state = *static_cast<ParseState*>(data);
    int line = 0;
    g_markup_parse_context_get_position(context, &line, nullptr);
    XmlNode& node = state.Open.emplace_back();
    node.Name = name;
    node.Place = fmt::format("{}:{}", state.FileName, line);
    for (; *keys; ++keys, ++values) {
        node.Attributes.emplace_back(*keys, *values);
    }
}

void OnEnd(GMarkupParseContext*, const gchar*, gpointer data, GError**) {
    auto& open = static_cast<ParseState*>(data)->Open;
    // The node leaves the stack before its parent is touched, since the parent becomes back() only
    // after the pop.
    XmlNode node = std::move(open.back());
    open.pop_back();
    open.back().Children.push_back(std::move(node));
}

void OnText(GMarkupParseContext*, const gchar* text, gsize length, gpointer data, GError**) {
    XmlNode& parent = static_cast<ParseState*>(data)->Open.back();
    // Indentation between tags makes no node, but a run that is kept keeps its outer spaces.
    if (!Trim({text, length}).empty()) {
        XmlNode& run = parent.Children.emplace_back();
        run.Text.assign(text, length);
        run.Place = parent.Place;
    }
}

}  // namespace

const std::string* XmlNode::Find(std::string_view attribute) const {
    for (const auto& [key, value] : Attributes) {
        if (key == attribute) {
            return &value;
        }
    }
    return nullptr;
}

const std::string& XmlNode::Require(std::string_view attribute) const {
    if (const auto* value = Find(attribute)) {
        return *value;
    }
    throw SourceError("<{}> needs \"{}\"", Name, attribute);
}

XmlNode ParseXml(std::string_view text, const std::string& fileName) {
    ParseState state{.FileName = fileName};
    const GMarkupParser parser{OnStart, OnEnd, OnText, nullptr, nullptr};
    g_autoptr(GMarkupParseContext) context =
        g_markup_parse_context_new(&parser, G_MARKUP_TREAT_CDATA_AS_TEXT, &state, nullptr);
    g_autoptr(GError) error = nullptr;
    // The second call catches input that stops early, such as an element left open.
    if (!g_markup_parse_context_parse(context, text.data(), static_cast<gssize>(text.size()), &error) ||
        !g_markup_parse_context_end_parse(context, &error)) {
        throw SourceError("{}: {}", fileName, error->message);
    }
    if (state.Open.front().Children.size() != 1) {
        throw SourceError("{}: expected one root element", fileName);
    }
    return std::move(state.Open.front().Children.front());
}

std::string EscapeXml(std::string_view text) {
    // An empty view may hold a null pointer, which GLib does not accept.
    g_autofree gchar* escaped = g_markup_escape_text(text.empty() ? "" : text.data(), std::ssize(text));
    return escaped;
}

}  // namespace hv::pipeline
