/*
 * Plays the recruit reveal, one award after another. OnOpen asks for the panel and Loaded starts
 * the Reveal coroutine, which parses each "id|count" entry and waits for RevealCell to finish
 * before it takes the next. A companion of quality 4 or 5 also asks for the gained-companion panel
 * and holds the reveal until its waiting record's State turns true. The coroutine runs on
 * RenderTextureKit rather than on the panel, so it tests its handles before touching panel or
 * cells, and StopReveal stops it through m_Cor.
 */
#include "features/companions/recruit/reveal/RecMediator.h"

#include <optional>

#include "camera/EffectController.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewItemPo.h"
#include "features/companions/recruit/reveal/RecItemRender.h"
#include "features/companions/recruit/reveal/YieldWaitingVO.h"
#include "features/items/widgets/ItemCellView.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/preview/RenderTextureKit.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"
#include "util/sceneobject/SceneObjectUtility.h"
#include "util/string/StringUtil.h"

namespace {

using N = NotificationConstant;
constexpr const char* kBurst = "UI_hero_baodian";
constexpr const char* kFrameLight = "UI_hero_liuguang3";
constexpr const char* kRareLight = "UI_hero_liuguang1";
constexpr const char* kLegendLight = "UI_hero_liuguang2";

void Play(const char* name, host::GameObject* parent) {
    if (EffectController* effects = EffectController::instance())
        effects->playEffect(EffectController::EffectPathFolderUI, name, parent, {0, 0, 0}, false, 1);
}

struct Award {
    std::int32_t itemId = 0;
    std::int32_t count = 0;
};

// "id|count"; none for an entry the server garbled.
std::optional<Award> AwardOf(const std::string& entry) {
    const std::vector<std::string> parts = StringUtil::Split(entry, '|');
    // "1001|2" gives item 1001 with count 2. An entry without a separator, or whose id or count is
    // no integer, gives none; parts after the second are ignored.
    if (parts.size() < 2) return std::nullopt;
    const std::optional<std::int32_t> id = StringUtil::TryParseInt(parts[0]);
    const std::optional<std::int32_t> count = StringUtil::TryParseInt(parts[1]);
    if (!id || !count) return std::nullopt;
    return Award{*id, *count};
}

// One cell's reveal; it ends at once when the cell goes away meanwhile.
host::Task RevealCell(host::Handle<RecItemRender> cell, Award award) {
    if (!cell) co_return;
    cell->GetGameObject().SetActive(true);
    Play(kBurst, cell->m_ContainerBao);
    if (RenderTextureKit* kit = RenderTextureKit::GetInstance()) {
        const host::Handle<host::GameObject> burst(cell->m_ContainerBao);
        // Cleared by a coroutine of its own, so the reveal does not wait for it and StopReveal
        // does not cancel it; the handle covers a holder destroyed before then.
        kit->StartCoroutine(RenderTextureKit::DoDelayAction(
            [burst] {
                if (burst) SceneObjectUtility::removeAllChild(burst.Get());
            },
            RecMediator::kBurstSeconds));
    }
    host::Transform& transform = cell->GetGameObject().GetTransform();
    transform.SetLocalScale({0.8f, 0.8f, 1});
    host::TweenManager::Instance().Start(
        host::Tweens::Scale(transform, {1, 1, 1}, RecMediator::kScaleSeconds));

    const NewItemPo* item = StaticDataManager::Instance().GetStaticData<NewItemPo>(award.itemId);
    std::shared_ptr<YieldWaitingVO> waiting = cell->m_WaitingData;
    if (!waiting) waiting = cell->m_WaitingData = std::make_shared<YieldWaitingVO>();
    waiting->SetData(item ? std::any(*item) : std::any());
    // The record is reused with its cell, so an earlier reveal may have left State true; without
    // the reset the wait at the end would finish at once.
    waiting->State = false;
    if (cell->m_TxtName) cell->m_TxtName->text = item ? item->GetQualityHexColorName("") : std::string();
    if (cell->m_ItemCell) cell->m_ItemCell->UpdateItemCellView2(award.itemId, award.count, false);
    host::UserLines::Say("companions: the reveal shows " +
                         (item ? item->name : std::to_string(award.itemId)) + " x" +
                         std::to_string(award.count));
    co_await host::WaitForSeconds{RecMediator::kStepSeconds};
    if (!cell) co_return;

    // Plain items, and ids without a NewItemPo row, end here after a short tail, with no frame
    // light and no panel.
    if (!item || item->subType != RecMediator::kCompanionSubType) {
        co_await host::WaitForSeconds{RecMediator::kItemTail};
        co_return;
    }
    Play(kFrameLight, cell->m_ContainerFrame);
    const char* light = item->quality == 4 ? kRareLight : item->quality == 5 ? kLegendLight : nullptr;
    if (light) Play(light, cell->m_ContainerRect);
    host::UserLines::Say("companions: the reveal lights " + item->name + "'s frame" +
                         (light ? std::string(" and plays ") + light : std::string()));
    co_await host::WaitForSeconds{RecMediator::kStepSeconds};
    // From here on only the table row and the shared record are used, so the cell needs no further
    // test.
    if (item->quality != 4 && item->quality != 5) co_return;
    // TovanGainMediator sets State when its panel closes or is disabled, or at once if the record
    // holds no item row. The local shared pointer keeps the record alive through the loop even if
    // the cell goes away.
    NotifyFacade(N::OPEN_WAITING_TOVANGAINPANEL, waiting);
    while (!waiting->State) co_await host::WaitForSeconds{RecMediator::kPollSeconds};
}

host::Task Reveal(host::Handle<RecPanel> panel, std::vector<std::string> entries) {
    co_await host::WaitForSeconds{RecMediator::kFirstDelay};
    if (!panel) co_return;
    const std::size_t cells = panel->m_RecRenders.size();
    // Entry i belongs to cell i, and the shorter of the two lists ends the loop. An unreadable
    // entry is skipped and its cell is not revealed, so later awards keep their places.
    for (std::size_t i = 0; i < cells && i < entries.size(); ++i) {
        if (!panel) co_return;
        const std::optional<Award> award = AwardOf(entries[i]);
        if (!award) {
            host::Log::Error("RecMediator: award entry \"" + entries[i] + "\" is no item and count");
            continue;
        }
        co_await RevealCell(host::Handle<RecItemRender>(panel->m_RecRenders[i]), *award);
    }
    co_await host::WaitForSeconds{RecMediator::kEndDelay};
    if (!panel) co_return;
    // OnClickMask closes the panel only once this is set, so a click cannot cut the reveal short.
    panel->IsFinish = true;
    panel->m_GoTxtCloseString->SetActive(true);
    host::UserLines::Say("companions: the reveal has shown every award");
}

}  // namespace

