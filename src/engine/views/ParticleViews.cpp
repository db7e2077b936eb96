/*
 * Plays particle effects made of a head system and sub-systems, and lets animation clips start
 * them by index. PlayParticle resolves the index to an effect name and a container, then either
 * raises SPAWN_EVENT in game mode or plays a preview instance. Previews cycle through an idle list
 * per name: taken out to play, put back by a routine after the head's duration.
 */
#include "engine/views/ParticleViews.hpp"

#include "platform/core/Console.hpp"

namespace hv::engine {

HV_COMPONENT(ParticleItemView);
HV_COMPONENT(ParticleAnimatorComponent);

void ParticleItemView::Play() {
    ForEachPart(_particleSystem, [](ParticleSystem& system) { system.Play(); });
}

void ParticleItemView::PlayAll() {
    PlayHead();
    Play();
}

void ParticleItemView::StopAll() {
    _headParticleSystem->Stop();
    ForEachPart(_particleSystem, [](ParticleSystem& system) { system.Stop(); });
}

void ParticleItemView::SetLayer(std::string_view layer) {
    _headParticleSystem->SetSortingLayer(layer);
    SetParticlesLayer(layer);
}

void ParticleItemView::SetAllSubParticlesColor(Color color) {
    ForEachPart(_particleSystem, [color](ParticleSystem& system) { system.SetStartColor(color); });
}

void ParticleItemView::Awake() {
    if (TypeParticle.empty()) TypeParticle = Object().Name();
    // The head is the described one if set, else the first system found in the children, else a
    // new one, so the other methods can use it unchecked.
    if (!_headParticleSystem) _headParticleSystem = Object().GetComponentInChildren<ParticleSystem>(Inactive::Include);
    if (!_headParticleSystem) _headParticleSystem = Object().AddComponent<ParticleSystem>();
    FindParts(_particleSystem, Object());
    // The search also finds the head; left in, PlayAll would start it twice and
    // SetAllSubParticlesColor would tint it.
    std::erase(_particleSystem, _headParticleSystem);
}

void ParticleItemView::Describe(Fields<ParticleItemView>& f) {
    f("head", &ParticleItemView::_headParticleSystem);
    f("subSystems", &ParticleItemView::_particleSystem);
}

void ParticleAnimatorComponent::PlayParticle(int particleIndex) {
    if (particleIndex < 0 || particleIndex >= std::ssize(Particles))
        return Console::Warning("[ParticleAnimatorComponent] wrong particle index: {}", particleIndex);

    const ParticleAnimatorComponentItem& item = Particles[particleIndex];
    const std::string& path = item.Particle.Name();
    // Keeps what follows the last slash: "fx/Spark" gives "Spark". Without a slash, rfind returns
    // npos, and adding 1 wraps to 0, so the whole name stays.
    const std::string name = path.substr(path.rfind('/') + 1);
    SceneObject& container =
        item.Container ? *item.Container : (DefaultSpawnContainer ? *DefaultSpawnContainer : Object());
    if (GameMode) {
        SPAWN_EVENT.Invoke(name, container, item.IncludeInparent, Color);
    } else if (item.Particle) {
        PlayPreview(item, name, container);
    }
}

void ParticleAnimatorComponent::OnDestroy() {
    ClearSubscribes();
    // _previews also holds the instances that are playing, which the idle lists lack.
    ForEachPart(_previews, [](ParticleItemView& preview) { preview.Object().Destroy(); });
}

void ParticleAnimatorComponent::Describe(Fields<ParticleAnimatorComponent>& f) {
    f("particles", &ParticleAnimatorComponent::Particles);
    f("defaultSpawnContainer", &ParticleAnimatorComponent::DefaultSpawnContainer);
    f.Method("PlayParticle", &ParticleAnimatorComponent::PlayParticle);
}

void ParticleAnimatorComponent::PlayPreview(const ParticleAnimatorComponentItem& item, const std::string& name,
                                            SceneObject& container) {
    Parts<ParticleItemView>& idle = _testparticlePool[name];
    // A new instance is made only when none of this name is idle, so overlapping requests each get
    // their own.
    if (idle.empty()) idle.push_back(_previews.emplace_back(item.Particle.Instantiate<ParticleItemView>()));
    const Handle<ParticleItemView> preview = idle.front();
    idle.erase(idle.begin());

    preview->Object().SetActive(true);
    if (item.IncludeInparent) preview->Object().SetParent(&container);
    preview->Object().SetPosition(container.Position());
    preview->PlayAll();
    PushParticle(name, *preview);
}

void ParticleAnimatorComponent::PushParticle(const std::string& type, ParticleItemView& particle) {
    StartRoutine(AddToPool(type, &particle));
}

// Takes the name by value, since the routine outlives the caller's string.
Routine ParticleAnimatorComponent::AddToPool(std::string type, Handle<ParticleItemView> view) {
    co_await WaitSeconds(view->Duration());
    // The preview may have been destroyed during the wait.
    if (!view) co_return;
    view->Object().SetActive(false);
    _testparticlePool[type].push_back(view);
}

}  // namespace hv::engine
