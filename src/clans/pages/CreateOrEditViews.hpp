#pragma once

// The create-or-edit page of a team and its badge chooser.

#include <string>

#include "clans/pages/TeamPages.hpp"
#include "clans/window/ClanWindowPages.hpp"

namespace hv {
class Button;
class Image;
class InputField;
class Text;
}  // namespace hv

namespace hv::clans {

class UIClanPageCreateOrEditClan;

/// The pop-up over the create-or-edit page that offers the nine badges: a tap on one chooses it and closes the
/// pop-up, the close button only closes it.
class UIClanSelectClanIcon final : public Component {
public:
    static constexpr int BadgeCount = 9;

    /// The page that hears the choice.
    void SetPage(UIClanPageCreateOrEditClan& page) { _pageCreateOrEditClan = page; }
    void Localize();
    void Show(bool show);
    bool IsShown() const;
    void OnClickClose();
    void OnClickSelectIcon(int index);
    /// The badge shown as chosen, from 0 to 8, or -1 for none.
    void MarkSelected(int index);
    void Awake() override;
    static void Describe(Fields<UIClanSelectClanIcon>& f);

private:
    Handle<Text> _caption;
    Handle<SceneObject> _badges;
    Handle<Button> _buttonClose;
    Handle<Button> _buttonShade;
    Handle<UIClanPageCreateOrEditClan> _pageCreateOrEditClan;
};

/// Creating a team, or the leader's editing of one.
class UIClanPageCreateOrEditClan final : public UIClanPageLocalized {
public:
    ClanPageRole Role() const override { return ClanPageRole::CreateOrEditClan; }
    void OnShow(const ModelPtr& model) override;
    void Localize() override;
    void FillContent();
    /// Both open the badge chooser: the Change button of a team being created, and a tap on the badge.
    void OnClickChangeBadge();
    void OnClickChangeIcon();
    void OnClickBadgeIcon(int index);
    UIClanSelectClanIcon* SelectClanIcon() const { return _selectClanIcon.Get(); }
    const ClanPtr& ClanModel() const { return _form.ClanModel(); }
    void OnClickChangeClanType();
    void OnClickLevelUp() { ChangeLevel(true); }
    void OnClickLevelDown() { ChangeLevel(false); }
    void OnClickCreateOrSave();
    void Awake() override;
    static void Describe(Fields<UIClanPageCreateOrEditClan>& f);

private:
    void ChangeLevel(bool raise);
    void UpdateViews();
    void OnEndEditClanName(const std::string& text);

    Handle<Text> _textCaption;
    Handle<Text> _textNameCaption;
    Handle<Text> _textName;
    Handle<Text> _textDescriptionCaption;
    Handle<Text> _textBadgeCaption;
    Handle<Text> _textTypeCaption;
    Handle<Text> _textNecessaryLevelCaption;
    Handle<Text> _textNecessaryLevel;
    Handle<Text> _textClanType;
    Handle<Text> _textButton;
    Handle<Text> _textPrice;
    Handle<SceneObject> _priceGo;
    Handle<InputField> _inputFieldName;
    Handle<InputField> _inputFieldDescription;
    Handle<Image> _imageClanIcon;
    Handle<Image> _imageButton;
    Handle<Button> _buttonCreate;
    Handle<Button> _buttonType;
    Handle<Button> _buttonLevelUp;
    Handle<Button> _buttonLevelDown;
    Handle<Text> _textButtonChange;
    Handle<Button> _buttonChangeIcon;
    Handle<Button> _buttonClanIcon;
    Handle<Image> _imageClanIcon2;
    Handle<UIClanSelectClanIcon> _selectClanIcon;
    CreateOrEditClanForm _form;
};

}  // namespace hv::clans
