/*
 * Walks a couple through the six confirmation panels, driven by the answers that arrive rather
 * than by the player's own clicks. A notice brings the proxy up to date, SetAgreeMember opens the
 * screen, and ActionContinue takes the proxy's latest answer and shows a panel, marks a partner as
 * agreed or closes. The click handlers mostly just send an answer, so the next panel comes up when
 * an answer returns through ActionContinue, or when the short count-down after steps 1 and 3 runs
 * out. The couple and their two agree flags stay in the proxy, while panel handles, the timer and
 * the chosen vow last for one opening and are dropped by Close.
 */
#include "features/marriage/confirm/MarryConfirmMediator.h"

#include <algorithm>
#include <set>
#include <string>

#include <glm/vec3.hpp>

#include "base/log/DebugUtil.h"
#include "base/sprite/SpriteLoader.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "features/chat/ChatProxy.h"
#include "features/friends/friend/FriendFunctionProxy.h"
#include "features/guild/model/GangProxy.h"
#include "features/items/widgets/ItemCellView.h"
#include "features/marriage/MarryParams.h"
#include "features/marriage/MarryProxy.h"
#include "features/marriage/confirm/MarryConfirmPanels.h"
#include "features/marriage/confirm/MarryConfirmProxy.h"
#include "features/marriage/confirm/MarryConfirmView.h"
#include "features/marriage/tab/MarryPeopleCellTemplateView.h"
#include "features/marriage/weddinglist/WeddingWordsTemplateView.h"
#include "features/team/model/TeamProxy.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/widgets/RichText.h"
#include "host/widgets/Template.h"
#include "role/ResourcePointProxy.h"
#include "role/RoleInfoProxy.h"
#include "role/modelview/RoleShowModelView.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/view/RowWidget.h"
#include "ui/view/UIViewLoader.h"
#include "ui/widget/CommonWidget.h"
#include "ui/widget/CommonWidgetData.h"
#include "util/timer/Timer.h"
#include "util/timer/TimerController.h"
#include "world/characters/Character.h"
#include "world/characters/CharacterVo.h"
#include "world/scene/SceneController.h"

namespace {

using N = NotificationConstant;

// Indexed by step minus one: step 1 reads entry 0 and step 6 reads entry 5. SetTittle checks the
// range before it reads.
constexpr const char* kTitles[] = {"结婚确认", "结婚誓言", "结婚礼服", "结婚照", "来宾邀请", "开启婚宴"};
// The values of an answer's IsAgree. The 0 below is no answer at all: it asks for the step's panel
// to be brought up and leaves both agree flags as they are.
constexpr std::int32_t kAgreed = 2;
constexpr std::int32_t kRefused = 1;
constexpr std::int32_t kShowStep = 0;

// A player's name from the server, as text and never as markup.
std::string Name(const std::string& name) { return host::RichText::Escape(name); }

// A head portrait under the node, replacing the earlier one; none for a career the portraits do not
// know (the clan comes from the server).
void PlaceHead(host::Handle<host::GameObject>& head, host::GameObject* node, std::int32_t clan,
               std::int32_t gender, std::int32_t level) {
    // The old head goes first and its handle is emptied, so the early returns below leave the node
    // without a head instead of with the portrait of an earlier couple.
    if (head) host::Engine::Destroy(*head);
    head.Reset();
    if (!node) return;
    // The clan picks the portrait and must be 1 to 6. With 0 or 7 the node stays empty, a warning
    // is logged and the rest of the panel is still filled.
    if (clan < 1 || clan > 6) {
        DebugUtil::log("no head portrait for career " + std::to_string(clan), DebugUtil::WARNING);
        return;
    }
    host::GameObject& made = CommonWidget::CreateHeadObj(clan, gender, level, false, false, false, 1);
    made.SetParent(node, false);
    // The head becomes the first child, ahead of whatever else the node holds, and the position
    // and scale are then set relative to that node.
    made.SetAsFirstSibling();
    made.GetTransform().SetLocalPosition(glm::vec3(0));
    made.GetTransform().SetLocalScale(glm::vec3(1));
    // The handle kept here is what lets the next call find this head and destroy it.
    head = &made;
}

}  // namespace

