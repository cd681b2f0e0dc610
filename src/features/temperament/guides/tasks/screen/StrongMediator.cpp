/*
 * Drives the growth-task screen: it opens the view, fills its chapter tabs, task rows and score
 * boxes from ChengZhangProxy, and sends claims back through it. ShowView leads to OnOpened, which
 * prepares the tables, tabs and imageId and then raises STRONGCHENGRENGWU_OPEN, so that
 * SetZhangJIeNum picks the chapter to show. Later notifications redraw the rows, boxes or red
 * points. CurZhangjieNum is the chapter on show, and mStrongView is empty while the screen is
 * closed. Tap callbacks hold self_ weakly, so a late tap does not reach a destroyed mediator.
 */
#include "features/temperament/guides/tasks/screen/StrongMediator.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include <glm/gtc/quaternion.hpp>

#include "base/sprite/SpriteLoader.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/GrowTaskPo.h"
#include "core/records/HeroPo.h"
#include "core/records/NewItemPo.h"
#include "core/records/SystemParamPo.h"
#include "features/temperament/GrowthScreenSeams.h"
#include "features/temperament/TemperamentUIPaths.h"
#include "features/temperament/guides/stronger/GrowStrongerProxy.h"
#include "features/temperament/guides/tasks/ChengZhangProxy.h"
#include "features/temperament/guides/tasks/screen/ChengZhangBtn.h"
#include "features/temperament/guides/tasks/screen/StrongItem.h"
#include "features/temperament/guides/tasks/screen/StrongJifenItem.h"
#include "features/temperament/guides/tasks/screen/StrongView.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/RenderTexture.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"
#include "role/RoleInfoProxy.h"
#include "role/modelview/RoleShowModelView.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/view/CellWidget.h"
#include "ui/view/RowWidget.h"
#include "ui/view/UIViewLoader.h"
#include "util/string/StringUtil.h"

namespace {

using N = NotificationConstant;

constexpr const char* kTabAtlas = "SpriteSheet/Strengthen";
constexpr const char* kIconAtlas = "SpriteSheet/icon";
// This sprite name is the lock itself: SetZhangJIeNum puts it on a tab without data, and
// SelectZhangJieBtn reads it back. No separate flag is kept.
constexpr const char* kLocked = "fengling2";

// Gives the shortest text that reads back as the same float, with a point as the decimal mark in
// any locale: 1.5 becomes "1.5".
std::string FloatText(float value) {
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : "0";
}

// The sprite of the atlas; without the atlas's art the image still names what it shows, so that
// the lock a tab's sprite stands for holds in a headless run.
void SetSprite(host::Image* image, const char* atlas, const std::string& name) {
    if (!image) return;
    image->sprite = SpriteLoader::LoadSprite(atlas, name).value_or(host::Sprite{atlas, name});
}

int Compare(std::int32_t x, std::int32_t y) { return x < y ? -1 : (x > y ? 1 : 0); }

// Unclaimed before claimed, then finished before unfinished, then by task id.
bool RowBefore(const ChengZhangRengWuVo& x, const ChengZhangRengWuVo& y) {
    // The weights let an earlier key outvote the later ones together. Two unclaimed tasks, x
    // finished with id 9 and y unfinished with id 3, give 0 - 100 + 1 = -99, so x comes first
    // despite its higher id.
    return Compare(x.rewardStat, y.rewardStat) * 10000 - Compare(x.finishState, y.finishState) * 100 +
               Compare(x.taskId, y.taskId) <
           0;
}

bool RewardWaits(const ChengZhangZhangJieVO& chapter) {
    return std::any_of(chapter.ChengZhangVoList.begin(), chapter.ChengZhangVoList.end(),
                       [](const ChengZhangRengWuVo& t) { return t.finishState == 1 && t.rewardStat == 0; });
}

bool Unfinished(const ChengZhangZhangJieVO& chapter) {
    return std::any_of(chapter.ChengZhangVoList.begin(), chapter.ChengZhangVoList.end(),
                       [](const ChengZhangRengWuVo& t) { return t.finishState == 0; });
}

// Takes the number before the first bar of the first entry: "101|5,102|3" gives 101. Text that is
// not a number gives no item.
std::optional<std::int32_t> FirstAwardItem(const std::string& award) {
    const std::vector<std::string> entries = StringUtil::Split(award, ',');
    if (entries.empty()) return std::nullopt;
    const std::vector<std::string> parts = StringUtil::Split(entries[0], '|');
    return parts.empty() ? std::nullopt : StringUtil::TryParseInt(parts[0]);
}

void AddRewards(StrongItem& row, const std::string& award) {
    if (!row.text_icon || !row.TaskAwardLayOut) return;
    // The template cell is hidden before it is copied, so each copy is switched on by itself
    // below.
    row.text_icon->SetActive(false);
    for (const std::string& entry : StringUtil::Split(award, ',')) {
        const std::vector<std::string> parts = StringUtil::Split(entry, '|');
        // An entry needs both an icon name and a count: "101|5" shows sprite 101 with the text 5,
        // while "101" alone is skipped.
        if (parts.size() < 2) continue;
        host::GameObject& cell = host::GameObject::Instantiate(*row.text_icon, row.TaskAwardLayOut);
        cell.SetName("AwardIcon");
        cell.SetActive(true);
        cell.GetTransform().SetLocalScale(glm::vec3(1));
        cell.GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0));
        CellWidget<host::Text>(cell, "num").text = parts[1];
        host::Image& icon = CellWidget<host::Image>(cell, "numIcon");
        SetSprite(&icon, kIconAtlas, parts[0]);
        icon.SetNativeSize();
    }
}

}  // namespace

