#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace hv::devtools {

/// A 32-bit decimal integer as a tester types it: white space around it and a sign ("+" too) are allowed; trailing
/// text, an empty text and a value out of range are not.
std::optional<int> ParseInt(std::string_view text);

/// "True" or "False".
inline std::string BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace hv::devtools
