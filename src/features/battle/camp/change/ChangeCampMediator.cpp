/*
 * Runs the camp choice window from its entrance to the request that joins or changes a camp. A
 * choose button slides one side in and shows its join face; confirming there opens a dialog when
 * the role has no camp, or asks for the price of a change, and EnsureOnClick then sends the
 * request for the camp kept in tempCamp. UpdateView draws the shares, buttons and marks from the
 * proxy's record. Clicks and delayed steps reach the mediator through self_, and the window
 * through a handle that may be empty.
 */
#include "features/battle/camp/change/ChangeCampMediator.h"

#include <string>

#include "core/constants/NotificationConstant.h"
#include "features/battle/camp/CampProxy.h"
#include "host/log/UserLines.h"
#include "host/mvc/FacadeLookup.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "role/RoleInfoProxy.h"
#include "ui/dialog/MessageBox.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/view/RowWidget.h"
#include "ui/view/UIViewLoader.h"

namespace {

using N = NotificationConstant;

// The marks stand over the closed or recommended camp's side.
constexpr glm::vec3 kLeftMark{-390, -35, 0};
constexpr glm::vec3 kRightMark{398, -35, 0};

// Without a proxy the callers get an all-zero record, which reads as no camp, none closed and none
// recommended, so they need no null test.
const CampVO& Record() {
    static const CampVO kNone;
    const CampProxy* camp = CampProxy::Current();
    return camp ? camp->m_campVO : kNone;
}

void Move(host::GameObject* part, glm::vec3 to, float seconds, float delay = 0) {
    if (!part) return;
    auto tween = host::Tweens::LocalMove(part->GetTransform(), to, seconds);
    if (delay > 0) tween->SetDelay(delay);
    host::TweenManager::Instance().Start(std::move(tween));
}

void ScaleTo(host::GameObject* part, glm::vec3 to, float seconds) {
    if (!part) return;
    host::TweenManager::Instance().Start(host::Tweens::Scale(part->GetTransform(), to, seconds));
}

void FadeIn(host::CanvasGroup* group, float seconds, float delay) {
    if (!group) return;
    // The tween may outlive the group, so both callbacks test the handle: a group that is gone
    // reads as 0 and is not written.
    host::Handle<host::CanvasGroup> owner{group};
    auto tween = host::Tweens::Fade([owner] { return owner ? owner->alpha : 0.0f; },
                                    [owner](float value) {
                                        if (owner) owner->alpha = value;
                                    },
                                    1.0f, seconds, owner);
    tween->SetDelay(delay);
    host::TweenManager::Instance().Start(std::move(tween));
}

void Place(host::GameObject* part, glm::vec3 at) {
    if (part) part->GetTransform().SetLocalPosition(at);
}

// A choose button that the closed camp turns off, or turns on again.
void Usable(host::Button& button, host::Image& image, bool usable) {
    button.interactable = usable;
    // The mark is the reverse of the button: it shows when the button is off, and the image then
    // stops taking pointer hits too.
    ChangeCampView::Mark(button, "Limit").SetActive(!usable);
    image.raycastTarget = usable;
}

}  // namespace

ChangeCampMediator::ChangeCampMediator()
    : TableMediator(NAME), self_(std::make_shared<ChangeCampMediator*>(this)) {
    UIViewLoader::RegisterView<ChangeCampView>("ChangeCampView", {ChangeCampView::kAssetName});
}

// Callbacks hold weak references to self_; one that has already locked it finds null here instead
// of a dead mediator.
ChangeCampMediator::~ChangeCampMediator() { *self_ = nullptr; }

ChangeCampMediator* ChangeCampMediator::Current() { return host::Registered<ChangeCampMediator>(); }

host::InterestTable<ChangeCampMediator> ChangeCampMediator::Interests() {
    return {{N::UI_CHANGE_CAMP_OPEN, &ChangeCampMediator::ShowView}};
}

void ChangeCampMediator::ShowView() {
    // A window that is already open is set up again, with its entrance replayed, instead of being
    // opened a second time.
    if (ChangeCampView* open = m_view.Get()) {
        SetUp(*open);
        return;
    }
    OpenScreenFor<ChangeCampView>(self_, ChangeCampView::kPath, {CanvasLayerOption::Game, true, true, false},
                                  &ChangeCampMediator::SetUp);
}

