#pragma once

#include "clans/window/ClanWindowPages.hpp"
#include "platform/core/DateTime.hpp"

namespace hv {
class Button;
class Image;
class InputField;
class ScrollView;
class Text;
}  // namespace hv

namespace hv::clans {

class UIClanPageChat;

/// A chat line, the player's own or another's.
class UIClanChatMessageItem final : public Component {
public:
    void Init(const CSChatMessageModel& message);
    /// Writes again how long ago the line was written.
    void RefreshTime();
    static void Describe(Fields<UIClanChatMessageItem>& f);

private:
    Handle<Text> _textPlayerName;
    Handle<Text> _textMessage;
    Handle<Text> _textTime;
    int64_t _time = 0;
};

/// A team mate's ask for lives, with its Help button; the player's own shows no button.
class UIClanChatAskLifeItem final : public UIClanLocalizedItem {
public:
    void Init(UIClanPageChat& page, const CSAskLifeModel& ask, const ClanPtr& clan, std::string ownerName);
    void Localize() override;
    void OnClickInfo();
    void OnClickDonate();
    bool CanHelp() const { return !_hasDonate; }

    void Awake() override;
    void Update() override;
    static void Describe(Fields<UIClanChatAskLifeItem>& f);

private:
    void Fill();
    bool IsOwn() const;

    Handle<Text> _textPlayerName;
    Handle<Text> _textLifeCount;
    Handle<Text> _textRequestLife;
    Handle<Text> _textRecivedLives;
    Handle<Button> _button;
    Handle<Text> _textButton;
    Handle<Image> _buttonImage;
    Handle<SceneObject> _buttonGo;
    Handle<Button> _infoButton;
    Handle<Image> _slider;
    Handle<SceneObject> _coin;
    bool _hasDonate = false;
    int _helpCount = 0;
    CSAskLifeModel _askLifeModel;
    ClanPtr _clanModel;
    Handle<UIClanPageChat> _parentPage;
    std::string _ownerName;
    /// The row goes 2 seconds after a Help, whatever the answer.
    std::optional<double> _removeAt;
};

/// An outside player's request to join the closed team, for the leader.
class UIClanChatJoinToClosedClanItem final : public UIClanLocalizedItem {
public:
    void Init(UIClanPageChat& page, const CSAskJoinToClosedClanModel& ask, const ClanPtr& clan);
    void Localize() override;
    void OnClickYes() { Answer(true); }
    void OnClickNo() { Answer(false); }

    void Awake() override;
    static void Describe(Fields<UIClanChatJoinToClosedClanItem>& f);

private:
    void Answer(bool accept);

    Handle<Text> _textPlayerName;
    Handle<Text> _textCaption;
    Handle<Button> _buttonYes;
    Handle<Button> _buttonNo;
    Handle<Text> _textButtonYes;
    Handle<Text> _textButtonNo;
    CSAskJoinToClosedClanModel _askJoinModel;
    ClanPtr _clanModel;
    Handle<UIClanPageChat> _parentPage;
};

/// The button that asks the team for lives, with the wait until the next ask.
class UIClanPageAskLifeButtonPanel final : public UIClanLocalizedItem {
public:
    enum class Type { Idle = 0, ButtonEnable = 1, ButtonDisable = 2 };

    void Init(UIClanPageChat& chat) { _chat = chat; }
    void Show(Type type);
    void HideAll();
    void OnClickLifeRequest();
    void OnClickDisabledLifeRequest();
    void Localize() override;
    Type Shown() const { return _type; }

    void Awake() override;
    void Update() override;
    static void Describe(Fields<UIClanPageAskLifeButtonPanel>& f);

private:
    Handle<Text> _textButtonChatCaption;
    Handle<Text> _textButtonAskLifeCaption;
    Handle<Text> _textButtonAskLifeDisabledCaption;
    Handle<Button> _button;
    Handle<Button> _buttonDisabled;
    Handle<Text> _textTimer;
    Handle<UIClanPageChat> _chat;
    Type _type = Type::Idle;
};

/// The team's chat: its lines, asks for lives and join requests, polled while the page shows.
class UIClanPageChat final : public UIClanPageLocalized {
public:
    enum class ChatState { Idle = 0, Update = 1 };
    enum class ContentType { TimeAlert = 0, Content = 1 };

