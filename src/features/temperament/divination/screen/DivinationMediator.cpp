/*
 * Drives the divination screen from two pieces of state: the server's record in the proxy, and
 * signType, the face being looked at (2 the verse, 3 the interpretation). Notifications and button
 * clicks lead to LoadSign(), which copies the sign's table row, and then to Redraw(), which sets
 * every page, button and panel from scratch. A shake suspends this through canShowSign:
 * RollBarrellOnClick() starts RollWait(), which leads to MoveStick() and MoveEnd(), and only then
 * is the new sign shown. Coroutines and callbacks reach the mediator through a weak reference to
 * self_, since they can outlive it.
 */
#include "features/temperament/divination/screen/DivinationMediator.h"

#include <any>
#include <functional>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "base/sprite/SpriteLoader.h"
#include "base/text/LocalizationText.h"
#include "camera/EffectController.h"
#include "core/bus/Notify.h"
#include "core/clock/GameApp.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/http/HttpUtility.h"
#include "core/model/DataModelManager.h"
#include "core/records/OpenSystemPo.h"
#include "core/records/RechargePo.h"
#include "features/temperament/TemperamentUIPaths.h"
#include "features/temperament/divination/DivinationProxy.h"
#include "features/temperament/divination/DivinationSeams.h"
#include "features/temperament/divination/screen/DivinationView.h"
#include "host/capture/Capture.h"
#include "host/fx/ParticleSystem.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "role/ResourcePointProxy.h"
#include "role/RoleInfoProxy.h"
#include "settings/ElfProxy.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/view/RowWidget.h"
#include "ui/view/UIViewLoader.h"
#include "world/scene/SceneObjectFactory.h"

namespace {

using N = NotificationConstant;

constexpr const char* kEffectFolder = "Assets/Kelvast/Effect/other";
constexpr const char* kIconAtlas = "SpriteSheet/icon";
constexpr const char* kMallAtlas = "SpriteSheet/MallAssets";
// The values of SignVO::PriceUnit that BuyOnClick() can answer when the balance is short.
constexpr std::int32_t kCopper = 100002;
constexpr std::int32_t kGold = 100003;
constexpr std::int32_t kRecharge = 100004;

// Without the atlas's art the image still names the sprite it shows.
void SetSprite(host::Image* image, const char* atlas, const std::string& name) {
    if (!image) return;
    image->sprite = SpriteLoader::LoadSprite(atlas, name).value_or(host::Sprite{atlas, name});
}

// Pads to two digits: 7 gives "07" and 12 gives "12". Callers pass values from 0 to 59.
std::string TwoDigits(std::int64_t value) { return (value < 10 ? "0" : "") + std::to_string(value); }

// The table text marks line breaks with '|': "a|b" is shown on two lines. The replacement has the
// same length, so the search can go on at the next position.
std::string Verse(std::string text) {
    for (std::size_t at = text.find('|'); at != std::string::npos; at = text.find('|', at + 1))
        text[at] = '\n';
    return text;
}

// Brings the server clock to the unit of SignPrescription, so that the two can be compared and
// subtracted.
std::int64_t ServerSeconds() { return GameApp::getServerTime() / 1000; }

}  // namespace

// self_ is a shared cell holding the mediator's address. Asynchronous work keeps only a weak
// pointer to the cell and checks both the cell and the address in it before use.
DivinationMediator::DivinationMediator()
    : TableMediator(NAME), self_(std::make_shared<DivinationMediator*>(this)) {
    UIViewLoader::RegisterView<DivinationView>(DivinationView::kAssetName);
    if (host::Facade* facade = host::Facade::Current()) {
        divinationProxy = facade->RetrieveProxy<DivinationProxy>();
        roleInfoProxy = facade->RetrieveProxy<RoleInfoProxy>();
    }
    DataModelManager::RegisterDataModel(this);
}

// Clearing the cell covers work that has already locked it and so keeps it alive: it finds null
// instead of a dangling address. The refresh is stopped on the host that started it, if that host
// still exists.
DivinationMediator::~DivinationMediator() {
    *self_ = nullptr;
    if (HttpUtility* host = refreshHost_.Get(); host && refresh_) host->StopCoroutine(refresh_);
}

