/*
 * Adds to the base view a set of extra sprites that follow its order and an optional move tip
 * effect, which PlayMoveTip starts and RestoreLook ends.
 */
#include "engine/views/ItemView.hpp"

#include "platform/particles/ParticleSystem.hpp"

namespace hv::engine {

HV_COMPONENT(ItemView);
HV_COMPONENT(CellView);
HV_COMPONENT(ChocolateItemView);

void ItemView::SetOrder(int order) {
    BaseItemView::SetOrder(order);
    // One below the main sprite: at order 10 the extra sprites get 9.
    SetAdditionalSpritesOrder(Order() - 1);
}

void ItemView::PlayMoveTip() {
    if (_particleMoveTip) _particleMoveTip->Play();
}

void ItemView::RestoreLook() {
    BaseItemView::RestoreLook();
    if (!_particleMoveTip) return;
    _particleMoveTip->Stop();
    // Removes the particles already out, so that none show when the view is used again.
    _particleMoveTip->Clear();
}

void ItemView::Describe(Fields<ItemView>& f) {
    f.Base<BaseItemView>();
    f("additionalSprites", &ItemView::_additionalSprites);
    f("particleMoveTip", &ItemView::_particleMoveTip);
}

}  // namespace hv::engine