// self_ holds a pointer to this object in shared storage, so callbacks can watch it without owning
// the mediator. With no facade yet CZProxy stays null, and Proxy() looks it up later.
StrongMediator::StrongMediator() : TableMediator(NAME), self_(std::make_shared<StrongMediator*>(this)) {
    UIViewLoader::RegisterView<StrongView>("StrongView", {StrongView::kAssetName});
    if (host::Facade* facade = host::Facade::Current()) {
        facade->RetrieveProxy<RoleInfoProxy>();
        CZProxy = facade->RetrieveProxy<ChengZhangProxy>();
    }
}

// A callback may have locked self_ and so keep the storage alive; clearing the pointer is what
// tells it the mediator is gone. Callbacks therefore test both the lock and the pointer inside.
StrongMediator::~StrongMediator() { *self_ = nullptr; }

// TABALLDOWN follows a change to a task, and UPDATEGROWTASK a new box list or one more claimed
// box. The two claim notifications come from SetLingQuData, which picks one by the claim's type.
host::InterestTable<StrongMediator> StrongMediator::Interests() {
    return {
        {N::STRONG_OPEN, &StrongMediator::ShowView},
        {N::STRONGCHENGRENGWU_OPEN, &StrongMediator::OnChooseChapter},
        {N::STRONGAWARDLINGQU, &StrongMediator::OnTaskClaimed},
        {N::STRONZHANGJIEGAWARDLINGQU, &StrongMediator::OnChapterClaimed},
        {N::TABALLDOWN, &StrongMediator::OnTasksChanged},
        {N::UPDATEGROWTASK, &StrongMediator::OnBoxesChanged},
    };
}

// Tries again on each call until a proxy is found, then keeps it. Callers must still handle null.
ChengZhangProxy* StrongMediator::Proxy() {
    if (!CZProxy) CZProxy = ChengZhangProxy::Current();
    return CZProxy;
}

StrongView* StrongMediator::View() const { return mStrongView.Get(); }

void StrongMediator::ShowView() {
    const ChengZhangProxy* proxy = Proxy();
    if (!proxy || proxy->AllData.empty()) {
        PopTips::ShowPopTips("暂无成长任务信息");
        return;
    }
    // Chapter ids on the tabs are above 0, so -1 matches none of them and the chapter shown last
    // time does not count as already on show.
    CurZhangjieNum = -1;
    OpenScreenFor<StrongView>(self_, UIType::PATH_GROWTH_TASKS, {CanvasLayerOption::Game, true, true, false},
                              &StrongMediator::OnOpened);
}

