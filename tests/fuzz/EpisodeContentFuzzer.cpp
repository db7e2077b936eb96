// Whatever a download leaves as the episodes' manifest or as a city's description, the map's files are read into a map
// that the start can draw, or the start is told which file it lacks: the progress of a new player, of one in the first
// city and of one in the second has a description of each city that it has opened, or a file is missing, which
// stops the start with a window that says so, rather than the loading screen waiting for ever. A copy that the game
// refuses is set aside, and a level is never numbered for the server by a city that does not exist.
//
// The first byte picks the file (the manifest, the first city's or the second's) and the player; the rest is the file.
#include <cstdlib>
#include <filesystem>

#include "contracts/map/MapConsts.hpp"
#include "contracts/persistence/constants/LocalPathConstants.hpp"
#include "framework/injection/Injector.hpp"
#include "map/progress/DynamicDifficultyAdjustmentsManager.hpp"
#include "map/progress/MapMetaManager.hpp"
#include "map/progress/MapProgressManager.hpp"
#include "persistence/localdata/CryptoManager.hpp"
#include "persistence/localdata/LocalDataManager.hpp"
#include "persistence/localdata/PlayerPrefsManager.hpp"
#include "platform/core/Console.hpp"
#include "platform/scene/Runtime.hpp"
#include "platform/storage/FileWriter.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/Resources.hpp"

namespace {

using namespace hv;
using namespace hv::map;

void AbortOnException(const ConsoleLine& line) {
    if (line.type == LogType::Exception || line.type == LogType::Assert) std::abort();
}

/// The map's files as a start reads them, with the real reading of downloads.
struct MapFiles {
    MapFiles() {
        // The game's manifest of the two cities that the inputs stand in for, so that a round reads no others.
        Resources::Put(ResourceKind::Episode,
                       std::string(MapConsts::EpisodesMetaRelativePath) + MapConsts::EpisodesManifest,
                       R"(["Episode_1", "Episode_2"])");
        injector.Map<persistence::ICryptoManager>().ToValue(crypto);
        injector.Map<persistence::IPlayerPrefsManager>().ToValue(prefs);
        injector.Map<persistence::ILocalDataManager>().ToValue(localData);
        injector.Map<IMapMetaManager>().ToValue(meta);
        injector.Map<IMapProgressManager>().ToValue(progress);
        injector.Map<IDynamicDifficultyAdjustmentsManager>().ToValue(difficulty);
        injector.Inject(crypto);
        injector.Inject(prefs);
        injector.Inject(localData);
        injector.Inject(meta);
        injector.Inject(progress);
        injector.Inject(difficulty);
        // The three players, from the game's own files.
        meta.EarlyInit();
        players.push_back(progress.GetSaveDTO());
        progress.CheckEmbeddedEpisodes();
        players.push_back(progress.GetSaveDTO());
        progress.OpenEpisode("Paris");
        players.push_back(progress.GetSaveDTO());
    }

    Runtime run{1};
    const Console::Subscription exceptions{AbortOnException};
    Injector injector;
    persistence::CryptoManager crypto;
    persistence::PlayerPrefsManager prefs;
    persistence::LocalDataManager localData;
    MapMetaManager meta;
    MapProgressManager progress;
    DynamicDifficultyAdjustmentsManager difficulty;
    std::vector<persistence::SaveRecord> players;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static MapFiles game;
    if (size == 0) return 0;
    const char* const names[] = {MapConsts::EpisodesManifest, "Episode_1", "Episode_2"};
    const std::string name = names[data[0] % 3];
    const std::filesystem::path file = std::filesystem::path(persistence::LocalPathConstants::JSON()) /
                                       (std::string(MapConsts::EpisodesMetaRelativePath) + name + ".json");
    files::WriteNow(file, std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));

    game.progress.ApplySaveDTO(game.players[(data[0] / 3) % 3]);
    game.meta.EarlyInit();
    // As the map's loading does before it draws the opened cities.
    if (game.meta.MissingFiles().empty()) game.progress.CheckEmbeddedEpisodes();
    files::WaitForWrites();

    if (game.meta.MissingFiles().empty()) {
        const std::vector<MapEpisodeProgress> episodes = game.progress.Episodes();
        if (episodes.empty()) std::abort();
        for (const MapEpisodeProgress& episode : episodes) {
            if (!game.meta.GetEpisodeById(episode.Id)) std::abort();
        }
    }
    // The game carries the first city, where every progress begins, so whatever the download left, it is described.
    if (!game.meta.GetEpisodeById(MapProgressManager::EmbeddedEpisodeId)) std::abort();
    if (const auto records = game.progress.GenerateServerProgress()) {
        for (const persistence::CompletedLevelDTO& record : *records) {
            if (!std::ranges::any_of(game.meta.EpisodesMeta(),
                                     [&](const MapEpisodeMeta& meta) { return meta.OpenOrder == record.EpisodeID; }))
                std::abort();
        }
    }
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    return 0;
}
