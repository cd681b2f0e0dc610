/*
 * Turns notifications into conversations in one dialogue window. The openings for a task, a
 * cutscene and an NPC show the screen, call AddEvent, and pass an event id and an end handler to
 * SetDialogs, which loads the lines and shows the first. Taps and the AutoAdvance coroutine both
 * step through Move2NextDialogContent; after the last line EndOfLines runs the handler, and a true
 * result leads to ClosePanel, which stops the advance and brings the world view back. The window
 * can close inside several of these calls, so the code asks View() again instead of keeping the
 * pointer.
 */
#include "features/quests/npc/NpcDialogMediator.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <stdexcept>
#include <string>

#include "base/log/DebugUtil.h"
#include "base/text/LocalizationText.h"
#include "camera/CameraController.h"
#include "core/bus/MessagerMgr.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewMonsterPo.h"
#include "core/records/NewTaskPo.h"
#include "core/records/SystemParamPo.h"
#include "features/activity/race/ParkourNpcMenus.h"
#include "features/activity/race/ParkourProxy.h"
#include "features/quests/OpenNpcDialogVO.h"
#include "features/quests/TaskSeams.h"
#include "features/quests/executors/NewTaskFinishCondi.h"
#include "features/quests/model/NewTaskProxy.h"
#include "features/quests/npc/NpcDialogPanel.h"
#include "features/quests/npc/NpcDialogShowImpl.h"
#include "features/quests/npc/NpcMenuText.h"
#include "features/quests/records/HearsayPo.h"
#include "features/quests/rumor/RumorProxy.h"
#include "host/log/Log.h"
#include "host/mvc/Facade.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/RenderTexture.h"
#include "settings/novice/NoviceProxy.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/preview/RenderTextureKit.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/view/UIViewLoader.h"
#include "util/sound/SoundUtil.h"
#include "util/string/StringUtil.h"
#include "world/characters/CharacterMgr.h"
#include "world/characters/Hero.h"
#include "world/scene/SceneController.h"
#include "world/scene/SceneItemRootController.h"

using N = NotificationConstant;

namespace {

// Sent with the hide request in SetDialogs and with the show request in ClosePanel, so both carry
// the same key.
constexpr const char* kNavigationKey = "SetDialogs";
constexpr const char* kVoiceFolder = "Assets/Kelvast/Audio/Voice/";
// A task step with this taskCondition offers a two-way choice read from its para2.
constexpr std::int32_t kChoiceCondition = 795;
// This and the next two are ids of SystemParamPo rows: the task ids that hide the skip button, the
// task types whose lines do not advance by themselves, and the delay between lines in seconds.
constexpr std::int32_t kNoSkipParam = 458;
constexpr std::int32_t kNoAutoParam = 328;
constexpr std::int32_t kDelayParam = 300;
constexpr std::int32_t kNpcRoleType = 2;
// Bit 11 of the camera's culling mask: 1 << 11 = 0x800.
constexpr std::uint32_t kLayer11 = 0x800;

const SystemParamPo* Param(std::int32_t id) {
    return StaticDataManager::Instance().GetStaticData<SystemParamPo>(id);
}

// The end handlers of the NPC's own lines: nothing to report, the window closes.
bool JustClose() { return true; }

void SendChoice(const NewTaskPo& task, std::int32_t choice) {
    if (NewTaskProxy* tasks = NewTaskProxy::Current())
        tasks->RequestVentureTaskNotify(task.taskCondition, task.para1, choice);
}

// A task without an executor counts as not automatic, so its lines wait for taps.
bool IsAutoExec(std::int32_t taskId) {
    const std::shared_ptr<NewTaskFinishCondi> executor = NewTaskFinishCondi::Get(taskId);
    return executor && executor->IsAutoExec();
}

}  // namespace

NpcDialogMediator::NpcDialogMediator() : TableMediator(NAME) {
    // The task model, and the race model when it is there; both are asked for again when used.
    if (host::Facade* facade = host::Facade::Current()) {
        facade->RetrieveProxy(NewTaskProxy::NAME);
        facade->RetrieveProxy("ParkourProxy");
    }
    UIViewLoader::RegisterView<NpcDialogPanel>(NpcDialogPanel::kAssetName, {NpcDialogPanel::kAssetName});
}

