#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "contracts/map/MapMetaRecords.hpp"
#include "contracts/persistence/ids/ChestType.hpp"
#include "contracts/persistence/save/MapProgressRecords.hpp"
#include "framework/events/OneListener.hpp"
#include "platform/core/Math.hpp"
#include "platform/render/Sprite.hpp"

namespace hv::map {

/// An upright box of the map, by its centre and half its size, in world units.
struct MapBounds {
    Vec3 Center{0};
    Vec3 Extents{0};

    static MapBounds FromCenterSize(Vec3 center, Vec3 size) { return {center, size * 0.5f}; }
    Vec3 Size() const { return Extents * 2.0f; }
    Vec3 Min() const { return Center - Extents; }
    Vec3 Max() const { return Center + Extents; }
    bool operator==(const MapBounds&) const = default;
};

inline MapBounds ToNativeBounds(const MapBoundsMeta& meta) {
    return MapBounds::FromCenterSize({meta.Center.X, meta.Center.Y, meta.Center.Z},
                                     {meta.Size.X, meta.Size.Y, meta.Size.Z});
}
inline Vec3 ToNativeVector3(const MapVector3Meta& meta) { return {meta.X, meta.Y, meta.Z}; }

/// A plane of the camera's view volume; the inner side is where the normal points.
struct MapPlane {
    Vec3 Normal{0};
    float Distance = 0;
};
using MapFrustum = std::vector<MapPlane>;

struct MapRay {
    Vec3 Origin{0};
    Vec3 Direction{0, 0, 1};
};

/// What a node of the map shows.
class MapModelBase {
public:
    virtual ~MapModelBase() = default;
};

/// The model's own class is Model, not one derived from it.
template <class Model>
bool IsExactly(const std::shared_ptr<MapModelBase>& model) {
    if (!model) return false;
    const MapModelBase& base = *model;
    return typeid(base) == typeid(Model);
}

class MapEpisode final : public MapModelBase {
public:
    MapEpisode(MapEpisodeMeta meta, MapEpisodeProgress progress)
        : Meta(std::move(meta)), Progress(std::move(progress)) {}
    MapEpisodeMeta Meta;
    MapEpisodeProgress Progress;
};

class MapEpisodeCaption final : public MapModelBase {
public:
    explicit MapEpisodeCaption(std::optional<MapEpisodeMeta> meta) : Meta(std::move(meta)) {}
    /// None for the boarding gate above the top episode.
    std::optional<MapEpisodeMeta> Meta;
    bool IsEpisodeNameViewDisable = false;
};

class MapPoint final : public MapModelBase {
public:
    enum class ViewStates { Appear = 0, Showed = 1, Hidden = 2, Open = 3 };

    MapPoint(std::shared_ptr<MapPointMeta> meta, std::shared_ptr<MapPointProgress> progress)
        : Meta(std::move(meta)), Progress(std::move(progress)) {}
    /// Shares the other's records.
    MapPoint(const MapPoint& other) = default;
    void UpdateProgress(std::shared_ptr<MapPointProgress> progress) { Progress = std::move(progress); }

    std::shared_ptr<MapPointMeta> Meta;
    /// None when the episode's progress lacks the level.
    std::shared_ptr<MapPointProgress> Progress;
    ViewStates State = ViewStates::Showed;
    bool IsFirstAttemptViewEnable = false;
    bool IsVisualizeCrown = false;
};

class MapInfoPoint final : public MapModelBase {
public:
    enum class States { None = 0, Dropped = 1, Idle = 2, Hidden = 3, Locked = 4, NewInfo = 5 };

    MapInfoPoint(std::shared_ptr<MapInfoPointMeta> meta, std::shared_ptr<MapInfoPointProgress> progress)
        : Meta(std::move(meta)), Progress(std::move(progress)) {}
    /// A deep copy: its own records.
    MapInfoPoint(const MapInfoPoint& other);

    States State = States::Idle;
    std::shared_ptr<MapInfoPointMeta> Meta;
    /// None when the episode's progress lacks the info point.
    std::shared_ptr<MapInfoPointProgress> Progress;
    /// The centre of the episode; the tap outline is relative to it.
    Vec3 EpisodeOffset{0};
};

class MapPlayer final : public MapModelBase, public Tracked {
public:
    enum class ViewStates { None = 0, Idle = 1, Activated = 2, Fly = 3 };

