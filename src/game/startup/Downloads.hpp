#pragma once

#include <initializer_list>
#include <string_view>

namespace hv::game {

/// Whether a downloaded text is a record that has all these members. An error page, a cut answer or a server's error
/// record is not, and must not take the place of a good copy.
bool IsRecordWith(std::string_view json, std::initializer_list<std::string_view> members);

}  // namespace hv::game
