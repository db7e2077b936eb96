#pragma once

#include <string>
#include <vector>

#include "engine/model/ElementTypes.hpp"
#include "engine/views/ViewParts.hpp"
#include "framework/events/OneListener.hpp"
#include "platform/core/Strings.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/scene/Template.hpp"

namespace hv::engine {

class IParticleView {
public:
    virtual void Play() = 0;

protected:
    ~IParticleView() = default;
};

/// A pooled particle effect: a head system, whose duration is the effect's, and its sub-systems.
class ParticleItemView : public Component, public IParticleView {
public:
    ParticleSystem& HeadParticleSystem() const { return *_headParticleSystem; }
    float Duration() const { return _headParticleSystem->Duration(); }

    /// The sub-systems.
    void Play() override;
    void PlayHead() { _headParticleSystem->Play(); }
    void PlayAll();
    void StopAll();

    std::string_view Layer() const { return _headParticleSystem->GetSortingLayer().Name(); }
    void SetLayer(std::string_view layer);
    void SetParticlesLayer(std::string_view layer) { SetLayers(_particleSystem, layer); }
    void SetAllSubParticlesColor(Color color);

    /// The name under which its pool keeps it.
    std::string TypeParticle;

    void Awake() override;

    /// head, subSystems.
    static void Describe(Fields<ParticleItemView>& f);

private:
    Handle<ParticleSystem> _headParticleSystem;
    Parts<ParticleSystem> _particleSystem;
};

struct ParticleAnimatorComponentItem {
    /// The effect's template.
    Template Particle;
    Handle<SceneObject> Container;
    /// The effect moves with the container.
    bool IncludeInparent = false;
};
HV_RECORD(ParticleAnimatorComponentItem, (), (Particle, Container, IncludeInparent))

/// Lets an element's clips ask for effects by index. In the game it only passes the request on; anywhere else, as
/// in the gallery, it plays instances of its own.
class ParticleAnimatorComponent final : public Component {
public:
    void PlayParticle(int particleIndex);
    void SetColor(ElementColors color) { Color = color; }
    void ClearSubscribes() { SPAWN_EVENT.RemoveAll(); }

    /// The effect's name, where it plays, whether it moves with that object, and its colour.
    OneListener<const std::string&, SceneObject&, bool, ElementColors> SPAWN_EVENT;
    std::vector<ParticleAnimatorComponentItem> Particles;
    /// For an item that names no container; without it, the component's own object.
    Handle<SceneObject> DefaultSpawnContainer;
    bool GameMode = false;
    ElementColors Color = ElementColors::None;

    void OnDestroy() override;

    /// particles, defaultSpawnContainer; the method PlayParticle.
    static void Describe(Fields<ParticleAnimatorComponent>& f);

private:
    void PlayPreview(const ParticleAnimatorComponentItem& item, const std::string& name, SceneObject& container);
    /// Puts a preview back among the idle ones once it has played.
    void PushParticle(const std::string& type, ParticleItemView& particle);
    Routine AddToPool(std::string type, Handle<ParticleItemView> view);

    /// The idle instances of the previews, and all of them.
    StringMap<Parts<ParticleItemView>> _testparticlePool;
    Parts<ParticleItemView> _previews;
};

}  // namespace hv::engine
