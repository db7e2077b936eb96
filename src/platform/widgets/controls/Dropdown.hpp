#pragma once

#include <string>
#include <vector>

#include "platform/core/Event.hpp"
#include "platform/widgets/controls/Control.hpp"

namespace hv {

class Text;
class Toggle;

/// One choice among texts, from a list that opens above everything else.
class Dropdown : public Control, public IClickHandler {
public:
    /// Raised on a real change only; a handler may set the value again.
    Event<int> onValueChanged;

    const std::vector<std::string>& Options() const { return _options; }
    /// The value is kept where it still names an option.
    void SetOptions(std::vector<std::string> options);

    int GetValue() const { return _value; }
    void SetValue(int index);
    void SetValueWithoutNotify(int index);

    bool IsOpen() const { return static_cast<bool>(_blocker); }
    void Open();
    void Close();

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(const PointerEvent& event) override { Open(); }

    static void Describe(Fields<Dropdown>& f);

private:
    void AddRow(int index);
    void AddBlocker();

    Handle<Text> _caption;
    Handle<SceneObject> _list;
    Handle<Toggle> _item;
    std::vector<std::string> _options;
    int _value = 0;
    std::vector<Handle<SceneObject>> _rows;
    /// Lies behind the open list and takes the tap that closes it.
    Handle<SceneObject> _blocker;
};

}  // namespace hv
