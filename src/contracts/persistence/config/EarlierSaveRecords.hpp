#pragma once

#include <string>
#include <vector>

#include "contracts/persistence/config/RewardItem.hpp"
#include "contracts/persistence/ids/GeneralItemId.hpp"
#include "contracts/shell/AsyncSpritePtr.hpp"
#include "platform/core/DateTime.hpp"

// What saves and screens of earlier versions held. The game keeps the shapes and reads none of them.
namespace hv::persistence {

/// A passed level of an episode.
struct LevelItem {
    int level = 0;
    int score = 0;
    int stars = 0;
    int moves = 0;
    int attempts = 0;
    int firstCompletionAttemps = 0;
    int starsToAdd = 0;
};
HV_RECORD(LevelItem, (), (level, score, stars, moves, attempts, firstCompletionAttemps, starsToAdd))

/// An episode's passed levels, in the order in which they were passed.
struct EpisodeSaveData {
    int levelCount = 0;
    std::vector<LevelItem> levelItemList;

    /// -1 while none is passed.
    int LastPassedLevelIndex() const { return static_cast<int>(levelItemList.size()) - 1; }
    bool IsEpisodePassed() const { return static_cast<int>(levelItemList.size()) >= levelCount; }
    /// Null for a level that is not passed.
    const LevelItem* GetLevelItem(int level) const;
};
HV_RECORD(EpisodeSaveData, (), (levelCount, levelItemList))

/// The failed attempts at one level.
struct Failed {
    int numLevel = 0;
    int count = 0;
    bool isQuickTipShow = false;
    bool isUsedBooster = false;
};
HV_RECORD(Failed, (), (numLevel, count, isQuickTipShow, isUsedBooster))

/// A booster that may be used without limit until a moment.
struct InfinityBooster {
    economy::GeneralItemId booster = economy::GeneralItemId::None;
    DateTime unlimitedBoosterEnding;
};
HV_RECORD(InfinityBooster, (), (booster, unlimitedBoosterEnding))
using InfinityBoosterVO = InfinityBooster;

struct Item {
    std::string key;
    std::string value;
};
HV_RECORD(Item, (), (key, value))

struct MetaTutorialProgressItem {
    int Level = 0;
    bool Complete = false;
};
HV_RECORD(MetaTutorialProgressItem, (), (Level, Complete))

/// The map tutorials that were done, by level.
struct TutorialJson {
    std::vector<MetaTutorialProgressItem> List;

    static void Describe(Fields<TutorialJson>& f);
};

struct TutorialVO {
    std::string Episode;
    int Level = 0;
    bool Complete = false;
};
HV_RECORD(TutorialVO, (), (Episode, Level, Complete))

/// A reward as a screen showed it: its lines as texts, its boosters and a picture of the present.
struct RewardGroup {
    std::vector<std::string> Reward;
    std::vector<RewardItem> RewardBoosters;
    shell::AsyncSpritePtr PresentImage;
};

}  // namespace hv::persistence
