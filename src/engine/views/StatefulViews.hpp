#pragma once

#include "engine/model/ElementTypes.hpp"
#include "engine/views/ItemView.hpp"

namespace hv::engine {

/// A pooled effect object or flying item.
class PrefabItemView : public BaseItemView {
public:
    /// The name under which its pool keeps it.
    std::string PrefabName;
};

class AdditionalMovesView : public BaseItemView {
public:
    void SetAdditionalMovesCountText(std::string text);
};

class DiamondView : public BaseItemView {
public:
    bool IsOpen = false;
};

class GeneratorElementsView : public BaseItemView {
public:
    bool IsActive = true;
};

class TeleportView : public BaseItemView {
public:
    void SetMode(bool isEnter);
};

class DetonatorView : public ItemView {
public:
    void SetMatchCounterValue(int value);
    void SetDetonatorSprite(Sprite sprite);
    void SetDetonatorHandleSprite(Sprite sprite);
};

class SpaceRocketView : public BaseItemView {
public:
    void SetColor(ElementColors color);
    void SetDirection(Direction direction);
    void SetProgressBarValue(float value);
};

}  // namespace hv::engine
