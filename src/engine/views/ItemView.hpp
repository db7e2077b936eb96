#pragma once

#include "engine/views/BaseItemView.hpp"

namespace hv {
class ParticleSystem;
}

namespace hv::engine {

/// A view with extra sprites just behind the main one, and the sparkle of the move tip.
class ItemView : public BaseItemView {
public:
    void SetOrder(int order) override;
    const Parts<SpriteRenderer>& AdditionalSprites() const { return _additionalSprites; }
    void SetAdditionalSpritesOrder(int order) { SetOrders(_additionalSprites, order); }

    /// Null when the template has no such effect.
    ParticleSystem* ParticleMoveTip() const { return _particleMoveTip.Get(); }
    void PlayMoveTip();

    void RestoreLook() override;

    /// additionalSprites, particleMoveTip.
    static void Describe(Fields<ItemView>& f);

private:
    Parts<SpriteRenderer> _additionalSprites;
    Handle<ParticleSystem> _particleMoveTip;
};

/// A cube. There are so many that the pool only hides them, which is cheaper than deactivating.
class CellView : public ItemView {
public:
    void SetActive(bool active) override { SetActiveView(active); }
};

class ChocolateItemView : public BaseItemView {};

}  // namespace hv::engine
