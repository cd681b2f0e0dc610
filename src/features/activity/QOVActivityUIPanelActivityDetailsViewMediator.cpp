/*
 * Opens the popup for an activity id and fills it from the static row, the activity model and, for
 * two ids, the dreamland model. CreatItemDetailsPanel checks the row and loads the screen, then
 * Fill writes the widgets and binds the buttons; a later id can refill the panel already held. The
 * ways of closing meet in HideView, which gives up the panel handle before hiding the screen. The
 * point buttons lead through OfferItem to the bag or the get-way view.
 */
#include "features/activity/QOVActivityUIPanelActivityDetailsViewMediator.h"

#include <glm/vec3.hpp>
#include <string>

#include "base/sprite/SpriteLoader.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/GameSystemPo.h"
#include "core/records/SystemParamPo.h"
#include "features/activity/ActivitySeams.h"
#include "features/activity/QOVActivityProxy.h"
#include "features/activity/QOVActivityUIPanelActivityDetailsView.h"
#include "features/dungeons/dreamland/DreamlandProxy.h"
#include "host/log/UserLines.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/util/Util_ZADSeams.h"
#include "ui/view/RowWidget.h"
#include "ui/view/UIViewLoader.h"
#include "util/kit/KitLite.h"
#include "util/string/StringUtil.h"

namespace {

using N = NotificationConstant;
using DetailsMediator = QOVActivityUIPanelActivityDetailsViewMediator;

constexpr std::int32_t kWuZhengQin = 5102;
constexpr std::int32_t kDreamland = 5103;
constexpr std::int32_t kGetWayAmount = 2;

// Moves the widget to x on its own y, z 0.
void KeepY(host::Component* widget, float x) {
    // The y is read from the widget's present position, so repeated fills give the same place.
    if (!widget) return;
    host::Transform& at = widget->GetGameObject().GetTransform();
    at.SetLocalPosition(glm::vec3(x, at.LocalPosition().y, 0));
}

}  // namespace

DetailsMediator::QOVActivityUIPanelActivityDetailsViewMediator() : QOVActivityBaseMediator(NAME) {
    UIViewLoader::RegisterView<QOVActivityUIPanelActivityDetailsView>(
        QOVActivityUIPanelActivityDetailsView::kAssetName,
        {QOVActivityUIPanelActivityDetailsView::kAssetName});
}

host::InterestTable<DetailsMediator> DetailsMediator::Interests() {
    return {
        {N::UI_QOVACTIVITY_PANEL_ACTIVITY_DETAILS_CREATE, &DetailsMediator::CreatItemDetailsPanel},
        {N::UI_QOVACTIVITY_PANEL_ACTIVITY_DETAILS_CLOSE, &DetailsMediator::HideView},
        {N::OPEN_NPCDIALOGPANEL_STATE, &DetailsMediator::OnNpcDialog},
        {N::UI_MAIN_DUNGEON_PANEL_ENTER_CREATE, &DetailsMediator::HideView},
    };
}

std::string DetailsMediator::TimeText(const GameSystemPo& row) {
    // No opening time means all day, and the week days are then not shown.
    if (row.openTime.empty()) return "全天";
    // Counts the parts and not their values: 1|2|3|4|5|6|7 makes seven and reads as the whole
    // week, while 1|3|5 goes to getOpenTime.
    const bool everyDay = !row.weekDay.empty() && StringUtil::Split(row.weekDay, '|').size() == 7;
    const std::string days = everyDay ? "周1至周7，" : KitLite::getOpenTime(row.weekDay);
    // A temporary activity object is used just for its span formatting; it points at the caller's
    // row, which must outlive this call.
    ActivityVO spans;
    spans.gameSystemPo = &row;
    return days + spans.buildOpenTimeStr();
}

// The position decides the use: 0 is the dreamland point item, 1 the dreamland burning point item,
// 2 the burning point item for 5102.
std::vector<std::int32_t> DetailsMediator::PointItems() {
    std::vector<std::int32_t> items{0, 0, 0};
    const SystemParamPo* param = StaticDataManager::Instance().GetStaticData<SystemParamPo>(kPointItemsParam);
    if (!param || param->param.empty()) return items;
    const std::vector<std::string> parts = StringUtil::Split(param->param, '|');
    // With fewer than three parts the whole list stays 0: 7|8 gives 0, 0, 0, while 7|x|9 gives 7,
    // 0, 9.
    if (parts.size() < 3) return items;
    for (std::size_t i = 0; i < 3; ++i) items[i] = StringUtil::TryParseInt(parts[i]).value_or(0);
    return items;
}

