/*
 * Ties the dragon gate screen's fields to its object tree and creates whatever part of the tree is
 * not there. BindParts walks the groups and uses Rows to give each child of a list its component
 * and bind it. The fields are null or empty until that has run, so it comes before any use of the
 * parts. EnsureMemberRows later lengthens the team progress list alone.
 */
#include "features/dungeons/dragongate/DragonInfoView.h"

#include <string>

#include "base/text/LocalizationText.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/RowWidget.h"

namespace {

// Walks the path one name at a time and creates each missing object under the one before it. For
// "gb_list/infoList" the slash is at 7, so the first name is "gb_list"; the search goes on from 8,
// finds no further slash and ends with "infoList".
host::GameObject& Group(host::GameObject& root, const std::string& path) {
    host::GameObject* at = &root;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string name =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        host::GameObject* next = at->FindChild(name);
        at = next ? next : &host::GameObject::Create(name, at);
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return *at;
}

// The rows of a container, made when it has none; each row gets its component, bound.
template <class C>
std::vector<host::Handle<C>> Rows(host::GameObject& root, const std::string& path, const std::string& row,
                                  int count) {
    host::GameObject& list = Group(root, path);
    // The count is only a fallback: a container that already has children keeps exactly those,
    // whether fewer or more.
    if (list.ChildCount() == 0)
        for (int i = 1; i <= count; ++i) host::GameObject::Create(row + std::to_string(i), &list);
    std::vector<host::Handle<C>> rows;
    for (std::size_t i = 0; i < list.ChildCount(); ++i) {
        // Reusing a component that is already there lets the binding run again without stacking a
        // second one on the row.
        C& component = list.GetChild(i).GetOrAddComponent<C>();
        component.Bind();
        rows.emplace_back(&component);
    }
    return rows;
}

}  // namespace

// Sets just the two fixed captions; the grade and the number are left for whoever fills the row.
void DragonOneInfo::Bind() {
    host::GameObject& row = GetGameObject();
    gb_lock = &Group(row, "gb_lock");
    btn_onClick = &RowWidget<host::Button>(row, "btn_onClick", "Button");
    img_btn = &RowWidget<host::Image>(row, "img_btn", "Image");
    txt_grade = &RowWidget<host::Text>(row, "txt_grade", "Text");
    txt_yjs = &RowWidget<host::Text>(row, "txt_yjs", "Text");
    text_jsjd = &RowWidget<host::Text>(row, "text_jsjd", "Text");
    text_num = &RowWidget<host::Text>(row, "text_num", "Text");
    txt_yjs->SetMarkup(host::Markup::Own(LocalizationText::GetText("Dragon_yjs")));
    text_jsjd->SetMarkup(host::Markup::Own(LocalizationText::GetText("Dragon_jsjd")));
}

// Open means the image takes pointer hits and the lock is hidden; closed is the reverse. Before
// Bind both pointers are null and the call does nothing.
void DragonOneInfo::SetOpen(bool open) {
    if (img_btn) img_btn->raycastTarget = open;
    if (gb_lock) gb_lock->SetActive(!open);
}

// The lock object itself holds the state, so there is no separate flag to keep in step. Only its
// own switch is read, which means a hidden parent does not change the answer. An unbound row
// counts as closed.
bool DragonOneInfo::IsOpen() const { return gb_lock && !gb_lock->ActiveSelf(); }

// The state mark, item cell and not-open mark are bound as plain objects, to be shown, hidden or
// filled as a whole.
void DragonDungeonInfo::Bind() {
    host::GameObject& row = GetGameObject();
    img_title_icon = &RowWidget<host::Image>(row, "img_title_icon", "Image");
    img_icon = &RowWidget<host::Image>(row, "img_icon", "Image");
    img_state = &Group(row, "img_state");
    txt_prompt = &RowWidget<host::Text>(row, "txt_prompt", "Text");
    itemCell = &Group(row, "itemCell");
    gb_notOpen = &Group(row, "gb_notOpen");
    btn_showReward = &RowWidget<host::Button>(row, "btn_showReward", "Button");
}

void DragonRewardInfo::Bind() {
    host::GameObject& row = GetGameObject();
    img_fallow = &Group(row, "img_fallow");
    img_leader = &Group(row, "img_leader");
    img_job = &RowWidget<host::Image>(row, "img_job", "Image");
    txt_name = &RowWidget<host::Text>(row, "txt_name", "Text");
}

void DragonInfo::Bind() {
    host::GameObject& row = GetGameObject();
    img_icon = &RowWidget<host::Image>(row, "img_icon", "Image");
    txt_name = &RowWidget<host::Text>(row, "txt_name", "Text");
    txt_month = &RowWidget<host::Text>(row, "txt_month", "Text");
    txt_today = &RowWidget<host::Text>(row, "txt_today", "Text");
}

void DragonInfoView::BindParts() {
    host::GameObject& root = GetGameObject();
    gb_list = &Group(root, "gb_list");
    infoList = Rows<DragonOneInfo>(root, "gb_list/infoList", "Scene", kDefaultScenes);
    gb_selected = &Group(root, "gb_selected");
    selectedInfoList = Rows<DragonDungeonInfo>(root, "gb_selected/selectedInfoList", "Gate", kDefaultGates);
    gb_info = &Group(root, "gb_info");
    gb_tip = &Group(root, "gb_tip");
    gb_jinDu = &Group(root, "gb_jinDu");
    jinDuList = Rows<DragonInfo>(root, "gb_jinDu/jinDuList", "Member", kDefaultMembers);
    gb_tips = &Group(root, "gb_tips");
    host::GameObject& cells = Group(root, "gb_tips/tipsItemCellList");
    if (cells.ChildCount() == 0)
        for (int i = 1; i <= kDefaultRewards; ++i)
            host::GameObject::Create("Cell" + std::to_string(i), &cells);
    // This list is filled by appending, so it is cleared first or a second binding would list
    // every cell twice. The other lists are replaced by assignment.
    tipsItemCellList.clear();
    for (std::size_t i = 0; i < cells.ChildCount(); ++i) tipsItemCellList.emplace_back(&cells.GetChild(i));
    tipsRewardInfoList =
        Rows<DragonRewardInfo>(root, "gb_tips/tipsRewardInfoList", "Member", kDefaultMembers);
}

// Only grows the list: with 3 rows and a count of 5 it adds "Member4" and "Member5", and with a
// count of 2 it changes nothing, so surplus rows are left to the caller. It expects BindParts to
// have run, because names and the number of missing rows follow from the size of jinDuList.
void DragonInfoView::EnsureMemberRows(std::size_t count) {
    host::GameObject& list = Group(GetGameObject(), "gb_jinDu/jinDuList");
    while (jinDuList.size() < count) {
        host::GameObject& row =
            host::GameObject::Create("Member" + std::to_string(jinDuList.size() + 1), &list);
        DragonInfo& cell = row.AddComponent<DragonInfo>();
        // Bound before it joins the list, so a row taken from jinDuList has its parts in place.
        cell.Bind();
        jinDuList.emplace_back(&cell);
    }
}