host::InterestTable<NpcDialogMediator> NpcDialogMediator::Interests() {
    using M = NpcDialogMediator;
    return {
        {N::OPEN_NPCDIALOGPANEL, &M::OnOpenTask},
        {N::OPEN_NPCDIALGOPANEL_BY_SCENARIO, &M::OnOpenScenario},
        {N::OPEN_NPCDIALOGPANEL_BY_NPC, &M::OnOpenByNpc},
        {N::OPEN_NPCDIALOGPANEL_BY_NPC_NET, &M::OnOpenByNpcNet},
        {N::CLOSE_NPCDIALOGPANEL, &M::OnClose},
        {N::CLOSE_NPCDIALOGPANEL_DELETECONDI, &M::OnCloseDeleteCondi},
    };
}

// The tap guard and the automatic advance both take their stamps from this clock, which is what
// lets AutoAdvance compare them.
double NpcDialogMediator::Now() {
    const host::Engine* engine = host::Engine::Current();
    return engine ? engine->Time().time : 0;
}

std::vector<NewLinesPo> NpcDialogMediator::GetNewLinesByEventID(std::int32_t eventId) {
    std::vector<NewLinesPo> lines;
    for (const NewLinesPo& row : StaticDataManager::Instance().GetStaticData<NewLinesPo>())
        if (row.eventId == eventId) lines.push_back(row);
    // The sort is stable, so rows of one event that share a textOrder keep their table order.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const NewLinesPo& a, const NewLinesPo& b) { return a.textOrder < b.textOrder; });
    return lines;
}

bool NpcDialogMediator::ShowScreen() {
    // The cast gives null both when no view comes back and when it is of another type; either way
    // m_View keeps its value and the callers stop before touching a widget.
    auto* view = dynamic_cast<NpcDialogPanel*>(
        UIManager::ShowUI(NpcDialogPanel::kUIPath, CanvasLayerOption::Game, true, false, false));
    if (!view) {
        host::Log::Error("NpcDialogMediator: the screen " + std::string(NpcDialogPanel::kUIPath) +
                         " cannot open");
        return false;
    }
    // Runs before the view is stored, so whoever gets it from View() finds the line display and
    // the menu cell already built.
    view->Prepare();
    m_View = view;
    return true;
}

// Openings

void NpcDialogMediator::OnOpenTask(const NewTaskPo& task) {
    // While the novice guide is running, the step's executor is dropped and the handler returns
    // before it announces or opens anything.
    const NoviceProxy* novice = NoviceProxy::Current();
    if (novice && novice->m_isDoingNovice) {
        NewTaskFinishCondi::Delete(task);
        return;
    }
    SendNotification(N::OPEN_NPCDIALOGPANEL_STATE, true);
    if (!ShowScreen()) return;
    AddEvent();
    // Set before ShowDialog, because an automatic task starts its advance in there and
    // GetDialogDelaySecond reads this flag.
    IsTaskDialog = true;
    ShowDialog(task);
    SendNotification(N::NPCDIALOGPANEL_STATE, true);
}

// Plays the event named by para1. A choice step also gets two buttons from para2: "Yes|No" sends 1
// for Yes and 2 for No.
void NpcDialogMediator::ShowDialog(const NewTaskPo& task) {
    // Kept as a copy because it is needed after this call: the display receives it with each line,
    // and the delay rule and OnCloseDeleteCondi read it.
    mNewTaskPo = task;
    const bool isAuto = IsAutoExec(task.id);
    const SystemParamPo* noSkip = Param(kNoSkipParam);
    if (NpcDialogPanel* view = View())
        view->m_GoBtnSkip->GetGameObject().SetActive(
            !(noSkip && NpcMenuText::ListHolds(noSkip->param, task.id)));
    // The end handler runs long after this call may have returned, so it holds the id by value and
    // not the task reference.
    const std::int32_t taskId = task.id;
    SetDialogs(
        task.para1,
        [taskId] {
            if (NewTaskProxy* tasks = NewTaskProxy::Current()) tasks->Move2NextTriggerAndExecute(taskId);
            return true;
        },
        isAuto);
    if (task.taskCondition != kChoiceCondition) return;
    const std::vector<std::string> choices = StringUtil::Split(task.para2, '|');
    if (choices.size() != 2) return;  // the first line has reported it
    std::vector<OpenNpcDialogVO::ClickAction> menu;
    for (std::int32_t choice = 1; choice <= 2; ++choice) {
        // The button's callback can outlast this mediator. self_ dies with the mediator, so lock()
        // then fails and the click does nothing. The task is copied in, so the answer names the
        // step that asked even if mNewTaskPo has changed since.
        menu.push_back({choices[static_cast<std::size_t>(choice - 1)],
                        [self = std::weak_ptr<NpcDialogMediator*>(self_), task, choice] {
                            const auto alive = self.lock();
                            if (!alive || !*alive) return;
                            // The choice itself closes the window; OnEndHandler is not run on this
                            // path.
                            SendChoice(task, choice);
                            (*alive)->ClosePanel();
                        }});
    }
    if (NpcDialogPanel* view = View()) view->SetMenuButtonInfo(std::move(menu));
}

