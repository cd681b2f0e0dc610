/*
 * Runs the random event's box from question to outcome. A show notification stores the event id
 * and fills the question, a click on an answer sends the id with 1 or 2, and the box stays on the
 * question until a refresh notification brings the outcome. That refresh names its own event and
 * answer, from which the outcome text and the rewards are looked up in the static row. Screen and
 * click callbacks reach the mediator through self_, which the destructor sets to null.
 */
#include "features/activity/events/RondomBoxMediator.h"

#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "features/activity/ActivitySeams.h"
#include "features/activity/events/RandomBoxUI.h"
#include "features/activity/events/RandomEvantPo.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/RowWidget.h"
#include "ui/view/UIViewLoader.h"
#include "util/string/StringUtil.h"

namespace {

using N = NotificationConstant;

// The reward cells' places by the number of rewards (rows) and the reward's place (columns).
constexpr float kLayout[5][5][2] = {
    {{0, 40}},
    {{-50, 40}, {50, 40}},
    {{-100, 40}, {0, 40}, {100, 40}},
    {{-50, 80}, {50, 80}, {-50, -20}, {50, -20}},
    {{-50, 82}, {50, 82}, {-100, 15}, {0, 15}, {100, 15}},
};

// Null when the id has no row, which both callers check before they read any text.
const RandomEvantPo* EventRow(std::int32_t id) {
    return StaticDataManager::Instance().GetStaticData<RandomEvantPo>(id);
}

}  // namespace

RondomBoxMediator::RondomBoxMediator()
    : TableMediator(NAME), self_(std::make_shared<RondomBoxMediator*>(this)) {
    // The item model sends the answers; it is asked for again when used.
    if (host::Facade* facade = host::Facade::Current()) facade->RetrieveProxy("ItemProxy");
    UIViewLoader::RegisterView<RandomBoxUI>(RandomBoxUI::kAssetName, {RandomBoxUI::kAssetName});
}

// Whoever still shares the pointer sees null from here on and not a destroyed mediator.
RondomBoxMediator::~RondomBoxMediator() { *self_ = nullptr; }

host::InterestTable<RondomBoxMediator> RondomBoxMediator::Interests() {
    return {
        {N::RANDOM_BOX_SHOW_UI, &RondomBoxMediator::OnShow},
        {N::RANDOM_BOX_CLOSE_UI, &RondomBoxMediator::OnClose},
        {N::RANDOM_BOX_REFRESH_REWARD, &RondomBoxMediator::OnRefreshReward},
    };
}

// With n = 4 and i = 2 this reads kLayout[3][2], which is (-50, -20), the left cell of the lower
// row. The i >= n check matters because the unused places of a shorter row are zero-filled and
// would pass for a real position at (0, 0).
std::optional<glm::vec3> RondomBoxMediator::CellPosition(std::size_t n, std::size_t i) {
    if (n < 1 || n > 5 || i >= n) return std::nullopt;
    return glm::vec3(kLayout[n - 1][i][0], kLayout[n - 1][i][1], 0);
}

void RondomBoxMediator::OnShow(std::int32_t eventId) {
    // Set before either path, because FillQuestion looks the row up by it and Answer sends it
    // later.
    eventId_ = eventId;
    if (RandomBoxUI* shown = view()) {
        FillQuestion(*shown);
        return;
    }
    OpenScreenFor<RandomBoxUI>(self_, kPath, {CanvasLayerOption::Game, true, false, false},
                               &RondomBoxMediator::OnViewReady);
}

void RondomBoxMediator::OnViewReady(RandomBoxUI& view) {
    // Fills the widget pointers that the bindings and FillQuestion below depend on.
    view.DeclareWidgets();
    view_ = &view;
    std::weak_ptr<RondomBoxMediator*> weak = self_;
    BindClick(view.btn_oneBtn, weak, [](RondomBoxMediator& m) { m.Answer(1); });
    BindClick(view.btn_twoBtn, weak, [](RondomBoxMediator& m) { m.Answer(2); });
    BindClick(view.btn_okBtn, weak, &RondomBoxMediator::OnClose);
    BindClick(view.btn_closeBtn, weak, &RondomBoxMediator::OnClose);
    FillQuestion(view);
}

