#pragma once

// The page that asks a player without a name for one before a join or a creation goes on.

#include "clans/window/ClanWindowPages.hpp"

namespace hv {
class Button;
class InputField;
class Text;
}  // namespace hv

namespace hv::clans {

/// Asks a player without a name for one before a join or a creation goes on.
class UIClanPageChoosePlayerName final : public UIClanPageLocalized {
public:
    ClanPageRole Role() const override { return ClanPageRole::ChoosePlayerName; }
    void OnShow(const ModelPtr&) override;
    void Localize() override;
    /// Empties the name field.
    void Clear();
    void OnClickClear();
    void OnClickEnter();
    void Awake() override;
    static void Describe(Fields<UIClanPageChoosePlayerName>& f);

private:
    Handle<Text> _textCaption0;
    Handle<Text> _textCaption1;
    Handle<Text> _textButton;
    Handle<InputField> _inputFieldName;
    Handle<Button> _buttonEnter;
    Handle<Button> _buttonClear;
    Handle<Button> _buttonClose;
};

}  // namespace hv::clans
