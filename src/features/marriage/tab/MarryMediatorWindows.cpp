// The windows the marriage messages open: the divorce, the couple task, the couple dungeon's
// description and its score.

#include <any>

#include "core/constants/NotificationConstant.h"
#include "features/marriage/MarryProxy.h"
#include "features/marriage/confirm/MarryConfirmProxy.h"
#include "features/marriage/tab/MarryMediator.h"
#include "features/team/model/TeamProxy.h"
#include "host/log/Log.h"
#include "host/mvc/Facade.h"
#include "host/mvc/Notification.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "role/ResourcePointProxy.h"
#include "role/RoleInfoProxy.h"
#include "ui/dialog/MessageBox.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/view/RowWidget.h"
#include "ui/view/UIViewLoader.h"
#include "ui/widget/CommonWidget.h"
#include "util/string/StringUtil.h"
#include "util/timer/Timer.h"
#include "util/timer/TimerController.h"

namespace {

using N = NotificationConstant;

// The side's old head replaced by a new one at the head node, as its first child.
void BuildHead(host::Handle<host::GameObject>& head, host::Image* node, host::Text* name, std::int32_t clan,
               std::int32_t gender, std::int32_t level, const std::string& text) {
    // The old head goes first, before anything can fail, so repeated calls never stack two
    // portraits and a failed build leaves the handle empty instead of pointing at a destroyed
    // object.
    if (head) host::Engine::Destroy(*head);
    head = {};
    if (node) {
        try {
            host::GameObject& made = CommonWidget::CreateHeadObj(clan, gender, level, false, false, false, 1);
            made.SetParent(&node->GetGameObject(), false);
            made.SetAsFirstSibling();
            made.GetTransform().SetLocalPosition(glm::vec3(0));
            made.GetTransform().SetLocalScale(glm::vec3(1));
            // The handle belongs to the view and is passed by reference, so the next call for the
            // same side finds this head and destroys it.
            head = host::Handle<host::GameObject>(&made);
        } catch (const std::invalid_argument&) {
            // A school the portraits do not know: that side shows no head.
        }
    }
    // A role name is free text, so it is escaped to show markup characters literally. The name is
    // written even when the portrait could not be made.
    if (name) name->SetMarkup(host::Markup::Escape(text));
}

// Marks the side of the role as agreed; false when the role is neither side.
bool MarkSide(MarryTwoSidedView* window, MarryListVO& couple, std::int64_t roleId) {
    // Both stay null when no window is open. The couple record is still updated then, so an answer
    // counts without a window to draw it.
    host::Image* mark = nullptr;
    host::Text* waiting = nullptr;
    if (couple.HusbandId == roleId) {
        // In the couple record 2 means agreed for the divorce and for the task alike, although a
        // task answer itself carries 1 for acceptance.
        couple.HusbandAgree = 2;
        if (window) mark = window->m_husbandMark, waiting = window->m_textSureHusband;
    } else if (couple.WifeId == roleId) {
        couple.WifeAgree = 2;
        if (window) mark = window->m_wifeMark, waiting = window->m_textSureWife;
    } else {
        host::Log::Error("wrong type of roleId !!!!");
        return false;
    }
    SetShown(mark, true);
    SetShown(waiting, false);
    return true;
}

}  // namespace

