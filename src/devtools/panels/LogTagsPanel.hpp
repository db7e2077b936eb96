#pragma once

#include <string>
#include <vector>

#include "devtools/panels/CheatPanelView.hpp"
#include "framework/events/OneListener.hpp"
#include "framework/log/DebugLogger.hpp"
#include "platform/scene/Template.hpp"
#include "ui/windows/BaseHudMediator.hpp"

namespace hv {
class Button;
class Text;
class Toggle;
}  // namespace hv

namespace hv::devtools {

/// One tag of the developer log with its switch. Its object bears the tag's name, which its event reports.
class LogTagItemView final : public Component {
public:
    OneListener<const std::string&> OnToggle;

    void OnToggleClicked() { OnToggle.Invoke(Object().Name()); }
    Toggle& GetToggle() const { return *toggle; }
    void SetLabel(const std::string& label);

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<LogTagItemView>& f);

    Handle<Toggle> toggle;
    Handle<Text> text;
};

/// The developer log's tags, each with a switch, and one switch for all of them.
class LogTagsPanelView final : public CheatPanelView {
public:
    OneListener<> OnActivityChanged;
    OneListener<bool> OnSelectAll;
    OneListener<const std::string&> OnTagsChanged;

    void SetIsAllSelected(bool value);
    void InitializeItems(const std::vector<LogTags>& tags);
    void SetToggleValues(bool value);
    void RemoveTagsItems();
    const std::vector<Handle<LogTagItemView>>& TagItems() const { return _tagItems; }
    const Handle<LogTagItemView>& SelectAllItem() const { return _selectAllItem; }

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<LogTagsPanelView>& f);

private:
    void AddTagsItems(const std::vector<LogTags>& tags);
    void ChangeTagAvailability(const std::string& tagName);
    /// The select-all item's state, whatever its name.
    void SelectAll(const std::string& ignored);

    Handle<Button> _activityButton;
    Template _itemTemplate;
    Handle<SceneObject> _itemsParent;
    Handle<LogTagItemView> _selectAllItem;
    std::vector<Handle<LogTagItemView>> _tagItems;
};

/// The log tags panel on the HUD: it lists every tag and switches them in the developer log itself.
class LogTagsPanelMediator final : public ui::HudMediator<LogTagsPanelView> {
public:
    void Mediate() override;
    void UnMediate() override;

private:
    void OnActivityChanged();
    static void UpdateTags(const std::string& tagName);
    void SelectAll(bool value);

    Inject<ui::IWindowsManager> _windowsManager{this};
    bool _isActive = false;
};

}  // namespace hv::devtools
