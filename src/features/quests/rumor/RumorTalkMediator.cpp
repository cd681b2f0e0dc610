/*
 * Runs the talk window from opening to closing: it wires the clicks, asks for the slots, and
 * redraws the cards from RumorProxy when the list notification arrives. OnOpen starts the loading
 * and OnLoaded stores the view's handle; the methods that touch the window resolve that handle
 * first and do nothing while it is empty. The departure clock is kept in record, which the view's
 * update callback reads to write the remaining time.
 */
#include "features/quests/rumor/RumorTalkMediator.h"

#include <cmath>
#include <exception>
#include <string>

#include "base/text/LocalizationText.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewMonsterPo.h"
#include "features/quests/executors/QuestRoutines.h"
#include "features/quests/records/HearsayNpcPo.h"
#include "features/quests/rumor/RumorProxy.h"
#include "features/quests/rumor/RumorTalkPanel.h"
#include "features/quests/rumor/RumorTexts.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "host/scene/GameObject.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/preview/CameraSettingParams.h"
#include "ui/preview/RenderTextureKit.h"
#include "ui/previewbuilders/PreviewBuilders.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/view/UIViewLoader.h"
#include "util/kit/KitLite.h"

using N = NotificationConstant;

namespace {

// The callbacks look the mediator up when they run instead of capturing a pointer, so one that
// fires after it is unregistered finds null and does nothing.
RumorTalkMediator* Live() { return host::Registered<RumorTalkMediator>(); }

// The delayed lambda does not look at the window, so closing it during the wait does not hold the
// trigger back.
void Novice(std::int32_t trigger, float seconds) {
    StartQuestRoutine(
        RenderTextureKit::DoDelayAction([trigger] { NotifyFacade(N::START_DO_NOVICE, trigger); }, seconds));
}

void ShowLine(RumorTalkPanel& view, const std::string& line) {
    view.m_TxtMsg->SetMarkup(host::Markup::Own(line));
    view.m_GoMsgContent->GetGameObject().SetActive(true);
    host::UserLines::Say("hearsay host says: " + line);
}

}  // namespace

RumorTalkMediator::RumorTalkMediator() : TableMediator(NAME) {
    UIViewLoader::RegisterView<RumorTalkPanel>(RumorTalkPanel::kAssetName, {RumorTalkPanel::kAssetName});
}

host::InterestTable<RumorTalkMediator> RumorTalkMediator::Interests() {
    using M = RumorTalkMediator;
    return {
        {N::OPEN_RUMORTALKPANEL, &M::OnOpen},        {N::CLOSE_RUMORTALKPANEL, &M::ClosePanel},
        {N::UPDATE_RUMORV2INFO, &M::OnListChanged},  {N::UPDATE_REFRESHTIME, &M::OnRefreshTime},
        {N::UPDATE_RUMORLEFTCOUNT, &M::OnLeftCount}, {N::UPDATE_ONERUMOR_ACTIVE, &M::OnOneActive},
    };
}

void RumorTalkMediator::OnOpen() {
    OpenScreenFor<BaseUIView>(&Live, RumorTalkPanel::kUIPath, {CanvasLayerOption::Game, true, true, false},
                              &RumorTalkMediator::OnLoaded);
}

void RumorTalkMediator::OnLoaded(BaseUIView& loaded) {
    auto* view = dynamic_cast<RumorTalkPanel*>(&loaded);
    // A view of another type is ignored, and the stored handle keeps its earlier value.
    if (!view) return;
    panel = view;
    view->BindSlots();
    host::UserLines::Say("hearsay talk window opens");
    // The answer arrives later through UPDATE_RUMORV2INFO and redraws the cards; the UpdateInfos
    // call below works with whatever the model holds already.
    if (RumorProxy* rumors = RumorProxy::Current()) rumors->RequestHearsayList();
    AddUiEvent();
    UpdateInfos();
    Novice(kOpenedNovice, kOpenedNoviceDelay);
}

void RumorTalkMediator::AddUiEvent() {
    RumorTalkPanel* view = panel.Get();
    if (!view) return;
    PointerClickListener::Get(view->m_BtnClose->GetGameObject()).onClick = [](host::GameObject*) {
        if (RumorTalkMediator* self = Live()) self->ClosePanel();
    };
    PointerClickListener::Get(view->m_BtnRefresh->GetGameObject()).onClick = [](host::GameObject*) {
        if (RumorTalkMediator* self = Live()) self->OnClickRefresh();
    };
    for (RumorWItem& button : view->m_Ws)
        button.OnClickUse = [] {
            if (RumorTalkMediator* self = Live()) self->OnClickUse();
        };
}

