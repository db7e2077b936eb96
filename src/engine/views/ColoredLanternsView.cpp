/*
 * Fills an element's view with lamps and keeps them in sorting order. Both SetItems forms pick a
 * place by lamp count and index, dress a lamp through SetItem and keep its handle in their own
 * collection, which SetOrder later walks. Lamps come from the template's factory or, when it
 * yields none, are made on the spot, and Cleanup deals with the two kinds separately.
 */
#include "engine/views/ColoredLanternsView.hpp"

#include "engine/views/DestroyColors.hpp"
#include "engine/views/ViewNames.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/scene/ComponentPoolFactory.hpp"

namespace hv::engine {

HV_COMPONENT(ContainerData);
HV_COMPONENT(LampItemView);
HV_COMPONENT(ColoredLanternsView);

void LampItemView::SetIconOrder(int order) {
    _icon->SetSortingOrder(order + 1);
    _iconShadow->SetSortingOrder(order);
}

void LampItemView::SetDestroyEffectColor(Color color) {
    ForEachPart(_effects, [color](ParticleSystem& effect) { effect.SetStartColor(color); });
}

void LampItemView::SetDestroyEffectOrder(int order) { SetOrders(_effects, order); }

void LampItemView::Awake() {
    FindPart(_icon, Object(), "Icon");
    FindPart(_iconShadow, Object(), "Shadow");
    FindParts(_effects, Object());
    // GetAnimator dereferences this handle without a check, so a lamp whose template gave no
    // animator gets one here.
    if (!_animator) _animator = Object().GetOrAddComponent<Animator>();
}

void LampItemView::Describe(Fields<LampItemView>& f) {
    f("icon", &LampItemView::_icon);
    f("iconShadow", &LampItemView::_iconShadow);
    f("animator", &LampItemView::_animator);
}

void ColoredLanternsView::SetItems(const OrderedMap<ElementColors, Sprite>& items) {
    // Drops only the handles; the pooled lamps themselves go back to the factory in Cleanup.
    _collection.clear();
    for (int index = 0; const auto& [color, sprite] : items)
        _collection[color] = SetItem(GetContainer(static_cast<int>(items.size()), index++), sprite, color);
}

void ColoredLanternsView::SetItems(ElementColors color, const Sprite& sprite, int count) {
    _sameCollection.clear();
    for (int index = 0; index < count; ++index)
        _sameCollection.emplace_back(SetItem(GetContainer(count, index), sprite, color));
}

void ColoredLanternsView::SetOrder(int order) {
    BaseItemView::SetOrder(order);
    for (const auto& [color, lamp] : _collection) PlaceInOrder(*lamp);
    for (const auto& lamp : _sameCollection) PlaceInOrder(*lamp);
}

void ColoredLanternsView::Cleanup() {
    BaseItemView::Cleanup();
    _itemFactory->ReleaseAllInstances();
    // These lamps did not come from the factory, so the view destroys them itself.
    ForEachPart(std::exchange(_blankLamps, {}), [](LampItemView& lamp) { lamp.Object().DestroyImmediate(); });
    _collection.clear();
    _sameCollection.clear();
}

void ColoredLanternsView::Awake() {
    FindPart(_itemFactory, Object(), "Lamps");
    BaseItemView::Awake();
}

void ColoredLanternsView::Describe(Fields<ColoredLanternsView>& f) {
    f.Base<BaseItemView>();
    f("itemContainers", &ColoredLanternsView::_itemContainers);
    f("itemFactory", &ColoredLanternsView::_itemFactory);
}

// Row count - 1 lists the places for that many lamps, so count must be at least 1: the second of
// three lamps stands on _itemContainers[2][1].
ContainerData* ColoredLanternsView::GetContainer(int count, int index) const {
    if (count > std::ssize(_itemContainers)) return nullptr;
    const Parts<ContainerData>& places = _itemContainers[count - 1];
    return index < std::ssize(places) ? places[index].Get() : nullptr;
}

LampItemView& ColoredLanternsView::SetItem(const ContainerData* containerData, const Sprite& sprite,
                                           ElementColors color) {
    LampItemView& lamp = TakeLamp();
    PlaceUnder(lamp.Object(), containerData ? containerData->Object() : Object());
    lamp.SetIcon(sprite);
    // Set on every use, as a reused lamp may still hold the delta of an earlier place, and before
    // PlaceInOrder, which reads it.
    lamp.OrderDelta = containerData ? containerData->OrderDelta : 0;
    PlaceInOrder(lamp);
    lamp.SetDestroyEffectColor(DestroyColorUtil::GetDestroyColor(color));
    if (lamp.GetAnimator().HasState(ItemAnimationsConstants::IDLE))
        lamp.GetAnimator().Play(ItemAnimationsConstants::IDLE);
    return lamp;
}

LampItemView& ColoredLanternsView::TakeLamp() {
    if (LampItemView* lamp = _itemFactory->Get<LampItemView>()) return *lamp;
    return *_blankLamps.emplace_back(SceneObject::Create("Lamp", &Object()).AddComponent<LampItemView>());
}

// With Order() at 10 and a delta of 1, the effects get 10, the shadow 11 and the icon 12.
void ColoredLanternsView::PlaceInOrder(LampItemView& lamp) const {
    lamp.SetDestroyEffectOrder(Order());
    lamp.SetIconOrder(Order() + lamp.OrderDelta);
}

}  // namespace hv::engine