// Takes the event id first and the backdrop flag second: {1200, 1} plays event 1200 over the black
// mask, {1200, 0} plays it without.
void NpcDialogMediator::OnOpenScenario(const std::vector<std::int32_t>& parameters) {
    if (parameters.size() < 2) {
        host::Log::Warning("NpcDialogMediator: a cutscene dialogue needs an event id and a backdrop flag");
        return;
    }
    SendNotification(N::OPEN_NPCDIALOGPANEL_STATE, true);
    if (!ShowScreen()) return;
    IsTaskDialog = false;
    AddEvent();
    NpcDialogPanel* view = View();
    view->m_GoBlackMask->GetGameObject().SetActive(parameters[1] > 0);
    ShowDialog(parameters[0]);
    // The view is looked up again because an event without lines has already closed the window
    // inside ShowDialog.
    if ((view = View())) view->m_GoBtnSkip->GetGameObject().SetActive(false);
    SendNotification(N::NPCDIALOGPANEL_STATE, true);
}

// The end handler may hold a plain this because it is stored in this same object, unlike the
// callbacks handed to the view.
void NpcDialogMediator::ShowDialog(std::int32_t eventId) {
    SetDialogs(
        eventId,
        [this] {
            MessagerMgr::getInstance().sendMessage(std::any(this), "STORY_TALK_FINISHED");
            return true;
        },
        false);
}

void NpcDialogMediator::OnOpenByNpc(const OpenNpcDialogVO& npc) {
    SendNotification(N::OPEN_NPCDIALOGPANEL_STATE, true);
    // An open window keeps its conversation: a second NPC does not replace it.
    if (View() || !npc.GetEnable()) return;
    const NewMonsterPo* row = StaticDataManager::Instance().GetStaticData<NewMonsterPo>(npc.NpcId);
    if (!row) {
        host::Log::Warning("NpcDialogMediator: NPC " + std::to_string(npc.NpcId) +
                           " has no row; nothing opens");
        return;
    }
    // Both "0" and an empty text stand for an NPC without idle lines.
    if (row->idleText != "0" && !row->idleText.empty()) {
        if (!ShowScreen()) return;
        AddEvent();
        IsTaskDialog = false;
        ShowDialog(npc);
    } else {
        // An NPC without idle lines speaks the hearsay that points to it, unless a rumour task
        // sends the player elsewhere.
        // Only the first rumour task held names the NPC it sends the player to.
        if (NewTaskProxy* tasks = NewTaskProxy::Current()) {
            const std::vector<IQuestTask*> rumours = tasks->GetRumorTasks();
            const NewTaskPo* first =
                rumours.empty() || !rumours.front() ? nullptr : rumours.front()->GetNewTaskPo();
            // With endNpcId 12 in the first rumour task, NPC 12 goes on to its hearsay, while NPC
            // 15 only brings up the tip.
            if (first && first->endNpcId != npc.NpcId) {
                PopTips::ShowPopTips(LocalizationText::GetText("rumoralert"));
                return;
            }
        }
        const RumorProxy* rumors = RumorProxy::Current();
        const std::shared_ptr<RumorV2Svo> hearsay = rumors ? rumors->GetRumorV2ByNpcId(npc.NpcId) : nullptr;
        if (!hearsay || !hearsay->Po) return;
        if (!ShowScreen()) return;
        AddEvent();
        IsTaskDialog = false;
        SetDialogs(hearsay->Po->dialogueContent, JustClose, false);
        std::vector<OpenNpcDialogVO::ClickAction> menu;
        // Building the entries can throw. The lines are already showing by then, so the error is
        // logged and the talk goes on with an empty menu, which shows no buttons.
        try {
            menu = npc.GetClickActions();
        } catch (const std::runtime_error& error) {
            host::Log::Warning(std::string("NpcDialogMediator: no menu: ") + error.what());
        }
        if (NpcDialogPanel* view = View()) view->SetMenuButtonInfo(std::move(menu));
    }
    // A conversation without lines has closed the window by now, and the open state must not be
    // reported after ClosePanel has reported it closed.
    if (View()) SendNotification(N::NPCDIALOGPANEL_STATE, true);
}