void RumorTalkMediator::OnListChanged() {
    if (panel.Get()) UpdateInfos();
}

void RumorTalkMediator::ResetAllTitle() {
    RumorTalkPanel* view = panel.Get();
    if (!view) return;
    for (RumorTitleItem& card : view->m_Titles) card.SetShown(false);
}

// Matches the number a card carries, not its position in m_Titles.
RumorTitleItem* RumorTalkMediator::GetTitleItemByIdx(std::int32_t idx) {
    RumorTalkPanel* view = panel.Get();
    if (!view) return nullptr;
    for (RumorTitleItem& card : view->m_Titles)
        if (card.Index == idx) return &card;
    return nullptr;
}

void RumorTalkMediator::UpdateInfos() {
    RumorTalkPanel* view = panel.Get();
    RumorProxy* rumors = RumorProxy::Current();
    if (!view || !rumors) return;
    // Hiding all the cards first keeps a card hidden when its slot has left the list, since the
    // loop below visits only slots that still exist.
    ResetAllTitle();
    std::size_t unasked = 0;
    for (const std::shared_ptr<RumorV2Svo>& slot : rumors->ListRumorV2) {
        // The comparison adds 1 or 0. It comes before the card lookup, so a slot that no card
        // matches is still counted.
        unasked += slot->State == RumorV2Svo::kUnasked;
        RumorTitleItem* card = GetTitleItemByIdx(slot->Index);
        if (!card) continue;
        card->SetShown(slot->State == RumorV2Svo::kActive);
        card->CloseDetail();
        card->SetData(*slot);
    }
    const std::size_t count = rumors->ListRumorV2.size();
    // The host speaks here in two cases: an empty list, or exactly three slots with none asked
    // about. With three slots of which one has been asked about, unasked is 2 and the line already
    // on screen stays.
    if (count == 0)
        ShowLine(*view, LocalizationText::GetText("rumortalks"));
    else if (count == 3 && unasked == 3)
        ShowLine(*view, RumorTexts::RandomLine("open_rumortalks"));
}

void RumorTalkMediator::OnRefreshTime(const std::vector<std::int32_t>& hostAndSeconds) {
    // Element 0 is the host's row id and element 1 the seconds until departure; a shorter list is
    // dropped.
    if (hostAndSeconds.size() < 2) return;
    if (panel.Get()) UpdateFreshInfo(hostAndSeconds[0], hostAndSeconds[1]);
}

void RumorTalkMediator::UpdateFreshInfo(std::int32_t npcId, std::int32_t ts) {
    RumorTalkPanel* view = panel.Get();
    if (!view) return;
    // npcId is a key of the host table, not of the monster table; the row's own npcid leads on to
    // the NPC.
    const HearsayNpcPo* host = StaticDataManager::Instance().GetStaticData<HearsayNpcPo>(npcId);
    const NewMonsterPo* npc =
        host ? StaticDataManager::Instance().GetStaticData<NewMonsterPo>(host->npcid) : nullptr;
    if (npc) {
        host::UserLines::Say("hearsay host: " + npc->name);
        try {
            DrawHost(*view, *host, *npc);
        } catch (const std::exception& error) {
            // A placement that is not three numbers leaves the portrait as it was; the window works on.
            host::Log::Warning("RumorTalkMediator: hearsay host " + std::to_string(npcId) +
                               " has no portrait: " + error.what());
        }
    } else {
        host::Log::Warning("RumorTalkMediator: hearsay host " + std::to_string(npcId) +
                           " has no host row or NPC; the portrait stays as it was");
    }
    // Reached with or without a portrait, so the countdown works even when the host's rows are
    // missing. The new record replaces the former one, and the callback reads it through the
    // mediator at each run, so it needs no copy of its own.
    record.emplace(static_cast<float>(ts));
    // The panel may outlive this mediator: it reads the departure of the one registered now.
    view->UpdateFun = [] {
        RumorTalkMediator* self = Live();
        RumorTalkPanel* shown = self ? self->panel.Get() : nullptr;
        if (!shown) return;
        const std::optional<ExactTimeRecord>& departure = self->record;
        // Before the first host time, before the clock has started and after it has run out, the
        // text is blank instead of showing a zero or negative time.
        if (!departure || !departure->IsStarted() || departure->IsOutdated()) {
            shown->m_TxtRefreshTs->text.clear();
            return;
        }
        // Rounded down to whole seconds: 59.9 seconds left are formatted as 59.
        const auto seconds = static_cast<std::int32_t>(std::floor(departure->GetRemainSec()));
        shown->m_TxtRefreshTs->SetMarkup(host::Markup::Own(
            RumorTexts::Format("likaishijian", {KitLite::GetTimeFormatDHMS(seconds, 15), "12"})));
    };
}