void ChangeCampMediator::SetUp(ChangeCampView& view) {
    // The order matters: Enter and UpdateView fetch the window from m_view, and BindClicks and
    // Enter use the widgets that BindParts finds.
    m_view = &view;
    view.BindParts();
    BindClicks(view);
    Enter();
    UpdateView();
    const CampVO& record = Record();
    host::UserLines::Say("camp: choice window, shares " + std::to_string(record.m_zhangJianNum) + "% / " +
                         std::to_string(record.m_yinRenNum) + "%, recommended " +
                         std::to_string(record.m_recommendCamp) + ", closed " +
                         std::to_string(record.m_limitCamp));
}

void ChangeCampMediator::BindClicks(ChangeCampView& view) {
    std::weak_ptr<ChangeCampMediator*> self = self_;
    BindClick(view.m_joinZhangJianBtn, self, &ChangeCampMediator::JoinZhangJianOnClick);
    BindClick(view.m_joinYinRenBtn, self, &ChangeCampMediator::JoinYinRenOnClick);
    BindClick(view.m_sureJoinZhangJianBtn, self, &ChangeCampMediator::SureJoinZhangJianOnClick);
    BindClick(view.m_sureJoinYinRenBtn, self, &ChangeCampMediator::SureJoinYinRenOnClick);
    BindClick(view.m_zhangJianLetMeSeeBtn, self, &ChangeCampMediator::ZhangJianLetMeSee);
    BindClick(view.m_yinRenLetMeSeeBtn, self, &ChangeCampMediator::YinRenLetMeSee);
    BindClick(view.m_returnBtn, self, &ChangeCampMediator::Return);
    BindClick(view.m_okBtn, self, &ChangeCampMediator::EnsureOnClick);
    BindClick(view.m_closeBtn, self, &ChangeCampMediator::CloseEnsureOnClick);
    BindClick(view.m_cancelBtn, self, &ChangeCampMediator::CloseEnsureOnClick);
}

void ChangeCampMediator::Enter() {
    ChangeCampView* view = m_view.Get();
    if (!view) return;
    const float time = view->m_moveTime;
    // Both sides start outside their resting places and slide in. The flags start 109 units higher
    // with alpha 0 and wait for the slide to end before they drop and fade in, so with a move time
    // of 0.3 the entrance takes 0.6 seconds.
    Place(view->m_zhangJianTran, {-1000, 0, 0});
    Place(view->m_yinRenTran, {1000, 0, 0});
    Place(view->m_zhangJianFlagTran, {375, 320, 0});
    Place(view->m_yinRenFlagTran, {-614, 320, 0});
    Move(view->m_zhangJianTran, {-446, 0, 0}, time);
    Move(view->m_yinRenTran, {462, 0, 0}, time);
    view->m_zhangJianFlagcg->alpha = 0;
    view->m_yinRenFlagcg->alpha = 0;
    Move(view->m_zhangJianFlagTran, {375, 211, 0}, time, time);
    Move(view->m_yinRenFlagTran, {-614, 211, 0}, time, time);
    FadeIn(view->m_zhangJianFlagcg, time, time);
    FadeIn(view->m_yinRenFlagcg, time, time);
}

void ChangeCampMediator::JoinZhangJianOnClick() { Select(1); }
void ChangeCampMediator::JoinYinRenOnClick() { Select(2); }

void ChangeCampMediator::Select(std::int32_t camp) {
    ChangeCampView* view = m_view.Get();
    if (!view) return;
    const float time = view->m_moveTime;
    // Remembered so that Return first steps back to the choice and does not close the window.
    view->m_returnBtnIndex = camp;
    // For camp 1 the left side goes to -18 and the right one out to 890; for camp 2 the left side
    // goes out to -900 and the right one to 8.
    Move(view->m_zhangJianTran, {camp == 1 ? -18.0f : -900.0f, 0, 0}, time);
    Move(view->m_yinRenTran, {camp == 1 ? 890.0f : 8.0f, 0, 0}, time);
    ScaleTo(view->m_zhangJianFlagTran, {1.2f, 1.2f, 1}, time);
    ScaleTo(view->m_yinRenFlagTran, {1.2f, 1.2f, 1}, time);
    view->StartCoroutine(FaceSwitch(time, true));
    SetShown(view->m_bloodTran, false);
    SetShown(view->m_recommendTran, false);
    SetShown(view->m_limitTran, false);
    // UpdateView runs again at the end of FaceSwitch, and without this flag it would bring the two
    // side marks back over the selected face.
    isShowTip = true;
}

