/*
 * Runs a companion's share card from opening to closing. OnShow takes the companion from the
 * notification and opens the screen, and Shown fills the card, which starts the picture timer.
 * When that ends, the frame is captured and two tweens settle the panel; PlayEnd reveals the
 * buttons once both have finished. Saving and sharing use the screenShot kept from that capture,
 * and Close does nothing until isCanClose is set. Timer, tweens and coroutines hold only weak
 * references to self_, so they may fire after the mediator is gone.
 */
#include "features/companions/window/share/TovanShareMediator.h"

#include <any>
#include <filesystem>

#include "account/UserPersistentData.h"
#include "base/text/LocalizationText.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/HeroPo.h"
#include "host/capture/Pictures.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/mvc/Notification.h"
#include "host/scene/GameObject.h"
#include "host/scene/Task.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "role/RoleInfoProxy.h"
#include "role/screens/ScreenParts.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/view/RowWidget.h"
#include "ui/view/UIViewLoader.h"
#include "util/timer/EasyTimer.h"

namespace {

using N = NotificationConstant;

// Runs one step of the mediator after the frame has been drawn. The parameters are taken by value
// because they must live in the coroutine across the wait, and the weak pointer is locked only
// afterwards, when the mediator may already be gone.
host::Task AtEndOfFrame(std::weak_ptr<TovanShareMediator*> self, void (TovanShareMediator::*step)()) {
    co_await host::WaitForEndOfFrame{};
    if (const auto m = self.lock(); m && *m) ((**m).*step)();
}

}  // namespace

// Without a facade roleInfoProxy stays null, and InitView then skips the player's name, power and
// server.
TovanShareMediator::TovanShareMediator()
    : TableMediator(NAME), self_(std::make_shared<TovanShareMediator*>(this)) {
    if (host::Facade* facade = host::Facade::Current())
        roleInfoProxy = facade->RetrieveProxy<RoleInfoProxy>();
    UIViewLoader::RegisterView<TovanShareUI>(TovanShareUI::kAssetName, {TovanShareUI::kAssetName});
}

// A pending timer, tween or coroutine that still manages to lock the cell finds null in it and
// does nothing.
TovanShareMediator::~TovanShareMediator() { *self_ = nullptr; }

host::InterestTable<TovanShareMediator> TovanShareMediator::Interests() {
    return {{N::SHOW_TOVAN_SHARE_UI, &TovanShareMediator::OnShow}};
}

// The explicit ranges admit ASCII only, whatever the locale. Dots and slashes are dropped, so
// "../hero_12.a" becomes "hero_12a.png".
std::string TovanShareMediator::PhotoNameOf(const std::string& icon) {
    std::string name;
    for (char c : icon)
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
            c == '-')
            name += c;
    return (name.empty() ? std::string("tovan") : name) + ".png";
}

// The bar's width is the share of the cap times kBarWidth: 600 of 1200 gives 72 of 144. The casts
// matter, as integer division would give 0 for every value below the cap. The text shows both raw
// numbers even when the bar is empty.
void TovanShareMediator::SetAptitude(host::Text* text, host::Image* bar, std::int32_t current,
                                     std::int32_t cap) {
    if (bar)
        if (auto* rect = bar->GetGameObject().GetComponent<host::RectTransform>()) {
            // A cap the data holds at 0 would give no size at all: the bar is drawn empty.
            const float width =
                cap > 0 ? static_cast<float>(current) / static_cast<float>(cap) * kBarWidth : 0.0f;
            rect->SetSizeDelta({width, kBarHeight});
        }
    SetTextOf(text, std::to_string(current) + "/" + std::to_string(cap));
}

void TovanShareMediator::OnShow(const host::Notification& n) {
    // This form of any_cast yields null for a body of another type instead of throwing; the
    // companion is then null and InitView fills nothing.
    const auto* body = std::any_cast<std::shared_ptr<TovanVO>>(&n.Body());
    std::shared_ptr<TovanVO> companion = body ? *body : nullptr;
    // The lambda captures the shared pointer by value, so the companion stays alive until the
    // screen arrives.
    OpenScreenFor<TovanShareUI>(
        self_, TovanShareUI::kPath, {CanvasLayerOption::System, true, false, false},
        [companion](TovanShareMediator& m, TovanShareUI& card) { m.Shown(card, companion); });
}

