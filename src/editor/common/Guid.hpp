#pragma once

#include <string>
#include <string_view>

namespace hv::editor {

/// A GUID as its 36-character lower-case hyphenated text. Levels, blocks, users and files of the store are known by
/// one; new ones come from `NewGuid` of the platform.
using Guid = std::string;
/// The GUID that stands for none.
inline constexpr std::string_view EmptyGuid = "00000000-0000-0000-0000-000000000000";

/// Whether the text is a GUID in its 36-character form; letter case counts not.
bool IsGuid(std::string_view text);

}  // namespace hv::editor
