/*
 * Turns death and revive notifications into the revive window and its countdown. OnRevive records
 * the dead flag in ReviveProxy and, once the UI is ready, DoShowReviveView opens the window, where
 * Bind, GetReliveWayList and GenerateReviveButtons fill it from the current scene's revive ways. A
 * way with a time starts a timer, whose end either presses that way or unlocks its button.
 * OnClickBtn checks a choice and sends it; the window then stays until the server's answer comes
 * back as another ROLE_REVIVE and EndDeadState hides it. m_isDoing marks a running count and keeps
 * the buttons from being rebuilt under it.
 */
#include "map/revive/ReviveMediator.h"

#include <optional>
#include <utility>

#include "base/text/LocalizationText.h"
#include "base/text/TextFormat.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/records/GameConstants.h"
#include "core/records/OpenSystemPo.h"
#include "core/records/ScenePo.h"
#include "features/battle/compete/CompeteProxy.h"
#include "features/dungeons/MainDungeonProxy.h"
#include "features/quests/model/NewTaskProxy.h"
#include "host/log/UserLines.h"
#include "host/mvc/Notification.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "map/revive/ReviveProxy.h"
#include "role/RoleInfoProxy.h"
#include "settings/ElfProxy.h"
#include "settings/unlocks/SystemOpenProxy.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/view/UIViewLoader.h"
#include "ui/widget/CommonWidget.h"
#include "ui/widget/CommonWidgetData.h"
#include "util/string/StringUtil.h"
#include "util/timer/TimerController.h"
#include "world/characters/Character.h"
#include "world/characters/CharacterVo.h"
#include "world/characters/Hero.h"
#include "world/scene/SceneController.h"

namespace {

using N = NotificationConstant;

// Ids of revive ways that OnClickBtn treats specially; other ids are sent to the server without a
// check.
constexpr std::int32_t kWayScene = 2;
constexpr std::int32_t kWayDungeonTask = 7;
constexpr std::int32_t kWayClose = 8;

// The key's text with {0} and {1} filled.
std::string KeyText(const char* key, const std::string& first, const std::string& second = {}) {
    return TextFormat::FormatPositional(LocalizationText::GetText(key), {first, second});
}

// Zero when no scene row is loaded, which OnClickBtn takes as a scene without a revive limit.
std::int32_t SceneReliveNum() {
    return SceneController::curScenePo ? SceneController::curScenePo->reliveNum : 0;
}

host::Text* FirstText(host::GameObject& button) { return button.GetComponentInChildren<host::Text>(true); }

// Null when the button has no BackGround child or that child has no image; CompleteTimer then
// leaves the look alone.
host::Image* Background(host::GameObject& button) {
    host::GameObject* bg = button.FindChild("BackGround");
    return bg ? bg->GetComponent<host::Image>() : nullptr;
}

}  // namespace

// self_ is a shared cell holding this pointer. Callbacks keep a weak reference to the cell and
// test both the cell and the pointer in it, so a late click or tick finds nothing instead of a
// destroyed mediator.
ReviveMediator::ReviveMediator() : TableMediator(NAME), self_(std::make_shared<ReviveMediator*>(this)) {
    DataModelManager::RegisterDataModel(this);
    UIViewLoader::RegisterView<ReviveView>(ReviveView::kAssetName, {ReviveView::kAssetName});
}

ReviveMediator::~ReviveMediator() {
    *self_ = nullptr;
    StopTimer();
}

host::InterestTable<ReviveMediator> ReviveMediator::Interests() {
    using M = ReviveMediator;
    return {
        {N::ROLE_REVIVE, &M::OnRevive},
        {N::ROLE_KILLER, &M::OnKiller},
        {N::ROLE_CHANGE_SCENE, &M::OnChangeScene},
        {N::ROLE_CAN_SHOW_REVIVE_VIEW, &M::OnCanShow},
    };
}

// Looked up on first use and again while the result is null, so the mediator may be built before
// the proxy is registered.
ReviveProxy* ReviveMediator::Proxy() {
    if (!m_rp) m_rp = ReviveProxy::Current();
    return m_rp;
}

