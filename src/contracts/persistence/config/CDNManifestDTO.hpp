#pragma once

#include <string>
#include <vector>

#include "platform/records/Fields.hpp"

namespace hv::persistence {

enum class EventType { none = 0, TopScores = 1 };
HV_ENUM(EventType, none, TopScores)

struct FileDTO {
    /// Below the folder of downloaded files, with its extension.
    std::string Path;
    /// The MD5 of the content, in upper case.
    std::string Hash;
};
HV_RECORD(FileDTO, (), (Path, Hash))

/// A live event whose cached server state has to be discarded.
struct ResetEventCache {
    EventType Event = EventType::none;
    std::string ID;

    bool operator==(const ResetEventCache&) const = default;
};
HV_RECORD(ResetEventCache, (), (Event, ID))

/// "manifest": the set of configuration files that the content-delivery network offers.
struct CDNManifestDTO {
    int RevisionNumber = 0;
    /// When the revision changes, every downloaded copy is discarded first.
    bool IsForce = false;
    std::vector<FileDTO> Files;
    std::vector<ResetEventCache> ResetEventCaches;
};
HV_RECORD(CDNManifestDTO, (), (RevisionNumber, IsForce, Files, ResetEventCaches))

}  // namespace hv::persistence
