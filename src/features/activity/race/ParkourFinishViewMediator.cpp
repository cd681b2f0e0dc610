/*
 * Fills the race's finish panel and handles its two buttons. The open notification carries no
 * data: once the view is ready, Fill reads the finished run from ParkourProxy, the role's level
 * from RoleInfoProxy and the experience factor from the static level table. Join closes the panel
 * and hands over to the activity hall, while a separate notification only sends the player on to a
 * checkpoint. Callbacks reach the mediator through self_, which the destructor sets to null.
 */
#include "features/activity/race/ParkourFinishViewMediator.h"

#include <optional>
#include <vector>

#include "base/text/LocalizationText.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewLvConfigPo.h"
#include "features/activity/ActivitySeams.h"
#include "features/activity/ActivityText.h"
#include "features/activity/QOVActivityProxy.h"
#include "features/activity/race/ParkourFinishView.h"
#include "features/activity/race/ParkourProxy.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "role/RoleInfoProxy.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"
#include "util/kit/KitLite.h"
#include "util/string/StringUtil.h"

namespace {

using N = NotificationConstant;

// The close button sits beside the join button, or alone in the middle.
constexpr float kCloseBesideJoin = -82.0f;
constexpr float kCloseAlone = -10.0f;

}  // namespace

ParkourFinishViewMediator::ParkourFinishViewMediator()
    : TableMediator(NAME), self_(std::make_shared<ParkourFinishViewMediator*>(this)) {
    // The race, the task model and the role are asked for again when used.
    if (host::Facade* facade = host::Facade::Current()) {
        facade->RetrieveProxy(ParkourProxy::NAME);
        facade->RetrieveProxy("NewTaskProxy");
        facade->RetrieveProxy("RoleInfoProxy");
    }
    UIViewLoader::RegisterView<ParkourFinishView>(ParkourFinishView::kAssetName,
                                                  {ParkourFinishView::kAssetName});
}

// Callbacks that share the pointer can tell from the null that the mediator is gone.
ParkourFinishViewMediator::~ParkourFinishViewMediator() { *self_ = nullptr; }

host::InterestTable<ParkourFinishViewMediator> ParkourFinishViewMediator::Interests() {
    return {
        {N::PARKOUR_FINISH_VIEW_OPEN, &ParkourFinishViewMediator::OnOpen},
        {N::PARKOUR_MOVE_TO_NPC, &ParkourFinishViewMediator::OnMoveToNpc},
    };
}

// lvExpParam is a percentage: a count of 33 at a factor of 50 gives 16.5, shown as 16, and a
// factor of 100 leaves the count as it is.
std::int32_t ParkourFinishViewMediator::ExperienceOf(std::int32_t count, std::int32_t level) {
    const NewLvConfigPo* row = StaticDataManager::Instance().GetStaticData<NewLvConfigPo>(level);
    if (!row) return count;
    // Single precision, truncated toward zero, as the reward was always shown.
    const float scaled = static_cast<float>(count) * static_cast<float>(row->lvExpParam) / 100.0f;
    return static_cast<std::int32_t>(scaled);
}

// 3599 seconds still takes the short form, 59:59; 3600 is the first value with an hour part.
std::string ParkourFinishViewMediator::TimeCostText(std::int32_t seconds) {
    return seconds >= 3600 ? KitLite::GetTimeFormatHFS(seconds) : KitLite::GetTimeFormatFS(seconds);
}

void ParkourFinishViewMediator::OnOpen() {
    OpenScreenFor<ParkourFinishView>(self_, kPath, {CanvasLayerOption::Game, true, true, false},
                                     &ParkourFinishViewMediator::OnViewReady);
}

void ParkourFinishViewMediator::OnMoveToNpc() {
    if (const ParkourProxy* race = ParkourProxy::Current()) race->MoveToCheckpoint();
}

void ParkourFinishViewMediator::OnViewReady(ParkourFinishView& view) {
    // Runs before the bindings and Fill, since the widget fields are null until then.
    view.DeclareWidgets();
    view_ = &view;
    std::weak_ptr<ParkourFinishViewMediator*> weak = self_;
    BindClick(view.closeBtn1, weak, &ParkourFinishViewMediator::Close);
    BindClick(view.joinMaster, weak, &ParkourFinishViewMediator::Join);
    Fill(view);
}