// Asks for confirmation before either kind of divorce. The body must hold exactly an std::int32_t,
// 1 for the agreed and 2 for the forced divorce; another type reads as 0, which is logged and
// opens no dialog.
void MarryMediator::OnDivorce(const host::Notification& n) {
    const std::int32_t* kind = std::any_cast<std::int32_t>(&n.Body());
    const std::int32_t k = kind ? *kind : 0;
    const char* title = nullptr;
    const char* text = nullptr;
    if (k == 1) {
        title = "协议离婚";
        text = "协议离婚解除双方婚姻关系，保持好友关系，双方好友度降至500，收回结婚称号，您确定这样做吗？";
    } else if (k == 2) {
        title = "强制离婚";
        text =
            "强制离婚需支付1000000铜币手续费，解除双方婚姻关系，解除好友关系，收回结婚称号并清空双方友好度，"
            "您确定这样做吗？";
    } else {
        host::Log::Error("wrong type of divorce type !!!!");
        return;
    }
    // The dialog answers later, when the mediator may be gone, so the callback holds only a weak
    // reference and tests the pointer inside it as well.
    const std::weak_ptr<MarryMediator*> self = self_;
    MessageBox::Show(
        title, text,
        [self, k] {
            const auto alive = self.lock();
            if (!alive || !*alive) return;
            // The checks run on the confirming click, not when the dialog opens, so they see the
            // team and the copper as they are at that moment.
            if (k == 1)
                (*alive)->AgreedDivorceChecks();
            else
                (*alive)->ForcedDivorceChecks();
        },
        MessageBoxStyleType::OK_CANCLE_SPECIAL_0, {}, {}, 0, "确定", "取消", CanvasLayerOption::Overlay,
        false);
}

// Runs the conditions one after another and stops at the first that fails. Only when all of them
// hold is the couple record filled and the request sent.
void MarryMediator::AgreedDivorceChecks() {
    MarryProxy* marriage = Marriage();
    const PersonalMarryVO* record = marriage ? marriage->m_pmv.get() : nullptr;
    // The married flag alone is not enough: the marriage must also have reached step 2. With
    // IsMarried set and Step 1 the player still counts as unmarried here.
    if (!record || !record->IsMarried || record->Step < 2) {
        PopTips::ShowPopTips("当前未婚状态不可申请离婚！");
        return;
    }
    if (!m_tp) m_tp = TeamProxy::Current();
    if (!m_tp || !m_tp->HasMyTeam()) {
        PopTips::ShowPopTips("请先与要离婚的目标组队！");
        return;
    }
    const TeamProxy::Team& team = m_tp->GetMyTeam();
    if (!team->IsCaptainOfTeam()) {
        PopTips::ShowPopTips("需要队长点击申请！");
        return;
    }
    // Exactly two members are required, and the fixed indices 0 and 1 below depend on it.
    if (team->Members.size() != 2) {
        PopTips::ShowPopTips("只可离婚双方两人进行离婚申请！");
        return;
    }
    RoleInfoProxy* role = Role();
    const std::int64_t me = role ? role->roleBaseInfo().roleid : 0;
    // The partner is the member whose place is opposite the player's own id: if Members[0] is the
    // player, other is Members[1]. When neither entry matches, other stays null and the request is
    // dropped with a log line.
    const TeamProxy::Member* other = nullptr;
    if (team->Members[0]->RoleID == me)
        other = &team->Members[1];
    else if (team->Members[1]->RoleID == me)
        other = &team->Members[0];
    if (!other || (*other)->RoleID == 0) {
        host::Log::Error("wrong role id !!!!");
        return;
    }
    // A team of two is not proof of a couple, so the partner's id is compared with the lover's id
    // in the marriage record.
    if ((*other)->RoleID != record->LoverRoleId) {
        PopTips::ShowPopTips("需要与离婚的对象一起组队！");
        return;
    }
    // The requester fills the husband side and the partner the wife side whatever their genders.
    // The sides are places in the window; the genders are carried separately for the portraits.
    auto couple = std::make_shared<MarryListVO>();
    const RoleBaseInfoVO& mine = role->roleBaseInfo();
    couple->HusbandId = mine.roleid;
    couple->HusbandName = mine.name();
    couple->HusbandClan = mine.clan;
    couple->HusbandLv = mine.level;
    couple->HusbandSex = mine.gender;
    couple->WifeId = (*other)->RoleID;
    couple->WifeName = (*other)->Name;
    couple->WifeClan = (*other)->Clan;
    couple->WifeLv = (*other)->Lv;
    couple->WifeSex = (*other)->Gender;
    // Stored before the request goes out, because the divorce window takes its heads from this
    // record and the answers are marked in it. The new record replaces that of any earlier
    // attempt.
    marriage->m_mlv = couple;
    marriage->SendMarryDivorce(1);
}