// The self_ box holds a pointer to this mediator, and callbacks keep weak references to the box
// instead of a bare this. The proxies fetched here may be null, so their users test them first,
// and OnShow and OnAgree look for the confirmation proxy again if it was not there yet.
MarryConfirmMediator::MarryConfirmMediator()
    : TableMediator(NAME), self_(std::make_shared<MarryConfirmMediator*>(this)) {
    m_mcp = MarryConfirmProxy::Current();
    m_rpp = ResourcePointProxy::Current();
    m_tp = TeamProxy::Current();
    m_rip = RoleInfoProxy::Current();
    m_rp = MarryProxy::Current();
    if (host::Facade* facade = host::Facade::Current()) {
        m_cp = facade->RetrieveProxy("ChatProxy");
        m_mgProxy = facade->RetrieveProxy("MarryingProxy");
        m_gp = facade->RetrieveProxy("GangProxy");
    }
    UIViewLoader::RegisterView<MarryConfirmView>(MarryConfirmView::kAssetName,
                                                 {MarryConfirmView::kAssetName});
    // The vow widget and the person cell of the panels' templates.
    host::Template::RegisterComponent("WeddingWordsTemplateView",
                                      [](host::GameObject& object, const nlohmann::json&) {
                                          object.AddComponent<WeddingWordsTemplateView>();
                                      });
    host::Template::RegisterComponent("MarryPeopleCellTemplateView",
                                      [](host::GameObject& object, const nlohmann::json&) {
                                          object.AddComponent<MarryPeopleCellTemplateView>();
                                      });
}

// The box is nulled before the timer is stopped. A callback that still manages to lock the box
// then reads null and does nothing, instead of calling into a mediator that is being torn down.
MarryConfirmMediator::~MarryConfirmMediator() {
    *self_ = nullptr;
    StopTimer();
}

host::InterestTable<MarryConfirmMediator> MarryConfirmMediator::Interests() {
    using M = MarryConfirmMediator;
    return {
        {N::MARRY_CONFIRM_VIEW_SHOW, &M::OnShow},
        {N::MARRY_CONFIRM_RECEIVE_AGREE, &M::OnAgree},
        {N::MARRY_CONFIRM_RECEIVE_LOVER_LEAVE, &M::OnLoverLeave},
    };
}

// Checks whether the player can marry and tidies the chat away, but opens no screen itself. The
// mapping is brought up to date before the check runs on the same proxy.
void MarryConfirmMediator::OnShow() {
    if (!m_mcp) m_mcp = MarryConfirmProxy::Current();
    if (m_mcp) {
        m_mcp->CreateMapping();
        m_mcp->CheckIfCanMarry(m_rp, m_rpp);
    }
    NotifyFacade(N::MAIN_UI_CHAT_HIDDEN);
    NotifyFacade(N::CHAT_CHAT_EXTEND_CLOSE);
}

// An answer has come in. It is not passed as an argument: SetAgreeMember reads it from the proxy's
// m_curAgree, which is why CreateMapping is called first.
void MarryConfirmMediator::OnAgree() {
    if (!m_mcp) m_mcp = MarryConfirmProxy::Current();
    if (m_mcp) m_mcp->CreateMapping();
    SetAgreeMember();
    NotifyFacade(N::MAIN_UI_CHAT_HIDDEN);
    NotifyFacade(N::CHAT_CHAT_EXTEND_CLOSE);
}

// The partner has left, so the screen closes at whatever step it was on. Close does nothing if the
// screen is not open.
void MarryConfirmMediator::OnLoverLeave() {
    if (m_mcp) m_mcp->CreateMapping();
    Close();
}

// Runs for each answer, whether or not the screen is already up. The callback gets the view once
// it is there, and the steps go on from inside it.
void MarryConfirmMediator::SetAgreeMember() {
    OpenScreenFor<MarryConfirmView>(self_, MarryConfirmView::kPath,
                                    {CanvasLayerOption::Game, false, false, false},
                                    [](MarryConfirmMediator& m, MarryConfirmView& view) {
                                        // Only the first callback of an opening stores the view
                                        // and binds the buttons. Later answers find view_ set and
                                        // go straight to ActionContinue; Close empties view_, so
                                        // the next opening binds again.
                                        if (!m.view_) {
                                            m.view_ = &view;
                                            m.Bind();
                                        }
                                        // The latest answer by now is the one handled.
                                        if (m.m_mcp && m.m_mcp->m_curAgree)
                                            m.ActionContinue(*m.m_mcp->m_curAgree);
                                    });
}

