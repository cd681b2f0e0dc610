/*
 * Runs the boss window from opening to closing. OnOpen loads the panel and Init wires it, then
 * UpdateDataList fills the list and selects its first boss. SelectData marks the entry, draws its
 * details and asks the proxy for fresh fight figures; their arrival comes back through
 * OnAllFightInfos, which redraws the details. SetDetails also leaves an updater on the panel, and
 * that refreshes the time left and the hit points each frame until OnClose removes it.
 */
#include "features/dungeons/bosschallenge/FightBossMainMediator.h"

#include <stdexcept>
#include <string>

#include "base/log/Debuger.h"
#include "core/clock/GameApp.h"
#include "core/constants/NotificationConstant.h"
#include "core/records/NewMonsterPo.h"
#include "features/dungeons/bosschallenge/ChallengeBossPo.h"
#include "features/dungeons/bosschallenge/FightBossNameItem.h"
#include "features/dungeons/bosschallenge/FightBossProxy.h"
#include "features/dungeons/bosschallenge/FightBossText.h"
#include "host/log/UserLines.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"
#include "role/RoleSeams.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "ui/preview/CameraSettingParams.h"
#include "ui/previewbuilders/PreviewBuilders.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/RowWidget.h"
#include "ui/view/UIViewLoader.h"
#include "util/kit/KitLite.h"
#include "util/string/StringUtil.h"

namespace {

using N = NotificationConstant;

constexpr std::int32_t kAllParts = 1 | 2 | 4 | 8;
constexpr float kPreviewSize = 1024;

// The model of the entry's monster in the preview, placed as its row says.
void Preview(FightBossMainPanel& view, const FightBossNameItemData& entry) {
    // Only the monster and the image are checked here; Po is dereferenced below and has already
    // been checked by SetDetails.
    if (!entry.Monster || !view.raw_model) return;
    CameraSettingParams camera;
    camera.FieldOfView = 28;
    camera.LocalPosition = {0, 1, 5};
    // Position, rotation and scale are comma-separated table text. A row that fails to parse costs
    // only the preview: the error is logged and SetDetails goes on to the name and rewards.
    try {
        const ModelObjectSettingParams model(entry.Po->position, entry.Po->rotation, entry.Po->scale, ',');
        PreviewBuilders::SetNpcRenderTexture(entry.Monster->model, {kPreviewSize, kPreviewSize}, &camera,
                                             &model, *view.raw_model);
    } catch (const std::exception& error) {
        Debuger::LogError("boss " + std::to_string(entry.Po->id) +
                          " has no placement for its preview: " + error.what());
    }
}

}  // namespace

// The shared cell self_ holds a plain pointer to this mediator. Callbacks reach the mediator
// through the cell, so they can find out that it has gone.
FightBossMainMediator::FightBossMainMediator()
    : TableMediator(NAME), self_(std::make_shared<FightBossMainMediator*>(this)) {
    UIViewLoader::RegisterView<FightBossMainPanel>(FightBossMainPanel::kAssetName,
                                                   {FightBossMainPanel::kAssetName});
    host::Template::RegisterComponent(
        FightBossNameItem::kType,
        [](host::GameObject& object, const nlohmann::json&) { object.AddComponent<FightBossNameItem>(); });
}

// Emptying the cell matters as well as releasing it: a callback that still shares ownership then
// reads null instead of a dangling pointer.
FightBossMainMediator::~FightBossMainMediator() { *self_ = nullptr; }

host::InterestTable<FightBossMainMediator> FightBossMainMediator::Interests() {
    using M = FightBossMainMediator;
    return {
        {N::OPEN_FIGHTBOSSMAINPANEL, &M::OnOpen},
        {N::CLOSE_FIGHTBOSSMAINPANEL, &M::OnClose},
        {N::UPDATE_ALLFIGHTBOSS_INFO, &M::OnAllFightInfos},
    };
}

void FightBossMainMediator::OnOpen() {
    OpenScreenFor<FightBossMainPanel>(self_, FightBossMainPanel::kPath,
                                      {CanvasLayerOption::Game, true, true, false},
                                      &FightBossMainMediator::Init);
}