// Needs neither a team nor the partner's presence, only a marriage at step 2 or later and enough
// copper. Nothing is deducted here; the method just sends the request.
void MarryMediator::ForcedDivorceChecks() {
    MarryProxy* marriage = Marriage();
    const PersonalMarryVO* record = marriage ? marriage->m_pmv.get() : nullptr;
    if (!record || !record->IsMarried || record->Step <= 1) {
        PopTips::ShowPopTips("当前未婚状态不可申请离婚！");
        return;
    }
    if (!m_rpp) m_rpp = ResourcePointProxy::Current();
    if (!m_mcp)
        if (host::Facade* facade = host::Facade::Current())
            m_mcp = facade->RetrieveProxy<MarryConfirmProxy>(MarryConfirmProxy::NAME);
    const std::int32_t cost = m_mcp ? m_mcp->MPV().DivoceCostCoin : 0;
    // The price is read from the confirm proxy, not from the dialog's text. With a price of
    // 1000000, 999999 copper is refused and exactly 1000000 passes.
    if (!m_rpp || m_rpp->getPoint(kCopper) < cost) {
        PopTips::ShowPopTips("离婚费用不足！");
        return;
    }
    marriage->SendMarryDivorce(2);
}

// Opens the divorce window, reusing the loaded one when there is one. A reused window is reset by
// Init and gets new heads, since it may still show the answers of an earlier request.
void MarryMediator::ShowDivorceView() {
    if (MarryDivorceView* window = divorceView()) {
        window->GetGameObject().SetActive(true);
        window->Init(2);
        BuildHeads(*window, Marriage() ? Marriage()->m_mlv.get() : nullptr);
        return;
    }
    // Loading is asynchronous, so a second request during it is dropped; otherwise two windows
    // would be created.
    if (divorceLoading_) return;
    divorceLoading_ = true;
    const std::weak_ptr<MarryMediator*> self = self_;
    UIViewLoader::LoadUIViewAsync(
        MarryDivorceView::kPath, [self](std::shared_ptr<const host::Template> loaded) {
            const auto alive = self.lock();
            if (!alive || !*alive) return;
            MarryMediator& m = **alive;
            // Cleared before the result is examined, so that a failed load does not block later
            // attempts.
            m.divorceLoading_ = false;
            if (!loaded) return;
            // The canvas layer may hang under either of two roots; UIRoot is searched only when
            // EasyUI has none.
            host::GameObject* layer = host::GameObject::Find("EasyUI/CanvasLayers/Game");
            if (!layer) layer = host::GameObject::Find("UIRoot/CanvasLayers/Game");
            host::GameObject& window = loaded->Instantiate(layer);
            host::Template::StripClone(window);
            window.GetTransform().SetLocalScale(glm::vec3(1));
            m.OnDivorceViewLoaded(window);
        });
}

// Does the one-time setup of a new window: it keeps the handle that sends later calls of
// ShowDivorceView down the reuse path, binds the clicks, then fills the window in.
void MarryMediator::OnDivorceViewLoaded(host::GameObject& object) {
    MarryDivorceView* window = object.GetComponent<MarryDivorceView>();
    if (!window) return;
    m_mdv = host::Handle<MarryDivorceView>(window);
    // The button fields are null until the widgets are declared, so this has to precede the click
    // bindings.
    window->DeclareWidgets();
    const std::weak_ptr<MarryMediator*> self = self_;
    BindClick(window->m_btnAgree, self, &MarryMediator::DivorceAgreed);
    BindClick(window->m_btnUnAgree, self, &MarryMediator::DivorceRefused);
    // Closing the window counts as a refusal, not as putting the answer off.
    BindClick(window->m_btnClose, self, &MarryMediator::DivorceRefused);
    window->Init(2);
    BuildHeads(*window, Marriage() ? Marriage()->m_mlv.get() : nullptr);
}

// Takes the shared base view, so it serves both windows. The caller picks the record: m_mlv for
// the divorce, m_mmv for the couple task.
void MarryMediator::BuildHeads(MarryTwoSidedView& window, const MarryListVO* couple) {
    // Without a couple record (a divorce or task answer while not married) the window has no heads.
    if (!couple) return;
    BuildHead(window.m_headHusband, window.m_roleHeadHusband, window.m_textNameHusband, couple->HusbandClan,
              couple->HusbandSex, couple->HusbandLv, couple->HusbandName);
    BuildHead(window.m_headWife, window.m_roleHeadWife, window.m_textNameWife, couple->WifeClan,
              couple->WifeSex, couple->WifeLv, couple->WifeName);
}

