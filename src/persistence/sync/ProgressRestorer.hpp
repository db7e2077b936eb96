#pragma once

#include "contracts/persistence/wire/ProgressRecords.hpp"
#include "framework/injection/Injector.hpp"

namespace hv::persistence {

class SaveRecord;

/// Hands the parts of a downloaded progress to their managers. What reads a group that the download lacks is skipped,
/// and so is a feature that is not bound.
class ProgressRestorer {
public:
    ProgressRestorer(IInjector& injector, const GetAllProgressResponseDTO& progress)
        : _injector(injector), _progress(progress) {}

    /// After the map's progress, from which the player's level follows.
    void RestorePlayerAndLives() const;
    void RestoreInventoryAndEvents() const;
    void RestoreOffersAndAds() const;
    void RestoreDailyRewards() const;

private:
    template <class Manager>
    void Restore(const SaveRecord& part) const;
    void RestoreLevel() const;
    void CompleteMapTutorials(const GeneralGroupDTO& general) const;
    void RestorePromoPacks() const;

    IInjector& _injector;
    const GetAllProgressResponseDTO& _progress;
};

}  // namespace hv::persistence