void ParkourFinishViewMediator::Fill(ParkourFinishView& view) {
    const ParkourProxy* race = ParkourProxy::Current();
    // Without a finished run the panel keeps the texts it came with; its buttons are already
    // bound, so it can still be closed.
    if (!race || !race->parkourVO) return;
    const ParkourVO& record = *race->parkourVO;
    const ParkourInfoVO* info = race->GetParkourInfoVO(record.type);
    // In seconds. When the proxy has no info for this race type, the panel shows a time of zero.
    const std::int32_t duration = info ? info->endSec - info->startSec : 0;

    std::string text;
    bool join = false;
    // Type 2 gets its own closing text and no join button, type 1 gets the join button and one of
    // two texts. For any other type the text stays empty and the button hidden.
    if (record.type == 2) {
        text = LocalizationText::GetText("Parkour_gxnslwcldss");
    } else if (record.type == 1) {
        const std::int32_t threshold = ParkourProxy::MasterThreshold();
        // The threshold is in seconds and the text names it in whole minutes. With a threshold of
        // 600, a run of 601 seconds gets the first text with "10" in it, while a run of exactly
        // 600 gets the second.
        text = threshold < duration ? ActivityText::Fill(LocalizationText::GetText("Parkour_ptspjfzcncjdss"),
                                                         {std::to_string(threshold / 60)})
                                    : LocalizationText::GetText("Parkour_gxnhdlcjdssdzg");
        join = true;
    }
    view.content->text = text;
    view.joinMaster->GetGameObject().SetActive(join);
    // Set for both cases, because the place depends on whether the join button is there to share
    // the row.
    view.closeBtn1->GetTransform().SetLocalPosition(glm::vec3(join ? kCloseBesideJoin : kCloseAlone, 0, 0));
    view.timeCost->text = TimeCostText(duration);
    view.rank->text = std::to_string(record.rank);

    RoleInfoProxy* role = RoleInfoProxy::Current();
    // Level 0 stands in when the role is not available; the level row is checked before any
    // experience is written.
    const std::int32_t level = role ? role->roleBaseInfo().level : 0;
    std::int32_t itemId = 0;
    std::int32_t itemCount = 0;
    // A reward is a list of "id|count" entries. "100014|50,7|2" puts 50, scaled by the level, into
    // the experience text and shows item 7 with a count of 2. The panel has one item cell, so of
    // several item entries the last one wins.
    for (const std::string& entry : StringUtil::Split(record.reward, ',')) {
        if (entry.empty()) continue;
        const std::vector<std::string> parts = StringUtil::Split(entry, '|');
        const std::int32_t id = StringUtil::TryParseInt(parts[0]).value_or(0);
        // An entry without a count, or with one that does not parse, counts as 0.
        const std::int32_t count = parts.size() > 1 ? StringUtil::TryParseInt(parts[1]).value_or(0) : 0;
        if (id == kExperienceId) {
            // ExperienceOf would return the unscaled count for a level without a row. Checking the
            // row first leaves the experience text alone in that case.
            if (StaticDataManager::Instance().GetStaticData<NewLvConfigPo>(level))
                view.exp->text = std::to_string(ExperienceOf(count, level));
        } else {
            itemId = id;
            itemCount = count;
        }
    }
    host::GameObject& cell = view.itemCell->GetGameObject();
    // The cell is hidden when the reward held no item, and the item feature draws into it only
    // when the id is above 0.
    cell.SetActive(itemId > 0);
    if (itemId > 0) {
        const auto& showCell = ActivitySeams::Instance().showItemCell;
        showCell(cell, itemId, itemCount, false);
    }
    std::string line = "race: finish panel: " + text + " | time " + view.timeCost->text + " | rank " +
                       view.rank->text + " | experience " + view.exp->text;
    if (itemId > 0) line += " | item " + std::to_string(itemId) + " x" + std::to_string(itemCount);
    host::UserLines::Say(line);
}

void ParkourFinishViewMediator::Close() {
    ParkourFinishView* shown = view();
    if (!shown) return;
    // Cleared before hiding, so a second close finds no view and does nothing.
    view_ = nullptr;
    UIManager::HideUI(shown->uiAssetName(), true, true);
}

void ParkourFinishViewMediator::Join() {
    // The way to the race's start NPC is the activity hall's, which leads the player there.
    host::Log::Info("race: the player goes to the master race (activity " +
                    std::to_string(ParkourProxy::kActivityId) + ")");
    // The panel goes first, so it is no longer in the way when the hall starts leading the player.
    // It closes even if there is no activity proxy to take over.
    Close();
    if (QOVActivityProxy* activities = QOVActivityProxy::Current())
        activities->GotoActivity(ParkourProxy::kActivityId);
}
