#pragma once

// The team window's small pages: the way to connect the social network for friends, the team lesson, the tester's
// choice of player and the panel of what teams bring. What they do lies in TeamPages.hpp.

#include <string>
#include <vector>

#include "clans/pages/TeamPages.hpp"
#include "clans/window/ClanWindowPages.hpp"

namespace hv {
class Button;
class Image;
class Text;
}  // namespace hv

namespace hv::clans {

class UIClanFriendItem;

/// Invites the player to connect the social network to see friends here, with the player's own row as friends see it.
class UIClanPageFacebookConnection final : public UIClanPageLocalized {
public:
    void OnShow(const ModelPtr& model) override;
    void Localize() override;
    void OnClickConnection();
    void Awake() override;
    static void Describe(Fields<UIClanPageFacebookConnection>& f);

private:
    Handle<Text> _textCaption;
    Handle<Text> _textButton;
    Handle<Button> _buttonConnection;
    Handle<UIClanFriendItem> _friendItem;
};

/// The team lesson: what to do first, and Continue.
class UIClanPageTutorial final : public UIClanPageLocalized {
public:
    void OnShow(const ModelPtr&) override { Localize(); }
    void Localize() override;
    void OnClickContinue();
    void Awake() override;
    static void Describe(Fields<UIClanPageTutorial>& f);

private:
    Handle<Text> _textCaption;
    Handle<Text> _textButton;
    Handle<Button> _buttonContinue;
};

/// What teams bring, as a panel of other pages.
class UIClanPageTeamBenefits final : public Component {
public:
    void Start() override;
    static void Describe(Fields<UIClanPageTeamBenefits>& f);

private:
    std::vector<Handle<Text>> _captions;
};

/// One player known to the device, in the tester's choice.
class UIClanDebugPlayerItem final : public Component {
public:
    void Init(const PlayerPtr& player);
    void OnClickSelectPlayer();
    void Awake() override;
    static void Describe(Fields<UIClanDebugPlayerItem>& f);

private:
    Handle<Text> _textName;
    Handle<Text> _textGlobalId;
    Handle<Text> _textDeviceId;
    Handle<Text> _textPlayerId;
    Handle<Text> _textClanId;
    Handle<Image> _imgBack;
    Handle<Image> _imgClanIcon;
    Handle<Button> _button;
    PlayerPtr _playerModel;
};

/// The tester's choice of player: the players known to the device, refreshed one after another, then listed.
class UIClanPageSelectPlayer final : public UIClanPageBase {
public:
    ClanPageRole Role() const override { return ClanPageRole::SelectPlayer; }
    void OnShow(const ModelPtr& model) override;
    void OnWindowClose() override;
    void OnClickRemoveCurrentPlayer();
    void Awake() override;
    void Update() override;
    static void Describe(Fields<UIClanPageSelectPlayer>& f);

private:
    void FillTable(const std::vector<PlayerPtr>& players);

    Handle<Text> _textCounter;
    Handle<SceneObject> _root;
    Template _templateGo;
    Handle<SceneObject> _contentGo;
    Handle<SceneObject> _timeAlertGo;
    Handle<Button> _buttonRemove;
    SelectPlayerPage _page;
};

}  // namespace hv::clans