void FightBossMainMediator::Init(FightBossMainPanel& view) {
    // Set before UpdateDataList, which finds the panel through View() and would return at once
    // without it. BindParts likewise has to come before the list and the buttons are used.
    view_ = &view;
    view.BindParts();
    std::weak_ptr<FightBossMainMediator*> self = self_;
    view.boss_list->InitRendererList(
        [self](DynamicInfinityItem* item) {
            // Two checks are needed: lock() fails once the cell is gone, and *m is null once the
            // mediator is destroyed while the cell lives on.
            if (const auto m = self.lock(); m && *m) (*m)->OnCellSelected(item);
        },
        nullptr);
    BindClick(view.btn_close, self_, &FightBossMainMediator::OnClose);
    BindClick(view.btn_go, self_, &FightBossMainMediator::GoFight);
    UpdateDataList();
}

void FightBossMainMediator::UpdateDataList() {
    FightBossMainPanel* view = View();
    const FightBossProxy* proxy = FightBossProxy::Current();
    if (!view || !proxy) return;
    entries_ = proxy->GetBossList();
    // The list and entries_ share the same entry objects, so a Select flag changed later in
    // SelectData is what the cells read when they redraw.
    view->boss_list->SetDataProvider(MakeListRecords(entries_));
    std::string names;
    for (const Entry& entry : entries_)
        names += (names.empty() ? "" : ", ") + entry->Po->name + " " + std::to_string(entry->Po->needLv);
    host::UserLines::Say("on screen: the boss window: " + (names.empty() ? std::string("no boss") : names));
    // With no boss there is nothing to select, and front() on an empty vector would be undefined
    // behaviour.
    if (entries_.empty())
        return Debuger::LogError("the boss window has no boss at server level " +
                                 std::to_string(GameApp::serverLv()));
    SelectData(entries_.front());
}

void FightBossMainMediator::OnCellSelected(DynamicInfinityItem* item) {
    if (!item) return;
    if (const auto entry = item->GetData<FightBossNameItemData>()) SelectData(entry);
}

void FightBossMainMediator::SelectData(const Entry& itemData) {
    // Compares shared pointers, not contents, so just the clicked entry object is marked even if
    // two rows hold equal values.
    for (const Entry& entry : entries_) entry->Select = entry == itemData;
    selected_ = itemData;
    // Must follow the flags, because the cells choose their tab image from Select when they
    // redraw.
    if (FightBossMainPanel* view = View()) view->boss_list->RefreshDataProvider();
    SetDetails(itemData);
    // The request sits here and not in SetDetails. OnAllFightInfos calls SetDetails when figures
    // arrive, so a request there would set off another one with each report.
    if (const FightBossProxy* proxy = FightBossProxy::Current()) proxy->RequestGoFightInfos();
}

void FightBossMainMediator::SetDetails(const Entry& itemData) {
    FightBossMainPanel* view = View();
    if (!view || !itemData || !itemData->Po) return;
    const ChallengeBossPo& row = *itemData->Po;
    Preview(*view, *itemData);
    // The monster's own name is preferred; the boss row's name stands in when the monster table
    // has no match.
    const std::string monster = itemData->Monster ? itemData->Monster->name : row.name;
    view->txt_bossName->SetMarkup(
        host::Markup::Own(monster + " " + std::to_string(row.needLv) + FightBossText::Text("level")));
    // The text lists rewards as "item|count" separated by commas. "101|5,102|1" fills the first
    // two cells with 5 of item 101 and 1 of item 102 and hides the other two; rewards beyond the
    // number of cells are not drawn.
    const std::vector<std::string> rewards =
        row.awardPreview.empty() ? std::vector<std::string>{} : StringUtil::Split(row.awardPreview, ',');
    const auto& draw = RoleSeams::Instance().UpdateItemCellView2;
    for (std::size_t i = 0; i < view->rewardCells.size(); ++i) {
        host::Image* cell = view->rewardCells[i];
        const bool shown = i < rewards.size();
        SetShown(cell, shown);
        if (!shown) continue;
        const std::vector<std::string> parts = StringUtil::Split(rewards[i], '|');
        const std::int32_t itemId = parts.empty() ? 0 : StringUtil::ParseInt(parts[0]);
        // A reward without a second part is drawn with a count of 0.
        const std::int32_t count = parts.size() < 2 ? 0 : StringUtil::ParseInt(parts[1]);
        draw(cell->GetGameObject(), itemId, count, false);
    }
    // Worked out once per selection and captured by the updater, so the frames do not repeat the
    // calculation.
    const std::int64_t maxHp =
        itemData->Monster ? KitLite::GetMonsterMaxHp(*itemData->Monster) : FightBossDungeonSvo::kNoFigures;
    host::UserLines::Say("on screen: boss " + view->txt_bossName->text + ", rewards " +
                         (row.awardPreview.empty() ? std::string("none") : row.awardPreview));
    // The updater outlives this call, so it holds the panel by handle and the entry by weak
    // pointer. It neither keeps the entry alive nor uses a panel that has gone; in both cases the
    // frame is skipped.
    host::Handle<FightBossMainPanel> handle(view);
    const std::weak_ptr<FightBossNameItemData> entry = itemData;
    // Assigning replaces the updater of the boss selected before, so one boss at a time drives the
    // panel.
    view->UpdateFun = [handle, entry, maxHp] {
        FightBossMainPanel* panel = handle.Get();
        const auto shown = entry.lock();
        if (panel && shown) UpdateDetails(*panel, *shown, maxHp);
    };
}