void NpcDialogMediator::ShowDialog(const OpenNpcDialogVO& npc) {
    const NewMonsterPo* row = StaticDataManager::Instance().GetStaticData<NewMonsterPo>(npc.NpcId);
    // The idle text has to parse as an event id. If it does not, event 0 is asked for after the
    // warning, and if that has no lines SetDialogs ends the talk at once.
    const std::optional<std::int32_t> event = row ? NpcMenuText::Int(row->idleText) : std::nullopt;
    if (!event)
        host::Log::Warning("NpcDialogMediator: NPC " + std::to_string(npc.NpcId) + " idle lines \"" +
                           (row ? row->idleText : std::string()) + "\" are no event id");
    SetDialogs(event.value_or(0), JustClose, false);
    std::vector<OpenNpcDialogVO::ClickAction> menu;
    try {
        menu = npc.GetClickActions();
    } catch (const std::runtime_error& error) {
        host::Log::Warning(std::string("NpcDialogMediator: no menu: ") + error.what());
    }
    if (NpcDialogPanel* view = View()) view->SetMenuButtonInfo(std::move(menu));
}

// The race's texts replace the line of the open window: the one given, or the best records.
void NpcDialogMediator::OnOpenByNpcNet(const host::Notification& notification) {
    SendNotification(N::OPEN_NPCDIALOGPANEL_STATE, true);
    const ParkourProxy* race = ParkourProxy::Current();
    if (!race) return;
    IsTaskDialog = false;
    const std::string* body = notification.BodyAs<std::string>();
    const std::string text = body ? *body : race->GetHistory();
    NpcDialogPanel* view = View();
    if (!view) return;
    // Called for its effect, not its result: it builds the widgets if needed and activates the
    // left side that holds the text.
    view->GetShowImpl();
    if (view->m_TxtInfo) view->m_TxtInfo->SetMarkup(host::Markup::Own(text));
}

void NpcDialogMediator::OnClose() {
    if (View()) ClosePanel();
}

void NpcDialogMediator::OnCloseDeleteCondi() {
    if (!View()) return;
    // Must come before ClosePanel, which resets IsTaskDialog.
    if (IsTaskDialog && mNewTaskPo) NewTaskFinishCondi::Delete(mNewTaskPo->id);
    ClosePanel();
}

// Lines

void NpcDialogMediator::AddEvent() {
    NpcDialogPanel* view = View();
    if (!view) return;
    BindClick(view->m_GoBtnSkip, self_, [](NpcDialogMediator& me) {
        // Skip ends the whole conversation from whichever line is showing. The handler is copied
        // first because running it may reach SetDialogs, which assigns OnEndHandler.
        const OnExecDialogEnd handler = me.OnEndHandler;
        if (handler && handler()) me.ClosePanel();
    });
    for (const char* name :
         {N::EQUIPMENT_LIST_CLOSE, N::CLOSE_TASKFINISHPANEL, N::CLOSE_BAGPOPUP, N::HIDE_QUICK_BUY_VIEW,
          N::CLOSE_EXCHANGECURRENCY, N::CLOSE_PICTUREDISPLAY, N::CLOSE_TOVAN_POP, N::CLOSE_RECPANEL,
          N::CLOSE_SEVENRANK, N::SHOPPINGTIPS_CLOSE, N::CLOSE_RUMORTALKPANEL})
        SendNotification(name);
    TaskSeams::Instance().hideItemTip();
    if (SceneController* scene = SceneController::instance())
        if (Hero* hero = scene->hero()) hero->runStop(false);
}