// Hides both answer buttons so that the agreement is not sent twice, but leaves the window open
// until the answers come back. For the divorce 2 is yes and 1 is no, the reverse of the couple
// task.
void MarryMediator::DivorceAgreed() {
    if (MarryDivorceView* window = divorceView()) {
        SetShown(window->m_btnAgree, false);
        SetShown(window->m_btnUnAgree, false);
    }
    if (MarryProxy* marriage = Marriage()) marriage->SendDivorceAgree(2);
}

// The window is not hidden here; that happens in ApplyDivorceAnswer once the refusal arrives as an
// answer.
void MarryMediator::DivorceRefused() {
    if (MarryProxy* marriage = Marriage()) marriage->SendDivorceAgree(1);
}

// Handles one spouse's answer, which must already be stored in m_av. Agreement takes two calls:
// after the husband's 2 only his mark appears, and after the wife's 2 both flags are 2 and the
// divorce completes. A single 1 ends the attempt.
void MarryMediator::ApplyDivorceAnswer() {
    MarryProxy* marriage = Marriage();
    if (!marriage || !marriage->m_av) return;
    const AgreeVO& answer = *marriage->m_av;
    MarryDivorceView* window = divorceView();
    if (answer.IsAgree == 2) {
        MarryListVO* couple = marriage->m_mlv.get();
        if (!couple) {
            host::Log::Info("divorce answer without a couple record: role " + std::to_string(answer.RoleId));
            return;
        }
        MarkSide(window, *couple, answer.RoleId);
        if (couple->HusbandAgree == 2 && couple->WifeAgree == 2) {
            PopTips::ShowPopTips("协议离婚成功！");
            // Deactivated, not destroyed, so ShowDivorceView can bring the same window back.
            if (window) window->GetGameObject().SetActive(false);
            marriage->ClearMarried();
        }
    } else if (answer.IsAgree == 1) {
        PopTips::ShowPopTips("双方有人不同意离婚！");
        if (window) window->GetGameObject().SetActive(false);
    } else {
        host::Log::Error("wrong type of agree type!!!");
    }
}

void MarryMediator::ShowTaskView() {
    const std::weak_ptr<MarryMediator*> self = self_;
    OpenScreenFor<MarryTaskView>(
        self_, MarryTaskView::kPath, {CanvasLayerOption::Game, false, false, false},
        [self](MarryMediator& m, MarryTaskView& window) {
            if (!m.m_mtv) m.m_mtv = host::Handle<MarryTaskView>(&window);
            window.DeclareWidgets();
            const std::weak_ptr<MarryMediator*> again = self;
            // Builds the click handler for a given answer. For the task 1 accepts and 2 refuses,
            // the opposite of the divorce codes.
            const auto answer = [](std::int32_t agree) {
                return [agree](MarryMediator& mm) {
                    if (MarryProxy* marriage = mm.Marriage()) marriage->SendToSureOpenTask(agree);
                    // A refusal closes the window at once, while after accepting it stays open to
                    // show the other spouse's answer.
                    if (agree == 2) mm.DestroyTaskView();
                };
            };
            for (host::Button* refuse : {window.m_btnUnAgree, window.m_btnClose})
                BindClick(refuse, again, answer(2));
            BindClick(window.m_btnAgree, again, answer(1));
            window.Init(1);
            m.BuildHeads(window, m.Marriage() ? m.Marriage()->m_mmv.get() : nullptr);
        });
}

// Does nothing without a window, so it may run twice for one refusal: first from the player's own
// click, then from the answer handled in ApplyTaskAnswer.
void MarryMediator::DestroyTaskView() {
    if (m_mtv) UIManager::HideUI(MarryTaskView::kAssetName, true, false);
    m_mtv = nullptr;
}

