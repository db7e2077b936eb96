/*
 * Covers the window's waiting and failure states: a loading page with its turning image, a server
 * error page and a page for a lost connection. The last one keeps a time for its next try; once
 * Check finds that time passed and the hub connected, it sends the window through its Show flow
 * again. The turning image takes its angle straight from the clock and keeps no state of its own.
 */
#include "clans/window/ClanStatusPages.hpp"

#include <cmath>

#include "clans/hub/CSClanManager.hpp"
#include "clans/hub/ClanTexts.hpp"
#include "platform/core/Time.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/widgets/graphics/Image.hpp"
#include "platform/widgets/graphics/Text.hpp"

namespace hv::clans {

HV_COMPONENT(UIClanPageTimeAlert);
HV_COMPONENT(UIClanPageServerError);
HV_COMPONENT(UIClanPageNoConnection);
HV_COMPONENT(UIClanTimeAlert);

namespace {}  // namespace

void UIClanPageTimeAlert::Describe(Fields<UIClanPageTimeAlert>& f) {
    f.Base<UIClanPageBase>();
    f("caption", &UIClanPageTimeAlert::_textCaption);
}

// The caption is optional here, hence the test; the no-connection page marks its captions Required
// and uses them directly.
void UIClanPageTimeAlert::Localize() {
    if (_textCaption) _textCaption->SetText(texts::Localize("TXT_TEAM_LOADING", game::LocalesCategory::Teams));
}

void UIClanPageServerError::Describe(Fields<UIClanPageServerError>& f) {
    f.Base<UIClanPageBase>();
    f("caption1", &UIClanPageServerError::_textCaption1);
    f("caption2", &UIClanPageServerError::_textCaption2);
}

void UIClanPageServerError::Localize() {
    if (_textCaption1) _textCaption1->SetText(texts::Localize("TITLE_SERVER_ERROR", game::LocalesCategory::Teams));
    if (_textCaption2) _textCaption2->SetText(texts::Localize("TXT_SERVER_ERROR", game::LocalesCategory::Teams));
}

void UIClanPageNoConnection::Describe(Fields<UIClanPageNoConnection>& f) {
    f.Base<UIClanPageBase>();
    f("caption1", &UIClanPageNoConnection::_textCaption1).Required();
    f("caption2", &UIClanPageNoConnection::_textCaption2).Required();
}

void UIClanPageNoConnection::Localize() {
    _textCaption1->SetText(texts::Localize("TITLE_NO_CONNECTION", game::LocalesCategory::Teams));
    _textCaption2->SetText(texts::Localize("TXT_TEAM_NEED_INTERNET", game::LocalesCategory::Teams));
}

// The wait starts anew at each showing, so the first try comes a full interval later.
void UIClanPageNoConnection::OnShow(const ModelPtr&) {
    Localize();
    Reset();
}

void UIClanPageNoConnection::Reset() { _updateTime = Clock::LocalNow() + FromSeconds(UPDATE_TIME_SEC); }

// Does nothing until the set time is reached. A missing hub or connection only puts the next try
// off by another interval.
void UIClanPageNoConnection::Check() {
    if (Clock::LocalNow() < _updateTime) return;
    const CSClanManager* hub = CSClanManager::Instance();
    if (!hub || !hub->Requests().HasConnection()) {
        Reset();
        return;
    }
    // Reset first: the open flow hides this page, or shows it again when the connection has gone once more.
    Reset();
    if (ClanSystemPopup* popup = ClanSystemPopup::Instance()) popup->Show();
}

void UIClanPageNoConnection::OnClickClose() {
    if (ClanSystemPopup* popup = ClanSystemPopup::Instance()) popup->OnClickClose();
}

void UIClanTimeAlert::Describe(Fields<UIClanTimeAlert>& f) { f("image", &UIClanTimeAlert::_imageTr).Required(); }

// One full turn per second, from the fractional part alone: 2.25 s gives 0.25 and so -90 degrees,
// and 3.0 s is back at 0. The fraction is taken in double before narrowing, so a long running time
// does not make the movement coarse.
float UIClanTimeAlert::AngleAt(double seconds) {
    const double fraction = seconds - std::floor(seconds);
    return static_cast<float>(-360.0 * fraction);
}

void UIClanTimeAlert::Start() {
    if (const ClanSystemPopup* popup = ClanSystemPopup::Instance()) {
        if (const Sprite sprite = Sprite::Find(popup->GetTimeAlertIcon())) _imageTr->SetSprite(sprite);
    }
    _imageTr->color = Color{1, 1, 1, 0.6F};
    // Sets the angle at once, so the image does not first appear in the prefab's rotation.
    Update();
}

void UIClanTimeAlert::Update() {
    SceneObject& image = _imageTr->Object();
    // The present angles are read first so that x and y stay as they are and only z changes.
    Vec3 euler = image.EulerAngles();
    euler.z = AngleAt(Time::UnscaledNow());
    image.SetEulerAngles(euler);
}

}  // namespace hv::clans
