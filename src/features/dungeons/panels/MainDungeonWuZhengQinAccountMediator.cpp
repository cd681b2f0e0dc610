/*
 * Shows the result of a layered dungeon from the record in a notification's body, while the
 * notification's type picks the form. OnShow copies the record and opens the screen, then Fill
 * writes time, count and awards and asks for the leave button. One award string feeds both
 * fillers: ids known to IconOf go to the icons and, in form 1, the other ids become item cells.
 * Both closing notifications end in Close, which needs a live panel.
 */
#include "features/dungeons/panels/MainDungeonWuZhengQinAccountMediator.h"

#include <array>
#include <utility>
#include <vector>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/DungeonAccountData.h"
#include "core/records/NewItemPo.h"
#include "features/dungeons/AwardText.h"
#include "features/dungeons/DungeonSeams.h"
#include "features/dungeons/MainDungeonProxy.h"
#include "features/dungeons/MainDungeonUtil.h"
#include "host/log/UserLines.h"
#include "host/mvc/Notification.h"
#include "host/scene/GameObject.h"
#include "host/widgets/RectTransform.h"
#include "role/RoleSeams.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"
#include "util/string/StringUtil.h"
#include "world/scene/SceneController.h"

namespace {

using N = NotificationConstant;
using Self = MainDungeonWuZhengQinAccountMediator;

// These two are activity ids, passed to the activity seams; they are not compared with a dungeon's
// task type.
constexpr std::int32_t kRingQuest = 5102;
constexpr std::int32_t kGoldCopy = 5120;
// The next three are compared with the result of GetDungeonTaskType, while kResourceItemType is
// compared with an item record's type.
constexpr std::int32_t kGoldCopyType = 4;
constexpr std::int32_t kNoCountType = 18;
constexpr std::int32_t kSevenDaysType = 15;
constexpr std::int32_t kResourceItemType = 3;
constexpr const char* kCellTemplate = "ItemCellView";

// The resources the three icons stand for.
constexpr std::int32_t kLevelExp = 100014;
constexpr std::int32_t kExperience = 100001;
constexpr std::int32_t kCopper = 100002;
constexpr std::int32_t kLevelExperienc = 100015;
constexpr std::int32_t kExperienc = 100011;

// The icon (1 to 3) of a resource, 0 for any other id.
int IconOf(std::int32_t id) {
    // Two ids share icon 1 and two share icon 3. The 0 for other ids matters twice: FillIcons
    // skips such an entry and FillItems makes a cell of it.
    if (id == kLevelExp || id == kExperience) return 1;
    if (id == kCopper) return 2;
    if (id == kLevelExperienc || id == kExperienc) return 3;
    return 0;
}

// Joins the runs made and the target: 3 runs of "20" give "3/20". An empty runs is written as 0.
std::string Count(const std::optional<std::int32_t>& runs, const std::string& of) {
    return std::to_string(runs.value_or(0)) + "/" + of;
}

}  // namespace

MainDungeonWuZhengQinAccountMediator::MainDungeonWuZhengQinAccountMediator()
    : TableMediator(NAME), dungeonProxy(MainDungeonProxy::Current()) {
    using V = MainDungeonWuZhengQinAccountView;
    // The view is registered under the asset name that ends kPath, before OnShow can open that
    // path.
    UIViewLoader::RegisterView<V>(V::kAssetName, {V::kAssetName});
}

host::InterestTable<Self> MainDungeonWuZhengQinAccountMediator::Interests() {
    return {
        {N::SHOW_ACTIVITY_PASS_LAYER_VIEW, &Self::OnShow},
        {N::UI_MAIN_DUNGEON_WUZHENGQIN_WIN_ACCOUNT_DESTORY, &Self::OnDestroy},
        {N::ROLE_LOGIN_GAME_SERVER_SUCCESS, &Self::OnLogin},
    };
}

