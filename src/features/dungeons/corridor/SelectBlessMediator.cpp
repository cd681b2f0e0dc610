/*
 * Runs the screen where corridor points buy layers of blessings before a run. Opening it loads the
 * view, and OnViewReady then wires the buttons, builds the rows from two system parameters and
 * copies the points into the view. Buy lowers only that copy, while the layers are counted in the
 * shared corridor model. Go sends the challenge from the model and Close hides the screen, and
 * both empty the counts. The callbacks reach the mediator through a weak pointer to self_, so they
 * may outlive it.
 */
#include "features/dungeons/corridor/SelectBlessMediator.h"

#include <string>
#include <utility>

#include "base/text/LocalizationText.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/SystemParamPo.h"
#include "features/dungeons/corridor/BlessingItem.h"
#include "features/dungeons/corridor/EndlessCorridorProxy.h"
#include "features/dungeons/corridor/SelectBlessingView.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/view/UIViewLoader.h"
#include "util/string/StringUtil.h"

namespace {

using N = NotificationConstant;

// A missing row reads the same as an empty parameter, which BuildRows takes as no prices or no
// blessings.
std::string Param(std::int32_t id) {
    const SystemParamPo* row = StaticDataManager::Instance().GetStaticData<SystemParamPo>(id);
    return row ? row->param : std::string();
}

}  // namespace

SelectBlessMediator::SelectBlessMediator()
    : TableMediator(NAME), self_(std::make_shared<SelectBlessMediator*>(this)) {
    if (host::Facade* facade = host::Facade::Current()) facade->RetrieveProxy(EndlessCorridorProxy::NAME);
    UIViewLoader::RegisterView<SelectBlessingView>(SelectBlessingView::kType,
                                                   {SelectBlessingView::kAssetName});
    // The blessing list names its cells by this same type, so the component has to be registered
    // before the view builds its list.
    host::Template::RegisterComponent(
        BlessingItem::kType,
        [](host::GameObject& object, const nlohmann::json&) { object.AddComponent<BlessingItem>(); });
}

// Clears the pointer inside the shared box, so a callback that still holds the box finds null
// instead of a dead mediator.
SelectBlessMediator::~SelectBlessMediator() { *self_ = nullptr; }

host::InterestTable<SelectBlessMediator> SelectBlessMediator::Interests() {
    return {
        {N::UI_SELECT_BLESSING_OPEN, &SelectBlessMediator::OnOpen},
        {N::UI_SELECT_BLESSING_CLOSE, &SelectBlessMediator::Close},
    };
}

std::vector<std::shared_ptr<BlessingItemVO>> SelectBlessMediator::BuildRows() {
    std::vector<std::shared_ptr<BlessingItemVO>> rows;
    const std::string costs = Param(kCostsParam);
    const std::vector<std::string> prices =
        costs.empty() ? std::vector<std::string>() : StringUtil::Split(costs, '|');
    const std::string blessings = Param(kBlessingsParam);
    if (blessings.empty()) return rows;
    const std::vector<std::string> ids = StringUtil::Split(blessings, '|');
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (ids[i].empty()) continue;
        auto row = std::make_shared<BlessingItemVO>();
        row->value = ids[i];
        // The id comes from the place in the parameter, not from the number of rows made, because
        // Buy uses it to find the model's counter. If the split gives "a", "" and "b", the rows
        // get ids 1 and 3.
        row->id = static_cast<std::int32_t>(i) + 1;
        if (prices.size() > 2) row->cost = prices[2];
        rows.push_back(std::move(row));
    }
    return rows;
}

void SelectBlessMediator::OnOpen() {
    OpenScreenFor<SelectBlessingView>(self_, kPath, {CanvasLayerOption::Game, true, true, false},
                                      &SelectBlessMediator::OnViewReady);
}