void RondomBoxMediator::FillQuestion(RandomBoxUI& view) {
    // A box that still shows the outcome of an earlier event goes back to its question here.
    SetShown(view.gb_reward, false);
    SetShown(view.gb_panel, true);
    const RandomEvantPo* row = EventRow(eventId_);
    if (!row) return;
    view.txt_panel_prompt->text = row->question;
    view.txt_ontBtn->text = row->answer1;
    view.txt_twoBtn->text = row->answer2;
    host::UserLines::Say("random event: " + row->question + " [" + row->answer1 + "] [" + row->answer2 + "]");
}

// Only sends. Neither the groups nor the texts change until OnRefreshReward is called with the
// result.
void RondomBoxMediator::Answer(std::int32_t answer) {
    const auto& send = ActivitySeams::Instance().randomMosterAward;
    send(eventId_, answer);
}

void RondomBoxMediator::OnClose() {
    RandomBoxUI* shown = view();
    if (!shown) return;
    // Dropped before hiding, so a repeated close returns early and a later refresh is ignored. The
    // local pointer still supplies the asset name.
    view_ = nullptr;
    UIManager::HideUI(shown->uiAssetName(), true, false);
}

// The body is "event id|answer": "7|1" picks the first answer's text and reward of event 7, and
// any second part other than "1" picks the second answer's. The row comes from this id and not
// from eventId_. A malformed body, an unknown event or a closed box leaves everything as it was.
void RondomBoxMediator::OnRefreshReward(const std::string& body) {
    RandomBoxUI* shown = view();
    if (body.empty() || !shown) return;
    const std::vector<std::string> parts = StringUtil::Split(body, '|');
    if (parts.size() != 2) return;
    const std::optional<std::int32_t> id = StringUtil::TryParseInt(parts[0]);
    const RandomEvantPo* row = id ? EventRow(*id) : nullptr;
    if (!row) return;
    const bool first = parts[1] == "1";
    const std::string& reward = first ? row->taskAward1 : row->taskAward2;
    const std::string& outcome = first ? row->notify1 : row->notify2;
    shown->txt_reward_prompt->text = outcome;
    shown->txt_notHaveReward_prompt->text = outcome;
    SetShown(shown->gb_reward, true);
    SetShown(shown->gb_panel, false);

    // An empty reward column is how a row says that the answer earns nothing.
    const bool rewarded = !reward.empty();
    std::string line = "random event: " + outcome;
    if (rewarded) {
        const std::vector<std::string> entries = StringUtil::Split(reward, ',');
        const std::array<host::Image*, RandomBoxUI::kCells> cells = shown->itemCellViewList();
        const auto& showCell = ActivitySeams::Instance().showItemCell;
        for (std::size_t i = 0; i < entries.size() && i < cells.size(); ++i) {
            const std::vector<std::string> item = StringUtil::Split(entries[i], '|');
            // The layout follows the number of entries, skipped ones included: three entries use
            // the places at x = -100, 0 and 100, even if one of them is malformed.
            const std::optional<glm::vec3> at = CellPosition(entries.size(), i);
            if (entries[i].empty() || item.size() != 2 || !at || !cells[i]) continue;
            // A number that does not parse becomes 0; the entry is still drawn.
            const std::int32_t itemId = StringUtil::TryParseInt(item[0]).value_or(0);
            const std::int32_t count = StringUtil::TryParseInt(item[1]).value_or(0);
            host::GameObject& cell = cells[i]->GetGameObject();
            cell.GetTransform().SetLocalPosition(*at);
            cell.SetActive(true);
            showCell(cell, itemId, count, true);
            line += " | item " + std::to_string(itemId) + " x" + std::to_string(count);
        }
        // Hides cells that an earlier outcome may have filled. With two entries, cells 2, 3 and 4
        // go off.
        for (std::size_t i = entries.size(); i < cells.size(); ++i) SetShown(cells[i], false);
    }
    // Exactly one of the two groups is shown, whatever the previous outcome left visible.
    SetShown(shown->gb_have, rewarded);
    SetShown(shown->gb_noHave, !rewarded);
    if (!rewarded) line += " | no reward";
    host::UserLines::Say(line);
}
