/*
 * Fingerprints bytes and writes numbers in a byte order that does not depend on the machine.
 */
#include "tools/assets/Bytes.hpp"

#include <glib.h>

namespace hv::pipeline {

std::string Hash(std::string_view bytes) {
    gchar* digits =
        g_compute_checksum_for_data(G_CHECKSUM_MD5, reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
    std::string hash = digits;
    g_free(digits);
    return hash;
}

// The width is at most 4, as shifting a 32-bit value by 32 is undefined.
void AppendLittleEndian(std::string& bytes, std::uint32_t value, int width) {
    for (int i = 0; i < width; ++i) {
        bytes += static_cast<char>(value >> (8 * i));
    }
}

}  // namespace hv::pipeline
