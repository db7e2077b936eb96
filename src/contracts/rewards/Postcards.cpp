/*
 * Implements searching, editing and ordering of a collection's postcards, and the counting and
 * updating of the player's progress through them. Metadata and progress are separate lists matched
 * by postcard id, and searches are linear. Lookups return copies, so changes go through the
 * replacing and reporting methods.
 */
#include "contracts/rewards/Postcards.hpp"

#include <algorithm>

namespace hv::rewards {

std::optional<PostcardMeta> PostcardCollectionMeta::FindPostcard(
    const std::function<bool(const PostcardMeta&)>& predicate) const {
    for (const PostcardMeta& postcard : Postcards) {
        if (predicate(postcard)) return postcard;
    }
    return std::nullopt;
}

int PostcardCollectionMeta::IndexOfPostcard(const std::string& id) const {
    for (int i = 0; i < PostcardsCount(); ++i) {
        if (Postcards[i].Id == id) return i;
    }
    return -1;
}

// The replacement lands at the end, so indexes taken earlier may be stale and the order by
// OpenOrder is lost until SortPostcards runs.
void PostcardCollectionMeta::ReplacePostcard(const PostcardMeta& meta) {
    if (const int index = IndexOfPostcard(meta.Id); index >= 0) Postcards.erase(Postcards.begin() + index);
    Postcards.push_back(meta);
}

void PostcardCollectionMeta::RemovePostcard(const std::string& id) {
    std::erase_if(Postcards, [&](const PostcardMeta& postcard) { return postcard.Id == id; });
}

void PostcardCollectionMeta::SortPostcards() {
    // An insertion sort keeps equals in file order; a collection holds a handful of postcards.
    for (std::size_t i = 1; i < Postcards.size(); ++i) {
        // The strict comparison stops at an equal neighbour, which keeps the sort stable. Orders
        // 3, 1, 2 become 1, 3, 2 and then 1, 2, 3.
        for (std::size_t j = i; j > 0 && Postcards[j].OpenOrder < Postcards[j - 1].OpenOrder; --j)
            std::swap(Postcards[j], Postcards[j - 1]);
    }
}

int PostcardCollectionProgress::OpenedPostcardsCount() const {
    return GetPostcardsCount([](const PostcardProgress& postcard) { return postcard.State != PostcardStates::Closed; });
}

std::optional<PostcardProgress> PostcardCollectionProgress::FindPostcard(
    const std::function<bool(const PostcardProgress&)>& predicate) const {
    for (const PostcardProgress& postcard : Postcards) {
        if (predicate(postcard)) return postcard;
    }
    return std::nullopt;
}

int PostcardCollectionProgress::GetPostcardsCount(const std::function<bool(const PostcardProgress&)>& predicate) const {
    return static_cast<int>(std::ranges::count_if(Postcards, predicate));
}

// Only the state is copied, and an id that the collection lacks changes nothing.
void PostcardCollectionProgress::ReportPostcardProgress(const PostcardProgress& progress) {
    for (PostcardProgress& postcard : Postcards) {
        if (postcard.Id == progress.Id) {
            postcard.State = progress.State;
            return;
        }
    }
}

// The keys are spelled out in lower case, so they differ from the member names.
void PostcardCollectionRewardDTO::Describe(Fields<PostcardCollectionRewardDTO>& f) {
    f("index", &PostcardCollectionRewardDTO::Index);
    f("rewards", &PostcardCollectionRewardDTO::Rewards);
}

}  // namespace hv::rewards