    void OnWindowClose() override { ClearRows(); }
    void OnShow(const ModelPtr& model) override;
    void Localize() override;
    void OnWindowOpen() override;
    void OnLanguageChanged() override;
    /// One poll of the team's asks and join requests, then of the lines since the last.
    void UpdateChat();
    void ResetChatUpdateController();
    void OnEndEditMessageText(const std::string& text);
    void OnClicksShowClanDetail();
    /// Makes the rows again from the hub's chat, while the team is loaded.
    void RebuildList();
    /// Asks the server for the team as it is now: who the members are, their count and stars, so that one who
    /// joined since the page opened is named and counted and one who left is not. The rows are made again with
    /// `rebuild`, else only when a name that they show has changed.
    void RefreshMembers(bool rebuild = true);
    /// The team is asked for again at most this often while the chat polls, at once for a stranger's entry.
    static constexpr double MembersRefreshSeconds = 10;
    /// How often the rows' "minutes ago" are written again.
    static constexpr double TimesRefreshSeconds = 15;
    void SetType(ContentType type);
    const ClanPtr& ClanModel() const { return _clanModel; }
    /// The chat's entries, rows made or not.
    int RowCount() const { return _rowCount; }
    /// The entries that have rows; older ones get theirs as the list is scrolled up to them.
    int MadeRowCount() const { return _rowCount - _firstMade; }
    /// Rows made at once when the chat is shown, and at a time as the player reaches the oldest made.
    static constexpr int RowsAtATime = 30;
    bool IsLoading() const { return _isLoading; }
    /// Seconds until the next poll is due, while polling is on.
    std::optional<double> NextPollIn() const;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    static void Describe(Fields<UIClanPageChat>& f);

private:
    void LoadClan();
    void ShowPlayerCount();
    /// The team's name, member count and badge.
    void ShowHeader();
    void OnPolled();
    void ResetChat();
    /// Makes rows for the entries [first, end) of the chat, before the rows already made.
    void MakeRows(int first, int end);
    void MakeOlderRows();
    void ClearRows();

    Handle<Text> _textClanName;
    Handle<Text> _textPlayerCount;
    Handle<Text> _textEmptyChat;
    Handle<Text> _textButtonAbout;
    Handle<Button> _buttonAbout;
    Handle<InputField> _inputFieldMessage;
    Handle<Button> _buttonSend;
    Handle<Image> _imgClanIcon;
    Handle<ScrollView> _chatScroll;
    Template _templateMessage;
    Template _templateYourMessage;
    Template _templateAskLife;
    Template _templateJoinToClosedClan;
    Template _templateBorder;
    Handle<SceneObject> _root;
    Handle<SceneObject> _timeAlertGo;
    Handle<SceneObject> _contentGo;
    Handle<SceneObject> _panelEmptyChatGo;
    Handle<SceneObject> _inputPanelGo;
    Handle<SceneObject> _headerGo;
    Handle<UIClanPageAskLifeButtonPanel> _askLifeAskLifeButtonPanel;
    bool _isLoading = false;
    bool _forceUpdateScroll = false;
    ClanPtr _clanModel;
    struct ChatUpdateController {
        double _updateTime = 0;
        bool Enable = false;
    } _chatUpdateController;
    ChatState _state = ChatState::Idle;
    int _scrollCount = 0;
    int _rowCount = 0;
    /// The oldest entry that has a row.
    int _firstMade = 0;
    /// After older rows came in above: the content's height before, to keep the view where it was.
    std::optional<float> _heightBeforeOlder;
    int _settleFrames = 0;
    bool _isRefreshingMembers = false;
    bool _isRebuildAfterRefresh = false;
    double _nextMembersRefresh = 0;
    double _nextTimesRefresh = 0;
};

}  // namespace hv::clans
