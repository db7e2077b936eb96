#pragma once

// The list of teams to join, its rows and its search.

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

/// The caption of a Join, here and on a team's page: a closed team is asked to let the player in, an open one joined.
std::string JoinCaption(const ClanPtr& clan);

/// One team of the list to join.
class UIClanJoinToClanItem final : public UIClanLocalizedItem {
public:
    void Init(int index, const ClanPtr& clan);
    void Localize() override;
    void OnClickJoinToClan();
    void OnClickShowClanDetail();
    void Awake() override;
    static void Describe(Fields<UIClanJoinToClanItem>& f);

private:
    Handle<Text> _textButtonJoin;
    Handle<Text> _textIndex;
    Handle<Image> _imgIcon;
    Handle<Text> _textClanName;
    Handle<Text> _textMembers;
    Handle<Button> _buttonJoin;
    Handle<Button> _buttonView;
    ClanPtr _clanModel;
};

/// The teams to join, a search and the way to create one.
class UIClanPageCreateOrJoinClan final : public UIClanPageBase {
public:
    void OnShow(const ModelPtr& model) override;
    void Localize();
    void OnLanguageChanged() override { Localize(); }
    void ShowTimeAlert(bool show);
    void FillClanTable(const ModelPtr& model);
    void OnClickSearchClan();
    void OnClickClearSearch();
    void OnClickCreateClan();
    /// Seconds until the page next asks whether a closed team has let the player in, while a request waits.
    std::optional<double> NextJoinCheckIn() const;
    void Awake() override;
    void Update() override;
    static void Describe(Fields<UIClanPageCreateOrJoinClan>& f);

private:
    Handle<Text> _textCaption;
    Handle<Text> _textButtonCreate;
    Handle<Text> _textInputFieldCaption;
    Handle<Text> _textEmpty;
    Handle<InputField> _inputField;
    Handle<Button> _buttonCreate;
    Handle<Button> _buttonSearch;
    Handle<Button> _buttonClear;
    Template _template;
    Handle<SceneObject> _root;
    Handle<SceneObject> _content;
    Handle<SceneObject> _timeAlert;
    /// Says that a request to a closed team waits for its leader.
    Handle<Text> _textAsked;
    ClanListPage _page;
    /// When the next check for a leader's answer is due, at the chat's pace.
    std::optional<double> _nextJoinCheck;
};

}  // namespace hv::clans
