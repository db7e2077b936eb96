#pragma once

#include "contracts/rewards/IPostcardManager.hpp"
#include "game/pending/InactiveParts.hpp"

// No reward is due.
namespace hv::rewards {

class InactivePostcardManager final : public IPostcardManager,
                                      public game::NoSave,
                                      public game::NoEarlyInit,
                                      public game::NoInit,
                                      public game::NoIcon {
public:
    std::vector<PostcardCollectionMeta> CollectionsMeta() const override { return {}; }
    std::vector<PostcardCollectionProgress> CollectionsProgress() const override { return {}; }
    std::optional<PostcardMeta> FindPostcardMetaByInfoPointId(const std::string& infoPointId) const override {
        return {};
    }
    PostcardStates GetPostcardState(const std::string& infoPointId) const override { return {}; }
    void ReportPostcardProgressState(const std::string& infoPointId, PostcardStates state) override {}
    bool IsReadyToClaimChestsAvailable() const override { return false; }
    void PresentAchievedPostcards(Callback doneCallback) override { doneCallback(); }
    persistence::PostcardStorageDTO GenerateServerSaveDTO() const override { return {}; }
    bool ApplyServerSaveDTO(const persistence::PostcardStorageDTO& dto) override { return true; }
};

}  // namespace hv::rewards
