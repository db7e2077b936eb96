#pragma once

#include <optional>
#include <string>
#include <vector>

#include "editor/base/widgets/Controls.hpp"
#include "editor/base/widgets/PopUps.hpp"
#include "editor/base/widgets/ViewPoolFactory.hpp"
#include "editor/publishing/PublishingModel.hpp"
#include "editor/wiring/Wiring.hpp"

namespace hv {
class Button;
class Text;
class Toggle;
}  // namespace hv

namespace hv::editor {

class LevelsModel;

/// The publish button of the publishing tools.
class PublishSettingsView final : public EditorView {
public:
    Event<> PublishSignal;

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(Fields<PublishSettingsView>& f);

private:
    Handle<Button> _publishButton;
};

class PublishSettingsMediator final : public Mediator<PublishSettingsView> {
public:
    void OnRegister() override;
    void OnRemove() override;
};

/// The top bar's button that opens the publishing tools.
class UIPublishButtonView final : public HUDSelectableView {
public:
    static void Describe(Fields<UIPublishButtonView>& f) { f.Base<HUDSelectableView>(); }
};

/// Follows the button's selection; the pop-up it opens does the work.
class UIPublishButtonMediator final : public Mediator<UIPublishButtonView> {
public:
    void OnRegister() override;
    void OnRemove() override;
};

/// One changed level of the publishing list: its place and a tick.
class UIPublishingLevelView final : public EditorView {
public:
    Event<> BindSignal;
    Event<bool> SelectionChangedSignal;

    void OnEnable() override;
    void OnDisable() override;

    void Bind(const PublishingLevel& level);
    /// Sets the tick without telling anyone.
    void SetSelected(bool state);
    /// "{mode}_{block} Level {order}:{index + 1}", and the row takes the place `index` among the rows.
    void UpdateMeta(const std::string& gameMode, int blockIndex, int levelOrder, int index);
    const std::optional<PublishingLevel>& Model() const { return _model; }
    std::string Title() const;
    bool IsTicked() const;

    static void Describe(Fields<UIPublishingLevelView>& f);

private:
    Handle<Text> _indexText;
    Handle<Toggle> _selectionToggle;
    bool _isForceSetToggle = false;
    std::optional<PublishingLevel> _model;
};

class UIPublishingLevelMediator final : public Mediator<UIPublishingLevelView> {
public:
    void OnRegister() override;
    void OnRemove() override;

private:
    void Refresh();

    Inject<LevelsModel> _levels{this};
};

/// The list of changed levels with select all, publish and the content-delivery revision.
class UIPublishingPopUpView final : public UIAnimatedPopUpView {
public:
    Event<> SelectAllSignal;
    Event<> CreateCDNSignal;
    Event<> PublishSignal;

    void OnEnable() override;
    void OnDisable() override;

    /// One row an entry, in list order; an empty list shows `emptyLine`, or nothing while that is empty.
    void UpdateView(const std::vector<PublishingLevel>& levels, const std::string& emptyLine);
    std::vector<UIPublishingLevelView*> Rows() const { return _rows; }

    static void Describe(Fields<UIPublishingPopUpView>& f);

private:
    Handle<Button> _selectAllButton;
    Handle<Button> _createCDNButton;
    Handle<Button> _publishButton;
    Handle<ViewPoolFactory> _levelViewFactory;
    Handle<Text> _emptyText;
    std::vector<UIPublishingLevelView*> _rows;
};

class UIPublishingPopUpMediator final : public Mediator<UIPublishingPopUpView> {
public:
    void OnRegister() override;
    void OnRemove() override;

private:
    /// The line that an empty list shows: nothing while a publish still writes the store.
    std::string EmptyLine() const;

    Inject<PublishingModel> _model{this};
    bool _isPublishing = false;
    bool _isStoreBehind = false;
};

}  // namespace hv::editor