// The order matters: the widgets must be bound and tovanVO set before InitView reads them.
void TovanShareMediator::Shown(TovanShareUI& shown, std::shared_ptr<TovanVO> companion) {
    view_ = &shown;
    shown.DeclareWidgets();
    tovanVO = std::move(companion);
    InitView();
    BindButtons();
    SetLabels();
}

void TovanShareMediator::InitView() {
    TovanShareUI* card = view();
    if (!card || !tovanVO) return;
    const HeroPo* po = StaticDataManager::Instance().GetStaticData<HeroPo>(tovanVO->templateId);
    if (!po) return;
    if (roleInfoProxy) {
        const RoleBaseInfoVO& role = roleInfoProxy->roleBaseInfo();
        SetTextOf(card->txt_playerName, role.name());
        SetTextOf(card->txt_fightValue,
              LocalizationText::GetText("TovanShare_zhsl") + std::to_string(role.totalPower));
        if (const auto login = UserPersistentData::Get())
            SetTextOf(card->txt_serverName,
                  LocalizationText::GetText("TovanShare_server") + login->strServerName);
    }
    // The buttons are hidden before the timer starts and come back only in PlayEnd, which keeps
    // them out of the picture.
    SetShown(card->gb_button, false);
    const TovanVO& vo = *tovanVO;
    SetTextOf(card->txt_heroName, vo.name);
    SetTextOf(card->txt_heroPFValue, std::to_string(vo.real_pingfen));
    SetTextOf(card->txt_heroCZLValue, std::to_string(vo.growth));
    SetTextOf(card->txt_heroLevel, std::to_string(vo.lv) + "\n" + LocalizationText::GetText("Grade"));
    SetAptitude(card->txt_gjzz_value, card->img_gjzz_exp, vo.attackApCur, vo.attackApMax);
    SetAptitude(card->txt_fyzz_value, card->img_fyzz_exp, vo.defenceApCur, vo.defenceApMax);
    SetAptitude(card->txt_blzz_value, card->img_blzz_exp, vo.fireApCur, vo.fireApMax);
    SetAptitude(card->txt_sjzz_value, card->img_sjzz_exp, vo.lifeApCur, vo.lifeApMax);
    SetAptitude(card->txt_jzzz_value, card->img_jzzz_exp, vo.preciseApCur, vo.preciseApMax);
    SetAptitude(card->txt_jrzz_value, card->img_jrzz_exp, vo.tenacityApCur, vo.tenacityApMax);
    if (card->img_body) {
        card->img_body->sprite = screen_parts::Sprite(po->halfBodyPic, po->halfBodyPic);
        // The native size is that of the sprite just assigned, so this has to follow the
        // assignment.
        card->img_body->SetNativeSize();
    }
    if (card->img_name) {
        card->img_name->sprite = screen_parts::Sprite("TovanShare_UI_02", po->icon);
        card->img_name->SetNativeSize();
    }
    host::Image* badges[] = {card->img_puTong, card->img_zhenGui, card->img_xiYou, card->img_jueShi};
    // Qualities 2 to 5 map to the four badges in order, so quality 4 shows img_xiYou; any other
    // quality shows none.
    for (int i = 0; i < 4; ++i) SetShown(badges[i], po->quality == i + 2);
    // The mediator outlives a single card, so both values from the previous showing are reset
    // before the timer can lead to PlayEnd again.
    playEndCount = 0;
    isCanClose = false;
    std::weak_ptr<TovanShareMediator*> self = self_;
    EasyTimer::Start(kPictureDelay, [self] {
        if (const auto m = self.lock(); m && *m) (*m)->TimerEnded();
    });
    host::UserLines::Say("companions: the share card of " + vo.name + " opens");
}

void TovanShareMediator::TimerEnded() {
    TovanShareUI* card = view();
    // The card may have been closed during the delay, in which case there is nothing left to
    // capture.
    if (!card || !tovanVO) return;
    const HeroPo* po = StaticDataManager::Instance().GetStaticData<HeroPo>(tovanVO->templateId);
    // The file name is settled together with the picture; without a template row it becomes
    // "tovan.png".
    photoName = PhotoNameOf(po ? po->icon : std::string());
    card->StartCoroutine(AtEndOfFrame(self_, &TovanShareMediator::ScreenShot));
    if (!card->gb_panel) return;
    host::Transform& panel = card->gb_panel->GetTransform();
    std::weak_ptr<TovanShareMediator*> self = self_;
    auto settled = [self] {
        if (const auto m = self.lock(); m && *m) (*m)->PlayEnd();
    };
    // Both tweens report to the same handler, which is why PlayEnd counts to two. The handler is
    // attached first because the move leaves the local pointer empty.
    for (std::shared_ptr<host::Tween> tween : {host::Tweens::Scale(panel, glm::vec3(0.8f), kSettleSeconds),
                                               host::Tweens::MoveY(panel, 58, kSettleSeconds)}) {
        tween->OnComplete(settled);
        host::TweenManager::Instance().Start(std::move(tween));
    }
}

