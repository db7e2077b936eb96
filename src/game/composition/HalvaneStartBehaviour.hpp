#pragma once

#include "framework/events/OneListener.hpp"
#include "shell/layers/UILayers.hpp"
#include "shell/startup/VantorStartBehaviour.hpp"

namespace hv::game {

/// The layers of the game's own windows. They add nothing to the shell's.
class BaseUILayers : public shell::UILayers {};
class HalvaneUILayers final : public BaseUILayers {};

/// Tunes the device, lets the scene's own components into the context, and disposes it when the game quits.
class BaseStartBehaviour : public shell::VantorStartBehaviour {
public:
    bool Initialized() const { return _initialized; }

    /// What the device's memory allows: 30 frames a second at 1,024 MB or less, and every picture at half
    /// resolution at 512 MB or less.
    struct DeviceTuning {
        int targetFrameRate = 60;
        bool halfResolutionTextures = false;
    };
    static DeviceTuning TuningFor(int memoryMegabytes);

    void Awake() override;
    void OnApplicationQuit() override;

    OneListener<> INITIALIZED;

protected:
    void PreinitializeContext() override;
    void PostInitializeContext() override;
    /// Runs last in PreinitializeContext; this game has nothing to do there.
    virtual void PreNetSettings() {}

    /// Makes components of the root object's tree, active or not, injectable by their class, and injects them.
    template <class... Components>
    void InstallSceneComponents() {
        (InstallEach<Components>(), ...);
    }

private:
    template <class T>
    void InstallEach() {
        for (T* component : Object().GetComponentsInChildren<T>(Inactive::Include))
            GetContext()->Install(Link::ToBorrowed(*component));
    }

    bool _initialized = false;
};

/// The game's root object.
class HalvaneStartBehaviour final : public BaseStartBehaviour {
public:
    /// Starts the game in the current run.
    static HalvaneStartBehaviour& Launch();

private:
    std::unique_ptr<shell::BaseGameContext> ContextFactory() override;
    void PreinitializeContext() override;
};

}  // namespace hv::game
