#pragma once

#include "platform/scene/Component.hpp"
#include "shell/mediation/IMediator.hpp"

namespace hv::ui {

/// One page of the testers' debug panel. It is shown by switching its object on, and hidden by switching it off.
class DebugSubPanelView : public Component {
public:
    virtual void Show();
    virtual void Hide();
};

/// The mediator of one page of the debug panel. The panel mediates it once, then shows and hides it in turn, starting
/// with a show, and unmediates it once. A page takes its timers and view events in `Show` and releases them in
/// `Hide`. `DebugSubPanelMediator<>` is the untyped base; `DebugSubPanelMediator<View>` the one pages derive from.
template <class TView = void>
class DebugSubPanelMediator;

template <>
class DebugSubPanelMediator<void> : public shell::IMediator {
public:
    void Mediate() override {}
    void UnMediate() override {}
    virtual void Show() { IsVisible = true; }
    virtual void Hide() { IsVisible = false; }

    bool IsVisible = false;
};

template <class TView>
class DebugSubPanelMediator : public DebugSubPanelMediator<void> {
public:
    static_assert(std::is_base_of_v<DebugSubPanelView, TView>);
    using ViewClass = TView;

    /// Empty while there is no view, or one of another class.
    Handle<TView> Target() const { return TargetComponent().template As<TView>(); }

    void Show() override {
        DebugSubPanelMediator<void>::Show();
        if (const Handle<TView> view = Target()) view->Show();
    }
    void Hide() override {
        DebugSubPanelMediator<void>::Hide();
        if (const Handle<TView> view = Target()) view->Hide();
    }
};

}  // namespace hv::ui