void MainDungeonWuZhengQinAccountMediator::OnShow(const host::Notification& notification) {
    // Without a record in the body nothing opens, and the task panel is left as it is.
    const auto* body = notification.BodyAs<DungeonAccountData>();
    if (!body) return;
    // Copied because the callback below may run after the notification has gone.
    const DungeonAccountData record = *body;
    // A type that is absent or not a number gives form 0, the one with the time.
    const std::int32_t form = StringUtil::TryParseInt(notification.Type().value_or("")).value_or(0);
    NotifyFacade(N::CHANGE_NEWTASKPANEL_SHOW_HIDE, false);
    OpenScreenFor<MainDungeonWuZhengQinAccountView>(
        self_, kPath, {},
        [record, form](MainDungeonWuZhengQinAccountMediator& m, MainDungeonWuZhengQinAccountView& panel) {
            // Compared before myPanel is overwritten below; after that the two would be equal and
            // a new panel would never get its first hiding.
            const bool fresh = &panel != m.myPanel.Get();
            m.view = &panel;
            m.myPanel = &panel;
            panel.DeclareWidgets();
            if (fresh) {
                // As the screen's asset has them: the icons and the item line hidden.
                for (host::Image* icon :
                     {panel.Image_AwardIcon_1, panel.Image_AwardIcon_2, panel.Image_AwardIcon_3})
                    icon->GetGameObject().SetActive(false);
                panel.Text_TianGangDiSha->GetGameObject().SetActive(false);
            }
            // Runs last, since it writes through the widgets DeclareWidgets looked up and turns on
            // icons the block above may have hidden.
            m.Fill(panel, record, form);
        });
}

void MainDungeonWuZhengQinAccountMediator::Fill(MainDungeonWuZhengQinAccountView& panel,
                                                const DungeonAccountData& record, std::int32_t form) {
    const std::int32_t type = MainDungeonProxy::GetDungeonTaskType(record.raidTemId);
    const std::int32_t seconds = record.time;
    // Minutes are taken modulo 60 and neither number is padded: 125 seconds gives 2分5秒.
    panel.Text_Time->text = std::to_string(seconds / 60 % 60) + "分" + std::to_string(seconds % 60) + "秒";
    FillCount(panel, type);
    // An empty award leaves the icons in the state they already have.
    if (!record.award.empty()) FillIcons(panel, record.award);
    // Comes after FillCount, so in form 1 the whole time block is hidden whatever FillCount turned
    // on inside it.
    if (form == 1) FillItems(panel, record.award, type);
    std::string said = "on screen: the pass-layer account";
    if (form == 1) {
        said += ", " + std::to_string(panel.AwardItem->GetGameObject().ChildCount()) + " item cells";
    } else {
        said += " after " + panel.Text_Time->text;
        // The count goes into the line only when it is showing and has text; FillCount hides it
        // for kNoCountType.
        if (panel.Text_Count->GetGameObject().ActiveSelf() && !panel.Text_Count->text.empty())
            said += ", today " + panel.Text_Count->text;
    }
    const std::array<std::pair<host::Image*, host::Text*>, 3> icons = {
        std::pair{panel.Image_AwardIcon_1, panel.Text_Value_1},
        std::pair{panel.Image_AwardIcon_2, panel.Text_Value_2},
        std::pair{panel.Image_AwardIcon_3, panel.Text_Value_3}};
    static constexpr const char* kIconNames[] = {"experience", "copper", "level experience"};
    // Only icons that are showing are named, in icon order and not in the order of the award
    // string.
    for (std::size_t i = 0; i < icons.size(); ++i)
        if (icons[i].first->GetGameObject().ActiveSelf())
            said += ", " + std::string(kIconNames[i]) + " " + icons[i].second->text;
    host::UserLines::Say(said);
    // Sent once the panel is filled; MainDungeonTianGangDiShaExitButtonMediator answers it by
    // opening the leave button.
    NotifyFacade(N::SHOW_ACTIVITY_PASS_LAYER_EXIT_VIEW);
}

// Writes today's runs against a target. kNoCountType hides label and count, kGoldCopyType takes
// its target from the recommended times, and the other types use a fixed 20. With 2 runs and 3
// recommended the gold copy shows "2/3"; another counted type shows "2/20".
void MainDungeonWuZhengQinAccountMediator::FillCount(MainDungeonWuZhengQinAccountView& panel,
                                                     std::int32_t type) {
    host::GameObject& label = panel.Text_CountToday->GetGameObject();
    host::GameObject& count = panel.Text_Count->GetGameObject();
    if (type == kNoCountType) {
        label.SetActive(false);
        count.SetActive(false);
        return;
    }
    const DungeonSeams& hall = DungeonSeams::Instance();
    const std::int32_t activity = type == kGoldCopyType ? kGoldCopy : kRingQuest;
    const std::optional<std::int32_t> runs = hall.activityRunsWhenOpen(activity);
    // No value for the activity leaves label, count and text untouched, and so does a missing
    // recommendation below.
    if (!runs) return;
    std::string text;
    if (type == kGoldCopyType) {
        const std::optional<std::int32_t> recommended = hall.activityRecommendTimes(kGoldCopy);
        if (!recommended) return;
        text = Count(runs, std::to_string(*recommended));
    } else {
        text = Count(runs, "20");
    }
    label.SetActive(true);
    count.SetActive(true);
    panel.Text_Count->text = text;
}