void MarryConfirmMediator::Bind() {
    MarryConfirmView* view = view_.Get();
    if (!view) return;
    // A panel object absent from the view leaves its handle null. The code below and each ShowView
    // method test for that, so one absent panel does not stop the others from working.
    m_mcv1 = view->m_panel1 ? &view->m_panel1->GetOrAddComponent<MarryConfirmView1>() : nullptr;
    m_mcv2 = view->m_panel2 ? &view->m_panel2->GetOrAddComponent<MarryConfirmView2>() : nullptr;
    m_mcv3 = view->m_panel3 ? &view->m_panel3->GetOrAddComponent<MarryConfirmView3>() : nullptr;
    m_mcv4 = view->m_panel4 ? &view->m_panel4->GetOrAddComponent<MarryConfirmView4>() : nullptr;
    m_mcv5 = view->m_panel5 ? &view->m_panel5->GetOrAddComponent<MarryConfirmView5>() : nullptr;
    m_mcv6 = view->m_panel6 ? &view->m_panel6->GetOrAddComponent<MarryConfirmView6>() : nullptr;
    // Each panel resolves its own widgets here, and this has to come before the clicks are bound,
    // because the buttons passed to BindClick are fields of these panels.
    if (m_mcv1) m_mcv1->Bind();
    if (m_mcv2) m_mcv2->Bind();
    if (m_mcv3) m_mcv3->Bind();
    if (m_mcv4) m_mcv4->Bind();
    if (m_mcv5) m_mcv5->Bind();
    if (m_mcv6) m_mcv6->Bind();
    std::weak_ptr<MarryConfirmMediator*> self = self_;
    BindClick(view->m_btnSpeekTo, self, &MarryConfirmMediator::OnClickBtnSpeekTo);
    if (m_mcv1) {
        BindClick(m_mcv1->m_btnAgree, self, &MarryConfirmMediator::OnClickBtnAgree);
        BindClick(m_mcv1->m_btnUnAgree, self, &MarryConfirmMediator::OnClickBtnUnAgree);
    }
    if (m_mcv2) BindClick(m_mcv2->m_btnSure, self, &MarryConfirmMediator::OnClickBtnSure);
    if (m_mcv3) BindClick(m_mcv3->m_btnDressOn, self, &MarryConfirmMediator::OnClickBtnDressOn);
    if (m_mcv4) BindClick(m_mcv4->m_btnNext, self, &MarryConfirmMediator::OnClickBtnNext);
    if (m_mcv5) {
        BindClick(m_mcv5->m_btnSure, self, &MarryConfirmMediator::OnClickBtnSureView5);
        BindClick(m_mcv5->m_btnInviteAll, self, &MarryConfirmMediator::OnClickBtnInviteAll);
    }
    if (m_mcv6) BindClick(m_mcv6->m_btnStartWedding, self, &MarryConfirmMediator::OnClickBtnStartWedding);
    // No panel has number 0, so this hides all six until ActionContinue picks one.
    ShowOnly(0);
}

// Exactly one panel is shown for 1 to 6 and none for 0. Panels are switched by visibility alone,
// so a hidden one keeps its widgets and their contents.
void MarryConfirmMediator::ShowOnly(std::int32_t panel) {
    SetShown(m_mcv1, panel == 1);
    SetShown(m_mcv2, panel == 2);
    SetShown(m_mcv3, panel == 3);
    SetShown(m_mcv4, panel == 4);
    SetShown(m_mcv5, panel == 5);
    SetShown(m_mcv6, panel == 6);
}

// False without a team as well as for a plain member. In both cases steps 2 and 4 show the waiting
// prompt in place of the button.
bool MarryConfirmMediator::IsCaptain() const {
    return m_tp && m_tp->HasMyTeam() && m_tp->GetMyTeam()->IsCaptainOfTeam();
}