// The order matters. The handle is stored before the fill methods run, since they reach the screen
// through View(). initZhangJieData comes before SetImageBtn, which reads GrrowUpId, and before
// updateGrowTask, which reads GTPList. SetImageBtn comes before RefreshRedPoint, which looks
// chapters up by the tabs' taskId.
void StrongMediator::OnOpened(StrongView& view) {
    view.BindParts();
    mStrongView = host::Handle<StrongView>(&view);
    NotifyFacade(N::OPEN_NAVIGATION, std::string(StrongView::kAssetName));
    std::weak_ptr<StrongMediator*> weak = self_;
    BindClick(view.btn_close, weak, &StrongMediator::Close);
    if (ChengZhangProxy* proxy = Proxy()) proxy->initZhangJieData();
    InitTovanModel(view);
    SetImageBtn();
    RefreshRedPoint();
    FillImageId();
    updateGrowTask();
    host::UserLines::Say("growth: the task screen opened");
    // Leads back to OnChooseChapter, which needs the tabs and imageId from the steps above.
    NotifyFacade(N::STRONGCHENGRENGWU_OPEN);
}

void StrongMediator::Close() {
    if (!mStrongView) return;
    // Emptied before the screen is hidden, so a handler that runs from here on finds no view, and
    // a second Close returns at once.
    mStrongView = {};
    UIManager::HideUI(StrongView::kAssetName, true, true);
    NotifyFacade(N::CLOSE_NAVIGATION, std::string(StrongView::kAssetName));
}

// Follows the system parameter to a hero id and from there to the hero row. If a link in that
// chain is missing, the method leaves with the panel set up but no model or skills filled in.
void StrongMediator::InitTovanModel(StrongView& view) {
    RoleShowModelView* viewer = view.curTovanModelView;
    if (!viewer) return;
    viewer->InitPanel();
    const SystemParamPo* param = StaticDataManager::Instance().GetStaticData<SystemParamPo>(kTovanParam);
    const std::optional<std::int32_t> heroId = param ? StringUtil::TryParseInt(param->param) : std::nullopt;
    const HeroPo* hero = heroId ? StaticDataManager::Instance().GetStaticData<HeroPo>(*heroId) : nullptr;
    if (!hero) return;
    const std::vector<std::string> at = StringUtil::Split(hero->listCameraPosition, ',');
    if (at.size() == 3) {
        const auto x = StringUtil::TryParseFloat(at[0]), y = StringUtil::TryParseFloat(at[1]), z = StringUtil::TryParseFloat(at[2]);
        // The camera moves only for three readable numbers that are not all 0; otherwise it stays
        // where it is.
        if (x && y && z && (*x != 0 || *y != 0 || *z != 0) && viewer->modelCamera)
            viewer->modelCamera->GetGameObject().GetTransform().SetLocalPosition(glm::vec3(*x, *y, *z));
    }
    viewer->showTovanModal(hero->model, 0, false, false);
    const std::vector<std::string> skills = StringUtil::Split(hero->ActiveSkillClient, ',');
    std::weak_ptr<StrongMediator*> weak = self_;
    for (std::size_t n = 0; n < view.SkillInfoList.size(); ++n) {
        host::GameObject* cell = view.SkillInfoList[n];
        if (!cell) continue;
        const std::optional<std::int32_t> skillId =
            n < skills.size() ? StringUtil::TryParseInt(StringUtil::Split(skills[n], '|').front()) : std::nullopt;
        // Cells beyond the hero's skills are hidden: with "1001|1,1002|1" and three cells, the
        // first two get skills 1001 and 1002 and the third is switched off.
        cell->SetActive(skillId.has_value());
        if (!skillId) continue;
        host::Handle<host::GameObject> handle(cell);
        const std::int32_t id = *skillId;
        // The tap may come after the mediator or the cell is gone, so the callback carries a weak
        // pointer and a handle and tests both.
        GrowthScreenSeams::Instance().showTovanSkill(*cell, id, kSkillTipType, [weak, handle, id] {
            if (const auto m = weak.lock(); m && *m && handle) (*m)->tovanSkillItemOnClick(*handle, id);
        });
    }
}