void DetailsMediator::CreatItemDetailsPanel(std::int32_t id) {
    // An id without a row opens nothing.
    if (!StaticDataManager::Instance().GetStaticData<GameSystemPo>(id)) {
        host::UserLines::Say("activity: no details for activity " + std::to_string(id));
        return;
    }
    OpenScreenFor<QOVActivityUIPanelActivityDetailsView>(
        Weak(), QOVActivityUIPanelActivityDetailsView::kPath, {CanvasLayerOption::Game, false, true, false},
        [id](DetailsMediator& m, QOVActivityUIPanelActivityDetailsView& panel) {
            // A panel already held is kept, and Fill works on that one through view().
            if (!m.myPanel) m.myPanel = &panel;
            m.Fill(id);
        });
}

void DetailsMediator::Fill(std::int32_t id) {
    QOVActivityUIPanelActivityDetailsView* panel = view();
    QOVActivityProxy* activities = QOVActivityProxy::Current();
    const GameSystemPo* row = StaticDataManager::Instance().GetStaticData<GameSystemPo>(id);
    // The row is looked up again because Fill gets just the id; without panel, model or row
    // nothing is written.
    if (!panel || !activities || !row) return;
    panel->Prepare();
    const auto self = Weak();
    BindClick(panel->Img_Mask, self,
              [](DetailsMediator& m) { m.SendNotification(N::UI_QOVACTIVITY_PANEL_ACTIVITY_DETAILS_CLOSE); });
    BindClick(panel->Btn_Goto, self, [](DetailsMediator& m) {
        // Reads the id from the panel, before HideView drops the handle that view() needs.
        if (QOVActivityUIPanelActivityDetailsView* shown = m.view())
            if (QOVActivityProxy* model = QOVActivityProxy::Current()) model->activityGoTo(shown->id);
        m.HideView();
    });
    BindClick(panel->Btn_Sprite, self, [id](DetailsMediator& m) {
        if (const GameSystemPo* shown = StaticDataManager::Instance().GetStaticData<GameSystemPo>(id))
            m.SendNotification(N::ELFVIEW_OPEN, std::vector<std::any>{std::int32_t{1}, shown->name});
    });
    // AddListener adds to the listeners already there, so without the clearing a refilled panel
    // would log each toggle change several times.
    panel->Tog_SetReminder->onValueChanged.RemoveAllListeners();
    panel->Tog_SetReminder->onValueChanged.AddListener(
        [](bool on) { host::UserLines::Say(on ? "开启了活动提示" : "关闭了活动提示"); });

    // May be null for an id that has a row but no activity object; the go button then stays
    // hidden.
    ActivityVO* vo = activities->getActivityVO(id);
    panel->id = id;
    // If the sprite can't be loaded, the previous image stays.
    if (const std::optional<host::Sprite> icon = SpriteLoader::LoadSprite("SpriteSheet/icon", row->icon))
        panel->Image_Icon->sprite = *icon;
    panel->Text_Name->text = row->name;
    const bool points = id == kWuZhengQin || id == kDreamland;
    SetShown(panel->DianshiShuObj, points);
    if (points) {
        // The points and burning points as the dreamland model last heard them.
        std::pair<std::int32_t, std::int32_t> held{0, 0};
        if (const DreamlandProxy* dreamland = DreamlandProxy::Current())
            held = id == kWuZhengQin
                       ? std::make_pair(dreamland->m_wuZhengQin, dreamland->wuZhengQinBurnningPoint)
                       : std::make_pair(dreamland->m_dreamlandPoint, dreamland->dreamLandBurningPoint);
        panel->dianshuName->SetMarkup(host::Markup::Own("<color=#59DCF7>" + row->name + "点数：</color>"));
        KeepY(panel->dianshuName, -258.8f);
        KeepY(panel->dianshuText, -128.0f);
        KeepY(panel->dianshuImage, id == kWuZhengQin ? 59.4f : 80.7f);
        // Only 5103 has an item for normal points, as onAddNormalPointClick also tests.
        SetShown(panel->btnAddNormalPoint, id == kDreamland);
        panel->bottomPanel->GetGameObject().GetTransform().SetLocalPosition(glm::vec3(60.7f, -42.9f, 0));
        panel->dianshuText->SetMarkup(
            host::Markup::Own("<color=#ABC6CD>" + std::to_string(held.first) + "</color>"));
        panel->showBurningPoint(held.second);
        BindClick(panel->btnAddNormalPoint, self, [id](DetailsMediator& m) { m.onAddNormalPointClick(id); });
        BindClick(panel->btnAddBurningPoint, self,
                  [id](DetailsMediator& m) { m.onAddBurningPointClick(id); });
    } else {
        panel->Text_Desc->GetGameObject().GetTransform().SetLocalPosition(glm::vec3(-317.9f, 103.0f, 0));
        panel->hideBurningPoint();
    }
    panel->Text_Level->SetMarkup(host::Markup::Own(KitLite::GetLevelStringWithColor(row->openLv, "")));
    panel->Text_Time_Value->text = TimeText(*row);
    panel->Text_Desc_Value->text = row->descripe;
    panel->Text_ActiveNum_Value->text = std::to_string(row->livePoint);
    panel->Text_Shape_Value->text = "至少" + std::to_string(row->needPlayerNum) + "人";
    // A new fill replaces the cells of the one before.
    for (host::Image* slot : panel->Img_AwardIcon)
        for (std::size_t i = 0; slot && i < slot->GetGameObject().ChildCount(); ++i)
            host::Engine::Destroy(slot->GetGameObject().GetChild(i));
    std::vector<std::string> rewards;
    if (!row->showAwardItem.empty()) rewards = StringUtil::Split(row->showAwardItem, '|');
    const auto& makeCell = ActivitySeams::Instance().createItemCell;
    const auto& showCell = ActivitySeams::Instance().showItemCell;
    // Bounded by both lists: with five items the first three get slots, though the log line below
    // still counts five.
    for (std::size_t i = 0; i < rewards.size() && i < panel->Img_AwardIcon.size(); ++i) {
        const std::int32_t itemId = StringUtil::TryParseInt(rewards[i]).value_or(0);
        // Zero also stands for text that is no number; its slot stays empty and the following
        // items keep their own slots.
        if (itemId == 0) continue;

        if (host::GameObject* cell = makeCell(itemId, 0, panel->Img_AwardIcon[i]->GetGameObject(), nullptr)) {
            cell->GetTransform().SetLocalPosition(glm::vec3(0));
            cell->GetTransform().SetLocalScale(glm::vec3(1));
            showCell(*cell, itemId, 0, true);
        }
    }
    SetShown(panel->Tog_SetReminder, row->openWarn == 1);
    // Three conditions: an activity object exists, its state says level met and open, and the row
    // has isLead set.
    const bool go = vo && vo->getActivityState() == ActivityState::RequireLvMeetAndOpen && row->isLead != 0;
    SetShown(panel->Btn_Goto, go);
    host::UserLines::Say("on screen: activity details of " + row->name + " (" + std::to_string(id) +
                         "): level " + std::to_string(row->openLv) + ", " + panel->Text_Time_Value->text +
                         ", " + std::to_string(rewards.size()) + " rewards" + (go ? ", go" : ""));
}

