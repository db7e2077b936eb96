#pragma once

#include <string>

// Names and texts as the event servers send them, made fit to show.
namespace hv::events {

/// A name from the server: the UTF-8 text of its Base64 form, or the text as sent; invalid UTF-8 is replaced, NUL and
/// the direction controls are dropped.
std::string DisplayName(const std::string& sent);
/// A text from the server as it stands, with invalid UTF-8 replaced and NUL and the direction controls dropped.
std::string PlainText(const std::string& sent);

}  // namespace hv::events