void SelectBlessMediator::OnViewReady(SelectBlessingView& view) {
    // Must come first: the button and text pointers used below are null until the widgets are
    // declared.
    view.DeclareWidgets();
    view_ = &view;
    std::weak_ptr<SelectBlessMediator*> weak = self_;
    BindClick(view.m_Go, weak, &SelectBlessMediator::Go);
    BindClick(view.m_closeBtn, weak, &SelectBlessMediator::Close);
    DynamicInfinityListRenderer& list = view.infoList();
    list.InitRendererList(
        [weak](DynamicInfinityItem* cell) {
            // Both tests are needed: the lock fails once the box is gone, and the inner pointer is
            // null once the mediator has been destroyed.
            if (const auto self = weak.lock(); self && *self) (*self)->OnBuy(cell);
        },
        {});
    rows_ = BuildRows();
    if (!rows_.empty()) list.SetDataProvider(MakeListRecords(rows_));
    const EndlessCorridorProxy* corridor = EndlessCorridorProxy::Current();
    // A working copy for this visit. Purchases lower it and leave the model's points alone, so
    // opening the screen again starts from the model's figure.
    view.m_jifen = corridor ? corridor->m_endlessRorridorVo.m_jiFen : 0;
    view.m_scoreText->text = std::to_string(view.m_jifen);
    std::string names;
    for (const auto& row : rows_) names += " " + row->value + "(" + row->cost + ")";
    host::UserLines::Say("on screen: corridor blessings, " + view.m_scoreText->text + " points:" + names);
}

// A cell that is missing or has no row behind it is ignored.
void SelectBlessMediator::OnBuy(DynamicInfinityItem* cell) {
    const std::shared_ptr<BlessingItemVO> row = cell ? cell->GetData<BlessingItemVO>() : nullptr;
    if (row) Buy(*row);
}

// A price that is no number costs nothing.
void SelectBlessMediator::Buy(BlessingItemVO& row) {
    // Points are checked before the layer limit, and nothing changes until both pass. With 100
    // points, a cost of 30, 2 layers and a limit of 3, the purchase leaves 3 layers and 70 points;
    // the next one is refused because 3 is less than 4.
    SelectBlessingView* view = View();
    EndlessCorridorProxy* corridor = EndlessCorridorProxy::Current();
    if (!view) return;
    const std::int32_t cost = StringUtil::TryParseInt(row.cost).value_or(0);
    if (view->m_jifen < cost) {
        PopTips::ShowPopTips(LocalizationText::GetText("Bless_jfbz"));
        return;
    }
    std::int32_t* counter = corridor ? corridor->BuffCounter(row.id) : nullptr;
    const std::int32_t layers = counter ? *counter : 0;
    if (row.maxLayerCount < layers + 1) {
        PopTips::ShowPopTips(LocalizationText::GetText("Bless_yjddzdcs"));
        return;
    }
    // The layer count was read before this step, so layers + 1 below equals the counter's new
    // value.
    if (counter) ++*counter;
    row.isShowLayer = true;
    row.layerCount = layers + 1;
    view->m_jifen -= cost;
    view->m_scoreText->text = std::to_string(view->m_jifen);
    // The row was changed in place, so the list is told to show it again.
    view->infoList().RefreshDataProvider();
    host::UserLines::Say("corridor: blessing " + row.value + " bought, " + std::to_string(row.layerCount) +
                         " layer(s); " + view->m_scoreText->text + " points left");
}

// Leaves the screen open: it closes when PlayerEnter reports the entry and sends the close
// notification.
void SelectBlessMediator::Go() {
    EndlessCorridorProxy* corridor = EndlessCorridorProxy::Current();
    if (!corridor) return;
    const EndlessRorridorVO& vo = corridor->m_endlessRorridorVo;
    host::UserLines::Say("corridor: entering in mode " + std::to_string(vo.m_type) + " with blessings " +
                         std::to_string(vo.m_buff1Num) + "," + std::to_string(vo.m_buff2Num) + "," +
                         std::to_string(vo.m_buff3Num) + "," + std::to_string(vo.m_buff4Num));
    // The request has to go out before the counts are emptied, or the bought layers would be
    // missing from it.
    corridor->RequestChallenge();
    corridor->EmptyBuff();
}

void SelectBlessMediator::Close() {
    // Sent even when no blessing screen is open, since the view is only checked afterwards.
    SendNotification(N::UI_ENDLESS_CORRIDOR_WIN_COUNT);
    SelectBlessingView* view = View();
    if (!view) return;
    // Forgetting the view first makes a repeated Close stop at the check above; the local pointer
    // still supplies the asset name.
    view_ = nullptr;
    UIManager::HideUI(view->uiAssetName(), true, true);
    if (EndlessCorridorProxy* corridor = EndlessCorridorProxy::Current()) corridor->EmptyBuff();
}