void DetailsMediator::HideView() {
    QOVActivityUIPanelActivityDetailsView* panel = view();
    // Without a panel there is nothing to hide, so repeated close notifications end here.
    if (!panel) return;
    const std::string name = panel->uiAssetName();
    // The name is copied before the handle is dropped. With the handle empty, the next opening
    // takes the panel it loads.
    myPanel = nullptr;
    UIManager::HideUI(name, true, true);
}

void DetailsMediator::OnNpcDialog(bool open) {
    // Only the dialog's opening closes the popup; its closing changes nothing.
    if (open) HideView();
}

void DetailsMediator::OfferItem(std::int32_t itemId) {
    // The popup goes first. One held item is then enough to open the bag; with none, the get-way
    // view receives the item id and kGetWayAmount.
    HideView();
    if (Util_ZADSeams::Instance().getParcelItemNumByID(itemId) >= 1)
        SendNotification(N::BAGPACK_OPEN);
    else
        SendNotification(N::SHOW_GET_WAY_VIEW, std::vector<std::int32_t>{itemId, kGetWayAmount});
}

void DetailsMediator::onAddNormalPointClick(std::int32_t activityID) {
    if (activityID == kDreamland) OfferItem(PointItems()[0]);
}

void DetailsMediator::onAddBurningPointClick(std::int32_t activityID) {
    // The item list is read anew on each click, and an id other than these two does nothing.
    if (activityID == kDreamland)
        OfferItem(PointItems()[1]);
    else if (activityID == kWuZhengQin)
        OfferItem(PointItems()[2]);
}
