#pragma once

#include <string>
#include <string_view>

#include "tools/assets/Files.hpp"

namespace hv::pipeline {

/// The bundle format: "HVB1", a count, then each path and its contents after their 32-bit lengths.
std::string Pack(const FileSet& files);
FileSet Unpack(std::string_view bytes);

}  // namespace hv::pipeline
