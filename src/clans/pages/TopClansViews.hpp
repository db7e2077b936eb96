#pragma once

// The best teams of the leaders' strip, their rows and the search over all teams.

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

/// One of the best teams: place, badge, name and stars; a tap offers the team's page.
class UIClanTop100ClansItem final : public Component {
public:
    void Init(int index, const ClanPtr& clan, bool isYourClan);
    void OnClickShowClanDetail();
    void Awake() override;
    static void Describe(Fields<UIClanTop100ClansItem>& f);

private:
    Handle<Image> _imgIcon;
    Handle<Image> _imgBack;
    Handle<Text> _textClanName;
    Handle<Text> _textStarsCount;
    Handle<SceneObject> _buttonPopUpRoot;
    Handle<SceneObject> _indexRoot;
    Handle<Button> _button;
    ClanPtr _clanModel;
};

/// The best teams, as the server ranks them, or the teams a search found; the search field keeps the last search.
class UIClanPageTop100Clans final : public UIClanPageLocalized {
public:
    void OnShow(const ModelPtr& model) override;
    void Localize() override;
    /// Empties the search field and the last search.
    void Clear();
    void OnClickSearchClan();
    void OnClickClearSearch();
    int RowCount() const;
    void Awake() override;
    void OnWindowClose() override;
    static void Describe(Fields<UIClanPageTop100Clans>& f);

private:
    Handle<SceneObject> _rootTr;
    Template _templateGo;
    Template _templateSmallGo;
    Handle<InputField> _inputField;
    Handle<Text> _textDefault;
    Handle<Button> _buttonSearch;
    Handle<Button> _buttonClear;
    std::string _enteredText;
};

/// The teams' tab of the leaders' strip: asks the server (its answer is kept 30 s) and shows the ranking, or a search.
class UIClanTabTop100Clans final : public UIClanTabLocalized {
public:
    void OnShow() override;
    void Localize() override;
    void ShowSearchResult(const ModelPtr& model);
    void OnClickSearchClan(const std::string& text);
    void OnClickClearInputField();
    static void Describe(Fields<UIClanTabTop100Clans>& f) { f.Base<UIClanTabBase>(); }

private:
    void RequestTop();
    ClanListPage _search;
};

}  // namespace hv::clans
