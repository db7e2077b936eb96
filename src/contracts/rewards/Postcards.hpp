#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/records/Enum.hpp"
#include "platform/records/Fields.hpp"

namespace hv::rewards {

/// An Opened postcard was granted without being presented; it counts as a Passed one does.
enum class PostcardStates { Closed, Opened, Passed };
HV_ENUM(PostcardStates, Closed, Opened, Passed)

struct PostcardMeta {
    std::string Id;
    /// The point of the map at which it is collected.
    std::string InfoPointId;
    /// For the authors only.
    std::string Name;
    int OpenOrder = 0;
    /// A file name; without its extension and in capitals it names the sprite.
    std::string PreviewCardResourceId;
    /// The same for the full picture, whose name without extension is also the picture that sharing downloads.
    std::string FullCardResourceId;
};
HV_RECORD(PostcardMeta, (), (Id, InfoPointId, Name, OpenOrder, PreviewCardResourceId, FullCardResourceId))

/// The postcards of one city, whose episode id is the collection's id.
struct PostcardCollectionMeta {
    std::string Id;
    std::string EpisodeId;
    std::vector<PostcardMeta> Postcards;

    int PostcardsCount() const { return static_cast<int>(Postcards.size()); }
    std::optional<PostcardMeta> FindPostcard(const std::function<bool(const PostcardMeta&)>& predicate) const;
    bool IsPostcardExists(const std::function<bool(const PostcardMeta&)>& predicate) const {
        return FindPostcard(predicate).has_value();
    }
    int IndexOfPostcard(const std::string& id) const;
    /// The postcard with the same id goes, and this one is appended.
    void ReplacePostcard(const PostcardMeta& meta);
    void RemovePostcard(const std::string& id);
    /// By OpenOrder, keeping the file's order of equals.
    void SortPostcards();
};
HV_RECORD(PostcardCollectionMeta, (), (Id, EpisodeId, Postcards))

struct PostcardProgress {
    std::string Id;
    /// Carried, never filled.
    std::string InfoPointGUID;
    std::string InfoPointId;
    PostcardStates State = PostcardStates::Closed;
};
HV_RECORD(PostcardProgress, (), (Id, InfoPointGUID, InfoPointId, State))

struct PostcardCollectionProgress {
    std::string Id;
    std::vector<PostcardProgress> Postcards;
    bool IsRewardDispatched = false;

    int OpenedPostcardsCount() const;
    int PostcardsCount() const { return static_cast<int>(Postcards.size()); }
    /// Every postcard is opened, whether or not the chest was paid.
    bool IsRewardAvailable() const { return OpenedPostcardsCount() == PostcardsCount(); }
    std::optional<PostcardProgress> FindPostcard(const std::function<bool(const PostcardProgress&)>& predicate) const;
    bool IsPostcardExists(const std::function<bool(const PostcardProgress&)>& predicate) const {
        return FindPostcard(predicate).has_value();
    }
    int GetPostcardsCount(const std::function<bool(const PostcardProgress&)>& predicate) const;
    /// Sets the state of the record with the same id.
    void ReportPostcardProgress(const PostcardProgress& progress);
};
HV_RECORD(PostcardCollectionProgress, (), (Id, Postcards, IsRewardDispatched))

/// One item of a collection's chest; the id is a GeneralItemId's number.
struct PostcardRewardDTO {
    int Id = 0;
    int Quantity = 0;
};
HV_RECORD(PostcardRewardDTO, (), (Id, Quantity))

/// One chest of "PostcardChest": complete collections are paid these in turn.
struct PostcardCollectionRewardDTO {
    int Index = 0;
    std::vector<PostcardRewardDTO> Rewards;

    static void Describe(Fields<PostcardCollectionRewardDTO>& f);
};

}  // namespace hv::rewards