host::InterestTable<DivinationMediator> DivinationMediator::Interests() {
    return {
        {N::SHOW_DIVINATIONVIEW, &DivinationMediator::ShowView},
        {N::UPDATA_SIGNDATA, &DivinationMediator::OnSignData},
        {N::CLOSE_SIGN, &DivinationMediator::OnCloseSign},
        {N::SIGN_ANSWER_SUC, &DivinationMediator::OnSignAnswer},
    };
}

// The lookup is repeated while the pointer is null, so a proxy registered after this mediator was
// constructed is still found. Callers must handle null.
DivinationProxy* DivinationMediator::Proxy() {
    if (!divinationProxy) divinationProxy = DivinationProxy::Current();
    return divinationProxy;
}

DivinationView* DivinationMediator::View() const { return view_.Get(); }

std::string DivinationMediator::RemainingText(std::int64_t seconds) {
    if (seconds < 0) return "0:00:00";
    // Each part is written only when it is nonzero or something stands before it. 3605 gives hours
    // 1, minutes 0 and rest 5, so "1:", "00:" and "05" make "1:00:05"; 300 gives "05:" and "00".
    const std::int64_t hours = seconds / 3600 % 24, minutes = seconds / 60 % 60, rest = seconds % 60;
    std::string text = hours != 0 ? std::to_string(hours) + ":" : "";
    if (minutes != 0)
        text += TwoDigits(minutes) + ":";
    else if (!text.empty())
        text += "00:";
    if (rest != 0)
        text += TwoDigits(rest);
    else if (!text.empty())
        text += "00";
    return text;
}

std::string DivinationMediator::RemainingTimeText(std::int64_t endTime) {
    return RemainingText(endTime - ServerSeconds());
}

// The view is not available when this returns by contract of the callback: OnOpened() receives it,
// and until then View() may be null.
void DivinationMediator::ShowView() {
    NotifyFacade(N::EQUIPMENT_LIST_CLOSE);
    OpenScreenFor<DivinationView>(self_, UIType::PATH_DIVINATION,
                                  {CanvasLayerOption::Game, true, true, false},
                                  &DivinationMediator::OnOpened);
}

void DivinationMediator::OnOpened(DivinationView& view) {
    // The order matters: BindParts() sets the pointers that BindButtons() and Redraw() use, and
    // view_ must be set before Redraw(), which returns early without a view.
    view.BindParts();
    view_ = host::Handle<DivinationView>(&view);
    BindButtons(view);
    DivinationProxy* proxy = Proxy();
    // A record in state 3 opens on the interpretation. For states 0 and 1 LoadSign() puts signType
    // back to 2, so a sign drawn later starts on its verse.
    signType = proxy ? proxy->divinationVo().SignType : 0;
    // Lifts the block a shake may have left behind when the screen was closed before MoveEnd()
    // ran.
    canShowSign = true;
    host::UserLines::Say("divination: the screen opened in state " + std::to_string(signType));
    LoadSign();
    Redraw();
}

void DivinationMediator::BindButtons(DivinationView& view) {
    std::weak_ptr<DivinationMediator*> weak = self_;
    BindClick(view.rollBarrellBtn, weak, &DivinationMediator::RollBarrellOnClick);
    BindClick(view.closeBtn, weak, &DivinationMediator::CloseOnClick);
    BindClick(view.signAnswerBtn, weak, &DivinationMediator::SignAnswerOnClick);
    BindClick(view.signRiddleBtn, weak, &DivinationMediator::SignRiddleOnClick);
    BindClick(view.signAnswerInfo2Btn, weak, &DivinationMediator::LinkOnClick);
    BindClick(view.signAnswerInfo3Btn, weak, &DivinationMediator::BuyOnClick);
    BindClick(view.signAnswerInfo4Btn, weak, &DivinationMediator::RechargeOnClick);
    BindClick(view.shareBtn, weak, &DivinationMediator::ShareOnClick);
}

void DivinationMediator::OnSignData() {
    // During a shake the new record is already in the proxy but is not drawn, so the result does
    // not show before the stick has slid out. MoveEnd() catches up by reading the record then.
    if (!View() || !canShowSign) return;
    LoadSign();
    Redraw();
}

void DivinationMediator::OnCloseSign() {
    // The view may still exist while hidden, so its active state is checked too before it is
    // closed.
    DivinationView* view = View();
    if (view && view->GetGameObject().ActiveSelf()) CloseOnClick();
}

