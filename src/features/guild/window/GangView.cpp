/*
 * Connects the guild window to its template and makes the parts the template lacks. BindParts
 * binds the declared widgets, the page marks, the popularity bars and the welfare list, then calls
 * BindPages for the pop-ups, scrolling lists, sort headers, rights panel and fixed cells. The
 * results are kept in members and in lists whose index carries meaning, such as the page, day,
 * column or right. Apart from this, Update refreshes a single red dot every few frames.
 */
#include "features/guild/window/GangView.h"

#include <string>

#include "features/dungeons/bosschallenge/FightBossProxy.h"
#include "features/dungeons/bosschallenge/GuildPMPanel.h"
#include "features/guild/list/GangApplicationInfo.h"
#include "features/guild/window/GangBuildingInfo.h"
#include "features/guild/window/GangFuLiInfo.h"
#include "features/guild/window/GangHanHuaInfo.h"
#include "features/guild/window/GangMainResponseInfo.h"
#include "features/guild/window/GangMemberInfo.h"
#include "features/guild/window/GangMemberXiangXiInfo.h"
#include "features/guild/window/GangQingJiaInfo.h"
#include "features/guild/window/GangZhiWeiInfo.h"
#include "features/team/TeamUiKit.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "role/screens/ScreenParts.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "ui/view/RowWidget.h"

namespace {
// Frames between two looks at the red dot.
constexpr long long kPmPollFrames = 10;

// Panels that must start hidden when BindPages has to make them.
constexpr const char* kPopUps[] = {"gb_powerSetting", "gb_zhiWei", "gb_shenQing", "gb_qingJia"};
// Each string ends the names of a button and its arrows, so a changed letter would miss the
// template's own objects. The position is the column's index in baseSortHeaders.
constexpr const char* kBaseSorts[GangView::kSortColumns] = {"name", "position", "level",
                                                            "job",  "fightNum", "state"};
// Same column count as the base view, with the position as index in detailedSortHeaders.
constexpr const char* kDetailedSorts[GangView::kSortColumns] = {"detailed_name",
                                                                "detailed_position",
                                                                "detailed_benZhouZiJin",
                                                                "detailed_benZhouNeiZheng",
                                                                "detailed_benZhouZhenying",
                                                                "detailed_time"};
// The rights panel's tabs by position, and its check buttons by right id.
constexpr const char* kPowerTabs[GangView::kPowerPages] = {"btn_power_bangZhu", "btn_power_fuBangZhu",
                                                           "btn_power_guanYuan", "btn_power_bangZhong",
                                                           "btn_power_xueTu"};
constexpr const char* kPowerChecks[GangView::kRights] = {
    "btn_power_check_SZZW",   "btn_power_check_SZGG", "btn_power_check_NZSJ", "btn_power_check_KQHD",
    "btn_power_check_BMZHZB", "btn_power_check_GLRB", "btn_power_check_PZQJ", "btn_power_check_QLBH"};

// The cells of a fixed list: the children of the object at the path that carry the cell, made
// where the template has no such object.
template <class Cell>
std::vector<host::Handle<Cell>> Cells(host::GameObject& root, const std::string& path, std::size_t made) {
    // The count matters only here: with 3, the children cell0 to cell2 are made. A list already in
    // the template keeps its own number of cells.
    if (!root.FindChild(path))
        for (std::size_t i = 0; i < made; ++i)
            RowWidget<host::CanvasGroup>(root, path + "/cell" + std::to_string(i), "CanvasGroup")
                .GetGameObject()
                .AddComponent<Cell>();
    std::vector<host::Handle<Cell>> cells;
    // Looked up only now, because the loop above may just have made it.
    host::GameObject* list = root.FindChild(path);
    for (std::size_t i = 0; list && i < list->ChildCount(); ++i) {
        Cell* cell = list->GetChild(i).GetComponent<Cell>();
        if (cell) cell->Build();
        // A child without the component still adds an empty handle, so that an index into the
        // result equals the child's position. Users must check each handle.
        cells.emplace_back(cell);
    }
    return cells;
}
}  // namespace

