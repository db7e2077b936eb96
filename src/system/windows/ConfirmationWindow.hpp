#pragma once

#include "contracts/shell/AsyncSpritePtr.hpp"
#include "contracts/system/IConfirmationWindowService.hpp"
#include "shell/assets/PrefabResult.hpp"
#include "ui/windows/GameWindowMediator.hpp"

namespace hv {
class Image;
}
namespace hv::game {
class IIconService;
}
namespace hv::persistence {
class ILocalDataManager;
}
namespace hv::shell {
class ImageOverride;
class IPrefabManager;
class ISpriteManager;
}  // namespace hv::shell

namespace hv::game {
class IFontManager;
}

namespace hv::system {

/// The content of a confirmation: an icon above the message.
class ConfirmationItemView : public Component {
public:
    const Handle<shell::ImageOverride>& Icon() const { return _icon; }
    static void Describe(Fields<ConfirmationItemView>& f);

private:
    Handle<shell::ImageOverride> _icon;
};

/// An icon with a count, for the entries of a reward.
class ConfirmationItemWithText final : public ConfirmationItemView {
public:
    const Handle<Text>& CountText() const { return _countText; }
    static void Describe(Fields<ConfirmationItemWithText>& f);

private:
    Handle<Text> _countText;
};

/// The download question that stands in for the message in the picture languages.
class DownloadQuestionLocalization final : public Component {
public:
    void Init(const std::string& text);
    static void Describe(Fields<DownloadQuestionLocalization>& f);

private:
    Handle<Text> _text;
};

class ConfirmationWindowView final : public ui::GameWindowView {
public:
    void SetConfirmText(std::string value);
    void SetConfirmButtontext(std::string value);
    void SetYesButtontext(std::string value);
    void SetNoButtontext(std::string value);
    /// These show a picture in place of the text.
    void SetTitle(shell::AsyncSpritePtr value);
    void SetYesButtontext(shell::AsyncSpritePtr value);
    void SetNoButtontext(shell::AsyncSpritePtr value);
    /// Back to the template's state: texts, not pictures; a confirm button and no Yes or No.
    void Reset();

    SceneObject* Panel() const { return _panel.Get(); }
    SceneObject* CustomPanel() const { return _customPanel.Get(); }
    const Handle<Button>& ConfirmButton() const { return _confirmButton; }
    const Handle<SceneObject>& YesNoButtons() const { return _confirmationButtons; }
    ConfirmationItemView* ConfirmationItem() const { return _confirmationItem.Get(); }
    void SetConfirmationItem(ConfirmationItemView* item) { _confirmationItem = item; }

    OneListener<> CONFIRM_CLICK;
    OneListener<> YES_CLICK;
    OneListener<> NO_CLICK;

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<ConfirmationWindowView>& f);

private:
    void OnConfirm() { CONFIRM_CLICK.Invoke(); }
    void OnYes() { YES_CLICK.Invoke(); }
    void OnNo() { NO_CLICK.Invoke(); }
    static void ShowPicture(const Handle<shell::ImageOverride>& picture, const Handle<Text>& text,
                            shell::AsyncSpritePtr sprite);

    Handle<Text> _confirmationText;
    Handle<Button> _confirmButton;
    Handle<SceneObject> _panel;
    Handle<ConfirmationItemView> _confirmationItem;
    Handle<SceneObject> _confirmationButtons;
    Handle<Button> _yesButton;
    Handle<Button> _noButton;
    Handle<SceneObject> _customPanel;
    Handle<shell::ImageOverride> _yesButtonSpriteLocalization;
    Handle<shell::ImageOverride> _noButtonSpriteLocalization;
    Handle<shell::ImageOverride> _titleSpriteLocalization;
};

class ConfirmationWindowMediator : public ui::GameWindowMediator<ConfirmationWindowView, ConfirmationWindowData> {
public:
    static std::shared_ptr<ConfirmationWindowData> SampleData(IInjector&);

    void ShowStart() override;
    void HideStart() override;
    void HideEnd() override;
    void Close(bool byIconClick = false) override;

protected:
    void BackgroundClick() override;
    void UpdateLocales() override;

private:
    void OnConfirm();
    void OnNo();
    void SetContent();
    void OnItemLoaded(shell::PrefabResult& result);
    void OnRewardItemLoaded(shell::PrefabResult& result);
    void OnQuestionLoaded(shell::PrefabResult& result);
    /// Places an instance of a loaded template under the panel; null when the window has gone.
    SceneObject* Place(shell::PrefabResult& result, SceneObject* parent);

    Inject<game::IIconService> _iconService{this};
    Inject<game::IFontManager> _fontManager{this};
    Inject<shell::IPrefabManager> _prefabManager{this};
    Inject<persistence::ILocalDataManager> _localDataManager{this};
    Inject<shell::ISpriteManager> _spriteManager{this};
    shell::PrefabResultPtr _confirmItem;
    shell::PrefabResultPtr _confirmItemWithText;
    std::vector<Handle<SceneObject>> _instances;
    bool _isQuestionPictured = false;  // The question's picture in place of its message.
};

/// The same window on the overlay layer.
/// The confirmation over the loading screen, where the start-up's own failures are told.
class ConfirmationOverlayWindowMediator final : public ConfirmationWindowMediator {
public:
    static std::shared_ptr<ConfirmationWindowData> SampleData(IInjector&);
};

}  // namespace hv::system