// Replaces whatever sequence is playing and shows the first line. It can close the window before
// it returns, since an event without lines goes straight to the end handler; callers must fetch
// View() again afterwards.
void NpcDialogMediator::SetDialogs(std::int32_t newlineID, OnExecDialogEnd onEnd, bool isAuto) {
    SendNotification(N::HIDEN_NAVIGATION, std::string(kNavigationKey));
    OnEndHandler = std::move(onEnd);
    // A sequence started in an open window replaces the one playing, automatic advance included.
    StopAutoAdvance();
    m_Lines = GetNewLinesByEventID(newlineID);
    m_DialogIt = 0;
    if (m_Lines.empty()) {
        host::Log::Warning("NpcDialogMediator: line event " + std::to_string(newlineID) +
                           " has no lines; the dialogue ends");
        EndOfLines();
        return;
    }
    NpcDialogPanel* view = View();
    if (!view) return;
    view->m_GoContainer->GetGameObject().SetActive(true);
    SetDialogContent(m_Lines.front());
    if (!(view = View())) return;
    BindClick(view->m_GoNextClick, self_, &NpcDialogMediator::ClickNextHandler);
    // Started after the first line is up, so the routine's first wait is that line's reading time.
    if (isAuto) RepeatClickDialog();
}

void NpcDialogMediator::SetDialogContent(const NewLinesPo& po) {
    NpcDialogPanel* view = View();
    if (!view) return;
    if (NpcDialogShowImpl* show = view->GetShowImpl()) show->SetData(po, mNewTaskPo ? &*mNewTaskPo : nullptr);
    PlayNpcVoice(po);
}

// A new clip cuts off the one still playing. A line without a voice, or with a refused name,
// returns before the stop and lets the earlier clip run on.
void NpcDialogMediator::PlayNpcVoice(const NewLinesPo& po) {
    if (po.voice.empty()) return;
    // The clip name comes from the lines table: anything but a plain file name would reach
    // outside the voice folder.
    if (!NpcMenuText::IsPlainFileName(po.voice)) {
        host::Log::Warning("NpcDialogMediator: voice \"" + po.voice +
                           "\" is not a plain file name; nothing plays");
        return;
    }
    if (!SceneItemRootController::getRootByType(SceneItemRootType::NpcSpeeker)) return;
    SoundUtil::stopAllNpcSpeek();
    SoundUtil::playNpcSpeak(kVoiceFolder + po.voice);
}

// After a tap accepted at 10.0 s, one at 10.3 s is dropped and one at 10.5 s counts. A dropped tap
// does not move the stamp, so fast tapping cannot extend the guard. The automatic advance bypasses
// this method and leaves the stamp to real taps.
void NpcDialogMediator::ClickNextHandler() {
    const double now = Now();
    if (now - m_CurrentTimeStamp < kTapGuardSeconds) return;
    m_CurrentTimeStamp = now;
    Move2NextDialogContent();
}

void NpcDialogMediator::Move2NextDialogContent() {
    // With three lines the index goes 0, 1, 2 and the next call ends the talk. Adding 1 on the
    // left avoids size() - 1, which would wrap around on an empty list.
    if (m_DialogIt + 1 < m_Lines.size()) {
        ++m_DialogIt;
        SetDialogContent(m_Lines[m_DialogIt]);
        return;
    }
    EndOfLines();
}

void NpcDialogMediator::EndOfLines() {
    // A copy is run because the handler may start another sequence, and assigning OnEndHandler
    // would destroy the function while it executes.
    const OnExecDialogEnd handler = OnEndHandler;
    // View() is asked after the handler, which may have closed the window itself.
    if (handler && handler() && View()) ClosePanel();
}

// Automatic advance

double NpcDialogMediator::GetDialogDelaySecond() const {
    if (IsTaskDialog && mNewTaskPo) {
        const SystemParamPo* never = Param(kNoAutoParam);
        // A wait this long never ends in practice, so the line stays until it is tapped.
        if (never && NpcMenuText::ListHolds(never->param, mNewTaskPo->taskType))
            return std::numeric_limits<float>::max();
    }
    const SystemParamPo* delay = Param(kDelayParam);
    float seconds = 0;
    if (delay) {
        const std::string& text = delay->param;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
        // The whole text must be a number of zero or more: "2.5" gives 2.5 seconds, while "2.5s"
        // and "-1" fall through to the warning.
        if (error == std::errc() && end == text.data() + text.size() && seconds >= 0) return seconds;
    }
    host::Log::Warning("NpcDialogMediator: parameter 300 holds no delay; lines wait for a tap");
    return std::numeric_limits<float>::max();
}