// Handles one answer in a fixed order: check the step, close on a refusal, show the panel on a 0,
// and only then record an agreement. A refusal by either partner ends the screen for this client,
// whatever the step.
void MarryConfirmMediator::ActionContinue(const AgreeVO& body) {
    const std::int32_t s = body.Step;
    if (s < 0 || s > 6) {
        DebugUtil::log("wrong type of step !!!!", DebugUtil::WARNING);
        return;
    }
    // Steps 0 and 1 share the first panel. Together with the range check above this keeps panel
    // within 1 to 6, which the array index further down relies on.
    const std::int32_t panel = s == 0 ? 1 : s;
    if (body.IsAgree == kRefused) {
        Close();
        return;
    }
    if (body.IsAgree == kShowStep) {
        ShowStepView(panel);
        return;
    }
    if (body.IsAgree != kAgreed) {
        DebugUtil::log("wrong type of agree type!!!", DebugUtil::WARNING);
        return;
    }
    const std::array<host::Component*, 6> panels{m_mcv1.Get(), m_mcv2.Get(), m_mcv3.Get(),
                                                 m_mcv4.Get(), m_mcv5.Get(), m_mcv6.Get()};
    host::Component* shown = panels[static_cast<std::size_t>(panel - 1)];
    // A panel already on display is not shown again, because ShowStepView would run its Init and
    // build its heads or models anew. A client that receives an agreement for a panel it has not
    // shown yet gets the panel first and the partner's mark after.
    if (!shown || !shown->GetGameObject().ActiveSelf()) ShowStepView(panel);
    if (!m_mcp || !m_mcp->m_mlv) return;
    MarryListVO& couple = *m_mcp->m_mlv;
    // The answer is matched by role id, husband first. An id that belongs to neither partner sets
    // no flag and only logs a warning.
    const bool husband = body.RoleId == couple.HusbandId;
    const bool wife = !husband && body.RoleId == couple.WifeId;
    if (husband)
        couple.HusbandAgree = kAgreed;
    else if (wife)
        couple.WifeAgree = kAgreed;
    else
        DebugUtil::log("wrong type of roleId !!!!", DebugUtil::WARNING);
    // Steps 1, 3 and 6 show on screen which partner has agreed. In step 3 this also redraws that
    // partner's model in the wedding dress; steps 2, 4 and 5 have no mark for a single partner.
    if (husband || wife) {
        if (s == 1 && m_mcv1) {
            SetShown(husband ? m_mcv1->m_fingerHunsband : m_mcv1->m_fingerWife, true);
            SetShown(husband ? m_mcv1->m_husbandMark : m_mcv1->m_wifeMark, true);
            SetShown(husband ? m_mcv1->m_textSureHusband : m_mcv1->m_textSureWife, false);
        } else if (s == 3 && m_mcv3) {
            SetShown(husband ? m_mcv3->m_textHusbandWait : m_mcv3->m_textWifeWait, false);
            createRoleModelByStaticPo(husband ? m_mcv3->m_roleHusband : m_mcv3->m_roleWife, body.RoleId,
                                      husband ? 1 : 2);
        } else if (s == 6 && m_mcv6) {
            SetShown(husband ? m_mcv6->m_husbandMark : m_mcv6->m_wifeMark, true);
            SetShown(husband ? m_mcv6->m_textHusbandWait : m_mcv6->m_textWifeWait, false);
        }
    }
    // The step ends only when both flags are 2. If the husband agrees to step 3 while the wife's
    // flag is still 0, his model changes dress and the method returns here; her agreement then
    // passes this test, starts the three-count timer, and panel 4 follows when it completes.
    if (couple.HusbandAgree != kAgreed || couple.WifeAgree != kAgreed) return;
    switch (s) {
        case 0:
            ShowStepView(1);
            break;
        case 1:
            if (m_mcv1) SetShown(m_mcv1->m_textTimer, true);
            // CreateTimer uses this both as the number of ticks and as the figure to count down
            // from, so it has to be set before the call.
            m_timeCount = 3;
            CreateTimer(1);
            break;
        case 2:
            ShowStepView(3);
            break;
        case 3:
            if (m_mcv3) {
                SetShown(m_mcv3->m_textPromt, false);
                SetShown(m_mcv3->m_textTimer, true);
            }
            m_timeCount = 3;
            CreateTimer(3);
            break;
        case 4:
            ShowStepView(5);
            break;
        case 5:
            ShowStepView(6);
            break;
        // The range check at the top leaves only step 6 for this branch: both have agreed to start
        // the wedding and the screen is finished.
        default:
            Close();
            break;
    }
}

void MarryConfirmMediator::ShowStepView(std::int32_t curStep) {
    switch (curStep) {
        case 1:
            ShowView1();
            break;
        case 2:
            ShowView2();
            break;
        case 3:
            ShowView3();
            break;
        case 4:
            ShowView4();
            break;
        case 5:
            ShowView5();
            break;
        case 6:
            ShowView6();
            break;
        default:
            DebugUtil::log("wrong type of step!!!!", DebugUtil::WARNING);
            break;
    }
}

void MarryConfirmMediator::SetTittle(std::int32_t index) {
    MarryConfirmView* view = view_.Get();
    if (!view) return;
    if (index < 1 || index > 6) {
        DebugUtil::log("wrong type of index !!!!", DebugUtil::WARNING);
        SetTextOf(view->m_textTittle, "");
        return;
    }
    SetTextOf(view->m_textTittle, kTitles[index - 1]);
    host::UserLines::Say(std::string("marriage: ") + kTitles[index - 1]);
}

// The ShowView methods share one order: Init the panel, make it the only visible one, set the
// title, then fill in the contents. Without a couple in the proxy the panel still appears, but its
// names and heads are not filled.
void MarryConfirmMediator::ShowView1() {
    if (!m_mcv1) return;
    m_mcv1->Init();
    ShowOnly(1);
    SetTittle(1);
    CreateHeadObj1();
    if (m_mcp && m_mcp->m_mlv) {
        const MarryListVO& couple = *m_mcp->m_mlv;
        SetTextOf(m_mcv1->m_textPromt,
                Name(couple.HusbandName) + "," + Name(couple.WifeName) + ",你们决定好共结连理相伴此生了吗？");
        SetTextOf(m_mcv1->m_textNameHusband, Name(couple.HusbandName));
        SetTextOf(m_mcv1->m_textNameWife, Name(couple.WifeName));
    }
}

