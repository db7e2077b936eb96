#pragma once

// The leaders tab's ranking of the best players: the server's top hundred, players without a name left out.

#include "clans/pages/TeamPages.hpp"
#include "clans/window/ClanWindowPages.hpp"

namespace hv {
class Button;
class Image;
class Text;
}  // namespace hv

namespace hv::clans {

class UIClanPlayerIcon;

/// One player of the ranking: place, picture, level, name and team, stars, and the way to the player's team.
class UIClanTop100PlayerItem final : public Component {
public:
    void Init(const TopRow& row);
    void OnClickViewClan();
    const TopRow& Row() const { return _row; }

    void Awake() override;
    static void Describe(Fields<UIClanTop100PlayerItem>& f);

private:
    Handle<Text> _textPlayerName;
    Handle<Text> _textClanName;
    Handle<Text> _textStarsCount;
    Handle<Image> _imgBack;
    Handle<Button> _buttonViewClan;
    Handle<SceneObject> _playerDayRoot;
    Handle<SceneObject> _indexRoot;
    Handle<SceneObject> _buttonPopUpRoot;
    Handle<SceneObject> _playerIconRoot;
    Handle<UIClanPlayerIcon> _playerIcon;
    TopRow _row;
};

/// The rows of the best players, in the server's order.
class UIClanPageTop100Players final : public UIClanPageBase {
public:
    void OnShow(const ModelPtr& model) override;
    void OnWindowClose() override;
    int RowCount() const;
    static void Describe(Fields<UIClanPageTop100Players>& f);

private:
    Handle<SceneObject> _rootTr;
    Template _templateGo;
};

/// The players' tab of the leaders' strip: asks the server (its answer is kept 10 s) and shows the ranking.
class UIClanTabTop100Playrs final : public UIClanTabLocalized {
public:
    void OnShow() override;
    void Localize() override;
    static void Describe(Fields<UIClanTabTop100Playrs>& f) { f.Base<UIClanTabBase>(); }
};

}  // namespace hv::clans