// The host's model rendered into the portrait, placed by the host's row.
void RumorTalkMediator::DrawHost(RumorTalkPanel& view, const HearsayNpcPo& row, const NewMonsterPo& npc) {
    if (!view.m_RImgHead) return;
    CameraSettingParams camera;
    camera.FieldOfView = kPortraitFieldOfView;
    camera.LocalPosition = {0, 1, 5};
    // Built before the render call, so a placement that throws here leaves the portrait untouched;
    // UpdateFreshInfo catches the exception.
    const ModelObjectSettingParams model(row.position, row.rotation, row.scale, ',');
    PreviewBuilders::SetNpcRenderTexture(npc.model, glm::vec2(kPortraitSize, kPortraitSize), &camera, &model,
                                         *view.m_RImgHead);
}

void RumorTalkMediator::OnLeftCount(std::int32_t count) {
    RumorTalkPanel* view = panel.Get();
    if (!view) return;
    // A count of 0 has a text of its own. Colour codes are parsed after the count is filled in, so
    // they may surround the number.
    view->m_TxtLeftCount->SetMarkup(host::Markup::Own(KitLite::ParseColorString(
        RumorTexts::Format(count != 0 ? "rumorleftcount" : "rumorleftcount0", {std::to_string(count)}))));
    host::UserLines::Say("hearsay: " + view->m_TxtLeftCount->text);
}

void RumorTalkMediator::OnOneActive(std::int32_t index) {
    if (panel.Get()) PlayTitleTweenEffect(index);
}

void RumorTalkMediator::PlayTitleTweenEffect(std::int32_t index) {
    RumorTalkPanel* view = panel.Get();
    if (!view) return;
    // The lights go out on all the cards before the lookup, so an index without a card still
    // clears them but plays nothing.
    for (RumorTitleItem& card : view->m_Titles) card.m_GoEffectLight->GetGameObject().SetActive(false);
    if (RumorTitleItem* card = GetTitleItemByIdx(index)) {
        host::UserLines::Say("hearsay card " + std::to_string(index) + " drops in");
        card->PlayFadeIn();
    }
}

void RumorTalkMediator::UpdateMsg() {
    if (RumorTalkPanel* view = panel.Get()) ShowLine(*view, RumorTexts::RandomLine("random_rumortalks"));
}

void RumorTalkMediator::OnClickUse() {
    UpdateMsg();
    Novice(kQueriedNovice, kQueriedNoviceDelay);
}

void RumorTalkMediator::OnClickRefresh() {
    RumorTalkPanel* view = panel.Get();
    if (!view) return;
    // The decision rests on the flag the view holds, not on a price lookup here; when it is false,
    // the tip is shown and no request goes out.
    if (!view->HasEnouthGold) {
        PopTips::ShowPopTips(kShortTip);
        return;
    }
    host::UserLines::Say("hearsay: pays to refresh the slots");
    if (RumorProxy* rumors = RumorProxy::Current()) rumors->RequestHearsayFresh();
    // The effect starts right after the request, without waiting for the new slots.
    view->ShowEffect();
}

void RumorTalkMediator::ClosePanel() {
    RumorTalkPanel* view = panel.Get();
    if (!view) return;
    // The kit is cleared before the view is destroyed, but left alone while TeamPlatPanel exists.
    if (!UIManager::HasView("TeamPlatPanel"))
        if (RenderTextureKit* kit = RenderTextureKit::GetInstance()) kit->ClearAll(0);
    view->DestoryUI();
}