// Packs the tip's place and skill into one string, as in "x,y|1001|1|0|0", with y raised by
// kSkillTipRaise above the cell.
void StrongMediator::tovanSkillItemOnClick(host::GameObject& cell, std::int32_t skillId) {
    const glm::vec3 at = cell.GetTransform().Position();
    NotifyFacade(N::SHOW_TOVAN_SKILLTIPS, FloatText(at.x) + "," + FloatText(at.y + kSkillTipRaise) + "|" +
                                              std::to_string(skillId) + "|1|0|0");
}

void StrongMediator::SetImageBtn() {
    StrongView* view = View();
    const ChengZhangProxy* proxy = Proxy();
    if (!view || !proxy) return;
    std::weak_ptr<StrongMediator*> weak = self_;
    // Tab n shows the chapter with ordinal n, so the tabs follow the order in which the chapters
    // first appear in the task table.
    for (std::size_t n = 0; n < view->ImageList.size(); ++n) {
        ChengZhangBtn* tab = view->ImageList[n];
        const auto chapter = proxy->GrrowUpId.find(static_cast<std::int32_t>(n));
        // The art holds one tab per chapter; a tab without a chapter has nothing to show.
        tab->GetGameObject().SetActive(chapter != proxy->GrrowUpId.end());
        if (chapter == proxy->GrrowUpId.end()) continue;
        tab->id = chapter->first;
        tab->taskId = chapter->second;
        tab->itemGotoOnClick = [weak](std::int32_t id, std::int32_t taskId) {
            if (const auto m = weak.lock(); m && *m) (*m)->ZhangJieOnCliCk(id, taskId);
        };
        tab->HookClick();
    }
}

// Numbers the distinct subtitlesId values in table order. The right side of the assignment is
// evaluated before the new key exists, so the first one gets 0. Values already numbered keep their
// number when the screen opens again.
void StrongMediator::FillImageId() {
    for (const GrowTaskPo& row : StaticDataManager::Instance().GetStaticData<GrowTaskPo>())
        if (!imageId.contains(row.subtitlesId))
            imageId[row.subtitlesId] = static_cast<std::int32_t>(imageId.size());
}

void StrongMediator::OnChooseChapter() {
    const ChengZhangProxy* proxy = Proxy();
    if (proxy && !proxy->AllData.empty()) SetZhangJIeNum();
}

// Locks the tabs of chapters the server has sent nothing for, then picks the chapter to open.
// Locking has to come before SelectZhangJieBtn, which reads the lock from the tab's sprite.
void StrongMediator::SetZhangJIeNum() {
    StrongView* view = View();
    const ChengZhangProxy* proxy = Proxy();
    if (!view || !proxy) return;
    std::vector<std::int32_t> present;
    for (const auto& [ordinal, chapter] : proxy->GrrowUpId) {
        if (proxy->AllData.contains(chapter)) {
            present.push_back(chapter);
            continue;
        }
        const auto index = imageId.find(chapter);
        // There may be more chapters numbered than tabs in the view, so the number is checked
        // before it is used as an index.
        if (index == imageId.end() || index->second < 0 ||
            index->second >= static_cast<std::int32_t>(view->ImageList.size()))
            continue;
        ChengZhangBtn* tab = view->ImageList[static_cast<std::size_t>(index->second)];
        SetSprite(tab->BtnBg, kTabAtlas, kLocked);
        tab->DropClick();
    }
    // Hides the old rows at once, so the list is blank even if the method returns below with no
    // chapter to show.
    if (view->content) {
        host::GameObject& content = view->content->GetGameObject();
        for (std::size_t i = 0; i < content.ChildCount(); ++i) content.GetChild(i).SetActive(false);
    }
    if (present.empty()) return;
    // GrrowUpId runs by ordinal, not by chapter id, so the ids are sorted before the lowest or
    // highest is taken.
    std::sort(present.begin(), present.end());
    std::int32_t shown = present.back();
    const auto first = [&](bool (*holds)(const ChengZhangZhangJieVO&)) -> std::optional<std::int32_t> {
        for (std::int32_t id : present)
            if (holds(proxy->AllData.at(id))) return id;
        return std::nullopt;
    };
    // A reward to claim wins over an unfinished task, and the lowest chapter id wins within either
    // group. With chapters 1, 2 and 3, where 2 has an unfinished task and 3 a waiting reward, 3
    // opens; without that reward 2 opens. If neither is found, the highest id stays.
    if (const auto waiting = first(&RewardWaits))
        shown = *waiting;
    else if (const auto open = first(&Unfinished))
        shown = *open;
    const auto index = imageId.find(shown);
    // An index of -1 matches no tab, so then none is drawn as selected.
    SelectZhangJieBtn(index == imageId.end() ? -1 : index->second);
    showChengZhangRenwuUI(shown);
}

