#pragma once

#include <string>

#include "contracts/persistence/save/ManagerSavesDTO.hpp"

namespace hv::persistence {

/// The binary files of the game: CBOR with every byte complemented. Readers throw DataError.
namespace SaveFormat {

std::string Write(const ManagerSavesDTO& save);
ManagerSavesDTO Read(std::string bytes);

/// A file of one record.
std::string WriteRecord(const SaveRecord& record);
SaveRecord ReadRecord(std::string bytes);

}  // namespace SaveFormat

}  // namespace hv::persistence