void MarryConfirmMediator::ShowView2() {
    if (!m_mcv2) return;
    m_mcv2->Init();
    ShowOnly(2);
    SetTittle(2);
    const bool captain = IsCaptain();
    SetShown(m_mcv2->m_btnSure, captain);
    SetShown(m_mcv2->m_textPromt, !captain);
    // The template outlives the screen, since Close does not drop it. The first visit loads it
    // asynchronously and builds the vows in TheCallBack; later visits build them at once.
    if (m_wordsTemplate) {
        BuildWords();
        return;
    }
    std::weak_ptr<MarryConfirmMediator*> self = self_;
    UIViewLoader::LoadUIViewAsync(kWordsTemplatePath, [self](std::shared_ptr<const host::Template> loaded) {
        if (const auto m = self.lock(); m && *m) (**m).TheCallBack(std::move(loaded));
    });
}

// May run after the screen has closed. The template is kept even then, and BuildWords finds no
// second panel and returns, leaving the next opening to use it.
void MarryConfirmMediator::TheCallBack(std::shared_ptr<const host::Template> obj) {
    if (!obj) {
        DebugUtil::log(std::string(kWordsTemplatePath) + " does not load", DebugUtil::ERROR);
        return;
    }
    m_wordsTemplate = std::move(obj);
    BuildWords();
}

void MarryConfirmMediator::BuildWords() {
    // wordsBuilt_ keeps a second visit to the panel, or a second load finishing, from adding the
    // vows twice. It is set before the loop, so a template without the vow widget is reported once
    // per opening rather than on each visit.
    if (wordsBuilt_ || !m_mcv2 || !m_mcv2->m_wordsContent || !m_mcp || !m_wordsTemplate) return;
    wordsBuilt_ = true;
    std::weak_ptr<MarryConfirmMediator*> self = self_;
    for (const auto& [number, lines] : m_mcp->m_wordsList) {
        WeddingWordsTemplateView* words = UIViewLoader::LoadUITemplate<WeddingWordsTemplateView>(
            *m_wordsTemplate, m_mcv2->m_wordsContent->GetTransform());
        if (!words) {
            DebugUtil::log("the vow template carries no vow widget", DebugUtil::ERROR);
            return;
        }
        words->Bind();
        // The widget's text fields decide how many lines are shown. With three fields and two
        // lines the third is blanked, and with four lines the fourth is left out.
        for (std::size_t i = 0; i < words->m_textList.size(); ++i)
            SetTextOf(words->m_textList[i], i < lines.size() ? lines[i] : "");
        if (host::Toggle* toggle = words->m_toggle) {
            // The toggle joins its group and is switched off before the listener is added, so
            // setting it up cannot count as the player's choice. The listener holds a handle to
            // the vow and checks it, because the widget may be destroyed before a late call.
            toggle->group = m_mcv2->m_wordsNode;
            if (m_mcv2->m_wordsNode) m_mcv2->m_wordsNode->Register(*toggle);
            toggle->SetIsOnWithoutNotify(false);
            host::Handle<WeddingWordsTemplateView> handle(words);
            toggle->onValueChanged.AddListener([self, handle](bool on) {
                const auto m = self.lock();
                if (m && *m && handle) (**m).OnToggleValueChanged(on, *handle);
            });
        }
        words->GetGameObject().GetTransform().SetLocalScale(glm::vec3(1));
    }
}

// Switch-off events are ignored. When the choice moves from one vow to another, the switch-on
// event alone moves the marker and the selection, so the order of the two events does not matter.
void MarryConfirmMediator::OnToggleValueChanged(bool selected, WeddingWordsTemplateView& toggleView) {
    if (!selected || !m_mcv2) return;
    if (host::GameObject* marker = m_mcv2->m_selectedImage) {
        if (!marker->ActiveSelf()) marker->SetActive(true);
        marker->GetTransform().SetPosition(toggleView.GetGameObject().GetTransform().Position());
    }
    m_selectedView = &toggleView;
}

void MarryConfirmMediator::ShowView3() {
    if (!m_mcv3) return;
    m_mcv3->Init();
    ShowOnly(3);
    SetTittle(3);
    if (m_mcp && m_mcp->m_mlv) {
        SetTextOf(m_mcv3->m_textHusband, Name(m_mcp->m_mlv->HusbandName));
        SetTextOf(m_mcv3->m_textWife, Name(m_mcp->m_mlv->WifeName));
    }
    SetItem();
    // Both partners are first drawn in what they wear now. The wedding dress appears on each one
    // separately, when ActionContinue handles that partner's agreement.
    CreateRoleModel();
}

