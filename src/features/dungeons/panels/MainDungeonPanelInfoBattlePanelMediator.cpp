/*
 * Fills and orders the dungeon's battle statistics, one row per role id. RebuildRows empties the
 * grid, makes a row for each record it can and ends in SortItem, which picks the figure by curSort
 * and leaves the ordering to SortBy. The header buttons bound in Init only change curSort and sort
 * again. dict_item is shared by all of this: rebuilding and clearing change it, while sorting
 * reads it and moves the rows in the grid.
 */
#include "features/dungeons/panels/MainDungeonPanelInfoBattlePanelMediator.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "features/dungeons/panels/MainDungeonItemBattleInfoView.h"
#include "features/dungeons/panels/MainDungeonPanelInfoBattlePanelView.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Template.h"
#include "role/screens/ScreenParts.h"
#include "ui/screen/ScreenFor.h"
#include "ui/view/UIViewLoader.h"
#include "world/characters/Character.h"
#include "world/characters/CharacterVo.h"
#include "world/scene/SceneController.h"

namespace {

using Row = MainDungeonItemBattleInfoView;

// The clan of the role's character in the scene; 1 when the role is not there.
std::int32_t ClanInScene(std::int64_t roleId) {
    const SceneController* scene = SceneController::instance();
    const Character* character = scene ? scene->getCharacterByRoleId(roleId) : nullptr;
    return character && character->characterVo ? character->characterVo->clanId : 1;
}

}  // namespace

MainDungeonPanelInfoBattlePanelMediator::MainDungeonPanelInfoBattlePanelMediator()
    : TableMediator(NAME), self_(std::make_shared<MainDungeonPanelInfoBattlePanelMediator*>(this)) {
    UIViewLoader::RegisterView<MainDungeonItemBattleInfoView>(MainDungeonItemBattleInfoView::kAssetName,
                                                              {MainDungeonItemBattleInfoView::kAssetName});
}

// Buttons bound through self_ may still be on screen, so the cell they look into is emptied here.
MainDungeonPanelInfoBattlePanelMediator::~MainDungeonPanelInfoBattlePanelMediator() { *self_ = nullptr; }

MainDungeonPanelInfoBattlePanelMediator* MainDungeonPanelInfoBattlePanelMediator::Current() {
    return host::Registered<MainDungeonPanelInfoBattlePanelMediator>();
}

void MainDungeonPanelInfoBattlePanelMediator::BindHeader(
    host::Handle<host::Button> header, void (MainDungeonPanelInfoBattlePanelMediator::*action)()) {
    BindClick(header, self_, action);
}

void MainDungeonPanelInfoBattlePanelMediator::Init(MainDungeonPanelInfoBattlePanelView& view) {
    myPanel = view;
    BindHeader(view.Button_2, &MainDungeonPanelInfoBattlePanelMediator::DamageOnClick);
    BindHeader(view.Button_3, &MainDungeonPanelInfoBattlePanelMediator::HurtOnClick);
    BindHeader(view.Button_4, &MainDungeonPanelInfoBattlePanelMediator::HealOnClick);
    // A newly bound panel starts by damage whatever column was chosen before; RebuildRows, in
    // contrast, keeps the current column.
    curSort = Sort::Damage;
    SortItem();
}

void MainDungeonPanelInfoBattlePanelMediator::DamageOnClick() {
    curSort = Sort::Damage;
    SortItem();
}

void MainDungeonPanelInfoBattlePanelMediator::HurtOnClick() {
    curSort = Sort::Hurt;
    SortItem();
}

void MainDungeonPanelInfoBattlePanelMediator::HealOnClick() {
    curSort = Sort::Heal;
    SortItem();
}

void MainDungeonPanelInfoBattlePanelMediator::SortItem() {
    switch (curSort) {
        case Sort::Damage:
            SortItemByDamage();
            break;
        case Sort::Hurt:
            SortItemByHurt();
            break;
        case Sort::Heal:
            SortItemByHeal();
            break;
    }
}