void StrongMediator::SelectZhangJieBtn(std::int32_t id) {
    StrongView* view = View();
    if (!view) return;
    for (std::size_t i = 0; i < view->ImageList.size(); ++i) {
        ChengZhangBtn& tab = *view->ImageList[i];
        // Read before the sprite is set again below, because the sprite's name is the only record
        // of the lock.
        const bool locked = tab.BtnBg && tab.BtnBg->sprite.name == kLocked;
        const bool selected = static_cast<std::int32_t>(i) == id;
        SetSprite(tab.BtnBg, kTabAtlas, locked ? kLocked : (selected ? "fengling3" : "fengling1"));
        SetSprite(tab.lasheng, kTabAtlas, !locked && selected ? "lasheng2" : "lasheng1");
        if (tab.btn) tab.btn->interactable = !locked;
        // The tap handler does not look at the lock itself, so it is removed as well as the button
        // being disabled.
        if (locked) tab.DropClick();
        if (tab.BtnBg) tab.BtnBg->SetNativeSize();
    }
}

void StrongMediator::ZhangJieOnCliCk(std::int32_t id, std::int32_t taskId) {
    // A second tap on the open chapter is ignored, which keeps its rows and scroll position.
    if (taskId == CurZhangjieNum) return;
    showChengZhangRenwuUI(taskId);
    SelectZhangJieBtn(id);
}

void StrongMediator::showChengZhangRenwuUI(std::int32_t ZhangJieID) {
    StrongView* view = View();
    ChengZhangProxy* proxy = Proxy();
    // Set before the checks, so the choice is remembered even if there is nothing to draw on yet.
    zhangJieNum = CurZhangjieNum = ZhangJieID;
    if (!view || !view->content || !proxy) return;
    host::GameObject& content = view->content->GetGameObject();
    // The loop ends only because DestroyImmediate takes the child away at once; with a delayed
    // destroy the count would not fall.
    while (content.ChildCount() > 0)
        host::Engine::DestroyImmediate(content.GetChild(content.ChildCount() - 1));
    // Scrolls the list back to the top and leaves its sideways position alone.
    if (auto* rect = content.GetComponent<host::RectTransform>())
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, 0});
    if (proxy->AllData.empty()) return;
    const auto chapter = proxy->AllData.find(ZhangJieID);
    if (chapter == proxy->AllData.end()) return;
    const std::shared_ptr<const host::Template> rowTemplate = UIViewLoader::FindTemplate(StrongItem::kAsset);
    // This is a reference into AllData, so the sort below also reorders the proxy's own list.
    std::vector<ChengZhangRengWuVo>& tasks = chapter->second.ChengZhangVoList;
    std::stable_sort(tasks.begin(), tasks.end(), &RowBefore);
    std::weak_ptr<StrongMediator*> weak = self_;
    for (const ChengZhangRengWuVo& task : tasks) {
        host::GameObject& object = rowTemplate ? rowTemplate->Instantiate(&content)
                                               : host::GameObject::Create("StrongItem", &content);
        if (rowTemplate) host::Template::StripClone(object);
        if (!object.GetComponent<host::RectTransform>()) object.AddComponent<host::RectTransform>();
        StrongItem& row = object.GetOrAddComponent<StrongItem>();
        row.Bind();
        const GrowTaskPo* po = StaticDataManager::Instance().GetStaticData<GrowTaskPo>(task.taskId);
        if (!po) continue;
        row.Text_name->text = po->name;
        row.Text_des->text = po->description;
        // Progress is shown only for tasks that need more than one step: 3 of 10 adds "(3/10)",
        // while a target of 1 adds nothing.
        if (po->taskConditionNum > 1)
            row.Text_des->text +=
                "(" + std::to_string(task.finishNum) + "/" + std::to_string(po->taskConditionNum) + ")";
        SetShown(row.Text_leval, false);
        SetShown(row.Text_leval1, false);
        SetSprite(row.icon, kIconAtlas, po->icon);
        // A strongerId that is not a number becomes 0, and the go button then hands on 0.
        row.id = StringUtil::TryParseInt(po->strongerId).value_or(0);
        row.TaskID = task.taskId;
        // For states 0 and 1 one control shows at a time: unfinished gives the go button, finished
        // and unclaimed the claim button, finished and claimed the tick.
        SetShown(row.Button_GO, task.finishState == 0);
        if (row.gou) row.gou->SetActive(task.finishState == 1 && task.rewardStat == 1);
        SetShown(row.Button_LingQu, task.finishState == 1 && task.rewardStat == 0);
        AddRewards(row, po->taskAward);
        row.goOnClick = [](std::int32_t id) {
            if (const GrowStrongerProxy* guide = GrowStrongerProxy::Current()) guide->growStrongGoTo(id);
        };
        row.lingquOnClick = [weak](std::int32_t taskId) {
            if (const auto m = weak.lock(); m && *m) (*m)->LingquOnClick(taskId);
        };
    }
}