void MarryConfirmMediator::SetItem() {
    if (!m_mcv3 || !m_mcv3->m_itemCell) return;
    // The parameter is read as text and then parsed as a number. If either fails, the error is
    // logged and the cell is left as it was.
    const std::optional<std::string> text = MarryParams::Text(kDressItemParam);
    const std::optional<std::int32_t> item = text ? MarryParams::Int(*text) : std::nullopt;
    if (!item) {
        DebugUtil::log("system parameter 228 names no dress item", DebugUtil::ERROR);
        return;
    }
    m_mcv3->m_itemCell->UpdateItemCellView3(*item, 1);
}

namespace {

// A model viewer showing a scene character, in its own looks or in the dress given.
bool ShowCharacter(RoleShowModelView* view, std::int64_t roleId, std::int32_t source,
                   std::optional<std::int32_t> dress, std::int32_t faceDress) {
    // The looks come from the live character in the scene, so a partner who is not in this
    // client's scene cannot be drawn. The result is then false and the viewer is left untouched.
    SceneController* scene = SceneController::instance();
    Character* character = scene ? scene->getCharacterByRoleId(roleId) : nullptr;
    if (!view || !character || !character->characterVo) return false;
    const CharacterVo& vo = *character->characterVo;
    view->InitPanel();
    ModelVariable mv;
    mv.ModelAvatar = vo.modelAvatar;
    mv.WeaponAvatar = vo.weaponAvatar;
    mv.CareerId = vo.clanId;
    // An empty dress means the character keeps its own body dress; a given id replaces it.
    mv.bodyDressId = dress.value_or(vo.bodyDressId);
    mv.faceDressId = faceDress;
    mv.ShowShadows = false;
    mv.ShowMirror = false;
    mv.rotation = 180;
    mv.setParentRotation = false;
    // The husband's and the wife's viewers pass 1 and 2, which gives the two models different
    // source names.
    mv.Source = "MarryConfirmMediator" + std::to_string(source);
    view->showRoleModal(mv);
    return true;
}

}  // namespace

void MarryConfirmMediator::CreateRoleModel() {
    if (!m_mcv3 || !m_mcp || !m_mcp->m_mlv) return;
    SceneController* scene = SceneController::instance();
    const auto current = [scene](RoleShowModelView* view, std::int64_t roleId, std::int32_t source) {
        Character* character = scene ? scene->getCharacterByRoleId(roleId) : nullptr;
        // The face dress is looked up here because ShowCharacter takes it as given. The wedding
        // version passes 0 instead, so the character's own face dress is not carried over to it.
        const std::int32_t face =
            character && character->characterVo ? character->characterVo->faceDressId : 0;
        if (!ShowCharacter(view, roleId, source, std::nullopt, face))
            DebugUtil::log("Character is null!!", DebugUtil::WARNING);
    };
    current(m_mcv3->m_roleHusband, m_mcp->m_mlv->HusbandId, 1);
    current(m_mcv3->m_roleWife, m_mcp->m_mlv->WifeId, 2);
}

// Redraws one partner in the dress the proxy holds for that character's clan, replacing the
// current looks drawn by CreateRoleModel. If the character is not in the scene, the model stays as
// it is.
void MarryConfirmMediator::createRoleModelByStaticPo(RoleShowModelView* view, std::int64_t roleId,
                                                     std::int32_t source) {
    SceneController* scene = SceneController::instance();
    Character* character = scene ? scene->getCharacterByRoleId(roleId) : nullptr;
    if (!character || !character->characterVo || !m_mcp) return;
    ShowCharacter(view, roleId, source, m_mcp->getDress(character->characterVo->clanId), 0);
}