void DivinationMediator::OnSignAnswer() {
    if (View()) ShowInterpretation();
}

void DivinationMediator::LoadSign() {
    DivinationProxy* proxy = Proxy();
    const DivinationVO vo = proxy ? proxy->divinationVo() : DivinationVO{};
    // Below state 2 no sign has been drawn, so SignId is not looked up.
    if (vo.SignType < 2) {
        signType = 2;
        return;
    }
    const DivinationPo* row = StaticDataManager::Instance().GetStaticData<DivinationPo>(vo.SignId);
    if (!row) {
        // A sign the table lacks has nothing to show; the page stays empty rather than stale.
        host::Log::Warning("divination: no sign " + std::to_string(vo.SignId) + " in the table");
        divinationPo.reset();
        signVo = SignVO{};
        return;
    }
    divinationPo = *row;
    // Starts from an empty offer so that nothing of the previous sign's offer remains. Kinds 1 and
    // 2 are filled here; the link target of kind 4 is set only by ShowPanel().
    signVo = SignVO{};
    signVo.UiType = row->uitype;
    if (row->uitype == 1) {
        signVo.ItemId = row->param1;
        signVo.Price = row->param4;
        signVo.PriceUnit = row->param3;
    } else if (row->uitype == 2) {
        signVo.RechargeId = row->param2;
    }
}

// Safe to call repeatedly: visibility is derived from the record's state and signType, not from
// what was shown before. State 1 shows the shaking page, states 2 and 3 the sign page, and state 0
// neither.
void DivinationMediator::Redraw() {
    DivinationView* view = View();
    DivinationProxy* proxy = Proxy();
    if (!view || !proxy) return;
    const DivinationVO vo = proxy->divinationVo();
    const bool shaking = vo.SignType == 1;
    SetShown(view->rollSign, shaking);
    SetShown(view->rollGroup, shaking);
    SetShown(view->rollBarrellBtn, shaking);
    // Indexes 0 to 8 are the sticks and their background, index 9 the drawn stick. In state 1 the
    // first nine are active and the last is not; in the other states it is the reverse.
    for (std::size_t i = 0; i < view->rollTransList.size(); ++i)
        view->rollTransList[i]->SetActive(i < DivinationView::kSticks ? shaking : !shaking);
    SetShown(view->signCanister, false);
    SetShown(view->signInfo, vo.SignType > 1);
    if (vo.SignType < 2) return;
    // All four panels are hidden first, because ShowPanel() only turns one on and never turns
    // another off.
    for (host::Image* panel : {view->signAnswer1, view->signAnswer2, view->signAnswer3, view->signAnswer4})
        SetShown(panel, false);
    SetShown(view->signAnswerBtn, signType == 2);
    SetShown(view->signRiddleBtn, signType != 2);
    // The red point marks a drawn sign whose interpretation has not been asked for or answered
    // yet; it goes once the record reaches state 3.
    SetShown(view->redPoint, vo.SignType == 2 && signType == 2);
    SetShown(view->signRiddleInfo, signType == 2);
    if (!divinationPo) {
        for (host::Text* text :
             {view->signLevel, view->signName, view->signPrescription, view->signRiddleInfo})
            SetTextOf(text, "");
        return;
    }
    const DivinationPo& row = *divinationPo;
    SetTextOf(view->signLevel, row.divination);
    SetTextOf(view->signName, row.name);
    SetTextOf(view->titleText, LocalizationText::GetText(signType == 2 ? "签文" : "解签"));
    StartValidityRefresh();
    // Writes the line at once, since the refresh first writes it after a second's wait.
    WriteValidity();
    SetTextOf(view->signRiddleInfo, Verse(row.signthepaper));
    if (signType == 2)
        host::UserLines::Say("divination: sign " + row.divination + " " + row.name + ": " + row.signthepaper);
    if (signType == 3) ShowPanel(row.uitype);
    const OpenSystemPo* share = StaticDataManager::Instance().GetStaticData<OpenSystemPo>(kShareSystem);
    RoleInfoProxy* role = roleInfoProxy ? roleInfoProxy : RoleInfoProxy::Current();
    // The share button needs both the system's row and the role, and a level that reaches openLv:
    // with openLv 30, level 29 hides it and level 30 shows it.
    SetShown(view->shareBtn, share && role && role->roleBaseInfo().level >= share->openLv);
}