void ReviveMediator::Reset() {
    StopTimer();
    m_isDoing = false;
    m_uiReady = false;
    m_reviveWaysList.clear();
    m_rpList.clear();
    m_time = -1;
}

// Harmless when no timer exists, so callers need not check first.
void ReviveMediator::StopTimer() {
    if (!m_timer) return;
    TimerController::Instance().deleteTimer(m_timer);
    m_timer.reset();
}

// Catches up on a death that came before the UI was ready: OnRevive had stored m_roleDied but
// opened nothing. Type "0" asks for the buttons to be built.
void ReviveMediator::OnCanShow() {
    m_uiReady = true;
    ReviveProxy* proxy = Proxy();
    if (!proxy || !proxy->m_roleDied) return;
    SendNotification(N::ROLE_REVIVE_SHOW_BUTTON);
    DoShowReviveView("0");
}

void ReviveMediator::OnKiller(const host::Notification& note) {
    if (ReviveProxy* proxy = Proxy()) proxy->GetKiller(note.Body());
}

void ReviveMediator::OnRevive(const host::Notification& note) {
    ReviveProxy* proxy = Proxy();
    // The body says whether the hero is dead (true) or the dead state is over (false); a note
    // without a bool body is ignored.
    const bool* show = note.BodyAs<bool>();
    if (!proxy || !show) return;
    const std::string type = note.Type().value_or("");
    // Stored before the early return below, so a death during loading is still known when
    // OnCanShow runs.
    proxy->m_roleDied = *show;
    if (!m_uiReady || CompeteProxy::isCompeting()) return;
    SendNotification(N::ROLE_REVIVE_SHOW_BUTTON);
    // False ends the dead state with type "1" alone, the pair that ReviveProxy::DoRoleRevive
    // sends; false with another type leaves window and count as they are.
    if (*show) {
        DoShowReviveView(type);
    } else if (type == "1") {
        EndDeadState();
    }
}

// Drops the dead flag, the count and its timer, then hides the window. The flag is cleared here as
// well because DoShowReviveView calls this without going through OnRevive.
void ReviveMediator::EndDeadState() {
    if (ReviveProxy* proxy = Proxy()) proxy->m_roleDied = false;
    m_time = -1;
    StopTimer();
    m_showCount = false;
    m_isDoing = false;
    if (ReviveView* view = view_.Get()) UIManager::HideUI(view->uiAssetName(), false, false);
}

void ReviveMediator::OnChangeScene() {
    ReviveProxy* proxy = Proxy();
    // A m_time of 0 or -1 means there is no count to carry on. With 7 seconds left, the new timer
    // is given 7 ticks and the label goes on from 7.
    if (!proxy || !proxy->m_roleDied || m_time <= 0) return;
    // The scene change dropped every running timer; the rest of the count starts again.
    DoTimeController(m_time);
}

void ReviveMediator::DoShowReviveView(const std::string& type) {
    OpenScreenFor<ReviveView>(self_, ReviveView::kPath, {CanvasLayerOption::Game, false, false, false},
                              [type](ReviveMediator& mediator, ReviveView& view) {
                                  // Binding comes first, since the calls after it reach the window
                                  // through view_ and do nothing while that is empty.
                                  if (!mediator.view_.Get()) mediator.Bind(view);
                                  mediator.RefreshShowNums();
                                  // Rebuilds for type "0" unless a count runs. If Bind has just
                                  // started a count, this is skipped; if it built ways without a
                                  // time, they are cleared and built again, so no button appears
                                  // twice.
                                  if (!mediator.m_isDoing && type == "0") {
                                      view.ClearButtons();
                                      mediator.GetReliveWayList();
                                  }
                                  mediator.SetShowKiller();
                                  mediator.showBtns();
                                  const SceneController* scene = SceneController::instance();
                                  const Hero* hero = scene ? scene->hero() : nullptr;
                                  // The hero may already be alive when the window is filled, so
                                  // the health decides last and closes it again.
                                  if (hero && hero->characterVo && hero->characterVo->batHp > 0)
                                      mediator.EndDeadState();
                              });
}