void MarryConfirmMediator::ShowView4() {
    if (!m_mcv4) return;
    m_mcv4->Init();
    ShowOnly(4);
    SetTittle(4);
    const bool captain = IsCaptain();
    SetShown(m_mcv4->m_textPromt, !captain);
    SetShown(m_mcv4->m_btnNext, captain);
    if (!m_rip || !m_mcp || !m_mcp->m_mlv) return;
    const RoleBaseInfoVO& self = m_rip->roleBaseInfo();
    const MarryListVO& couple = *m_mcp->m_mlv;
    const auto photo = [](std::int32_t clan) {
        return SpriteLoader::LoadSprite("SpriteSheet/marry_dress_ui", "marry_clan_" + std::to_string(clan));
    };
    // The player's own side of the photo is chosen by gender, 1 for the husband's place and 2 for
    // the wife's. The partner's clan and name are chosen below by role id, so the two halves come
    // from different sources: the player's own role record and the couple record.
    host::Image* own =
        self.gender == 1 ? m_mcv4->m_husbandPhoto : (self.gender == 2 ? m_mcv4->m_wifePhoto : nullptr);
    host::Image* other =
        self.gender == 1 ? m_mcv4->m_wifePhoto : (self.gender == 2 ? m_mcv4->m_husbandPhoto : nullptr);
    host::Text* ownName = self.gender == 1 ? m_mcv4->m_textHusbandName : m_mcv4->m_textWifeName;
    host::Text* otherName = self.gender == 1 ? m_mcv4->m_textWifeName : m_mcv4->m_textHusbandName;
    if (self.gender != 1 && self.gender != 2) {
        DebugUtil::log("wrong type of gender !!!!", DebugUtil::WARNING);
        return;
    }
    if (own) {
        // For clan 3 the sprite is marry_clan_3. If no sprite is found, the picture already in
        // place stays.
        if (const auto sprite = photo(self.clan)) own->sprite = *sprite;
    }
    SetTextOf(ownName, Name(self.name()));
    const bool husband = self.roleid == couple.HusbandId;
    const bool wife = !husband && self.roleid == couple.WifeId;
    if (!husband && !wife) {
        DebugUtil::log("wrong type of gender !!!!", DebugUtil::WARNING);
        return;
    }
    if (other) {
        // A player who is the husband gets the wife's clan here, and the other way round.
        if (const auto sprite = photo(husband ? couple.WifeClan : couple.HusbandClan))
            other->sprite = *sprite;
    }
    SetTextOf(otherName, Name(husband ? couple.WifeName : couple.HusbandName));
}

void MarryConfirmMediator::ShowView5() {
    if (!m_mcv5) return;
    m_mcv5->Init();
    ShowOnly(5);
    SetTittle(5);
    // The guest tabs are set up on each visit to this panel, after it has become visible.
    CreateTab();
}

void MarryConfirmMediator::ShowView6() {
    if (!m_mcv6) return;
    m_mcv6->Init();
    ShowOnly(6);
    SetTittle(6);
    CreateHeadObj();
    if (m_mcp && m_mcp->m_mlv) {
        SetTextOf(m_mcv6->m_textHusbandName, Name(m_mcp->m_mlv->HusbandName));
        SetTextOf(m_mcv6->m_textWifeName, Name(m_mcp->m_mlv->WifeName));
    }
}

void MarryConfirmMediator::CreateHeadObj1() {
    if (!m_mcv1 || !m_mcp || !m_mcp->m_mlv) return;
    const MarryListVO& couple = *m_mcp->m_mlv;
    // The 0 and 1 are the portrait's own gender values for husband and wife. They are not the 1
    // and 2 that ShowView4 reads from the role record, so the two must not be mixed.
    PlaceHead(m_mcv1->m_headHusband, m_mcv1->m_roleHeadHusband, couple.HusbandClan, 0, couple.HusbandLv);
    PlaceHead(m_mcv1->m_headWife, m_mcv1->m_roleHeadWife, couple.WifeClan, 1, couple.WifeLv);
}

void MarryConfirmMediator::CreateHeadObj() {
    if (!m_mcv6 || !m_mcp || !m_mcp->m_mlv) return;
    const MarryListVO& couple = *m_mcp->m_mlv;
    PlaceHead(m_mcv6->m_roleHeadHusband, m_mcv6->m_roleHeadHusbandNode, couple.HusbandClan, 0,
              couple.HusbandLv);
    PlaceHead(m_mcv6->m_roleHeadWife, m_mcv6->m_roleHeadWifeNode, couple.WifeClan, 1, couple.WifeLv);
}

// Starts the pause between two panels. Any earlier timer is removed first, so two count-downs can
// never write to the panels at once.
void MarryConfirmMediator::CreateTimer(std::int32_t viewIndex) {
    StopTimer();
    m_timerCounter = TimerController::getInstance().createTimer(1, m_timeCount);
    std::weak_ptr<MarryConfirmMediator*> self = self_;
    m_timerCounter->addTimerEventListener([self, viewIndex](Timer&) {
        if (const auto m = self.lock(); m && *m) (**m).DoTimerCounter(viewIndex);
    });
    m_timerCounter->addTimerCompleteEventListener([self, viewIndex](Timer&) {
        // Completion leads to the next panel: 1 goes to 2 and 3 goes to 4. This happens locally,
        // without waiting for another answer.
        if (const auto m = self.lock(); m && *m) (**m).ShowStepView(viewIndex + 1);
    });
    m_timerCounter->start();
}

