#pragma once

#include "clans/window/ClanWindowPages.hpp"
#include "platform/render/Sprite.hpp"

namespace hv {
class Button;
class Image;
class Text;
}  // namespace hv
namespace hv::economy {
enum class RewardedVideoShownResult;
}

namespace hv::clans {

class UIClanPageMoreLives;

/// A life that a team mate sent, or one of the box of lives won by videos, with its Collect button.
class UIClanDonateLifeItem final : public Component {
public:
    static constexpr char LIFE_AMOUNT[] = "+1 ";

    void Init(UIClanPageMoreLives& page, const CSDonateLifeModel& model, bool isAds = false);
    void OnClickCollect();
    /// A row of the box: a life won by a video.
    bool IsBoxRow() const {
        return _donateLifeModel.DonatePlayerId == -1 && _donateLifeModel.DonatePlayerName == "ADS";
    }

    void Awake() override;
    static void Describe(Fields<UIClanDonateLifeItem>& f);

private:
    void SetPicture();

    Handle<Text> _textCaption;
    Handle<Text> _textDonatePlayerName;
    Handle<Text> _textAmount;
    Handle<UIClanPageMoreLives> _parentPage;
    Handle<Image> _buttonImage;
    Handle<Text> _buttonText;
    Handle<Button> _buttonCollect;
    CSDonateLifeModel _donateLifeModel;
};

/// The lives page: the lives and the next one's wait, a refill for coins, a video for one life, the lives that team
/// mates sent and those of the box, and the way to ask the team for more.
class UIClanPageMoreLives final : public UIClanPageBase {
public:
    ClanPageRole Role() const override { return ClanPageRole::MoreLives; }
    enum class PageState { Idle = 0, NoConnection = 1, Content = 2, TimeAlert = 3, EmptyList = 4 };

    void OnWindowClose() override { ClearRows(); }
    void OnShow(const ModelPtr& model) override;
    void UpdateContent();
    void FillTopPanelContent();
    void OnClickAskLife();
    void OnClickRefillAll();
    void OnClickWatchAds();
    void SetState(PageState state);
    PageState State() const { return _currentState; }
    bool IsTimeAlertActive() const;
    const Sprite& SpriteButtonEnabled() const { return _spriteButtonEnable; }
    const Sprite& SpriteButtonDisabled() const { return _spriteButtonDisable; }
    bool LivesFull() const;
    int RowCount() const;
    /// After a row has been collected.
    void OnRowGone();

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    static void Describe(Fields<UIClanPageMoreLives>& f);

private:
    void FillList();
    void AddRow(const CSDonateLifeModel& model, bool isAds);
    void AddBoxRows();
    void ClearRows();
    void OnVideoShown(economy::RewardedVideoShownResult result);

    Handle<SceneObject> _root;
    Template _templateGo;
    Handle<SceneObject> _contentGo;
    Handle<SceneObject> _timeAlertGo;
    Handle<SceneObject> _noConnectionGo;
    Handle<Button> _buttonRefillAll;
    Handle<Button> _buttonWatchAds;
    Handle<Button> _buttonAskLives;
    Handle<SceneObject> _infinityGo;
    Handle<Text> _textLifeCount;
    Handle<Text> _textTimer;
    Handle<Text> _textEmptyLiveList;
    Handle<Text> _askLives;
    Handle<Text> _refilPrice;
    Handle<Text> _refillText;
    Handle<Text> _watchAdsText;
    Handle<Text> _noConnectionTitleText;
    Handle<Text> _noConnectionContentText;
    Sprite _spriteButtonEnable;
    Sprite _spriteButtonDisable;
    int _cachedLives = -1;
    bool _isUnlimitedLives = false;
    PageState _currentState = PageState::Idle;
    /// How long the processing hint may wait for the video.
    static constexpr float ProcessingSeconds = 15;
    bool _cachedMusicSettings = true;
    bool _watchingVideo = false;
};

}  // namespace hv::clans