// The panel numbers do not follow the kinds: kind 1 uses signAnswer3, 2 uses signAnswer4, 3 uses
// signAnswer1 and 4 uses signAnswer2. Another kind shows no panel.
void DivinationMediator::ShowPanel(std::int32_t uitype) {
    DivinationView* view = View();
    if (!view || !divinationPo) return;
    const DivinationPo& row = *divinationPo;
    switch (uitype) {
        case 1:
            SetShown(view->signAnswer3, true);
            SetTextOf(view->signAnswerInfo3Text, row.description);
            if (view->itemCellView)
                DivinationSeams::Instance().showItemCell(view->itemCellView->GetGameObject(), row.param1,
                                                         row.param2);
            SetTextOf(view->price, std::to_string(row.param4));
            SetSprite(view->icon, kIconAtlas, std::to_string(row.param3));
            signVo.ItemId = row.param1;
            signVo.Price = row.param4;
            signVo.PriceUnit = row.param3;
            break;
        case 2: {
            SetShown(view->signAnswer4, true);
            SetTextOf(view->signAnswerInfo4Text, row.description);
            SetTextOf(view->signAnswerInfo4Text2, std::to_string(row.param2));
            const RechargePo* recharge = StaticDataManager::Instance().GetStaticData<RechargePo>(row.param1);
            SetSprite(view->rechargeIcon, kMallAtlas, recharge ? recharge->icon : std::string());
            // Must follow the sprite change, as the size is taken from the sprite now set.
            if (view->rechargeIcon) view->rechargeIcon->SetNativeSize();
            signVo.RechargeId = row.param2;
            break;
        }
        case 3:
            SetShown(view->signAnswer1, true);
            SetTextOf(view->signAnswerInfo1Text, row.description);
            break;
        case 4: {
            SetShown(view->signAnswer2, true);
            SetTextOf(view->signAnswerInfo2Text, row.description);
            DivinationProxy* proxy = Proxy();
            // The count comes from the server's record, not from the sign's row, so it can differ
            // between redraws of the same sign.
            const std::int32_t left = proxy ? proxy->divinationVo().SignSurplusCount : 0;
            SetTextOf(view->surplusCount, LocalizationText::GetText("剩余次数") + std::to_string(left));
            // LinkOnClick() depends on this value. LoadSign() clears it, and the redraw that
            // follows sets it again while the interpretation is showing.
            signVo.Type = row.leadParam;
            break;
        }
        default:
            return;
    }
    host::UserLines::Say("divination: interpretation: " + row.description);
}

// The redraw of the interpretation face shows the panel of the sign's kind.
void DivinationMediator::ShowInterpretation() {
    signType = 3;
    Redraw();
}

void DivinationMediator::WriteValidity() {
    DivinationView* view = View();
    DivinationProxy* proxy = Proxy();
    if (!view || !proxy) return;
    SetTextOf(view->signPrescription, LocalizationText::GetText("时效") + " ：" +
                                        RemainingTimeText(proxy->divinationVo().SignPrescription));
}

// One refresh per screen: a redraw restarts it, so the end of the validity asks the server once.
void DivinationMediator::StartValidityRefresh() {
    HttpUtility* host = HttpUtility::Instance();
    if (!host) return;
    // The old coroutine is stopped on the host that started it, which need not be the current
    // instance. Without this, every redraw would add another loop.
    if (HttpUtility* old = refreshHost_.Get(); old && refresh_) old->StopCoroutine(refresh_);
    refreshHost_ = host::Handle<HttpUtility>(host);
    refresh_ = host->StartCoroutine(ValidityRefresh(self_));
}

