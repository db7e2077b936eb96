#pragma once

#include <optional>
#include <string>
#include <vector>

#include "contracts/persistence/save/ISavableManager.hpp"
#include "contracts/persistence/wire/PostcardStorageDTO.hpp"
#include "contracts/rewards/Postcards.hpp"
#include "contracts/shell/Initialization.hpp"
#include "contracts/ui/IHUDIconPresentedManager.hpp"
#include "framework/events/OneListener.hpp"

namespace hv::rewards {

/// The postcard collections, one for each city.
class IPostcardManager : public virtual persistence::ISavableManager,
                         public virtual game::IEarlyInitializeManager,
                         public virtual game::IInitializeManager,
                         public virtual ui::IHUDIconPresentedManager {
public:
    virtual std::vector<PostcardCollectionMeta> CollectionsMeta() const = 0;
    virtual std::vector<PostcardCollectionProgress> CollectionsProgress() const = 0;
    virtual std::optional<PostcardMeta> FindPostcardMetaByInfoPointId(const std::string& infoPointId) const = 0;
    virtual PostcardStates GetPostcardState(const std::string& infoPointId) const = 0;
    virtual void ReportPostcardProgressState(const std::string& infoPointId, PostcardStates state) = 0;
    virtual bool IsReadyToClaimChestsAvailable() const = 0;
    virtual std::optional<PostcardMeta> FindPostcardMetaByPostcardId(const std::string& postcardId) const = 0;
    virtual std::optional<PostcardProgress> FindPostcardProgress(const std::string& postcardId) const = 0;
    virtual std::optional<PostcardCollectionProgress> FindCollectionProgress(const std::string& id) const = 0;
    virtual std::optional<PostcardCollectionMeta> FindCollectionMeta(const std::string& id) const = 0;
    virtual std::optional<PostcardCollectionProgress> FindCollectionByPostcardId(
        const std::string& postcardId) const = 0;
    virtual int CollectionsMetaCount() const = 0;
    virtual int CollectionsProgressCount() const = 0;
    /// Takes over postcard progress kept in the older form of the chest's record.
    virtual void ConvertAndApplyLegacyProgress(const persistence::PostcardChestProgressDTO& postcardChest) = 0;
    /// The level index at which the postcard's info point opens.
    virtual int LevelIndex(const std::string& postcardId) const = 0;
    /// Pays the chest of a complete collection through the rewards window.
    virtual void ReportDispatchCollectionReward(const std::string& collectionId) = 0;
    /// Marks the postcards of info points long passed as granted; a step of the start-up.
    virtual void ValidateProgress() = 0;
    /// Shows the postcards of the info points that were passed since the last call, and always calls back.
    virtual void PresentAchievedPostcards(Callback doneCallback) = 0;
    virtual persistence::PostcardStorageDTO GenerateServerSaveDTO() const = 0;
    /// False when the loaded collections do not know all of its postcards.
    virtual bool ApplyServerSaveDTO(const persistence::PostcardStorageDTO& dto) = 0;
    /// Applies what the loaded collections know of it, and drops the postcards that they lack.
    virtual void ApplyKnownServerSaveDTO(const persistence::PostcardStorageDTO& dto) = 0;

    void RaiseOnChanged() { OnChange.Invoke(); }
    /// Collected since the player last looked at the album.
    int DiscoveredPostcardsCount = 0;
    bool IsNewPostcardAchieved = false;
    OneListener<const PostcardProgress&> OnPostcardStateChangedEvent;
    OneListener<const PostcardCollectionProgress&> OnCollectionRewardsDispatchedEvent;
    /// Declared for its listeners; the metadata is loaded at once.
    OneListener<> OnAllMetaLoadedEvent;
};

}  // namespace hv::rewards