RecMediator::RecMediator() : TableMediator(NAME), self_(std::make_shared<RecMediator*>(this)) {
    UIViewLoader::RegisterView<RecPanel>(RecPanel::kAssetName, {RecPanel::kAssetName});
}

RecMediator::~RecMediator() {
    *self_ = nullptr;
    StopReveal();
}

host::InterestTable<RecMediator> RecMediator::Interests() {
    using M = RecMediator;
    return {
        {N::OPEN_RECPANEL, &M::OnOpen},
        {N::CLOSE_RECPANEL, &M::Close},
    };
}

void RecMediator::OnOpen(const std::vector<std::string>& entries) {
    // A reply while a reveal still runs starts that panel over with the new awards.
    StopReveal();
    OpenScreenFor<RecPanel>(self_, RecPanel::kPath, {CanvasLayerOption::Game, true, false, false},
                            [entries](RecMediator& m, RecPanel& shown) { m.Loaded(shown, entries); });
}

void RecMediator::Loaded(RecPanel& shown, std::vector<std::string> entries) {
    // Done again before panel_ changes, in case another reveal began between OnOpen and this load.
    StopReveal();
    panel_ = &shown;
    shown.BindParts();
    std::weak_ptr<RecMediator*> self = self_;
    BindClick(shown.m_GoMaskBg, self, &RecMediator::OnClickMask);
    host::UserLines::Say("companions: the reveal opens with " + std::to_string(entries.size()) + " awards");
    if (RenderTextureKit* kit = RenderTextureKit::GetInstance())
        shown.m_Cor = kit->StartCoroutine(Reveal(host::Handle<RecPanel>(&shown), std::move(entries)));
}

void RecMediator::OnClickMask() {
    if (view() && view()->IsFinish) Close();
}

void RecMediator::Close() {
    RecPanel* shown = view();
    if (!shown) return;
    // Has to come before panel_ is cleared, because StopReveal finds the coroutine through view().
    StopReveal();
    panel_ = nullptr;
    shown->GetGameObject().SetActive(false);
    shown->DestoryUI();
    host::UserLines::Say("companions: the reveal closes");
    SendNotification(N::START_DO_NOVICE, kCloseGuide);
}

void RecMediator::StopReveal() {
    RecPanel* shown = view();
    if (!shown || !shown->m_Cor) return;
    if (RenderTextureKit* kit = RenderTextureKit::GetInstance()) kit->StopCoroutine(shown->m_Cor);
    // Emptied so that a repeated call, as from OnOpen and then Loaded, does nothing.
    shown->m_Cor = {};
}