void GangView::BindParts() {
    DeclareWidgets();
    host::GameObject& root = GetGameObject();
    // The lists are filled by appending, so they are emptied first; a second binding would
    // otherwise double them.
    pageSelectedList.clear();
    // Objects are numbered from 1 and the list from 0: entry 0 is page1.
    for (std::size_t i = 0; i < kPages; ++i)
        pageSelectedList.emplace_back(
            &RowWidget<host::Image>(root, "tabs/selected/page" + std::to_string(i + 1), "Image")
                 .GetGameObject());
    populartityList.clear();
    populartityTextList.clear();
    txt_populartityList.clear();
    // The three lists grow together, so one day index picks the matching bar, the text on it and
    // the day label.
    for (std::size_t i = 0; i < kDays; ++i) {
        const std::string bar = "gb_info/gb_main/gb_populartity/bars/bar" + std::to_string(i);
        populartityList.emplace_back(&RowWidget<host::Image>(root, bar, "Image"));
        populartityTextList.emplace_back(&RowWidget<host::Text>(root, bar + "/txt", "Text"));
        txt_populartityList.emplace_back(&RowWidget<host::Text>(
            root, "gb_info/gb_main/gb_populartity/days/day" + std::to_string(i), "Text"));
    }
    // A template without the welfare list gets the twelve entries the page names.
    host::GameObject* content = root.FindChild(kFuLiContent);
    if (!content) {
        for (std::size_t i = 0; i < kFuLiEntries; ++i) {
            host::GameObject& row =
                RowWidget<host::CanvasGroup>(root, std::string(kFuLiContent) + "/item" + std::to_string(i),
                                             "CanvasGroup")
                    .GetGameObject();
            row.AddComponent<GangFuLiInfo>();
        }
        // The pointer is still null after the rows are made, so the list is fetched again for the
        // loop below.
        content = root.FindChild(kFuLiContent);
    }
    fuliItemList.clear();
    for (std::size_t i = 0; content && i < content->ChildCount(); ++i) {
        GangFuLiInfo* entry = content->GetChild(i).GetComponent<GangFuLiInfo>();
        if (entry) entry->Build();
        // Empty handles are kept here too, so an entry's index stays its place in the list.
        fuliItemList.emplace_back(entry);
    }
    BindPages();
}

