/*
 * Turns whole saves and single records into CBOR with its bytes complemented, and back again.
 */
#include "persistence/save/SaveFormat.hpp"

namespace hv::persistence {

namespace {

std::string Complement(std::string bytes) {
    // Complementing twice restores the byte, so reading and writing share this function: 0xA1
    // becomes 0x5E, and 0x5E becomes 0xA1.
    for (char& byte : bytes) byte = static_cast<char>(~byte);
    return bytes;
}

}  // namespace

std::string SaveFormat::Write(const ManagerSavesDTO& save) { return Complement(ToCbor(save)); }

ManagerSavesDTO SaveFormat::Read(std::string bytes) {
    const Value content = Value::ParseCbor(Complement(std::move(bytes)));
    // One of the two maps is enough; content with neither is refused instead of passing for an
    // empty save.
    if (!content["SavesDict"].IsObject() && !content["Saves"].IsObject()) content.Reject("a save");
    return FromValue<ManagerSavesDTO>(content);
}

std::string SaveFormat::WriteRecord(const SaveRecord& record) { return Complement(ToCbor(record)); }

SaveRecord SaveFormat::ReadRecord(std::string bytes) {
    return FromValue<SaveRecord>(Value::ParseCbor(Complement(std::move(bytes))));
}

}  // namespace hv::persistence
