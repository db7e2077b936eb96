/*
 * Defines how the level library is stored and read back. The Describe methods tie each record's
 * members to short keys, which the JSON and the CBOR form both use. ToBinary puts a signature and
 * a layout version before the CBOR; FromBinary checks both, decodes the rest and then checks the
 * GUIDs before handing the library on. The factory at the end makes a fresh library, if wanted
 * with a Sandbox block.
 */
#include "editor/library/LevelsConfigDTO.hpp"

#include "platform/storage/Guid.hpp"

namespace hv::editor {
namespace {

/// "HVLC", then the version of the layout, then the CBOR of the record.
constexpr std::string_view Magic = "HVLC";
// The byte with value 1, not the digit character '1'.
constexpr char BinaryVersion = 1;

// Cuts long values so that a damaged file cannot flood the error text: a value of 60 characters
// shows its first 48 and three dots.
void RequireGuid(std::string_view what, const std::string& value) {
    if (IsGuid(value)) return;
    constexpr size_t Shown = 48;
    const std::string shown = value.size() > Shown ? value.substr(0, Shown) + "..." : value;
    throw DataError("the level library names a " + std::string(what) + " \"" + shown + "\", which is no GUID");
}

}  // namespace

// The keys here and in the Describe methods below are part of the file format. A changed key no
// longer matches the libraries already stored.
void BlockChangesSnapshotConfigDTO::Describe(Fields<BlockChangesSnapshotConfigDTO>& f) {
    f("r", &BlockChangesSnapshotConfigDTO::Revision);
    f("o", &BlockChangesSnapshotConfigDTO::Order);
}

void BlockConfigDTO::Describe(Fields<BlockConfigDTO>& f) {
    f("g", &BlockConfigDTO::GUID);
    f("n", &BlockConfigDTO::Name);
    f("c", &BlockConfigDTO::Changes);
    f("m", &BlockConfigDTO::GameMode);
}

void BlockLevelChangesSnapshotConfigDTO::Describe(Fields<BlockLevelChangesSnapshotConfigDTO>& f) {
    f("r", &BlockLevelChangesSnapshotConfigDTO::Revision);
    f("bg", &BlockLevelChangesSnapshotConfigDTO::BlockGUID);
    f("o", &BlockLevelChangesSnapshotConfigDTO::Order);
}

void BlockLevelConfigDTO::Describe(Fields<BlockLevelConfigDTO>& f) {
    f("c", &BlockLevelConfigDTO::Changes);
    f("g", &BlockLevelConfigDTO::GUID);
    f("s", &BlockLevelConfigDTO::SymLinkGUID);
}

void LevelRevisionDTO::Describe(Fields<LevelRevisionDTO>& f) {
    f("lg", &LevelRevisionDTO::LevelGUID);
    f("r", &LevelRevisionDTO::Revision);
}

void BlockRevisionDTO::Describe(Fields<BlockRevisionDTO>& f) {
    f("b", &BlockRevisionDTO::BlockGUID);
    f("r", &BlockRevisionDTO::Revision);
}

void LevelsConfigDTO::Describe(Fields<LevelsConfigDTO>& f) {
    f("lpr", &LevelsConfigDTO::LevelsPublishedRevision);
    f("bpr", &LevelsConfigDTO::BlocksPublishedRevision);
    f("l", &LevelsConfigDTO::Levels);
    f("b", &LevelsConfigDTO::Blocks);
}

std::string LevelsConfigDTO::ToJson() const { return hv::ToJson(*this); }

std::string LevelsConfigDTO::ToBinary() const {
    std::string bytes(Magic);
    bytes += BinaryVersion;
    bytes += hv::ToCbor(*this);
    return bytes;
}

// The size must exceed the signature's four bytes, because the version byte is read right after
// it: a file holding just "HVLC" is refused here.
LevelsConfigDTO LevelsConfigDTO::FromBinary(std::string_view bytes) {
    if (bytes.size() <= Magic.size() || bytes.substr(0, Magic.size()) != Magic)
        throw DataError("the file is no level library");
    const char version = bytes[Magic.size()];
    if (version != BinaryVersion)
        throw DataError("the level library has layout " + std::to_string(static_cast<int>(version)) +
                        ", which this editor does not know");
    // Skips five bytes, the signature and the version; the rest is the CBOR.
    LevelsConfigDTO config = FromValue<LevelsConfigDTO>(Value::ParseCbor(bytes.substr(Magic.size() + 1)));
    config.CheckGuids();
    return config;
}

void LevelsConfigDTO::CheckGuids() const {
    for (const BlockLevelConfigDTO& level : Levels) {
        RequireGuid("level", level.GUID);
        if (level.SymLinkGUID) RequireGuid("linked level", *level.SymLinkGUID);
        // Older positions are checked as well as the newest, since each of them names a block.
        for (const BlockLevelChangesSnapshotConfigDTO& change : level.Changes) RequireGuid("block", change.BlockGUID);
    }
    for (const BlockConfigDTO& block : Blocks) RequireGuid("block", block.GUID);
}

LevelsConfigDTO LevelBlocksFactory::CreateLevelsConfig(bool withSandbox) {
    LevelsConfigDTO config;
    // Makes the two lists present but empty, which is stored differently from absent: the JSON
    // shows an empty list instead of null.
    config.LevelsPublishedRevision.emplace();
    config.BlocksPublishedRevision.emplace();
    if (withSandbox) {
        BlockConfigDTO sandbox;
        sandbox.GUID = NewGuid();
        sandbox.Name = "Sandbox";
        sandbox.GameMode = std::string();
        // One position is required, because BlockModel throws on a block whose list of changes is
        // empty.
        sandbox.Changes.push_back({NewGuid(), 1});
        config.Blocks.push_back(std::move(sandbox));
    }
    return config;
}

}  // namespace hv::editor
