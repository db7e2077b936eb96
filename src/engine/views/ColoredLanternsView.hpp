#pragma once

#include "engine/model/ElementTypes.hpp"
#include "engine/views/BaseItemView.hpp"
#include "platform/core/OrderedMap.hpp"

namespace hv {
class ComponentPoolFactory;
class ParticleSystem;
}  // namespace hv

namespace hv::engine {

/// Marks a place for a lamp.
class ContainerData final : public Component {
public:
    /// Above the element's main sprite.
    int OrderDelta = 1;

    static void Describe(Fields<ContainerData>& f) { f("orderDelta", &ContainerData::OrderDelta); }
};

class LampItemView final : public Component {
public:
    const Sprite& Icon() const { return _icon->sprite; }
    void SetIcon(Sprite sprite) { _icon->sprite = std::move(sprite); }
    int IconOrder() const { return _icon->SortingOrder(); }
    /// The shadow takes the order, the icon the next.
    void SetIconOrder(int order);
    void SetDestroyEffectColor(Color color);
    void SetDestroyEffectOrder(int order);
    Animator& GetAnimator() const { return *_animator; }

    /// That of the place on which it stands.
    int OrderDelta = 0;

    void Awake() override;

    /// icon, iconShadow, animator.
    static void Describe(Fields<LampItemView>& f);

private:
    Handle<SpriteRenderer> _icon;
    Handle<SpriteRenderer> _iconShadow;
    Handle<Animator> _animator;
    Parts<ParticleSystem> _effects;
};

/// One to six lamps, of different colours or all of one, on places that depend on how many there are.
class ColoredLanternsView : public BaseItemView {
public:
    /// One lamp for each colour, in the map's order.
    void SetItems(const OrderedMap<ElementColors, Sprite>& items);
    void SetItems(ElementColors color, const Sprite& sprite, int count);

    /// The element's logic takes out the lamps that are done.
    OrderedMap<ElementColors, Handle<LampItemView>>& Lamps() { return _collection; }
    Parts<LampItemView>& SameLamps() { return _sameCollection; }

    void SetOrder(int order) override;
    void Cleanup() override;
    void Awake() override;

    /// itemContainers (six lists, of one to six places), itemFactory.
    static void Describe(Fields<ColoredLanternsView>& f);

private:
    /// Null when the template has no such place.
    ContainerData* GetContainer(int count, int index) const;
    LampItemView& SetItem(const ContainerData* containerData, const Sprite& sprite, ElementColors color);
    LampItemView& TakeLamp();
    void PlaceInOrder(LampItemView& lamp) const;

    std::vector<Parts<ContainerData>> _itemContainers;
    Handle<ComponentPoolFactory> _itemFactory;
    OrderedMap<ElementColors, Handle<LampItemView>> _collection;
    Parts<LampItemView> _sameCollection;
    /// Made for a template without a lamp, so that the logic still has its lamps to count.
    Parts<LampItemView> _blankLamps;
};

}  // namespace hv::engine