// Looks up the task's chapter, since the row knows only the task id. A result of 0 means the id is
// not in the table or belongs to a score box, so a tip is shown and no request goes out.
void StrongMediator::LingquOnClick(std::int32_t taskId) {
    ChengZhangProxy* proxy = Proxy();
    if (!proxy) return;
    std::int32_t chapter = 0;
    for (const GrowTaskPo& row : proxy->GTPList)
        if (row.id == taskId) chapter = row.subtitlesId;
    if (chapter == 0) {
        PopTips::ShowPopTips("领取失败，没有这项奖励");
        return;
    }
    host::UserLines::Say("growth: claim task " + std::to_string(taskId));
    // The row is not marked yet; that waits for the server's answer, which arrives as
    // STRONGAWARDLINGQU.
    proxy->ResponsLingQuData(chapter, 1, taskId);
}

void StrongMediator::OnTaskClaimed(std::int32_t taskId) {
    // Must come before the red points, which are worked out from the rewardStat that setLingqu
    // writes.
    setLingqu(taskId);
    RefreshRedPoint();
}

void StrongMediator::OnChapterClaimed(std::int32_t) { RefreshRedPoint(); }

// Redraws the chapter on show, even if the changed task belongs to another one.
void StrongMediator::OnTasksChanged() {
    if (View()) showChengZhangRenwuUI(CurZhangjieNum);
}

void StrongMediator::OnBoxesChanged() {
    if (View()) updateGrowTask();
}

// Changes the drawn row in place, so it keeps its position until the next full redraw sorts it
// behind the unclaimed ones. The proxy's data is updated even while the screen is closed.
void StrongMediator::setLingqu(std::int32_t taskid) {
    if (StrongView* view = View(); view && view->content) {
        host::GameObject& content = view->content->GetGameObject();
        for (std::size_t i = 0; i < content.ChildCount(); ++i) {
            StrongItem* row = content.GetChild(i).GetComponent<StrongItem>();
            if (!row || row->TaskID != taskid) continue;
            if (row->gou) row->gou->SetActive(true);
            SetShown(row->Button_LingQu, false);
        }
    }
    ChengZhangProxy* proxy = Proxy();
    if (!proxy) return;
    for (std::int32_t id : proxy->openZhangJieList) {
        const auto chapter = proxy->AllData.find(id);
        if (chapter == proxy->AllData.end()) continue;
        for (ChengZhangRengWuVo& task : chapter->second.ChengZhangVoList)
            if (task.taskId == taskid) task.rewardStat = 1;
    }
    host::UserLines::Say("growth: task " + std::to_string(taskid) + " claimed");
}

