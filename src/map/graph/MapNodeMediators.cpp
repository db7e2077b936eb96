/*
 * Carries a model's state over to the view that shows it, with one mediator for each pair of
 * classes. An Update casts both arguments through Cast and then sets text, sprite and animation
 * from the model. The render manager keeps a single mediator per view class, and pooled views pass
 * from node to node, so an Update may find on the view what another node left there. The player's
 * mediator alone has state: it follows the model's change event between Updates.
 */
#include "map/graph/MapNodeMediators.hpp"

#include <fmt/format.h>

#include <stdexcept>

#include "map/graph/MapNodeViews.hpp"

namespace hv::map {
namespace {

/// A view or model of another kind is a fault of the table of bindings.
template <class View, class Model>
std::pair<View&, Model&> Cast(MapNodeView& view, const std::shared_ptr<MapModelBase>& model) {
    // A null model fails here just like one of a wrong class, so both end in the exception.
    auto* typedView = dynamic_cast<View*>(&view);
    auto* typedModel = dynamic_cast<Model*>(model.get());
    if (!typedView || !typedModel)
        throw std::logic_error(
            fmt::format("A map mediator got a view or model of another kind ({})", ComponentName(typeid(View))));
    return {*typedView, *typedModel};
}

}  // namespace

void MapPointMediator::Update(MapNodeView& nodeView, const std::shared_ptr<MapModelBase>& model) {
    auto [view, point] = Cast<MapPointView, MapPoint>(nodeView, model);
    // A point that the progress lacks is drawn closed, without a number.
    const MapPointProgress progress = point.Progress ? *point.Progress : MapPointProgress();
    view.SetText(point.Progress ? std::to_string(progress.LevelVisibleNumber) : "");
    switch (progress.State) {
        case MapPointStates::Closed: view.SetSprite(view.Sprites().locked); break;
        case MapPointStates::Opened: view.SetSprite(view.Sprites().opened); break;
        case MapPointStates::Passed:
        case MapPointStates::Failed: view.SetSprite(view.Sprites().passed); break;
    }
    view.SetStarsCount(progress.StarsCount);
    // Has to follow the drawing of the progress above: the hidden state wipes the sprite and the
    // number that were just set.
    switch (point.State) {
        case MapPoint::ViewStates::Appear: view.SetAnimationKey(view.Animations().appear); break;
        case MapPoint::ViewStates::Showed: view.SetAnimationKey(view.Animations().showed); break;
        case MapPoint::ViewStates::Open: view.SetAnimationKey(view.Animations().open); break;
        case MapPoint::ViewStates::Hidden:
            view.SetAnimationKey(view.Animations().hidden);
            view.SetSprite(Sprite());
            view.SetText("");
            break;
    }
    if (point.IsFirstAttemptViewEnable) view.SetFirstAttemptMarkerEnabled(point.IsVisualizeCrown);
    view.State = point.State;
}

// Two states side by side: the progress picks the sprite and the model's own state the animation.
// None leaves the animation as it is.
void MapInfoPointMediator::Update(MapNodeView& nodeView, const std::shared_ptr<MapModelBase>& model) {
    auto [view, info] = Cast<MapInfoPointView, MapInfoPoint>(nodeView, model);
    const MapInfoPointStates state = info.Progress ? info.Progress->State : MapInfoPointStates::Closed;
    switch (state) {
        case MapInfoPointStates::Closed: view.SetSprite(view.Sprites().locked); break;
        case MapInfoPointStates::Opened: view.SetSprite(view.Sprites().opened); break;
        case MapInfoPointStates::Passed: view.SetSprite(view.Sprites().passed); break;
    }
    switch (info.State) {
        case MapInfoPoint::States::Dropped: view.SetAnimationKey(view.Keys().dropped); break;
        case MapInfoPoint::States::Idle: view.SetAnimationKey(view.Keys().idle); break;
        case MapInfoPoint::States::Hidden: view.SetAnimationKey(view.Keys().hidden); break;
        case MapInfoPoint::States::Locked: view.SetAnimationKey(view.Keys().locked); break;
        case MapInfoPoint::States::NewInfo: view.SetAnimationKey(view.Keys().newInfo); break;
        case MapInfoPoint::States::None: break;
    }
    // Without a description the shape is set to empty, which drops corners that a reused view may
    // hold from another node.
    view.ShapePoints = info.Meta ? info.Meta->CollisionShapePoints : std::vector<MapVector3Meta>();
    view.EpisodeOffset = info.EpisodeOffset;
    view.State = info.State;
}

void MapChestMediator::Update(MapNodeView& nodeView, const std::shared_ptr<MapModelBase>& model) {
    auto [view, chest] = Cast<MapChestView, MapChest>(nodeView, model);
    view.SetAnimationOffset(chest.AnimationOffset);
    switch (chest.Type) {
        case rewards::ChestType::TreasureGold: view.SetSprite(view.GoldenSprite()); break;
        case rewards::ChestType::TreasureSilver: view.SetSprite(view.SilverSprite()); break;
        case rewards::ChestType::TreasureWood: view.SetSprite(view.WoodSprite()); break;
        default: break;
    }
    // An opened chest keeps its node and its view; it is just not drawn.
    view.SetRendererEnabled(chest.State != MapChest::States::Opened);
}

void MapPlayerMediator::Update(MapNodeView& nodeView, const std::shared_ptr<MapModelBase>& model) {
    auto [view, player] = Cast<MapPlayerView, MapPlayer>(nodeView, model);
    // Stored before the early return below, so OnPlayerChanged reaches the view that was updated
    // last.
    _mapPlayerModel = std::static_pointer_cast<MapPlayer>(model);
    _mapPlayerView = &view;
    player.OnChange.Add(this, &MapPlayerMediator::OnPlayerChanged);
    // An unchanged state leaves the running animation alone. The picture isn't set on this path
    // either; a new one arrives through OnChange.
    if (view.State == player.State) return;
    switch (player.State) {
        case MapPlayer::ViewStates::Idle: view.SetAnimationKey(view.Keys()._idle); break;
        case MapPlayer::ViewStates::Activated: view.SetAnimationKey(view.Keys()._activate); break;
        case MapPlayer::ViewStates::Fly: view.SetAnimationKey(view.Keys()._fly); break;
        case MapPlayer::ViewStates::None: break;
    }
    view.State = player.State;
    view.SetIsPsEnabled(player.State != MapPlayer::ViewStates::Fly);
    view.SetSprite(player.IconSprite);
}

// Sets the picture alone: RefreshPicture changes it without touching the state, and a full Update
// would stop at the equal state.
void MapPlayerMediator::OnPlayerChanged() {
    if (_mapPlayerView && _mapPlayerModel) _mapPlayerView->SetSprite(_mapPlayerModel->IconSprite);
}

// A description means a title: the name Amsterdam gives the term City/Amsterdam, and the royal
// rush's stand-alone name gives City/RoyalRush. No description means the boarding gate, with the
// head switched on.
void MapEpisodeCaptionMediator::Update(MapNodeView& nodeView, const std::shared_ptr<MapModelBase>& model) {
    auto [view, caption] = Cast<MapEpisodeCaptionView, MapEpisodeCaption>(nodeView, model);
    if (caption.Meta) {
        view.SetHeadEnabled(false);
        if (caption.IsEpisodeNameViewDisable) {
            view.SetTitleText("", false);
        } else {
            view.SetTitleText(fmt::format("{}/{}", "City", caption.Meta->NameLocale), true);
        }
    } else {
        view.SetHeadEnabled(true);
        view.SetTextWithForceUpdate(fmt::format("{}/{}", "UI", "TXT_BOARDING_GATE"), true);
    }
}

// The renderer has already set the box and there is nothing more to show, so the cast remains as a
// check of the bindings. The two mediators below work alike.
void MapEpisodeMediator::Update(MapNodeView& view, const std::shared_ptr<MapModelBase>& model) {
    Cast<MapEpisodeView, MapEpisode>(view, model);
}

void MapDecorationMediator::Update(MapNodeView& view, const std::shared_ptr<MapModelBase>& model) {
    Cast<MapDecorationView, MapDecoration>(view, model);
}

void MapRoyalRushHeadMediator::Update(MapNodeView& view, const std::shared_ptr<MapModelBase>& model) {
    Cast<MapRoyalRushHeadView, MapRoyalRushHead>(view, model);
}

}  // namespace hv::map
