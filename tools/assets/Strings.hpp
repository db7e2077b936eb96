#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hv::pipeline {

std::string Lower(std::string_view text);
std::string Trim(std::string_view text);

/// The trimmed, non-empty pieces between any of the separators.
std::vector<std::string> Split(std::string_view text, std::string_view separators);

}  // namespace hv::pipeline
