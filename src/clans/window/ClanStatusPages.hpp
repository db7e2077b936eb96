#pragma once

#include "clans/window/ClanWindowPages.hpp"
#include "platform/core/DateTime.hpp"

namespace hv {
class Image;
class Text;
}  // namespace hv

namespace hv::clans {

/// The waiting page; a spinner and its caption come from its template.
class UIClanPageTimeAlert final : public UIClanPageLocalized {
public:
    void OnShow(const ModelPtr&) override { Localize(); }
    void Localize() override;
    static void Describe(Fields<UIClanPageTimeAlert>& f);

private:
    Handle<Text> _textCaption;
};

/// A page for a failure of the server.
class UIClanPageServerError final : public UIClanPageLocalized {
public:
    void OnShow(const ModelPtr&) override { Localize(); }
    void Localize() override;
    static void Describe(Fields<UIClanPageServerError>& f);

private:
    Handle<Text> _textCaption1;
    Handle<Text> _textCaption2;
};

/// Without a connection: tests it every 3 seconds and opens the window afresh once it is back.
class UIClanPageNoConnection final : public UIClanPageLocalized {
public:
    static constexpr int UPDATE_TIME_SEC = 3;

    void OnShow(const ModelPtr&) override;
    void Localize() override;
    void Reset();
    void Check();
    /// The window stays on this page; only its own close leaves.
    void OnClickClose() override;
    void Update() override { Check(); }
    static void Describe(Fields<UIClanPageNoConnection>& f);

private:
    Handle<Text> _textCaption1;
    Handle<Text> _textCaption2;
    DateTime _updateTime;
};

/// Turns its image once a second, in step with every other spinner of the window.
class UIClanTimeAlert final : public Component {
public:
    void Start() override;
    void Update() override;
    static void Describe(Fields<UIClanTimeAlert>& f);
    /// The angle at a moment, in degrees: one clockwise turn a second, 0 on each whole second.
    static float AngleAt(double seconds);

private:
    Handle<Image> _imageTr;
};

}  // namespace hv::clans
