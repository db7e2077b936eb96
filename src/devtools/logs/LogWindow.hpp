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

/// What the viewer's opener says about it.
class ILogWindowMediatorData {
public:
    virtual bool IsOpenWithDebugConsole() const = 0;

protected:
    ~ILogWindowMediatorData() = default;
};

struct LogWindowMediatorData final : ui::WindowData, ILogWindowMediatorData {
    explicit LogWindowMediatorData(bool isOpenWithDebugConsole = false)
        : _isOpenWithDebugConsole(isOpenWithDebugConsole) {}
    bool IsOpenWithDebugConsole() const override { return _isOpenWithDebugConsole; }

private:
    bool _isOpenWithDebugConsole = false;
};

/// A piece of the viewer that can be shown, hidden and destroyed.
class ILogWindowPart {
public:
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;

protected:
    ~ILogWindowPart() = default;
};

/// The three labels of a row, or of a pane's header.
class ILogWindowLabels {
public:
    virtual std::string KeyLabel() const = 0;
    virtual void SetKeyLabel(const std::string& text) = 0;
    virtual std::string TypeLabel() const = 0;
    virtual void SetTypeLabel(const std::string& text) = 0;
    virtual std::string ValueLabel() const = 0;
    virtual void SetValueLabel(const std::string& text) = 0;

protected:
    ~ILogWindowLabels() = default;
};

/// A row of the left pane: time, type and package. Its click gives its id.
class ILogWindowLeftItemView : public virtual ILogWindowPart, public virtual ILogWindowLabels {
public:
    virtual int Id() const = 0;
    virtual void SetId(int id) = 0;
    virtual OneListener<int>& OnClick() = 0;
    virtual void Set(const LogWindowLeftItemData& data) = 0;
    virtual void SetParent(SceneObject& parent) = 0;

protected:
    ~ILogWindowLeftItemView() = default;
};

/// A row of the right pane: key, type and value. Its click gives its id and the key shown.
class ILogWindowRightItemView : public virtual ILogWindowPart, public virtual ILogWindowLabels {
public:
    virtual int Id() const = 0;
    virtual void SetId(int id) = 0;
    virtual OneListener<int, const std::string&>& OnClick() = 0;
    virtual void Set(const LogWindowRightItemData& data) = 0;
    virtual void SetParent(SceneObject& parent) = 0;

protected:
    ~ILogWindowRightItemView() = default;
};

/// A button of the path bar. Its click gives its id and the node shown.
class ILogWindowPartPathView : public virtual ILogWindowPart {
public:
    virtual std::string NodeLabel() const = 0;
    virtual void SetNodeLabel(const std::string& text) = 0;
    virtual int Id() const = 0;
    virtual void SetId(int id) = 0;
    virtual OneListener<int, const std::string&>& OnClick() = 0;
    virtual void Set(const LogWindowPartPathData& data) = 0;
    virtual void SetParent(SceneObject& parent) = 0;

protected:
    ~ILogWindowPartPathView() = default;
};

class ILogWindowLeftView : public virtual ILogWindowPart, public virtual ILogWindowLabels {
public:
    /// A new row under the pane's container, or none.
    virtual ILogWindowLeftItemView* CreateItem() = 0;

protected:
    ~ILogWindowLeftView() = default;
};

class ILogWindowRightView : public virtual ILogWindowPart, public virtual ILogWindowLabels {
public:
    virtual ILogWindowRightItemView* CreateItem() = 0;

protected:
    ~ILogWindowRightView() = default;
};

/// The whole viewer, for a driver that fills it.
class ILogWindowView : public virtual ILogWindowPart {
public:
    virtual ILogWindowLeftView* LeftView() const = 0;
    virtual ILogWindowRightView* RightView() const = 0;
    virtual ILogWindowPartPathView* CreatePartPath() = 0;
    virtual OneListener<>& OnRefresh() = 0;
    virtual void Set(const LogWindowData& data) = 0;

protected:
    ~ILogWindowView() = default;
};

/// Labels that may be missing from the template: a missing one reads as no text and ignores writes.
class LogWindowRowView : public Component, public virtual ILogWindowPart, public virtual ILogWindowLabels {
public:
    std::string KeyLabel() const override;
    void SetKeyLabel(const std::string& text) override;
    std::string TypeLabel() const override;
    void SetTypeLabel(const std::string& text) override;
    std::string ValueLabel() const override;
    void SetValueLabel(const std::string& text) override;
    void Show() override;
    void Hide() override;
    void Destroy() override;
    /// Keeps the local place, turn and scale, not the place on the screen.
    void SetParent(SceneObject& parent);

    static void Describe(Fields<LogWindowRowView>& f);

protected:
    Handle<Text> _key, _type, _value;
    /// The rows' id.
    int _id = 0;
};

class LogWindowLeftItemView final : public LogWindowRowView, public ILogWindowLeftItemView {
public:
    int Id() const override { return _id; }
    void SetId(int id) override { _id = id; }
    OneListener<int>& OnClick() override { return _onClick; }
    void Set(const LogWindowLeftItemData& data) override;
    void SetParent(SceneObject& parent) override { LogWindowRowView::SetParent(parent); }
    /// Also drops the handlers of its click.
    void Destroy() override;
    void ReleaseEvents() { _onClick.RemoveAll(); }
    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<LogWindowLeftItemView>& f);

private:
    Handle<Toggle> _button;
    OneListener<int> _onClick;
};

class LogWindowRightItemView final : public LogWindowRowView, public ILogWindowRightItemView {
public:
    int Id() const override { return _id; }
    void SetId(int id) override { _id = id; }
    OneListener<int, const std::string&>& OnClick() override { return _onClick; }
    void Set(const LogWindowRightItemData& data) override;
    void SetParent(SceneObject& parent) override { LogWindowRowView::SetParent(parent); }
    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<LogWindowRightItemView>& f);

private:
    Handle<Button> _button;
    OneListener<int, const std::string&> _onClick;
};

class LogWindowPartPathView final : public Component, public ILogWindowPartPathView {
public:
    std::string NodeLabel() const override;
    void SetNodeLabel(const std::string& text) override;
    int Id() const override { return _id; }
    void SetId(int id) override { _id = id; }
    OneListener<int, const std::string&>& OnClick() override { return _onClick; }
    void Set(const LogWindowPartPathData& data) override;
    void Show() override;
    void Hide() override;
    void Destroy() override;
    void SetParent(SceneObject& parent) override;
    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<LogWindowPartPathView>& f);

private:
    Handle<Text> _nodeLabel;
    Handle<Button> _button;
    OneListener<int, const std::string&> _onClick;
    int _id = 0;
};

/// A pane: three header labels and rows made from its row template.
class LogWindowLeftView final : public LogWindowRowView, public ILogWindowLeftView {
public:
    LogWindowLeftItemView* CreateItem() override;
    static void Describe(Fields<LogWindowLeftView>& f);

private:
    Handle<SceneObject> _container;
    Handle<LogWindowLeftItemView> _itemInstanceCache;
};

class LogWindowRightView final : public LogWindowRowView, public ILogWindowRightView {
public:
    LogWindowRightItemView* CreateItem() override;
    static void Describe(Fields<LogWindowRightView>& f);

private:
    Handle<SceneObject> _container;
    Handle<LogWindowRightItemView> _itemInstanceCache;
};

/// The viewer itself. It offers what a driver needs of it, but is shown and hidden only as a scene object.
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
    static void OnCloseBtnHandler();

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
