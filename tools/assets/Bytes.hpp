#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace hv::pipeline {

/// MD5 as 32 hexadecimal digits.
std::string Hash(std::string_view bytes);

void AppendLittleEndian(std::string& bytes, std::uint32_t value, int width);

}  // namespace hv::pipeline
