/*
 * Turns a set of files into one string and back, with each reading step cutting its bytes off the
 * front of a shared view.
 */
#include "tools/assets/Bundle.hpp"

#include "tools/assets/Bytes.hpp"

namespace hv::pipeline {
namespace {

constexpr std::string_view PackSignature = "HVB1";

std::string_view Take(std::string_view& bytes, std::size_t count) {
    if (bytes.size() < count) {
        throw SourceError("the pack is cut short");
    }
    const auto taken = bytes.substr(0, count);
    bytes.remove_prefix(count);
    return taken;
}

// The lowest byte comes first: 01 02 00 00 gives 1 + 2 * 256 = 513. Reading through unsigned char
// keeps bytes above 127 from turning negative.
std::uint32_t TakeNumber(std::string_view& bytes) {
    std::uint32_t value = 0;
    int shift = 0;
    for (const unsigned char byte : Take(bytes, 4)) {
        value |= std::uint32_t{byte} << shift;
        shift += 8;
    }
    return value;
}

}  // namespace

std::string Pack(const FileSet& files) {
    std::string bytes(PackSignature);
    AppendLittleEndian(bytes, files.size(), 4);
    for (const auto& [path, contents] : files) {
        AppendLittleEndian(bytes, path.size(), 4);
        bytes += path;
        AppendLittleEndian(bytes, contents.size(), 4);
        bytes += contents;
    }
    return bytes;
}

FileSet Unpack(std::string_view bytes) {
    if (Take(bytes, PackSignature.size()) != PackSignature) {
        throw SourceError("not a pack");
    }
    FileSet files;
    for (auto left = TakeNumber(bytes); left > 0; --left) {
        // Take holds the view by reference, so TakeNumber has already cut the length off when Take
        // cuts the path.
        const std::string path(Take(bytes, TakeNumber(bytes)));
        files[path] = Take(bytes, TakeNumber(bytes));
    }
    return files;
}

}  // namespace hv::pipeline