// Matches box n with the nth task row whose subtitlesId is 0. It runs on opening and after each
// UPDATEGROWTASK, so it has to reset what an earlier run left on a box.
void StrongMediator::updateGrowTask() {
    StrongView* view = View();
    ChengZhangProxy* proxy = Proxy();
    if (!view || !proxy) return;
    const std::int32_t score = proxy->getScore();
    if (view->jifenValue) view->jifenValue->text = std::to_string(score);
    // These point into GTPList, so they hold only while that list is unchanged; the click handlers
    // below copy the ids instead.
    std::vector<const GrowTaskPo*> boxes;
    for (const GrowTaskPo& row : proxy->GTPList)
        if (row.subtitlesId == 0) boxes.push_back(&row);
    const auto& claimedList = proxy->getTaskIdList();
    std::weak_ptr<StrongMediator*> weak = self_;
    for (std::size_t n = 0; n < view->jifenIconList.size(); ++n) {
        StrongJifenItem& box = *view->jifenIconList[n];
        box.GetGameObject().SetActive(n < boxes.size());
        if (n >= boxes.size()) continue;
        const GrowTaskPo& row = *boxes[n];
        const bool claimed =
            claimedList && std::find(claimedList->begin(), claimedList->end(), row.id) != claimedList->end();
        if (box.yilingqu) box.yilingqu->SetActive(claimed);
        SetShown(box.stageBtn, !claimed);
        SetSprite(box.icon, kIconAtlas, row.icon);
        if (box.icon) box.icon->SetNativeSize();
        const std::optional<std::int32_t> item = FirstAwardItem(row.taskAward);
        const NewItemPo* itemRow =
            item ? StaticDataManager::Instance().GetStaticData<NewItemPo>(*item) : nullptr;
        if (itemRow) SetSprite(box.bg, kIconAtlas, "quality_icon_" + std::to_string(itemRow->quality));
        const std::int32_t itemId = item.value_or(0);
        // The icon first gets the item tip as its tap; a box that can be claimed is bound to the
        // claim further down.
        PointerClickListener::Bind(host::Handle<host::Button>(box.iconBtn), nullptr,
                                   [itemId] { GrowthScreenSeams::Instance().showItemTip(itemId); });
        // A score equal to para1 is enough: with para1 50, a score of 40 shows the box's name and
        // stops here, while 50 goes on.
        if (score < row.para1) {
            if (box.stageText) box.stageText->text = row.name;
            continue;
        }
        if (box.stageText) box.stageText->text = "可领取";
        // Drops the claim handler of an earlier run, so that a box claimed since then does not
        // send a second claim from this button.
        if (box.stageBtn) PointerClickListener::Get(box.stageBtn->GetGameObject()).onClick = nullptr;
        if (claimed) continue;
        const std::int32_t boxId = row.id;
        // A box claim goes out as chapter 0, type -1 and the box id. The answer adds the id to the
        // claimed list and raises UPDATEGROWTASK, which brings control back to this method to draw
        // the box as claimed.
        const auto claim = [boxId](StrongMediator& m) {
            if (ChengZhangProxy* tasks = m.Proxy()) {
                host::UserLines::Say("growth: claim box " + std::to_string(boxId));
                tasks->ResponsLingQuData(0, -1, boxId);
            }
        };
        BindClick(box.iconBtn, weak, claim);
        BindClick(box.stageBtn, weak, claim);
    }
}

// Sets the tabs' red points by the chapter id that SetImageBtn stored in them. A tab whose chapter
// has no data keeps its mark as it is.
void StrongMediator::RefreshRedPoint() {
    StrongView* view = View();
    const ChengZhangProxy* proxy = Proxy();
    if (!view || !proxy) return;
    for (ChengZhangBtn* tab : view->ImageList) {
        const auto chapter = proxy->AllData.find(tab->taskId);
        if (chapter == proxy->AllData.end() || !tab->redPoint) continue;
        tab->redPoint->SetActive(RewardWaits(chapter->second));
    }
    // Computed over the proxy's chapters rather than the tabs, so a chapter without a tab still
    // counts.
    NotifyFacade(N::GROWTASK_RED_POINT, std::int32_t{proxy->HasRedPoint() ? 1 : 0});
}

void StrongMediator::UpdateData() {
    if (View()) showChengZhangRenwuUI(CurZhangjieNum);
}

void StrongMediator::setZhangjieLingqu(std::int32_t subtitlesId) {
    ChengZhangProxy* proxy = Proxy();
    if (!proxy) return;
    // Uses find rather than operator[], so an unknown id does not add an empty chapter to AllData.
    if (const auto chapter = proxy->AllData.find(subtitlesId); chapter != proxy->AllData.end())
        chapter->second.rewardState = 1;
}