void ChangeCampMediator::LetMeSee() {
    ChangeCampView* view = m_view.Get();
    if (!view) return;
    const float time = view->m_moveTime;
    // From here on Return closes the window, as both idle faces are coming back.
    view->m_returnBtnIndex = 0;
    Move(view->m_zhangJianTran, {-446, 0, 0}, time);
    Move(view->m_yinRenTran, {462, 0, 0}, time);
    ScaleTo(view->m_zhangJianFlagTran, {1, 1, 1}, time);
    ScaleTo(view->m_yinRenFlagTran, {1, 1, 1}, time);
    view->StartCoroutine(FaceSwitch(time, false));
    // Cleared before the wait in FaceSwitch ends, so that the UpdateView there may show the marks
    // again.
    isShowTip = false;
}

host::Task ChangeCampMediator::FaceSwitch(float time, bool selected) {
    // The view owns the step: it stops with the window, and so does every read of it below.
    ChangeCampView* view = m_view.Get();
    if (!view) co_return;
    // The face being left hides at once, while its successor waits until the slide is over.
    if (selected) {
        SetShown(view->m_zhangJianNormalTran, false);
        SetShown(view->m_yinRenNormalTran, false);
    } else {
        SetShown(view->m_zhangJianClickJoinTran, false);
        SetShown(view->m_yinRenClickJoinTran, false);
    }
    // Copied before the wait because the mediator may be gone after it; the copy is checked first,
    // and only then is the member m_view read.
    std::weak_ptr<ChangeCampMediator*> self = self_;
    co_await host::WaitForSeconds{time};
    const auto alive = self.lock();
    if (!alive || !*alive || !m_view) co_return;
    view = m_view.Get();
    SetShown(selected ? view->m_zhangJianClickJoinTran : view->m_zhangJianNormalTran, true);
    SetShown(selected ? view->m_yinRenClickJoinTran : view->m_yinRenNormalTran, true);
    // The share bar belongs to the idle faces only.
    SetShown(view->m_bloodTran, !selected);
    UpdateView();
}

void ChangeCampMediator::Return() {
    ChangeCampView* view = m_view.Get();
    if (!view) return;
    switch (view->m_returnBtnIndex) {
        case 0:
            CloseOnClick();
            break;
        case 1:
            ZhangJianLetMeSee();
            break;
        case 2:
            YinRenLetMeSee();
            break;
        default:
            break;
    }
}

void ChangeCampMediator::SureJoin(std::int32_t camp) {
    if (Record().m_camp != 0) {
        RoleInfoProxy* role = RoleInfoProxy::Current();
        // Level 39 is refused and level 40 passes. The early return leaves tempCamp as it was and
        // sends nothing.
        if (!role || role->roleBaseInfo().level < kChangeLevel) {
            PopTips::ShowPopTips("等级达到40级才能转换阵营，请先提升等级");
            return;
        }
        CampProxy::RequestChangeInfo();
        // Only the frame's texts are prepared here; the frame itself appears in ShowChangePrice,
        // once the price is known.
        if (ChangeCampView* view = m_view.Get()) {
            SetShown(&view->m_freeDesc->GetGameObject(), false);
            SetShown(&view->m_changeDesc->GetGameObject(), true);
            view->m_cancelBtnText->text = "我再想想";
            view->m_okBtnText->text = "确认转换";
        }
    } else {
        const std::string text =
            camp == 1 ? "你确定加入<color=#62dd82>仗剑</color>阵营为其效力吗（40级后可以转换阵营）"
                      : "你确定加入<color=#62dd82>隐刃</color>阵营为其效力吗（40级后可以转换阵营）";
        std::weak_ptr<ChangeCampMediator*> self = self_;
        MessageBox::Show(
            "阵营", text,
            [self] {
                if (const auto m = self.lock(); m && *m) (*m)->EnsureOnClick();
            },
            MessageBoxStyleType::OK_CANCLE_SPECIAL_0, {}, {}, 0, "确定", "取消", CanvasLayerOption::Overlay);
    }
    // EnsureOnClick and ShowChangePrice learn the chosen camp from here alone.
    tempCamp = camp;
}

void ChangeCampMediator::EnsureOnClick() {
    const CampVO& record = Record();
    // The dialog and the frame's confirm button both end here, and the record decides which
    // request goes out. When joining, choice 2 with camp 2 recommended is sent as recommended,
    // while choice 1 is not.
    if (record.m_camp != 0)
        CampProxy::RequestChangeCamp(tempCamp);
    else
        CampProxy::RequestJoinCamp(tempCamp, tempCamp == record.m_recommendCamp);
}

