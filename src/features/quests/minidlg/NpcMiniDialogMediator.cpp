/*
 * Runs the scene's talk strip as a queue of dialogue events. OnOpen opens the screen and hands the
 * event to SetData, which loads the lines, shows the first and starts the Play coroutine. Play
 * changes the lines on time, slides the strip out and calls ClosePanel, which sends the next
 * waiting event back to OnOpen by notification. The held view decides between opening and
 * queueing, and the generation counter ties a running Play to the strip it was started for.
 */
#include "features/quests/minidlg/NpcMiniDialogMediator.h"

#include <stdexcept>
#include <string>

#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewMonsterPo.h"
#include "features/quests/minidlg/NpcMiniDialogPanel.h"
#include "features/quests/model/NewTaskProxy.h"
#include "host/log/Log.h"
#include "host/mvc/Facade.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/tween/SnappedMoves.h"
#include "host/tween/TweenManager.h"
#include "ui/preview/RenderTextureKit.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"

using N = NotificationConstant;

NpcMiniDialogMediator::NpcMiniDialogMediator() : TableMediator(NAME) {
    if (host::Facade* facade = host::Facade::Current())
        m_NewTaskProxy = dynamic_cast<NewTaskProxy*>(facade->RetrieveProxy(NewTaskProxy::NAME));
    UIViewLoader::RegisterView<NpcMiniDialogPanel>(NpcMiniDialogPanel::kAssetName,
                                                   {NpcMiniDialogPanel::kAssetName});
}

host::InterestTable<NpcMiniDialogMediator> NpcMiniDialogMediator::Interests() {
    using M = NpcMiniDialogMediator;
    return {
        {N::OPEN_NPCMINIDIALOGPANEL, &M::OnOpen},
        {N::SHOW_MONSTER_NEWLINE_MSG, &M::OnShowMonsterNewline},
    };
}

void NpcMiniDialogMediator::OnOpen(std::int32_t eventId) {
    if (View()) {
        m_QueIDs.push(eventId);
        return;
    }
    auto* view = dynamic_cast<NpcMiniDialogPanel*>(
        UIManager::ShowUI(NpcMiniDialogPanel::kUIPath, CanvasLayerOption::Game, false, false, false));
    if (!view) {
        host::Log::Error(std::string("NpcMiniDialogMediator: the screen ") + NpcMiniDialogPanel::kUIPath +
                         " cannot open");
        return;
    }
    // Prepare puts the strip at its hidden x and works out InitContainerPosX, so it must run
    // before SetData, whose slide-in reads that value.
    view->Prepare();
    m_View = view;
    SetData(eventId);
}

void NpcMiniDialogMediator::OnShowMonsterNewline(std::int32_t npcId) {
    // A trigger that comes while a strip is up is dropped, not queued, and the npc is not
    // recorded, so a later trigger can still show its event.
    if (View()) return;
    const NewMonsterPo* row = StaticDataManager::Instance().GetStaticData<NewMonsterPo>(npcId);
    NewTaskProxy* tasks = NewTaskProxy::Current();
    if (!row || row->eventId == 0 || !tasks || tasks->m_HsNpcMiniDialogRecord.contains(npcId)) return;
    SendNotification(N::OPEN_NPCMINIDIALOGPANEL, row->eventId);
    tasks->m_HsNpcMiniDialogRecord.insert(npcId);
}

void NpcMiniDialogMediator::Slide(float x) {
    NpcMiniDialogPanel* view = View();
    if (!view) return;
    host::TweenManager::Instance().Start(host::Tweens::LocalMoveXSnapped(
        view->m_GoContainer->GetGameObject().GetTransform(), x, m_FloatEaseSec));
}

void NpcMiniDialogMediator::SetData(std::int32_t newline) {
    m_CurNewLine = newline;
    if (NpcMiniDialogPanel* view = View()) Slide(static_cast<float>(view->InitContainerPosX));
    m_Lines.clear();
    m_DialogIt = 0;
    try {
        // The lookup throws rather than return an empty list, so front() below has a line to show.
        for (const NewLinesPo* line : NewTaskProxy::GetNewLinesByEventID(newline)) m_Lines.push_back(*line);
    } catch (const std::runtime_error& error) {
        // Without lines no timing routine would ever close the strip, and every later event would
        // wait behind it: the strip goes and the next one comes.
        host::Log::Error(error.what());
        host::Log::Warning("NpcMiniDialogMediator: event " + std::to_string(newline) +
                           " has no lines; the strip closes");
        ClosePanel();
        return;
    }
    SetDialogContent(m_Lines.front());
    // A Play still waiting from an earlier event holds a smaller number and ends at its next
    // check.
    const std::uint64_t generation = ++generation_;
    // On the client-wide routine host, so that the timing does not depend on the strip's screen.
    if (RenderTextureKit* kit = RenderTextureKit::GetInstance())
        kit->StartCoroutine(Play(generation));
    else if (host::Engine* engine = host::Engine::Current())
        engine->StartCoroutine(Play(generation));
    SendNotification(N::CHANGE_NEWTASKPANEL_SHOW_HIDE, false);
}

void NpcMiniDialogMediator::SetDialogContent(const NewLinesPo& po) {
    NpcMiniDialogPanel* view = View();
    if (!view) return;
    try {
        view->SetData(po);
    } catch (const std::exception& error) {
        // A broken row costs its portrait, not the rest of the event.
        host::Log::Error(error.what());
    }
}

host::Task NpcMiniDialogMediator::Play(std::uint64_t generation) {
    while (m_DialogIt + 1 < m_Lines.size()) {
        ++m_DialogIt;
        co_await host::WaitForSeconds{static_cast<double>(GetDuringSecs(m_Lines[m_DialogIt]))};
        // The strip may have closed during the wait and m_Lines may hold another event's rows by
        // now, so the check comes before they are touched.
        if (generation != generation_) co_return;
        SetDialogContent(m_Lines[m_DialogIt]);
    }
    co_await host::WaitForSeconds{static_cast<double>(GetDuringSecs(m_Lines[m_DialogIt]))};
    if (generation != generation_) co_return;
    Slide(kSlideOutPosX);
    co_await host::WaitForSeconds{static_cast<double>(m_FloatEaseSec)};
    if (generation != generation_) co_return;
    // The HUD panel unfolds before ClosePanel, because closing may open the next event, whose
    // SetData folds the panel away again; the other way round it could stay unfolded beside the
    // new strip.
    SendNotification(N::CHANGE_NEWTASKPANEL_SHOW_HIDE, true);
    ClosePanel();
}

void NpcMiniDialogMediator::ClosePanel() {
    ++generation_;
    if (NpcMiniDialogPanel* view = View()) view->DestoryUI();
    // The handle must be empty before the notification below, or OnOpen would see a strip and
    // queue the event again. With events 8 and 9 waiting, 8 opens now and 9 stays for the next
    // close.
    m_View = {};
    if (m_QueIDs.empty()) return;
    const std::int32_t next = m_QueIDs.front();
    m_QueIDs.pop();
    SendNotification(N::OPEN_NPCMINIDIALOGPANEL, next);
}
