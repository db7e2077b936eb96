#pragma once

// A team's page: its card, its members and the buttons to join, leave or edit it.

#include "clans/pages/TeamPages.hpp"
#include "clans/window/ClanWindowPages.hpp"

namespace hv {
class Button;
class Sprite;
class Image;
class Text;
}  // namespace hv

namespace hv::clans {

/// One member of a team's page.
class UIClanDetailPlayerItem final : public Component {
public:
    void Init(const ClanDetailRow& row, const ClanPtr& clan);
    void OnClickRemovePlayer();
    void Awake() override;
    static void Describe(Fields<UIClanDetailPlayerItem>& f);

private:
    Handle<Text> _textIndex;
    Handle<Text> _textPlayerName;
    Handle<Text> _textCount;
    Handle<Text> _textCountCaption;
    Handle<Text> _textLeader;
    Handle<Text> _textLevel;
    Handle<Image> _imgBack;
    Handle<Button> _buttonKick;
    Handle<SceneObject> _playerIconRoot;
    ClanDetailRow _row;
    ClanPtr _clan;
};

/// A team: its badge, name, description, members, stars, required level and type, its members, and Join, Leave or
/// the leader's Edit and Leave.
class UIClanPageClanDetail final : public UIClanPageLocalized {
public:
    ClanPageRole Role() const override { return ClanPageRole::ClanDetail; }
    void OnShow(const ModelPtr& model) override;
    void Localize() override;
    void ShowClanDetail(const ClanDetailView& view);
    void OnClickButtonJoin();
    void OnClickButtonLeave();
    void OnClickButtonEdit();
    void Awake() override;
    static void Describe(Fields<UIClanPageClanDetail>& f);
    /// The flag of a team's language, from 1; the first for a language below; none past the list.
    Sprite GetFlag(int language) const;

private:
    void ClearPlayerTable();
    void ShowButtons(ClanDetailView::Buttons buttons);

    Handle<Text> _textMembersCaption;
    Handle<Text> _textStarsCaption;
    Handle<Text> _textNecessaryLevelCaption;
    Handle<Text> _textTypeCaption;
    Handle<Text> _clanName;
    Handle<Text> _clanDescription;
    Handle<Text> _membersCount;
    Handle<Text> _starsCount;
    Handle<Text> _necessaryCount;
    Handle<Text> _clanType;
    Handle<Image> _clanIcon;
    /// Shown only in debug mode, with the flag of the team's language.
    Handle<Image> _clanFlagIcon;
    std::vector<std::string> _flagList;
    Handle<SceneObject> _timeAlert;
    Handle<SceneObject> _content;
    Template _templateGo;
    Handle<SceneObject> _rootTr;
    Handle<Button> _buttonJoin;
    Handle<Button> _buttonLeave;
    Handle<Button> _buttonEdit;
    Handle<Button> _buttonLeaderLeave;
    Handle<Text> _textButtonJoin;
    Handle<Text> _textButtonLeave;
    Handle<Text> _textButtonEdit;
    Handle<Text> _textButtonLeaderLeave;
    ClanDetailPage _page;
};

}  // namespace hv::clans