// Static, with the weak pointer taken by value, so the coroutine frame owns its copy and holds no
// raw pointer to a mediator that may be destroyed between two steps.
host::Task DivinationMediator::ValidityRefresh(std::weak_ptr<DivinationMediator*> self) {
    while (true) {
        {
            // The inner scope ends before the wait, so the locked pointer is not held while the
            // coroutine is suspended; it is locked and checked again afterwards.
            const auto m = self.lock();
            if (!m || !*m) co_return;
            DivinationProxy* proxy = (*m)->Proxy();
            if (!proxy) co_return;
            const std::int32_t end = proxy->divinationVo().SignPrescription;
            // The last second still counts as valid: with an end of 1000 the loop goes on at 1000
            // and asks the server at 1001.
            if (ServerSeconds() > end) {
                (*m)->refresh_ = {};
                // A server that answers with the same ended validity is not asked again.
                if ((*m)->askedAfter_ == end) co_return;
                (*m)->askedAfter_ = end;
                // The answer arrives as a new record; its redraw starts a new refresh, so this one
                // can end here.
                proxy->SendSelectDivination();
                co_return;
            }
        }
        co_await host::WaitForSeconds{1};
        const auto m = self.lock();
        if (!m || !*m) co_return;
        if ((*m)->View()) (*m)->WriteValidity();
    }
}

void DivinationMediator::RollBarrellOnClick() {
    DivinationView* view = View();
    DivinationProxy* proxy = Proxy();
    if (!view || !proxy) return;
    // Set before the request goes out, so that the answer cannot redraw the screen during the
    // animation.
    canShowSign = false;
    host::UserLines::Say("divination: the canister is shaken");
    proxy->SendRollBarrell();
    SetShown(view->rollBarrellBtn, false);
    for (std::size_t i = 0; i < DivinationView::kSticks && i < view->rollTransList.size(); ++i)
        view->rollTransList[i]->SetActive(false);
    SetShown(view->signCanister, true);
    if (view->signCanister) {
        // The effect may be delivered after the screen is gone. The handle then tests false, and
        // the new object is destroyed instead of being left without a parent.
        host::Handle<host::GameObject> holder(&view->signCanister->GetGameObject());
        SceneObjectFactory::createEffect(kEffectFolder, holder->Name(), [holder](host::GameObject& made) {
            EffectController* effects = EffectController::instance();
            if (!holder) {
                host::Engine::Destroy(made);
                return;
            }
            if (holder->ChildCount() > 0) {
                // The holder keeps the effect of an earlier shake: that one plays again.
                host::Engine::Destroy(made);
                if (effects) effects->playEffect(&holder->GetChild(0), false, 1);
                return;
            }
            made.SetParent(holder.Get(), false);
            made.GetTransform().SetLocalPosition(glm::vec3(0, 0, 0));
            made.GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0));
            if (effects) effects->playEffect(&made, false, 1);
        });
    }
    if (HttpUtility* host = HttpUtility::Instance()) host->StartCoroutine(RollWait(self_));
}

// The roll waits for the canister's effect to stop; an effect whose art never comes is waited for
// a moment only, so that the stick still slides out.
host::Task DivinationMediator::RollWait(std::weak_ptr<DivinationMediator*> self) {
    double waited = 0;
    while (true) {
        const auto m = self.lock();
        if (!m || !*m) co_return;
        DivinationView* view = (*m)->View();
        host::GameObject* holder =
            view && view->signCanister ? &view->signCanister->GetGameObject() : nullptr;
        if (!holder) co_return;
        const host::ParticleSystem* particles = holder->GetComponentInChildren<host::ParticleSystem>(true);
        // With a particle system present only its playing state counts; without one the wait ends
        // after kEffectWait seconds.
        if (particles ? !particles->isPlaying() : waited >= kEffectWait) break;
        co_await host::NextFrame{};
        if (const host::Engine* engine = host::Engine::Current()) waited += engine->Time().deltaTime;
    }
    const auto m = self.lock();
    if (m && *m) (*m)->MoveStick();
}

void DivinationMediator::MoveStick() {
    DivinationView* view = View();
    if (!view || view->rollTransList.empty()) return;
    SetShown(view->signCanister, false);
    // The last entry of rollTransList is the drawn stick. It slides from x 0 to x 113.7 while y
    // stays at -22.3.
    host::GameObject& stick = *view->rollTransList.back();
    stick.SetActive(true);
    host::Transform& at = stick.GetTransform();
    at.SetLocalPosition(glm::vec3(0, kSlideFromY, 0));
    auto slide = host::Tweens::LocalMove(at, glm::vec3(kSlideToX, kSlideFromY, 0), 1);
    std::weak_ptr<DivinationMediator*> weak = self_;
    slide->OnComplete([weak] {
        if (const auto m = weak.lock(); m && *m) (*m)->MoveEnd();
    });
    host::Handle<host::GameObject> moved(&stick);
    // Ties the tween to the stick's object, whose transform it moves: the condition turns false
    // once that object is gone.
    slide->SetLink([moved] { return static_cast<bool>(moved); });
    host::TweenManager::Instance().Start(slide);
}

