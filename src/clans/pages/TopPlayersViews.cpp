/*
 * Fills the ranking of top players, from the tab's request down to the single row. When the tab is
 * shown it puts up the waiting page and asks the hub for the list; the answer replaces that page
 * with the ranking page, which turns the model into TopRow values and builds one row object from
 * the template for each. A row keeps its own copy of its TopRow, so a later click needs neither
 * the page nor the model. The ranking page clears its rows before each rebuild and again when the
 * window closes.
 */
#include "clans/pages/TopPlayersViews.hpp"

#include "clans/commands/ClanCommands.hpp"
#include "clans/hub/CSClanManager.hpp"
#include "clans/hub/ClanTexts.hpp"
#include "clans/window/ClanPlayerIcon.hpp"
#include "clans/window/ClanRows.hpp"
#include "clans/window/ClanStatusPages.hpp"
#include "clans/window/ClanViewHelpers.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Image.hpp"
#include "platform/widgets/graphics/Text.hpp"

namespace hv::clans {

HV_COMPONENT(UIClanTop100PlayerItem);
HV_COMPONENT(UIClanPageTop100Players);
HV_COMPONENT(UIClanTabTop100Playrs);

namespace {

using views::SetPlain;

}  // namespace

// The fields marked Required are used without a null test below, while the others are tested
// first, so a field that loses its mark needs a test as well.
void UIClanTop100PlayerItem::Describe(Fields<UIClanTop100PlayerItem>& f) {
    f("name", &UIClanTop100PlayerItem::_textPlayerName).Required();
    f("clanName", &UIClanTop100PlayerItem::_textClanName);
    f("stars", &UIClanTop100PlayerItem::_textStarsCount).Required();
    f("back", &UIClanTop100PlayerItem::_imgBack);
    f("viewClan", &UIClanTop100PlayerItem::_buttonViewClan);
    f("dayRoot", &UIClanTop100PlayerItem::_playerDayRoot);
    f("indexRoot", &UIClanTop100PlayerItem::_indexRoot);
    f("popUpRoot", &UIClanTop100PlayerItem::_buttonPopUpRoot).Required();
    f("iconRoot", &UIClanTop100PlayerItem::_playerIconRoot);
}

void UIClanTop100PlayerItem::Awake() {
    if (_buttonViewClan) _buttonViewClan->onClick.Add(this, &UIClanTop100PlayerItem::OnClickViewClan);
}

// Meant for a newly made row: it adds child objects and destroys the parts this player has no use
// for, and a second call would undo neither. Index, level and picture each need both their root in
// the row and the window's template, and are left out when either is absent.
void UIClanTop100PlayerItem::Init(const TopRow& row) {
    _row = row;
    SetPlain(_textPlayerName, row.name);
    _textStarsCount->SetText(row.stars);
    const ClanSystemPopup* popup = ClanSystemPopup::Instance();
    if (_indexRoot && popup && popup->ItemIndexTemplate())
        popup->ItemIndexTemplate().Instantiate<UIClanItemIndex>(_indexRoot.Get()).Init(row.index);
    if (_playerDayRoot && popup && popup->CurrentDayItemTemplate())
        popup->CurrentDayItemTemplate().Instantiate<UIClanCurrentDayField>(_playerDayRoot.Get()).Init(row.level);
    if (_playerIconRoot && popup && popup->PlayerIconTemplate()) {
        _playerIcon = popup->PlayerIconTemplate().Instantiate<UIClanPlayerIcon>(_playerIconRoot.Get());
        _playerIcon->Init(row.fbId, false);
    }
    if (_textClanName) {
        if (row.clanName.empty()) {
            _textClanName->Object().Destroy();
            // The handle is cleared along with the object, so later code sees the text as absent.
            _textClanName = {};
        } else {
            SetPlain(_textClanName, row.clanName);
        }
    }
    if (row.isYours && _imgBack && popup) {
        if (const Sprite selected = Sprite::Find(popup->SpriteItemSelected())) _imgBack->SetSprite(selected);
    }
    // A player in no team, other than the player, has no team to view.
    if (!row.canViewClan && _buttonViewClan) {
        _buttonViewClan->Object().Destroy();
        _buttonViewClan = {};
    }
}

// The player's own row answers with a message and goes no further, even when it has a team. For
// another player a clanId of 0 means there is no team to open. Otherwise the window is given this
// row's pop-up root before the command runs.
void UIClanTop100PlayerItem::OnClickViewClan() {
    if (_row.isYours) {
        if (ClanSystemPopup* popup = ClanSystemPopup::Instance())
            popup->ShowMessage(texts::Localize("TXT_YOU", game::LocalesCategory::Teams));
        return;
    }
    if (_row.clanId == 0) return;
    if (ClanSystemPopup* popup = ClanSystemPopup::Instance()) popup->SetPopUpRoot(_buttonPopUpRoot.Get());
    CSCommandShowViewTeam(_row.clanId).Execute();
}

void UIClanPageTop100Players::Describe(Fields<UIClanPageTop100Players>& f) {
    f.Base<UIClanPageBase>();
    f("root", &UIClanPageTop100Players::_rootTr).Required();
    f("row", &UIClanPageTop100Players::_templateGo).Required();
}

// A null model, or one of another type, leaves the rows already shown untouched. Without a hub or
// a loaded player, 0 is passed as the own id.
void UIClanPageTop100Players::OnShow(const ModelPtr& model) {
    const auto list = std::dynamic_pointer_cast<CSPlayerListModel>(model);
    if (!list) return;
    ClearChildren(_rootTr.Get());
    CSClanManager* hub = CSClanManager::Instance();
    const int64_t own = hub && hub->Team().Player() ? hub->Team().Player()->PlayerId : 0;
    for (const TopRow& row : TopRankings::Players(*list, own))
        MakeRow(_templateGo, _rootTr.Get()).RequireComponent<UIClanTop100PlayerItem>().Init(row);
}

void UIClanPageTop100Players::OnWindowClose() { ClearChildren(_rootTr.Get()); }

// Counts by the name "item", which MakeRow gives by default, so renaming the rows there would make
// this return 0. Rows that ClearChildren has just destroyed may still be among the children and
// are skipped by the pending test.
int UIClanPageTop100Players::RowCount() const {
    int rows = 0;
    for (const SceneObject* child : _rootTr->Children()) rows += child->Name() == "item" && !child->IsDestroyPending();
    return rows;
}

void UIClanTabTop100Playrs::Localize() { SetCaption(texts::Localize("TXT_PLAYERS", game::LocalesCategory::Teams)); }

void UIClanTabTop100Playrs::OnShow() {
    Localize();
    CSClanManager* hub = CSClanManager::Instance();
    if (!hub) return;
    // Shown before the request goes out: if the answer came at once, showing it afterwards would
    // cover the ranking.
    ShowPage<UIClanPageTimeAlert>();
    const ClanSystemPopup* popup = ClanSystemPopup::Instance();
    const Liveness opening = popup ? popup->WhileOpenLife() : Liveness::Forever();
    const Handle<UIClanTabTop100Playrs> self(this);
    hub->Requests().RequestTop100Players(
        [self, opening](const ModelPtr& model) {
            // The answer can arrive after the tab is gone or after the window has been closed, and
            // may not be a player list; in each case it is dropped.
            if (!self || !opening.IsAlive() || !std::dynamic_pointer_cast<CSPlayerListModel>(model)) return;
            self->ShowPage<UIClanPageTop100Players>(model);
        },
        ClanSystemPopup::TellTestersWhyItFailed());
}

}  // namespace hv::clans
