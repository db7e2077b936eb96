/*
 * Looks up passed levels in an episode's record and names the key of the tutorial list.
 */
#include "contracts/persistence/config/EarlierSaveRecords.hpp"

#include <algorithm>

namespace hv::persistence {

const LevelItem* EpisodeSaveData::GetLevelItem(int level) const {
    const auto found = std::ranges::find(levelItemList, level, &LevelItem::level);
    // Points into levelItemList, so changing the list can invalidate it.
    return found == levelItemList.end() ? nullptr : &*found;
}

void TutorialJson::Describe(Fields<TutorialJson>& f) { f("tutorial", &TutorialJson::List); }

}  // namespace hv::persistence