void ReviveMediator::Bind(ReviveView& view) {
    view_ = &view;
    view.BindParts();
    std::weak_ptr<ReviveMediator*> self = self_;
    view.m_close = [self] {
        if (const auto m = self.lock(); m && *m) (*m)->Close();
    };
    RefreshShowNums();
    // While a count runs the buttons are left alone, because rebuilding them would start the count
    // again from its full time.
    if (!m_isDoing) {
        view.ClearButtons();
        SetShowKiller();
        GetReliveWayList();
    }
    view.recommendOnClick = [self](std::int32_t id) {
        if (const auto m = self.lock(); m && *m) (*m)->onBtnClick(id);
    };
}

// Hides the window but lets the count run on; the timer still ticks and can still revive the hero.
void ReviveMediator::Close() {
    if (ReviveView* view = view_.Get()) UIManager::HideUI(view->uiAssetName(), false, false);
}

// Reads the scene's way string twice: m_reviveWaysList gets each number in it, m_rpList only those
// with a table row. For "1|x|8" the ids are 1 and 8, and if 8 has no row m_rpList holds way 1
// alone.
void ReviveMediator::GetReliveWayList() {
    ReviveView* view = view_.Get();
    if (!view) return;
    m_reviveWaysList.clear();
    m_rpList.clear();
    const std::string ways = SceneController::curScenePo ? SceneController::curScenePo->reliveWay : "";
    for (const std::string& part : StringUtil::Split(ways, '|'))
        if (const std::optional<std::int32_t> id = StringUtil::TryParseInt(part))
            m_reviveWaysList.push_back(*id);
    m_rpList = WaysOf(ways);
    GenerateReviveButtons(*view);
}

// Copies the rows, so the result does not depend on the table's storage.
std::vector<RelivePo> ReviveMediator::WaysOf(const std::string& reliveWay) {
    std::vector<RelivePo> rows;
    if (reliveWay.empty()) return rows;
    for (const std::string& part : StringUtil::Split(reliveWay, '|')) {
        const std::optional<std::int32_t> id = StringUtil::TryParseInt(part);
        if (!id) continue;
        if (const RelivePo* row = StaticDataManager::Instance().GetStaticData<RelivePo>(*id))
            rows.push_back(*row);
    }
    return rows;
}

// Makes one button per row of m_rpList and starts the count for a row with a time. Old buttons are
// not removed here, so callers run ClearButtons first.
void ReviveMediator::GenerateReviveButtons(ReviveView& view) {
    std::weak_ptr<ReviveMediator*> self = self_;
    auto press = [self](host::GameObject*, std::int32_t id) {
        if (const auto m = self.lock(); m && *m) (*m)->OnClickBtn(id);
    };
    std::string shown;
    for (const RelivePo& row : m_rpList) {
        auto data = std::make_shared<CommonWidgetBtnData>();
        data->m_id = row.id;
        data->m_buttonName = "Way" + std::to_string(row.id);
        data->m_words = row.name;
        const std::string bright = row.color == 1 ? "img_mid_btn_2" : "img_mid_btn_0";
        // A manual of 0 makes the button clickable from the start. Otherwise it gets another
        // background and no action, and CompleteTimer can add the action when its count ends.
        if (row.manual == 0) {
            data->m_actOnClicked = press;
            data->m_bgNamePath = bright;
        } else {
            data->m_bgNamePath = "img_mid_btn_1";
        }
        host::GameObject& button = CommonWidget::CreateCommonButton(data);
        button.SetParent(view.m_btnParent, false);
        button.GetTransform().SetLocalScale(glm::vec3(1));
        view.m_buttonList.emplace_back(&button);
        // A way of type 2 makes the count texts visible; the flag stays set until EndDeadState.
        if (row.type == 2) m_showCount = true;
        // There is one set of count fields and one timer, so if two rows have a time the later one
        // is counted.
        if (row.time > 0) {
            // An automatic of 0 means the way is chosen by itself when the count ends.
            m_autoRevive = row.automatic == 0;
            m_normalAltasPath = data->m_bgAltasPath;
            // The bright image is kept even if the button starts with the other one, so
            // CompleteTimer can switch to it.
            m_normalPath = bright;
            view.m_button = &button;
            view.m_timeCounter = FirstText(button);
            // Keeps the data object handed to the button, through which CompleteTimer sets the
            // click action.
            countedData_ = data;
            m_showName = row.name;
            m_reviveType = row.id;
            m_time = row.time;
            SetCountedText(m_colorClick + m_showName + "(" + std::to_string(m_time) + ")" + m_colorEnd);
            DoTimeController(m_time);
        }
        shown += (shown.empty() ? "" : ", ") + row.name;
    }
    host::UserLines::Say("revive: ways " + (shown.empty() ? std::string("none") : shown));
    // Runs after the loop because a type 2 row may just have turned m_showCount on.
    RefreshShowNums();
}

