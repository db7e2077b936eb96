/*
 * Binds the postcard progress to its wire keys, level by level: the storage holds the chest
 * progress, that holds collections, and those hold postcards. These records have no wire base,
 * because they travel inside other data.
 */
#include "contracts/persistence/wire/PostcardStorageDTO.hpp"

namespace hv::persistence {

void PostcardProgressDTO::Describe(Fields<PostcardProgressDTO>& f) {
    f("id", &PostcardProgressDTO::Id);
    f("ia", &PostcardProgressDTO::IsAchieved);
}

void PoscardCollectionProgressDTO::Describe(Fields<PoscardCollectionProgressDTO>& f) {
    // The postcards nested under "ps" use "id" too; the keys belong to different objects and do
    // not clash.
    f("id", &PoscardCollectionProgressDTO::Id);
    f("ps", &PoscardCollectionProgressDTO::Postcards);
    f("ird", &PoscardCollectionProgressDTO::IsRewardDispatched);
}

void PostcardChestProgressDTO::Describe(Fields<PostcardChestProgressDTO>& f) {
    f("io", &PostcardChestProgressDTO::IsNewPostcardOpened);
    f("ia", &PostcardChestProgressDTO::IsNewPostcardAchieved);
    f("cs", &PostcardChestProgressDTO::Collections);
    f("nc", &PostcardChestProgressDTO::NewPostcardsCount);
    f("di", &PostcardChestProgressDTO::DispatchRewardIndex);
}

void PostcardStorageDTO::Describe(Fields<PostcardStorageDTO>& f) {
    f("cp", &PostcardStorageDTO::ChestProgress);
    f("ip", &PostcardStorageDTO::PassedInfoPointList);
}

}  // namespace hv::persistence