void NpcDialogMediator::RepeatClickDialog() {
    NpcDialogPanel* view = View();
    if (!view) return;
    view->repeatDialog = true;
    // Raising the generation here makes any routine started earlier find a mismatch and end, so
    // two routines cannot both advance the lines.
    m_Cor = view->StartCoroutine(AutoAdvance(++autoGeneration_));
}

void NpcDialogMediator::StopAutoAdvance() {
    // A routine that is advancing right now ends by itself when it sees the generation change.
    ++autoGeneration_;
    if (m_Cor && !advancing_)
        if (NpcDialogPanel* view = View()) view->StopCoroutine(m_Cor);
    m_Cor = {};
}

// Shows the next line after each delay until the window closes, repeatDialog is cleared, a newer
// generation starts or the player takes over by tapping.
host::Task NpcDialogMediator::AutoAdvance(std::uint64_t generation) {
    m_LastTimeStamp = Now();
    while (true) {
        NpcDialogPanel* view = View();
        if (!view || !view->repeatDialog || generation != autoGeneration_) co_return;
        const double delay = GetDialogDelaySecond();
        co_await host::WaitForSeconds{delay};
        view = View();
        // The wait gave time for the window to close or another sequence to start, so the
        // conditions are tested again. m_Cor is left alone here because it may already belong to a
        // newer routine.
        if (!view || !view->repeatDialog || generation != autoGeneration_) co_return;
        // A tap after the routine began and within one delay of that moment hands control to the
        // player. With a delay of 3 s and a start at 10, a tap at 12 passes both tests (12 > 10
        // and 3 > 2), so the routine ends and the remaining lines wait for taps.
        if (m_CurrentTimeStamp > m_LastTimeStamp &&
            GetDialogDelaySecond() > m_CurrentTimeStamp - m_LastTimeStamp) {
            // Cleared so that AutoAdvanceRunning reports false once the routine has given up.
            m_Cor = {};
            co_return;
        }
        // Marks that the calls below come from inside this routine. On the last line they can
        // reach ClosePanel and StopAutoAdvance, which must not stop a coroutine that is still
        // executing.
        advancing_ = true;
        Move2NextDialogContent();
        advancing_ = false;
    }
}

// Closing

void NpcDialogMediator::ClosePanel() {
    if (OpenNpcDialogVO::IsWuXianHuiLang()) {
        SendNotification(N::UI_TIMECOUNT_SHOW_OR_HIDE, true);
        SendNotification(N::MAINUI_UI_ON_TOGGLE_RIGHT_BOTTOM_CLICK, true);
    }
    // A rewarded race shows its finish panel once its last talk is over.
    ParkourNpcMenus::DialogClosed();
    SendNotification(N::NPCDIALOGPANEL_STATE, false);
    SendNotification(N::SHOW_NAVIGATION, std::string(kNavigationKey));
    // Has to precede the view's Close, because the coroutine is stopped through the view and
    // View() may be null afterwards.
    StopAutoAdvance();
    if (NpcDialogPanel* view = View()) {
        view->repeatDialog = false;
        view->Close();
    }
    // The kit is one shared instance, so its contents are left alone while TeamPlatPanel is open.
    if (!UIManager::HasView("TeamPlatPanel"))
        if (RenderTextureKit* kit = RenderTextureKit::GetInstance()) kit->ClearAll(0);
    SendNotification(N::OPEN_NPCDIALOGPANEL_STATE, false);
    // The world comes back: the camera follows again, the hero, the head bars' layer and the
    // other characters show, and the camera draws layer 11 again.
    CameraController* camera = CameraController::instance();
    if (camera) camera->SetEnabled(true);
    if (SceneController* scene = SceneController::instance())
        if (Hero* hero = scene->hero()) hero->setVisibel(true);
    if (host::Canvas* dynamic = UIManager::GetCanvasLayer(CanvasLayerOption::Dynamic))
        dynamic->GetGameObject().SetActive(true);
    CharacterMgr::getInstance().setRolesVisibel(true, kNpcRoleType);
    // The OR adds only bit 11 and keeps the other layers: a mask of 0x1 becomes 0x801, and a mask
    // that already has the bit stays the same.
    if (host::Camera* current = camera ? camera->getCurCamera() : nullptr) current->cullingMask |= kLayer11;
    // From here on mNewTaskPo, which keeps its value, no longer affects the delay or
    // OnCloseDeleteCondi.
    IsTaskDialog = false;
}