void ReviveMediator::SetCountedText(const std::string& text) {
    ReviveView* view = view_.Get();
    if (host::Text* counter = view ? view->m_timeCounter.Get() : nullptr) counter->text = text;
}

// Replaces a running timer, as two of them would both lower m_time. For a time of 3 the label
// starts at "(3)" and the ticks show "(2)", "(1)" and "(0)", after which CompleteTimer removes the
// number.
void ReviveMediator::DoTimeController(std::int32_t seconds) {
    StopTimer();
    m_timer = TimerController::Instance().createTimer(1.0f, seconds);
    std::weak_ptr<ReviveMediator*> self = self_;
    m_timer->addTimerEventListener([self](Timer&) {
        const auto m = self.lock();
        if (!m || !*m) return;
        ReviveMediator& mediator = **m;
        --mediator.m_time;
        mediator.SetCountedText(mediator.m_colorClick + mediator.m_showName + "(" +
                                std::to_string(mediator.m_time) + ")" + mediator.m_colorEnd);
        host::UserLines::Say("revive: " + mediator.m_showName + " " + std::to_string(mediator.m_time));
    });
    m_timer->addTimerCompleteEventListener([self](Timer&) {
        if (const auto m = self.lock(); m && *m) (*m)->CompleteTimer();
    });
    m_isDoing = true;
    m_timer->start();
}

void ReviveMediator::CompleteTimer() {
    // The automatic choice takes the same road as a press, so OnClickBtn can still refuse way 2.
    // Without it, the counted button receives its click action here.
    if (m_autoRevive && m_reviveType != -1) {
        OnClickBtn(m_reviveType);
    } else if (countedData_) {
        std::weak_ptr<ReviveMediator*> self = self_;
        countedData_->m_actOnClicked = [self](host::GameObject*, std::int32_t id) {
            if (const auto m = self.lock(); m && *m) (*m)->OnClickBtn(id);
        };
    }
    SetCountedText(m_colorClick + m_showName + m_colorEnd);
    ReviveView* view = view_.Get();
    if (host::GameObject* button = view ? view->m_button.Get() : nullptr)
        if (host::Image* bg = Background(*button)) bg->sprite = host::Sprite{m_normalAltasPath, m_normalPath};
    // From here on the buttons may be rebuilt when the window is shown with type "0".
    m_isDoing = false;
}

void ReviveMediator::RefreshShowNums() {
    ReviveView* view = view_.Get();
    ReviveProxy* proxy = Proxy();
    if (!view || !proxy) return;
    // Resolves the widget pointers before they are used below.
    view->DeclareWidgets();
    // Free revives are shown before items: with 0 free and 2 items the item text appears with 2.
    // The -1 held before the server has told the counts also leads to the item text.
    view->m_reliveTip->text = proxy->m_freeNum >= 1
                                  ? KeyText("Revive_FreeNums", std::to_string(proxy->m_freeNum), "3")
                                  : KeyText("Revive_ItemNums", std::to_string(proxy->m_itemNum), "1");
    view->m_reliveTip->GetGameObject().SetActive(m_showCount);
    const std::int32_t reliveNum = SceneReliveNum();
    view->m_curSceneReviveCount->text = KeyText(
        "Revive_SceneNums", std::to_string(reliveNum - proxy->m_reviveNum), std::to_string(reliveNum));
    // A scene limit of 0 hides this line, matching OnClickBtn, which skips the scene check for 0.
    view->m_curSceneReviveCount->GetGameObject().SetActive(m_showCount && reliveNum > 0);
}

