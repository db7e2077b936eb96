#pragma once

#include <string>

#include "contracts/ui/WindowData.hpp"
#include "framework/events/OneListener.hpp"
#include "platform/scene/Component.hpp"

namespace hv {
class Button;
class Text;
class Toggle;
}  // namespace hv

// The panes of a developers' log viewer: rows of time, type and package on the left, of key, type and value on the
// right, and path buttons naming nodes. Nothing in the game opens or fills it yet; the events say what a driver
// would receive.
namespace hv::devtools {

struct LogWindowLeftItemData {
    std::string TimeLabel, TypeLabel, PackageLabel;
    int Id = 0;
};
struct LogWindowRightItemData {
    std::string TypeLabel, KeyLabel, ValueLabel;
    int Id = 0;
};
struct LogWindowPartPathData {
    std::string NodeLabel;
    int Id = 0;
};
struct LogWindowData {};
struct LogWindowMediatorData : ui::WindowData {
    explicit LogWindowMediatorData(bool isOpenWithDebugConsole = false)
        : IsOpenWithDebugConsole(isOpenWithDebugConsole) {}
    bool IsOpenWithDebugConsole = false;
};

/// A row of three labels; what its click reports is its id, and for some a text.
class LogWindowRowView : public Component {
public:
    std::string KeyLabel() const;
    void SetKeyLabel(const std::string& text);
    std::string TypeLabel() const;
    void SetTypeLabel(const std::string& text);
    std::string ValueLabel() const;
    void SetValueLabel(const std::string& text);
    void Show();
    void Hide();
    void SetParent(SceneObject& parent);
    void Destroy();

    int Id = 0;
    static void Describe(Fields<LogWindowRowView>& f);

protected:
    Handle<Text> _key, _type, _value;
};

class LogWindowLeftItemView final : public LogWindowRowView {
public:
    OneListener<int> OnClick;
    void Set(const LogWindowLeftItemData& data);
    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<LogWindowLeftItemView>& f);

private:
    Handle<Toggle> _button;
};

class LogWindowRightItemView final : public LogWindowRowView {
public:
    OneListener<int, const std::string&> OnClick;
    void Set(const LogWindowRightItemData& data);
    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<LogWindowRightItemView>& f);

private:
    Handle<Button> _button;
};

class LogWindowPartPathView final : public Component {
public:
    OneListener<int, const std::string&> OnClick;
    std::string NodeLabel() const;
    void SetNodeLabel(const std::string& text);
    void Set(const LogWindowPartPathData& data);
    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<LogWindowPartPathView>& f);

    int Id = 0;

private:
    Handle<Text> _nodeLabel;
    Handle<Button> _button;
};

/// A pane: three header labels and rows made from its row template.
class LogWindowLeftView final : public LogWindowRowView {
public:
    LogWindowLeftItemView* CreateItem();
    static void Describe(Fields<LogWindowLeftView>& f);

private:
    Handle<SceneObject> _container;
    Handle<LogWindowLeftItemView> _itemInstanceCache;
};

class LogWindowRightView final : public LogWindowRowView {
public:
    LogWindowRightItemView* CreateItem();
    static void Describe(Fields<LogWindowRightView>& f);

private:
    Handle<SceneObject> _container;
    Handle<LogWindowRightItemView> _itemInstanceCache;
};

class LogWindowView final : public Component {
public:
    OneListener<> OnRefresh;
    LogWindowLeftView* LeftView() const { return _leftView.Get(); }
    LogWindowRightView* RightView() const { return _rightView.Get(); }
    LogWindowPartPathView* CreatePartPath();
    void Destroy();
    void ReleaseEvents() { OnRefresh.RemoveAll(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<LogWindowView>& f);

private:
    Handle<Button> _closeButton, _refreshButton;
    Handle<SceneObject> _pathButtonsContainer;
    Handle<LogWindowPartPathView> _pathButtonInstanceCache;
    Handle<LogWindowLeftView> _leftView;
    Handle<LogWindowRightView> _rightView;
};

/// Shows and hides the viewer; nothing is wired to it yet, so both do nothing. One instance is recorded.
class LogWindowActivator final : public Component {
public:
    static void ShowLogWindow() {}
    static void HideLogWindow() {}
    static bool WindowOpened() { return true; }
    static LogWindowActivator* Recorded();

    void Awake() override;
    void OnDestroy() override;
    static void Describe(Fields<LogWindowActivator>& f) {}
};

}  // namespace hv::devtools
