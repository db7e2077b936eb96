// Whatever a save file holds, reading it gives records or a DataError, and what was read can be written again.
#include <cstdlib>

#include "clans/hub/CSClanManager.hpp"
#include "contracts/persistence/save/MapProgressRecords.hpp"
#include "contracts/services/Zirur2AnalyticsDTO.hpp"
#include "events/crownrush/KestruneCrownRushManager.hpp"
#include "events/dailytask/DailyTaskManager.hpp"
#include "events/firstattempt/FirstAttemptManager.hpp"
#include "events/goldenticket/TopScoresManager.hpp"
#include "events/hillclimb/HillClimbManager.hpp"
#include "events/royalrush/RoyalRushManager.hpp"
#include "events/topteam/TopTeamManager.hpp"
#include "events/treasurechest/KestruneTreasureChestManager.hpp"
#include "persistence/abtest/ABTestManager.hpp"
#include "persistence/save/SaveFormat.hpp"
#include "persistence/sync/IdentityManager.hpp"

namespace {

using namespace hv;
using namespace hv::persistence;
using namespace hv::events;

/// Each record is also tried as every type, since the fuzzer would take long to spell a tag.
template <class... Records>
void Decode(const SaveRecord& record) {
    const Value data = ToValue(record)["data"];
    // False for a record that is not of the type, which a DataError refuses as it should.
    const auto decodes = [&]<class T>(T*) {
        try {
            record.As<T>();
            ToValue(FromValue<T>(data));
            return true;
        } catch (const DataError&) {
            return false;
        }
    };
    (decodes(static_cast<Records*>(nullptr)), ...);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The input is complemented first, so that the fuzzer works on plain CBOR and its dictionary of names applies.
    std::string bytes(data, data + size);
    for (char& byte : bytes) byte = static_cast<char>(~byte);

    ManagerSavesDTO save;
    try {
        save = SaveFormat::Read(bytes);
    } catch (const DataError&) {
        return 0;
    }
    if (SaveFormat::Read(SaveFormat::Write(save)).SavesDict.size() != save.SavesDict.size()) std::abort();
    for (const auto& [name, record] : save.SavesDict) {
        Decode<IdentitySaveDTO, ABTestSaveDTO, services::Zirur2AnalyticsDTO, map::MapEpisodeProgress, TopTeamSaveDTO,
               RoyalRushSaveDTO, TreasureChestSaveDTO, CrownRushSaveDTO, HillClimbSaveDTO, TopScoresSaveDTO,
               FirstAttemptSaveDTO, DailyTaskSaveDTO, clans::ClanSystemSaveDTO>(record);
    }
    return 0;
}