void ChangeCampMediator::ShowChangePrice(std::int32_t needGold) {
    ChangeCampView* view = m_view.Get();
    if (!view) return;
    SetShown(view->m_ensureFrame, true);
    view->m_changeDesc->text = "确定花" + std::to_string(needGold) +
                               (tempCamp == 1 ? "元宝，转换到仗剑阵营吗？" : "元宝，转换到隐刃阵营吗？");
}

void ChangeCampMediator::CloseEnsureOnClick() {
    if (ChangeCampView* view = m_view.Get()) SetShown(view->m_ensureFrame, false);
}

void ChangeCampMediator::CloseOnClick() {
    // Reset even when no window is open, so the next one starts with its marks allowed.
    isShowTip = false;
    ChangeCampView* view = m_view.Get();
    if (!view) return;
    // The handle is emptied first, so later calls find no window; the local pointer still supplies
    // the asset name.
    m_view.Reset();
    UIManager::HideUI(view->uiAssetName(), true, true);
    host::UserLines::Say("camp: choice window closed");
}

void ChangeCampMediator::UpdateView() {
    ChangeCampView* view = m_view.Get();
    if (!view) return;
    const CampVO& record = Record();
    host::Button& left = *view->m_joinZhangJianBtn;
    host::Button& right = *view->m_joinYinRenBtn;

    // The role's own camp cannot be chosen again, so its button is hidden; with camp 0 both stay.
    left.GetGameObject().SetActive(record.m_camp != 1);
    right.GetGameObject().SetActive(record.m_camp != 2);

    view->m_bloodZhangJianNumText->text = std::to_string(record.m_zhangJianNum) + "%";
    view->m_bloodYinRenNumText->text = std::to_string(record.m_yinRenNum) + "%";
    view->m_bloodZhangJianImg->fillAmount = static_cast<float>(record.m_zhangJianNum) / 100.0f;
    view->m_bloodYinRenImg->fillAmount = static_cast<float>(record.m_yinRenNum) / 100.0f;
    host::Transform& middle = view->m_bloodMiddleImg->GetGameObject().GetTransform();
    const glm::vec3 at = middle.LocalPosition();
    // The divider moves 3.24 units for each percent away from an even split: a left share of 60
    // puts it at 32.4, one of 40 at -32.4.
    middle.SetLocalPosition({static_cast<float>(record.m_zhangJianNum - 50) * 3.24f, at.y, 0});
    if (record.m_zhangJianNum < 8 || record.m_yinRenNum < 8) {
        const std::int32_t v = record.m_zhangJianNum < 8 ? record.m_zhangJianNum : record.m_yinRenNum;
        // Near either end the divider's fill shrinks by 0.04 per percent: a share of 7 gives 0.77,
        // 5 gives 0.69 and 0 gives 0.49.
        view->m_bloodMiddleImg->fillAmount = 0.77f - 0.04f * static_cast<float>(7 - v);
    }

    // 0 closes neither camp; 1 or 2 puts the mark over that side and turns off only that side's
    // button.
    switch (record.m_limitCamp) {
        case 0:
            SetShown(view->m_limitTran, false);
            Usable(left, *view->m_joinZhangJianBtnImage, true);
            Usable(right, *view->m_joinYinRenBtnImage, true);
            break;
        case 1:
        case 2:
            SetShown(view->m_limitTran, true);
            Place(view->m_limitTran, record.m_limitCamp == 1 ? kLeftMark : kRightMark);
            Usable(left, *view->m_joinZhangJianBtnImage, record.m_limitCamp != 1);
            Usable(right, *view->m_joinYinRenBtnImage, record.m_limitCamp != 2);
            break;
        default:
            view->m_joinZhangJianBtnImage->raycastTarget = true;
            view->m_joinYinRenBtnImage->raycastTarget = true;
            break;
    }

    const std::int32_t recommend = record.m_recommendCamp;
    SetShown(view->m_recommendTran, recommend == 1 || recommend == 2);
    if (recommend == 1 || recommend == 2)
        Place(view->m_recommendTran, recommend == 1 ? kLeftMark : kRightMark);
    ChangeCampView::Mark(left, "Recommend").SetActive(recommend == 1);
    ChangeCampView::Mark(right, "Recommend").SetActive(recommend == 2);

    // These tests come last because they overrule the marks placed above: a selected face hides
    // both side marks, and a role that has a camp gets no recommendation. The small marks on the
    // buttons are left alone.
    if (isShowTip) {
        SetShown(view->m_recommendTran, false);
        SetShown(view->m_limitTran, false);
    }
    if (record.m_camp != 0) SetShown(view->m_recommendTran, false);
}