// Unlike the divorce answer, this one travels in the notification body, and a body of another type
// is ignored. One acceptance only marks its side; the second one, with both flags at 2, reports
// success and hides the window.
void MarryMediator::ApplyTaskAnswer(const host::Notification& n) {
    const AgreeVO* answer = std::any_cast<AgreeVO>(&n.Body());
    if (!answer) return;
    MarryProxy* marriage = Marriage();
    MarryTaskView* window = taskView();
    if (answer->IsAgree == 1) {
        MarryListVO* couple = marriage ? marriage->m_mmv.get() : nullptr;
        if (!couple) {
            host::Log::Info("couple task answer without a couple record: role " +
                            std::to_string(answer->RoleId));
            return;
        }
        MarkSide(window, *couple, answer->RoleId);
        if (couple->HusbandAgree == 2 && couple->WifeAgree == 2) {
            PopTips::ShowPopTips("领取任务成功！");
            if (window) window->GetGameObject().SetActive(false);
        }
    } else if (answer->IsAgree == 2) {
        PopTips::ShowPopTips("双方有人不同意领取任务！");
        DestroyTaskView();
    } else {
        host::Log::Error("wrong type of agree type!!!");
    }
}

// Opens the description and starts a countdown that closes it. The close button and the end of the
// countdown both lead to CloseDesView.
void MarryMediator::ShowDesView() {
    const std::weak_ptr<MarryMediator*> self = self_;
    OpenScreenFor<MarryPlayDes>(self_, MarryPlayDes::kPath, {CanvasLayerOption::Game, false, false, false},
                                [self](MarryMediator& m, MarryPlayDes& window) {
                                    // The click is bound only while no window is held, so showing
                                    // an already open description does not add a second handler.
                                    if (!m.m_mpdv) {
                                        m.m_mpdv = host::Handle<MarryPlayDes>(&window);
                                        window.DeclareWidgets();
                                        BindClick(window.m_closeButton, self, &MarryMediator::CloseDesView);
                                    }
                                    TimerController& timers = TimerController::Instance();
                                    // Showing the description again starts the countdown afresh. A
                                    // timer left over from the earlier showing would close the
                                    // window too soon.
                                    if (m.m_timeToClose) {
                                        m.m_timeToClose->stop();
                                        timers.deleteTimer(m.m_timeToClose);
                                    }
                                    m.m_timeToClose = timers.createTimer(kDesSeconds, 1);
                                    m.m_timeToClose->addTimerCompleteEventListener([self](Timer&) {
                                        if (const auto mm = self.lock(); mm && *mm) (*mm)->CloseDesView();
                                    });
                                    m.m_timeToClose->start();
                                });
}

// Ends the countdown before hiding the window, so that closing by hand leaves no timer to fire
// into a later showing. Clearing the pointer keeps a second call from deleting the timer again.
void MarryMediator::CloseDesView() {
    if (m_timeToClose) {
        m_timeToClose->stop();
        TimerController::Instance().deleteTimer(m_timeToClose);
        m_timeToClose = nullptr;
    }
    UIManager::HideUI(MarryPlayDes::kAssetName, true, false);
    m_mpdv = nullptr;
}

// A body that is not an std::int32_t is shown as a score of 0.
void MarryMediator::ShowScore(const host::Notification& n) {
    const std::int32_t* score = std::any_cast<std::int32_t>(&n.Body());
    const std::int32_t value = score ? *score : 0;
    OpenScreenFor<MarryScoreView>(self_, MarryScoreView::kPath,
                                  {CanvasLayerOption::Game, false, false, false},
                                  [value](MarryMediator& me, MarryScoreView& window) {
                                      // No widgets are declared here because SetScore does so
                                      // itself.
                                      if (!me.m_msv) me.m_msv = host::Handle<MarryScoreView>(&window);
                                      me.m_msv->SetScore(value);
                                  });
}

void MarryMediator::CloseScore() {
    if (!m_msv) return;
    UIManager::HideUI(MarryScoreView::kAssetName, true, false);
    // Dropping the handle lets the next ShowScore take up the window it is given.
    m_msv = nullptr;
}