void TovanShareMediator::ScreenShot() {
    if (view()) screenShot = std::make_shared<const host::Picture>(host::Capture::Frame());
}

// The first finished tween only raises the count; the second shows the buttons and allows closing.
// The exact comparison keeps any further call from repeating this.
void TovanShareMediator::PlayEnd() {
    ++playEndCount;
    if (playEndCount != 2) return;
    if (TovanShareUI* card = view()) SetShown(card->gb_button, true);
    isCanClose = true;
    host::UserLines::Say("companions: the share card offers save, friend circle and close");
}

void TovanShareMediator::BindButtons() {
    TovanShareUI* card = view();
    std::weak_ptr<TovanShareMediator*> self = self_;
    BindClick(card->btn_closeBtn, self, &TovanShareMediator::Close);
    BindClick(card->btn_friend, self, &TovanShareMediator::ShareCircle);
    BindClick(card->btn_save, self, [self](TovanShareMediator& m) {
        // Clicks are ignored until a picture exists; the write itself is then put off to the end
        // of the frame.
        if (!m.screenShot || !m.view()) return;
        m.view()->StartCoroutine(AtEndOfFrame(self, &TovanShareMediator::SaveScreenShot));
    });
}

// These captions do not depend on the companion, so Shown sets them even when InitView returned
// early. The card is not tested here, as Shown has just stored it.
void TovanShareMediator::SetLabels() {
    TovanShareUI* card = view();
    const std::pair<host::Text*, std::string> labels[] = {
        {card->txt_czl_bg, LocalizationText::GetText("Tovan_czl") + "："},
        {card->txt_pf_bg, LocalizationText::GetText("Tovan_pf") + "："},
        {card->txt_gjzz_bg, LocalizationText::GetText("Tovan_gjzz")},
        {card->txt_fyzz_bg, LocalizationText::GetText("Tovan_fyzz")},
        {card->txt_blzz_bg, LocalizationText::GetText("Tovan_blzz")},
        {card->txt_sjzz_bg, LocalizationText::GetText("Tovan_sjzz")},
        {card->txt_jzzz_bg, LocalizationText::GetText("Tovan_jzzz")},
        {card->txt_jrzz_bg, LocalizationText::GetText("Tovan_jrzz")},
        {card->txt_btn_save, LocalizationText::GetText("TovanShare_bcxc")},
        {card->txt_btn_friend, LocalizationText::GetText("TovanShare_pyq")},
    };
    for (const auto& [text, value] : labels) SetTextOf(text, value);
}

void TovanShareMediator::SaveScreenShot() {
    // Tested again because Close may have dropped the picture between the click and the end of the
    // frame.
    if (!screenShot) return;
    // Only the pictures folder, under a name cut to plain characters: the icon comes from patched data.
    const std::filesystem::path path =
        host::Pictures::Folder() / (photoName.empty() ? PhotoNameOf("") : photoName);
    std::string error;
    // A failed write goes to the log with its reason; the tip below appears only after a
    // successful one.
    if (!host::Capture::WritePng(*screenShot, path, error)) {
        host::UserLines::Say("companions: the share card's picture was not saved: " + error);
        return;
    }
    host::UserLines::Say("companions: the share card's picture is saved as " + path.filename().string());
    PopTips::ShowPopTips(LocalizationText::GetText("TovanShare_zpybczwdtpwjjx"));
}

// The body is the shared picture itself, not a file, so it does not depend on the picture having
// been saved.
void TovanShareMediator::ShareCircle() { SendNotification(N::SHARE_TO_CIRCLE, screenShot); }

// Clicks before the card has settled are ignored. Dropping screenShot releases only this holder's
// share, so a receiver that kept the picture still has it. Clearing view_ makes the later view()
// checks fail until the next card is shown.
void TovanShareMediator::Close() {
    if (!isCanClose || !view()) return;
    screenShot = nullptr;
    SendNotification(N::OPEN_TOVAN_NAVIGATION);
    UIManager::HideUI(TovanShareUI::kAssetName, true, false);
    view_ = nullptr;
    host::UserLines::Say("companions: the share card closes");
}