void DivinationMediator::MoveEnd() {
    // Comes before the view check, so updates are let through again even if the view has gone.
    canShowSign = true;
    DivinationView* view = View();
    if (!view) return;
    SetShown(view->rollGroup, false);
    if (!view->rollTransList.empty()) view->rollTransList.back()->SetActive(false);
    // Reads the record as it is now, including an answer that OnSignData() passed over during the
    // shake.
    LoadSign();
    Redraw();
}

void DivinationMediator::CloseOnClick() { UIManager::HideUI(DivinationView::kAssetName, false, false); }

void DivinationMediator::SignAnswerOnClick() {
    DivinationProxy* proxy = Proxy();
    if (!proxy) return;
    // In state 2 the face does not turn yet: that happens in OnSignAnswer() when the answer is
    // announced. Once interpreted, the face turns locally without a request.
    if (proxy->divinationVo().SignType == 2) {
        host::UserLines::Say("divination: the interpretation is asked for");
        proxy->SendGetSignAnswer();
        return;
    }
    ShowInterpretation();
}

// Goes back to the verse without asking the server; the record keeps its state.
void DivinationMediator::SignRiddleOnClick() {
    signType = 2;
    Redraw();
}

void DivinationMediator::LinkOnClick() {
    CloseOnClick();
    ElfProxy::OpenUIByID(signVo.Type);
}

void DivinationMediator::BuyOnClick() {
    DivinationProxy* proxy = Proxy();
    if (!proxy) return;
    const ResourcePointProxy* points = ResourcePointProxy::Current();
    // Without the points proxy the balance counts as 0, so any positive price takes the shortfall
    // path.
    const std::int32_t balance = points ? points->getPoint(signVo.PriceUnit) : 0;
    if (balance >= signVo.Price) {
        proxy->SendDivinationBuy(signVo);
        return;
    }
    std::weak_ptr<DivinationMediator*> weak = self_;
    // Passed along so that the purchase can be made later. It checks that the mediator still
    // exists and reads signVo when it runs, not when it is created.
    const std::function<void()> buy = [weak] {
        const auto m = weak.lock();
        if (!m || !*m) return;
        if (DivinationProxy* divination = (*m)->Proxy()) divination->SendDivinationBuy((*m)->signVo);
    };
    // With a price of 50 and a balance of 30 this is 20; a balance of exactly 50 has already
    // bought above.
    const std::int32_t shortfall = signVo.Price - balance;
    switch (signVo.PriceUnit) {
        case kRecharge:
            PopTips::ShowPopTips("点击了充值：" + std::to_string(divinationPo ? divinationPo->param1 : 0));
            break;
        case kCopper:
            // std::any keeps the exact type, so a receiver must read a std::int32_t first and a
            // std::function<void()> second.
            NotifyFacade(N::OPEN_PE_SILVER, std::vector<std::any>{shortfall, buy});
            break;
        case kGold:
            NotifyFacade(N::OPEN_PE_GOLD, std::vector<std::any>{shortfall, buy});
            break;
        default:
            break;
    }
}

void DivinationMediator::RechargeOnClick() {
    CloseOnClick();
    host::Log::Error("调用充值接口直接充值赠送元宝");
    if (DivinationProxy* proxy = Proxy()) proxy->SendDivinationRecharge(signVo);
}

void DivinationMediator::ShareOnClick() {
    if (HttpUtility* host = HttpUtility::Instance()) host->StartCoroutine(ShareCapture());
}

// Waits for the end of the frame so that the capture contains the finished picture. It uses no
// mediator state and so needs no weak pointer.
host::Task DivinationMediator::ShareCapture() {
    co_await host::WaitForEndOfFrame{};
    NotifyFacade(N::SHARE_TO_CIRCLE, std::make_shared<const host::Picture>(host::Capture::Frame()));
}

void DivinationMediator::Reset() {
    // Forgetting the last end lets the refresh ask again even if the next record carries the same
    // ended validity.
    askedAfter_.reset();
    signType = 2;
    canShowSign = true;
}