void ReviveMediator::SetShowKiller() {
    ReviveView* view = view_.Get();
    ReviveProxy* proxy = Proxy();
    if (!view || !proxy) return;
    view->DeclareWidgets();
    std::string name = "神秘人";
    if (const Character* killer = proxy->killer()) {
        name.clear();
        if (killer->characterVo && killer->characterVo->type == RoleType::PLAYER) {
            name = killer->characterVo->name();
            RoleInfoProxy* role = RoleInfoProxy::Current();
            if (role && name == role->roleBaseInfo().name()) name = "神秘人";
        }
    }
    // The name goes into rich text, so it is escaped; tags inside a player's name would otherwise
    // be read as markup.
    view->m_killer->SetMarkup(host::Markup::Own(KeyText("Revive_Killer", StringUtil::EscapeRichText(name))));
    host::UserLines::Say("revive: " + view->m_killer->text);
}

void ReviveMediator::showBtns() {
    ReviveView* view = view_.Get();
    const SystemOpenProxy* open = SystemOpenProxy::Current();
    RoleInfoProxy* role = RoleInfoProxy::Current();
    if (!view || !open) return;
    const std::vector<OpenSystemPo> rows =
        open->getRecommendSuitForLv(role ? role->roleBaseInfo().level : 0, 4);
    // Returns before clearing, so recommendations already shown stay when the lookup gives none.
    if (rows.empty()) return;
    view->ClearRecommends();
    std::weak_ptr<ReviveMediator*> self = self_;
    for (const OpenSystemPo& row : rows) {
        // Copied into the click, since the rows are gone once this method ends.
        const std::int32_t window = row.battleFailUi;
        view->AddRecommend(row.battleIcon, row.name, [self, window] {
            if (const auto m = self.lock(); m && *m) (*m)->onBtnClick(window);
        });
    }
}

void ReviveMediator::onBtnClick(std::int32_t battleFailUi) { ElfProxy::OpenUIByID(battleFailUi); }

// Shared by button presses and the end of an automatic count. Way 8 just closes the window, way 2
// can be refused with a tip, and the rest is sent on to the server.
void ReviveMediator::OnClickBtn(std::int32_t id) {
    ReviveProxy* proxy = Proxy();
    if (!proxy) return;
    if (id == kWayClose) {
        Close();
        return;
    }
    // Takes the finish condition off the dungeon's task before the request; without such a task
    // the request still goes out.
    if (id == kWayDungeonTask) {
        const MainDungeonProxy* dungeon = MainDungeonProxy::Current();
        if (dungeon && dungeon->GetDungeonInfo().taskId > 0)
            if (NewTaskProxy* tasks = NewTaskProxy::Current())
                tasks->RemoveTaskFinishCondiByTaskID(dungeon->GetDungeonInfo().taskId);
    } else if (id == kWayScene) {
        // The scene check applies only where a limit is set. With a limit of 5 and m_reviveNum at
        // 0 the press is refused; with a limit of 0 the check is passed over.
        if (SceneReliveNum() != 0 && proxy->m_reviveNum < 1) {
            PopTips::ShowPopTips(LocalizationText::GetText("Revive_CurSceneCounts"));
            return;
        }
        // One free revive or one item is enough. Counts still at -1 are refused too.
        if (proxy->m_freeNum < 1 && proxy->m_itemNum < 1) {
            PopTips::ShowPopTips(LocalizationText::GetText("Revive_NoNums"));
            return;
        }
    }
    host::UserLines::Say("revive: way " + std::to_string(id) + " asked");
    ReviveProxy::SendToRevive(id);
}