void MainDungeonPanelInfoBattlePanelMediator::SortItemByDamage() { SortBy(&Row::damage, "damage"); }
void MainDungeonPanelInfoBattlePanelMediator::SortItemByHurt() { SortBy(&Row::hurt, "damage taken"); }
void MainDungeonPanelInfoBattlePanelMediator::SortItemByHeal() { SortBy(&Row::heal, "healing"); }

// The member pointer picks the figure to compare; column is only the wording for the log line.
void MainDungeonPanelInfoBattlePanelMediator::SortBy(std::int64_t Row::*figure, const char* column) {
    // The map is ordered by role id and cannot be rearranged, so the sort works on a copy of its
    // entries. Rows with equal figures may come out in any order, as std::sort is not stable.
    std::vector<std::pair<std::int64_t, host::Handle<Row>>> rows(dict_item.begin(), dict_item.end());
    // A row destroyed by someone else sorts last; the walk stops there.
    const auto value = [figure](const host::Handle<Row>& row) {
        return row ? (*row).*figure : std::numeric_limits<std::int64_t>::min();
    };
    std::sort(rows.begin(), rows.end(),
              [&value](const auto& a, const auto& b) { return value(a.second) > value(b.second); });
    std::string shown;
    for (const auto& [roleId, row] : rows) {
        if (!dict_item.contains(roleId) || !row) break;
        // Moving each row to the end, largest figure first, leaves the grid in descending order:
        // for 300, 900 and 500 the moves are 900, 500, 300, and that is how they then stand.
        row->GetGameObject().SetAsLastSibling();
        shown += (shown.empty() ? "" : ", ") + row->Describe();
    }
    if (!rows.empty())
        host::UserLines::Say(std::string("dungeon: statistics by ") + column +
                             " (damage/taken/healing): " + shown);
}

void MainDungeonPanelInfoBattlePanelMediator::RebuildRows(const std::vector<DungeonDamageInfoData>& records,
                                                          host::GameObject& grid) {
    // Must come before the loop: it also empties dict_item, so no row of the previous list is
    // reused.
    ClearRows(&grid);
    // Looked up once for the whole list: a row template missing from the resources is looked for
    // on disk and then built, which costs more than the row itself.
    const std::shared_ptr<const host::Template> cell = UIViewLoader::FindTemplate(Row::kPath);
    for (const DungeonDamageInfoData& record : records) {
        // Creates an empty handle for a new role. If the list names a role twice, the second
        // record finds the first one's row and overwrites its figures, so no second row is made.
        host::Handle<Row>& row = dict_item[record.roleId];
        if (!row && cell) {
            host::GameObject& made = cell->Instantiate(&grid);
            host::Template::StripClone(made);
            // Null when the template has no such component; the handle is then empty and the
            // checks below undo both the object and the entry.
            row = host::Handle<Row>(made.GetComponent<Row>());
            // A template that is not a statistics row leaves nothing behind in the grid.
            if (!row) host::Engine::Destroy(made);
        }
        if (!row) {
            // Takes back the entry that the lookup above created, so dict_item holds no role
            // without a row. When no template was found this happens for every record, and the
            // list stays empty.
            dict_item.erase(record.roleId);
            continue;
        }
        // The sprite is named after the clan, so a role that is not in the scene gets Career_1.
        row->UpdateInfo(
            record.roleId, record.roleName, record.damage, record.hurt, record.heal,
            screen_parts::Sprite("main_ui", "Career_" + std::to_string(ClanInScene(record.roleId))));
    }
    // New rows stand in the order of the records until this puts them under the chosen column.
    SortItem();
}

// Destroys every child of the grid, including ones dict_item does not know. With a null grid the
// rows are only forgotten, not destroyed.
void MainDungeonPanelInfoBattlePanelMediator::ClearRows(host::GameObject* grid) {
    if (grid)
        for (std::size_t i = 0; i < grid->ChildCount(); ++i) host::Engine::Destroy(grid->GetChild(i));
    dict_item.clear();
}
