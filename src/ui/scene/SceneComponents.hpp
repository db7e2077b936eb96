#pragma once

#include "platform/scene/SceneObject.hpp"

namespace hv {
class Text;
}

namespace hv::ui {

// Components of the start scene that hand its widgets to the managers, which inject them.

class BaseWindowView;
class FadeView;
class SliderOverride;

class FadeComponent final : public Component {
public:
    ui::FadeView& FadeView() const { return *_fadeView; }

    /// view.
    static void Describe(Fields<FadeComponent>& f);

private:
    Handle<ui::FadeView> _fadeView;
};

/// The window that covers a change of state, with the bar and the text that show a download.
class LoadingComponent final : public Component {
public:
    BaseWindowView& LoadingView() const { return *_loadingView; }
    SliderOverride& ProgressBar() const { return *_progressBar; }
    Text& ProgressText() const { return *_progressText; }

    /// view, progressBar, progressText.
    static void Describe(Fields<LoadingComponent>& f);

private:
    Handle<BaseWindowView> _loadingView;
    Handle<SliderOverride> _progressBar;
    Handle<Text> _progressText;
};

/// Where the HUD parks the panels and icons that it has removed.
class UIPoolComponent final : public Component {
public:
    /// Switches off a part that a HUD no longer shows, and frees it at the end of the frame.
    void Retrieve(SceneObject& object);

    /// root.
    static void Describe(Fields<UIPoolComponent>& f);

private:
    Handle<SceneObject> _poolRoot;
};

}  // namespace hv::ui
