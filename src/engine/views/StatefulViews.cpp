/*
 * Gives board items with several looks their appearance: the state, sprite, text or direction that
 * fits their current condition. The diamond and generator views swap the name of a state before it
 * reaches BaseItemView, the teleport swaps its animator, and the billboard and space rocket choose
 * sprites from tables. Awake finds the parts by name and has to run before the setters that use
 * them. Sprites chosen by name come from the shared SpriteServices pool.
 */
#include "engine/views/StatefulViews.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "engine/views/SpriteServices.hpp"
#include "engine/views/ViewNames.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/core/Random.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/text/WorldText.hpp"

namespace hv::engine {

HV_COMPONENT(PrefabItemView);
HV_COMPONENT(AdditionalMovesView);
HV_COMPONENT(DiamondView);
HV_COMPONENT(KestruneDiamondView);
HV_COMPONENT(GeneratorElementsView);
HV_COMPONENT(TeleportView);
HV_COMPONENT(DetonatorView);
HV_COMPONENT(BillboardView);
HV_COMPONENT(SpaceRocketView);

namespace {

using States = ItemAnimationsConstants;

// Builds the name of a state's inactive twin; the animation must have a state of exactly that
// name.
std::string InactiveForm(std::string_view name) { return std::string(name) + "Inactive"; }

struct SpriteSettings {
    std::string_view name;
    bool flip = false;
};

/// By the value of the connections. A piece is named for where it lies, so one that joins the top is a bottom.
constexpr SpriteSettings BillboardPieces[] = {
    {"Billboard_One"},
    {"Billboard_Left", true},
    {"Billboard_Left"},
    {"Billboard_MiddleHorizontal"},
    {"Billboard_Bottom"},
    {"Billboard_BottomCorner", true},
    {"Billboard_BottomCorner"},
    {"Billboard_MiddleHorizontal"},
    {"Billboard_Top"},
    {"Billboard_TopCorner"},
    {"Billboard_TopCorner", true},
    {"Billboard_MiddleHorizontal"},
    {"Billboard_MiddleVertical"},
    {"Billboard_MiddleVertical"},
    {"Billboard_MiddleVertical"},
};

}  // namespace

void AdditionalMovesView::SetAdditionalMovesCountText(std::string text) {
    _additionalMovesCount->SetText(std::move(text));
}

void AdditionalMovesView::Awake() {
    FindPart(_additionalMovesCount, Object(), "Count");
    FindPart(_particlesContainer, Object(), "Particles");
    BaseItemView::Awake();
}

void AdditionalMovesView::Describe(Fields<AdditionalMovesView>& f) {
    f.Base<BaseItemView>();
    f("additionalMovesCount", &AdditionalMovesView::_additionalMovesCount);
    f("particlesContainer", &AdditionalMovesView::_particlesContainer);
}

// A closed diamond has its own wrong-tap and landing states; its other states are shared with the
// open one. The altered name is a temporary that lasts until the call ends, so code that keeps it
// for longer must copy it.
void DiamondView::SetAnimation(std::string_view name) {
    BaseItemView::SetAnimation(!IsOpen && IsAnyOf(name, {States::WRONG_TAP, States::LANDING}) ? InactiveForm(name)
                                                                                              : name);
}

// Drops both states whether the diamond is open or closed, so the inactive forms in DiamondView
// are not reached from here.
void KestruneDiamondView::SetAnimation(std::string_view name) {
    if (!IsAnyOf(name, {States::WRONG_TAP, States::LANDING})) DiamondView::SetAnimation(name);
}

// Works as in DiamondView but for other states: an inactive generator swaps wrong-tap and idle,
// while landing keeps its plain name.
void GeneratorElementsView::SetAnimation(std::string_view name) {
    BaseItemView::SetAnimation(!IsActive && IsAnyOf(name, {States::WRONG_TAP, States::IDLE}) ? InactiveForm(name)
                                                                                             : name);
}

void GeneratorElementsView::Cleanup() {
    // Set before the base cleans up, so that a state set from there on gets its active name.
    IsActive = true;
    BaseItemView::Cleanup();
}

// Entrance and exit are two child objects with an animator each. The shared animator handle has to
// move along with the visible one, or states would play on the hidden object.
void TeleportView::SetMode(bool isEnter) {
    _animator = isEnter ? _enter : _exit;
    _exit->Object().SetActive(!isEnter);
    _enter->Object().SetActive(isEnter);
}

void TeleportView::Awake() {
    FindPart(_enter, Object(), "Enter");
    FindPart(_exit, Object(), "Exit");
    FindParts(_particles, Object());
    BaseItemView::Awake();
}

void TeleportView::Describe(Fields<TeleportView>& f) {
    f.Base<BaseItemView>();
    f("enter", &TeleportView::_enter);
    f("exit", &TeleportView::_exit);
}

void TeleportView::SetRenderersOrder(int delta) {
    BaseItemView::SetRenderersOrder(delta);
    ShiftOrders(_particles, delta);
}

void DetonatorView::SetMatchCounterValue(int value) { _matchCounter->SetText(std::to_string(value)); }

// Takes one sprite per wall and ignores a list of any other length, so the walls are never half
// changed. Walls at odd indices go one below their present order: of four walls, the second and
// the fourth.
void DetonatorView::SetWallSprites(const std::vector<Sprite>& sprites) {
    if (sprites.size() != AdditionalSprites().size()) return;
    for (size_t i = 0; i < sprites.size(); ++i) {
        SpriteRenderer& wall = *AdditionalSprites()[i];
        wall.sprite = sprites[i];
        if (i % 2 == 1) wall.SetSortingOrder(wall.SortingOrder() - 1);
    }
}

void DetonatorView::Awake() {
    FindPart(_matchCounter, Object(), "Counter");
    FindPart(_detonatorIcon, Object(), "Icon");
    FindPart(_detonatorHandleIcon, Object(), "Handle");
    FindPart(_cubesTargetPos, Object(), "Target");
    ItemView::Awake();
}

void DetonatorView::Describe(Fields<DetonatorView>& f) {
    f.Base<ItemView>();
    f("matchCounter", &DetonatorView::_matchCounter);
    f("detonatorIcon", &DetonatorView::_detonatorIcon);
    f("detonatorHandleIcon", &DetonatorView::_detonatorHandleIcon);
    f("cubesTargetPos", &DetonatorView::_cubesTargetPos);
}

// The value of the connections is the index into the table. For example, 5 gives the bottom corner
// mirrored and 6 the same sprite unmirrored. A value past the last entry, 14, falls back to entry
// 0, the single piece.
void BillboardView::SetSprite(BillboardConnections connections) {
    const auto index = static_cast<size_t>(connections);
    const SpriteSettings& piece = BillboardPieces[index < std::size(BillboardPieces) ? index : 0];
    SetSprite(SpriteServices::Instance().GetSprite(piece.name));
    // Set for every piece, since the renderer would otherwise keep the mirroring of the piece
    // before.
    _spriteRenderer->flipX = piece.flip;
}

// Rnd is replaced by a drawn colour before the range check, so a drawn colour has to pass it as
// well. Colours outside Blue to Yellow throw.
void SpaceRocketView::SetColor(ElementColors color) {
    if (color == ElementColors::Rnd)
        color = static_cast<ElementColors>(Random::Range(0, static_cast<int>(ElementColors::Super)));
    if (color < ElementColors::Blue || color > ElementColors::Yellow)
        throw std::out_of_range(fmt::format("Color {0} is not supported!", EnumName(color)));
    const auto entry = std::ranges::find(_sprites, color, &ColoredSprite::color);
    // Leaves early, before either sprite is touched, so that the body and the progress bar do not
    // end up in different colours.
    if (entry == _sprites.end()) return;
    SetSprite(SpriteServices::Instance().GetSprite("SpaceRocket" + EnumName(color)));
    _progressBar->sprite = entry->progressBar;
}

// A direction without an entry uses the default values of SpaceRocketDirectionData, so the rocket
// does not keep its previous pose.
void SpaceRocketView::SetDirection(Direction direction) {
    const auto entry = std::ranges::find(_directions, direction, &SpaceRocketDirectionData::direction);
    const SpaceRocketDirectionData data = entry == _directions.end() ? SpaceRocketDirectionData() : *entry;
    RotateRocket(data.position, data.angle, data.flipX);
}

// Position and angle go to the container and carry its children along. Mirroring belongs to each
// renderer, so the child renderers have to be flipped one by one with the main sprite.
void SpaceRocketView::RotateRocket(Vec3 position, Vec3 angle, bool flipX) {
    _container->SetLocalPosition(position);
    _container->SetEulerAngles(angle);
    _spriteRenderer->flipX = flipX;
    ForEachPart(_childRenderers, [flipX](SpriteRenderer& renderer) { renderer.flipX = flipX; });
}

// The container comes first because the progress bar is searched for inside it.
void SpaceRocketView::Awake() {
    FindPart(_container, Object(), "Container");
    FindPart(_progressBar, *_container, "ProgressBar");
    FindPart(_target, Object(), "Target");
    BaseItemView::Awake();
}

void SpaceRocketView::Describe(Fields<SpaceRocketView>& f) {
    f.Base<BaseItemView>();
    f("progressBar", &SpaceRocketView::_progressBar);
    f("sprites", &SpaceRocketView::_sprites);
    f("directions", &SpaceRocketView::_directions);
    f("container", &SpaceRocketView::_container);
    f("target", &SpaceRocketView::_target);
    f("finalFillCubesScale", &SpaceRocketView::_finalFillCubesScale);
}

}  // namespace hv::engine