void GangView::BindPages() {
    host::GameObject& root = GetGameObject();
    // This must be noted before BindWidgets: afterwards a panel that was made can no longer be
    // told from one the template had.
    std::vector<std::string> missing;
    for (const char* panel : kPopUps)
        if (!root.FindChild(panel)) missing.emplace_back(panel);
    BindWidgets(PageWidgets());
    // The panel component is added only if the object does not carry one yet.
    if (gb_pm) pmPanel = host::Handle<GuildPMPanel>(&gb_pm->GetGameObject().GetOrAddComponent<GuildPMPanel>());
    // Only the panels just made are hidden, or they would lie open over the window; those from the
    // template keep their state.
    for (const std::string& panel : missing) root.FindChild(panel)->SetActive(false);
    using screen_parts::ListShape;
    // A list the template lacks shows an area of its own, so that its rows draw without the art.
    member_baseScroll =
        &TeamList(*this, "gb_member/gb_member_baseScroll/member_baseScroll",
                  ListShape{{900, 60}, {0, 2}, 1, kMemberCellPath, GangMemberInfo::kType}, {900, 620});
    // Same shape and area as the base list; the path, the cell template and the row type differ.
    // The type string must name the row class that belongs to the template.
    member_detailedScroll = &TeamList(
        *this, "gb_member/gb_member_detailedScroll/member_detailedScroll",
        ListShape{{900, 60}, {0, 2}, 1, kMemberDetailCellPath, GangMemberXiangXiInfo::kType}, {900, 620});
    shenQing_listScroll = &TeamList(
        *this, "gb_shenQing/shenQing_listScroll",
        ListShape{{640, 60}, {0, 2}, 1, kApplicationCellPath, GangApplicationInfo::kType}, {640, 620});
    qingJia_listScroll =
        &TeamList(*this, "gb_qingJia/qingJia_listScroll",
                  ListShape{{640, 72}, {0, 2}, 1, kQingJiaCellPath, GangQingJiaInfo::kType}, {640, 740});
    // Taking the names as a reference to an array of kSortColumns makes a table of another length
    // fail to compile.
    const auto headers = [&root](std::array<SortHeader, kSortColumns>& into, const char* back,
                                 const char* const(&columns)[kSortColumns]) {
        for (std::size_t i = 0; i < kSortColumns; ++i) {
            // For the base view's first column this gives
            // gb_member/gb_member_baseBack/btn_member_sort_name, with img_member_sort_name_up and
            // img_member_sort_name_down below it.
            const std::string button = std::string(back) + "/btn_member_sort_" + columns[i];
            const std::string arrow = button + "/img_member_sort_" + columns[i];
            into[i].button = &RowWidget<host::Button>(root, button, "Button");
            into[i].up = &RowWidget<host::Image>(root, arrow + "_up", "Image");
            into[i].down = &RowWidget<host::Image>(root, arrow + "_down", "Image");
        }
    };
    headers(baseSortHeaders, "gb_member/gb_member_baseBack", kBaseSorts);
    headers(detailedSortHeaders, "gb_member/gb_member_xiangXiBack", kDetailedSorts);
    // Only the appended list needs clearing; powerPageBtnList is written by index, and both use
    // the same tab order.
    powerPageBtnSelectedList.clear();
    for (std::size_t i = 0; i < kPowerPages; ++i) {
        const std::string tab = std::string("gb_powerSetting/tabs/") + kPowerTabs[i];
        powerPageBtnList[i] = &RowWidget<host::Button>(root, tab, "Button");
        powerPageBtnSelectedList.emplace_back(&RowWidget<host::Image>(root, tab + "/img_selected", "Image"));
    }
    powerCheckBtnList.clear();
    powerCheckBtnSelectedList.clear();
    // The index is the right's id in all three containers, so the order of kPowerChecks must not
    // change by itself.
    for (std::size_t i = 0; i < kRights; ++i) {
        const std::string check = std::string("gb_powerSetting/checks/") + kPowerChecks[i];
        powerCheckBtns[i] = &RowWidget<host::Button>(root, check, "Button");
        powerCheckBtnList.emplace_back(&RowWidget<host::Image>(root, check + "/img_box", "Image"));
        // The tick is a child of the box, which lets it be switched while the box stays visible.
        powerCheckBtnSelectedList.emplace_back(
            &RowWidget<host::Image>(root, check + "/img_box/img_tick", "Image"));
    }
    // The two views of the member page take turns.
    if (tog_member_base && tog_member_detailed && !tog_member_base->group && !tog_member_detailed->group) {
        // Reached only when neither toggle has a group, so a group set in the template is
        // respected and a repeated binding adds no second one.
        auto& views = gb_member->GetGameObject().AddComponent<host::ToggleGroup>();
        for (host::Toggle* toggle : {tog_member_base, tog_member_detailed}) {
            // The link is made on both sides: the toggle points to its group, and the group is
            // told of the toggle.
            toggle->group = &views;
            views.Register(*toggle);
        }
    }
    // Both fixed lists come back with their cells already built, so their widgets can be used at
    // once.
    zhiWeiList = Cells<GangZhiWeiInfo>(root, "gb_zhiWei/list", kZhiWeiCells);
    buildingPageList = Cells<GangBuildingInfo>(root, "gb_building/list", kBuildingCells);
    response_scroll =
        &TeamList(*this, "gb_info/gb_response/response_scroll",
                  {{400, 40}, {0, 2}, 1, kResponseCellPath, GangMainResponseInfo::kType}, {400, 240});
    // The shout history has a list of its own beside the responders, with rows that take plain
    // strings instead of members.
    response_hanHua_scroll =
        &TeamList(*this, "gb_info/gb_response/gb_hanHua/gb_hanHuaList/response_hanHua_scroll",
                  {{400, 36}, {0, 2}, 1, kHanHuaCellPath, GangHanHuaInfo::kType}, {400, 200});
}

void GangView::Update() {
    const host::Engine* engine = host::Engine::Current();
    // With a step of 10, frame 20 goes on and frames 21 to 29 return here. It also returns without
    // an engine or before the dot is bound.
    if (!engine || engine->Time().frameCount % kPmPollFrames != 0 || !img_Pm_redPoint) return;
    const FightBossProxy* boss = FightBossProxy::Current();
    // Without a boss proxy the dot is switched off, not left as it was.
    img_Pm_redPoint->GetGameObject().SetActive(boss && boss->GetPmRedPointEnable());
}