    explicit MapPlayer(int levelIndex) : LevelIndex(levelIndex) {}
    int LevelIndex = 0;
    ViewStates State = ViewStates::None;
    /// The player's picture on the social network, or none.
    Sprite IconSprite;
    OneListener<> OnChange;
};

class MapChest final : public MapModelBase {
public:
    enum class States { Closed = 0, Opened = 1 };

    MapChest(rewards::ChestType type, int level) : Type(type), Level(level) {}
    rewards::ChestType Type;
    /// It stands on the point of level index Level + 1.
    int Level = 0;
    States State = States::Closed;
    float AnimationOffset = 0;
};

class MapDecoration final : public MapModelBase {
public:
    explicit MapDecoration(MapBounds originBounds) : OriginBounds(originBounds) {}
    /// As authored in its episode's view, relative to the episode's centre.
    MapBounds OriginBounds;
};

class MapRoyalRushHead final : public MapModelBase {};

/// One node of the map's tree. Parents own their children.
class MapNode {
public:
    static constexpr char NODE_ID_FORMAT[] = "Node_{0}_{1}";
    static std::string MakeId(std::string_view kind, std::string_view key);

    MapNode(std::string id, MapBounds bounds, std::shared_ptr<MapModelBase> model)
        : Id(std::move(id)), Bounds(bounds), Model(std::move(model)) {}

    std::string Id;
    MapBounds Bounds;
    std::shared_ptr<MapModelBase> Model;
    std::vector<std::shared_ptr<MapNode>> ChildNodes;
    /// Where the renderer keeps the node's view, or -1; only the renderer writes it, so that a pass over many
    /// nodes finds their views without a search.
    int ViewSlot = -1;
};

using MapNodePredicate = std::function<bool(const MapNode&)>;

struct MapNodeExtensions {
    /// False only when the box lies wholly on the outer side of one plane.
    static bool IsVisible(const MapNode& node, const MapFrustum& frustum);
    static bool IsVisible(const MapBounds& bounds, const MapFrustum& frustum);
    static MapNode& AddChild(MapNode& parent, std::string id, MapBounds bounds, std::shared_ptr<MapModelBase> model);
    /// Direct children first, then each child's subtree in order; the parent itself is never tested.
    static std::shared_ptr<MapNode> FindChildWideRecursive(const MapNode& parent, const MapNodePredicate& predicate);
    /// A depth of 1 is direct children only; 0 or less has no limit.
    static void FindChildrenWideRecursive(const MapNode& parent, const MapNodePredicate& predicate, int deep,
                                          std::vector<std::shared_ptr<MapNode>>& filteredNodes);
    static Vec3 GetPosition(const MapNode& node) { return node.Bounds.Center; }
    static void SetPosition(MapNode& node, Vec3 position) { node.Bounds.Center = position; }
    static void LerpPosition(MapNode& node, Vec3 oldPos, Vec3 newPos, float time);
};

/// Makes the models of the map's nodes.
class MapRuntimeModelsFactory {
public:
    virtual ~MapRuntimeModelsFactory() = default;
    virtual std::shared_ptr<MapEpisode> CreateEpisode(const MapEpisodeMeta& meta, const MapEpisodeProgress& progress);
    virtual std::shared_ptr<MapEpisodeCaption> CreateEpisodeCaption(std::optional<MapEpisodeMeta> meta);
    virtual std::shared_ptr<MapRoyalRushHead> CreateRoyalRushHead();
    virtual std::shared_ptr<MapPoint> CreatePoint(std::shared_ptr<MapPointMeta> meta,
                                                  std::shared_ptr<MapPointProgress> progress);
    virtual std::shared_ptr<MapInfoPoint> CreateInfoPoint(std::shared_ptr<MapInfoPointMeta> meta,
                                                          std::shared_ptr<MapInfoPointProgress> progress);
    virtual std::shared_ptr<MapPlayer> CreatePlayer(int levelIndex);
    virtual std::shared_ptr<MapDecoration> CreateDecoration(MapBounds originBounds);
    virtual std::shared_ptr<MapChest> CreateChest(rewards::ChestType type, int level);
};

}  // namespace hv::map
