#pragma once

#include "ui/windows/BaseWindowView.hpp"

namespace hv::ui {

/// The base of the views of the game's windows. What its template does not point at, it finds by the names of the
/// look kit: the nodes `Close`, `Back` and `TitleLabel`, and the animator of its own object.
class GameWindowView : public BaseWindowView {
public:
    /// With an animator it counts as animated both ways.
    void Initialize() override;
    /// Fills the screen's notch; may be empty.
    const Handle<SceneObject>& Notch() const { return _notch; }

    void Awake() override;

    /// Those of BaseWindowView, and notch.
    static void Describe(Fields<GameWindowView>& f);

private:
    Handle<SceneObject> _notch;
};

/// A window whose head, body and footer are templates of their own.
class BaseLevelWindowView : public GameWindowView {
public:
    void AddHead(Component& element) { AddToPanel(element, *_headContainer); }
    void AddBody(Component& element) { AddToPanel(element, *_bodyContainer); }
    void AddFooter(Component& element) { AddToPanel(element, *_footerContainer); }
    /// Its template has a place for a footer.
    bool HasFooter() const { return static_cast<bool>(_footerContainer); }
    static void AddToPanel(Component& element, SceneObject& parent);

    /// Those of GameWindowView, and head, body, footer.
    static void Describe(Fields<BaseLevelWindowView>& f);

private:
    Handle<SceneObject> _headContainer;
    Handle<SceneObject> _bodyContainer;
    Handle<SceneObject> _footerContainer;
};

}  // namespace hv::ui