void MarryConfirmMediator::DoTimerCounter(std::int32_t viewIndex) {
    // The count drops before it is written, so a start of 3 shows 2s, 1s and 0s. The closing
    // bracket in the suffix matches the one opened in each message below.
    --m_timeCount;
    const std::string count = std::to_string(m_timeCount) + "s)";
    if (viewIndex == 1 && m_mcv1) {
        SetTextOf(m_mcv1->m_textTimer, "正在眷写婚书(" + count);
        host::UserLines::Say("marriage: 正在眷写婚书(" + count);
    } else if (viewIndex == 3 && m_mcv3) {
        SetTextOf(m_mcv3->m_textTimer, "正在拍摄结婚照(" + count);
        host::UserLines::Say("marriage: 正在拍摄结婚照(" + count);
    } else if (viewIndex != 1 && viewIndex != 3) {
        DebugUtil::log("wrong type of viewIndex !!!!", DebugUtil::WARNING);
    }
}

// Can be called with no timer running. The pointer is cleared after the timer is handed back, so a
// second call returns at once.
void MarryConfirmMediator::StopTimer() {
    if (!m_timerCounter) return;
    m_timerCounter->stop();
    TimerController::getInstance().deleteTimer(m_timerCounter);
    m_timerCounter.reset();
}

// Ends this client's screen and tells the server nothing; a refusal is sent by OnClickBtnUnAgree.
// Without a view it returns at once, so a repeated close is harmless.
void MarryConfirmMediator::Close() {
    if (!view_) return;
    // The timer stops first, otherwise its completion could ask for the next panel after the
    // screen has gone. The panels are hidden next, while their handles are still set.
    StopTimer();
    ShowOnly(0);
    m_cwd.reset();
    UIManager::HideUI(MarryConfirmView::kAssetName, true, false);
    view_.Reset();
    m_mcv1 = nullptr;
    m_mcv2 = nullptr;
    m_mcv3 = nullptr;
    m_mcv4 = nullptr;
    m_mcv5 = nullptr;
    m_mcv6 = nullptr;
    m_selectedView.Reset();
    wordsBuilt_ = false;
    m_friendGuests.clear();
    m_gangGuests.clear();
    // The remembered sources go together with the people taken from them. If a source were kept,
    // the next opening could take it as unchanged and show the list just emptied.
    friendSource_.reset();
    gangSource_.reset();
    m_friendGuestList.Reset();
    m_gangGuestList.Reset();
}

void MarryConfirmMediator::OnClickBtnAgree() {
    if (m_mcv1) {
        // Both buttons are hidden before the answer is sent, so the player cannot answer the step
        // twice. The partner's mark is not set here but when the agreement comes in through
        // ActionContinue.
        SetShown(m_mcv1->m_btnAgree, false);
        SetShown(m_mcv1->m_btnUnAgree, false);
    }
    if (m_mcp) m_mcp->SendAgree(1, kAgreed, "");
}

// Sends the refusal and leaves the screen open. It closes when an answer marked as refused reaches
// ActionContinue.
void MarryConfirmMediator::OnClickBtnUnAgree() {
    if (m_mcp) m_mcp->SendAgree(1, kRefused, "");
}

void MarryConfirmMediator::OnClickBtnSure() {
    WeddingWordsTemplateView* chosen = m_selectedView.Get();
    if (!chosen) {
        PopTips::ShowPopTips("请选择结婚誓言！");
        return;
    }
    std::string vows;
    for (std::size_t i = 0; i < chosen->m_textList.size(); ++i) {
        // The separator goes between lines and not after the last, so three lines carry two
        // separators. A missing text field adds no words but keeps its separator, which leaves the
        // later lines in their places.
        if (i > 0) vows += MarryParams::kVowLine;
        if (chosen->m_textList[i]) vows += chosen->m_textList[i]->text;
    }
    if (m_mcp) m_mcp->SendAgree(2, kAgreed, vows);
}

void MarryConfirmMediator::OnClickBtnDressOn() {
    if (m_mcv3) {
        SetShown(m_mcv3->m_btnDressOn, false);
        // The prompt tells the player to wait for the partner. ActionContinue hides it again once
        // both have agreed and the count-down takes its place.
        SetShown(m_mcv3->m_textPromt, true);
    }
    if (m_mcp) m_mcp->SendAgree(3, kAgreed, "");
}

void MarryConfirmMediator::OnClickBtnNext() {
    if (m_mcp) m_mcp->SendAgree(4, kAgreed, "");
}

void MarryConfirmMediator::OnClickBtnStartWedding() {
    if (m_mcv6) {
        SetShown(m_mcv6->m_btnStartWedding, false);
        SetShown(m_mcv6->m_textPromt, true);
    }
    if (m_mcp) m_mcp->SendAgree(6, kAgreed, "");
}

void MarryConfirmMediator::OnClickBtnSpeekTo() {
    // The cast gives null both when the chat proxy was not found and when it is of another type.
    // The chat then opens on tab 0 instead of the tab last in use.
    const auto* chat = dynamic_cast<const ChatProxy*>(m_cp);
    NotifyFacade(N::MAIN_UI_CHAT_SHOW, chat ? chat->currentTab : std::int32_t{0});
}