namespace {

bool Shown(const host::Component* widget) { return widget && widget->GetGameObject().ActiveSelf(); }

void TellStatus(FightBossMainPanel& view) {
    // Reads the status back from the widgets, so it has to run after Fill. The not-refreshed mark
    // wins over the killed mark, and the hit points are told only when neither is shown.
    std::string status = Shown(view.img_notRefreshed) ? std::string("not refreshed")
                         : Shown(view.img_killed)     ? std::string("killed")
                                                      : "hit points " + view.txt_hpRate->text;
    // The rate text holds whole percents, so a falling bar is told once per percent and not once
    // per frame.
    if (status == view.shownStatus) return;
    view.shownStatus = status;
    host::UserLines::Say("on screen: boss window: " + status);
}

}  // namespace

void FightBossMainMediator::UpdateDetails(FightBossMainPanel& view, const FightBossNameItemData& entry,
                                          std::int64_t maxHp) {
    Fill(view, entry, maxHp);
    TellStatus(view);
}

void FightBossMainMediator::Fill(FightBossMainPanel& view, const FightBossNameItemData& entry,
                                 std::int64_t maxHp) {
    const std::int32_t left = entry.GetCurrentInTimeSpanDelay();
    // Starts from a neutral state, with no killed mark, no content and a full bar, so an early
    // return below leaves nothing over from another boss or an earlier frame.
    SetShown(view.img_killed, false);
    SetShown(view.gb_content, false);
    view.SetRate(1);
    SetShown(view.img_notRefreshed, left < 1);
    // Outside the show window the remaining time is 0. The last fraction of a second also
    // truncates to 0 and already counts as not refreshed.
    if (left < 1) return;
    view.txt_timeLeft->SetMarkup(
        host::Markup::Own(FightBossText::Format("sysj", {KitLite::GetTimeFormatDHMS(left, kAllParts)})));
    const FightBossProxy* proxy = FightBossProxy::Current();
    const FightBossDungeonSvo* record = proxy ? proxy->GetFightBossByDungeonId(entry.Po->dungeonId) : nullptr;
    // No report for this dungeon yet: the boss is shown with the full bar set above.
    if (!record) return SetShown(view.gb_content, true);
    SetShown(view.img_killed, record->BossHp < 1);
    SetShown(view.gb_content, record->BossHp > 0);
    // Without hit point figures, or before any damage is counted, the bar stays full and the
    // division by maxHp is skipped.
    const bool whole = record->BossHp == FightBossDungeonSvo::kNoFigures || record->TotalDamage < 1;
    // Dividing as doubles keeps the fraction that integer division would drop: 750000 of 1000000
    // gives 0.75, shown as 75%.
    view.SetRate(
        whole ? 1.0f : static_cast<float>(static_cast<double>(record->BossHp) / static_cast<double>(maxHp)));
}

void FightBossMainMediator::GoFight() {
    if (!selected_ || !selected_->Po) return;
    const FightBossProxy* proxy = FightBossProxy::Current();
    // When the proxy does not accept the request, the window stays open and nothing is told to the
    // player.
    if (!proxy || !proxy->RequestGoFightBoss(selected_->Po->dungeonId)) return;
    host::UserLines::Say("boss: the player goes to fight " + selected_->Po->name);
    OnClose();
}

void FightBossMainMediator::OnClose() {
    FightBossMainPanel* view = View();
    if (!view) return;
    // Removing the updater first stops the frame work. Resetting view_ then turns a second close
    // or a late fight report into a no-op, while the local pointer still serves the HideUI call.
    view->UpdateFun = nullptr;
    view_.Reset();
    UIManager::HideUI(view->uiAssetName(), true, true);
}

void FightBossMainMediator::OnAllFightInfos() {
    // Reports can arrive while the window is closed; they are drawn only when a panel and a
    // selection both exist.
    if (View() && selected_) SetDetails(selected_);
}