// Reads entries of the form id|amount split by commas: "100001|500,100002|80" shows icon 1 with
// 500 and icon 2 with 80. When two entries share an icon the later amount replaces the earlier
// one; they are not added up.
void MainDungeonWuZhengQinAccountMediator::FillIcons(MainDungeonWuZhengQinAccountView& panel,
                                                     const std::string& award) {
    const std::array<host::Image*, 3> icons = {panel.Image_AwardIcon_1, panel.Image_AwardIcon_2,
                                               panel.Image_AwardIcon_3};
    const std::array<host::Text*, 3> values = {panel.Text_Value_1, panel.Text_Value_2, panel.Text_Value_3};
    for (const std::string& entry : StringUtil::Split(award, ',')) {
        const std::vector<std::string> parts = StringUtil::Split(entry, '|');
        const int icon = IconOf(StringUtil::TryParseInt(parts[0]).value_or(0));
        // Skips ids without an icon and ids that do not parse, which count as 0.
        if (icon == 0) continue;
        icons[static_cast<std::size_t>(icon - 1)]->GetGameObject().SetActive(true);
        // An entry without an amount still shows its icon, with empty text.
        values[static_cast<std::size_t>(icon - 1)]->text = parts.size() > 1 ? parts[1] : std::string();
    }
}

void MainDungeonWuZhengQinAccountMediator::FillItems(MainDungeonWuZhengQinAccountView& panel,
                                                     const std::string& award, std::int32_t type) {
    // An award of fewer than two entries makes no cells, even if its one entry is an ordinary
    // item.
    const std::vector<AwardText::Entry> pairs = award.empty() || StringUtil::Split(award, ',').size() < 2
                                                    ? std::vector<AwardText::Entry>{}
                                                    : AwardText::Parse(award);
    host::GameObject& parent = panel.AwardItem->GetGameObject();
    const RoleSeams& items = RoleSeams::Instance();
    std::int32_t made = 0;
    for (const AwardText::Entry& pair : pairs) {
        // The limit counts cells made, not entries read, so resources skipped below use up no
        // place. "100001|500,2001|1,2002|3" makes two cells.
        if (made >= kMaxCells) break;
        if (IconOf(pair.itemId) != 0) continue;
        host::GameObject* cell = MainDungeonUtil::CreateUITemplate(kCellTemplate, &parent);
        // When the template gives no cell, a plain object of the same name takes its place, so the
        // code below has a cell to work on.
        if (!cell) cell = &host::GameObject::Create(kCellTemplate, &parent);
        const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(pair.itemId);
        // In a kSevenDaysType dungeon a resource item is drawn without its count; an item with no
        // record takes the other branch.
        if (type == kSevenDaysType && row && row->type == kResourceItemType) {
            items.updateItemCellView(*cell, pair.itemId, std::nullopt);
        } else {
            items.UpdateItemCellView2(*cell, pair.itemId, pair.count, false);
        }
        // The icon and the count are adjusted only if the cell has them; otherwise its layout
        // stays as it is.
        if (host::GameObject* icon = cell->FindChild("ItemIcon"))
            if (auto* rect = icon->GetComponent<host::RectTransform>()) rect->SetSizeDelta({50, 50});
        if (host::GameObject* count = cell->FindChild("Count1"))
            if (auto* rect = count->GetComponent<host::RectTransform>()) rect->SetAnchoredPosition({20, -15});
        ++made;
    }
    // Done even when no cell was made, so form 1 shows the line in place of the time in every
    // case.
    panel.TimeCount->GetGameObject().SetActive(false);
    panel.Text_TianGangDiSha->GetGameObject().SetActive(true);
}

// The caller must have checked myPanel, as shown is used unchecked. It is read before the handles
// are emptied because HideUI still needs its asset name.
void MainDungeonWuZhengQinAccountMediator::Close() {
    MainDungeonWuZhengQinAccountView* shown = myPanel.Get();
    view = nullptr;
    myPanel = nullptr;
    UIManager::HideUI(shown->uiAssetName(), true, false);
}

// Brings back the task panel that OnShow hid, but only when a result was really up.
void MainDungeonWuZhengQinAccountMediator::OnDestroy() {
    if (!myPanel) return;
    Close();
    NotifyFacade(N::CHANGE_NEWTASKPANEL_SHOW_HIDE, true);
}

// A login inside a dungeon keeps the result on screen; outside one it is closed.
void MainDungeonWuZhengQinAccountMediator::OnLogin() {
    if (!myPanel || SceneController::isInDungeon) return;
    Close();
}
