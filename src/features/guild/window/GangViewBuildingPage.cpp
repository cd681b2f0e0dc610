// The building page of the guild window: the guild's buildings with their levels and, for the one
// chosen, its picture, texts, what still blocks its upgrade, the cost and the upgrade button.

#include <string>
#include <vector>

#include "core/data/StaticDataManager.h"
#include "core/records/GuildBuildingPo.h"
#include "features/guild/model/GangProxy.h"
#include "features/guild/window/GangBuildingInfo.h"
#include "features/guild/window/GangView.h"
#include "features/guild/window/GangViewMediator.h"
#include "features/guild/window/GangViewText.h"
#include "glm/vec4.hpp"
#include "host/log/UserLines.h"
#include "host/scene/Transform.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Selectable.h"
#include "role/screens/ScreenParts.h"

namespace {
using gang_text::Key;
using gang_text::SetText;
using gang_text::Show;

// Building 1 is the guild's own level.
constexpr std::int32_t kGuildBuilding = 1;
// Sprites for the chosen building's picture are looked up in this atlas under a name built from
// the row's resource number: a resource of 3 gives BG_Medium_3.
constexpr const char* kPictureAtlas = "GangView_UI";
// Added to the wood text's width to get the icon's x: a text 40 wide puts the icon at -85.
constexpr float kWoodIconOffset = -125;
constexpr glm::vec4 kEnabledLabel{23 / 255.0F, 51 / 255.0F, 75 / 255.0F, 1};
constexpr glm::vec4 kDisabledLabel{128 / 255.0F, 128 / 255.0F, 135 / 255.0F, 1};

// The guild record keeps each level in a field of its own. An id outside 1 to 4 reads as level 0,
// so an extra table row still gets a cell.
std::int32_t LevelOf(const GangVO& vo, std::int32_t building) {
    switch (building) {
        case 1:
            return vo.building1Lv;
        case 2:
            return vo.building2Lv;
        case 3:
            return vo.building3Lv;
        case 4:
            return vo.building4Lv;
        default:
            return 0;
    }
}
std::string LevelText(std::int32_t level) { return std::to_string(level) + Key("Grade"); }

// Null tells "no entry for this index" apart from a stored zero or empty text. The pointer leads
// into the list itself, so it must not outlive the list or a change to it.
template <class T>
const T* Part(const std::vector<T>& list, std::int32_t index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? &list[index] : nullptr;
}
// The part [1] or [2] of the description used as a format, else the value itself.
std::string Formatted(const GuildBuildingPo& row, std::size_t part, const std::string& value) {
    // The comparison is strict because part is an index: part 2 needs a list of at least three.
    if (row.descriptionList.size() > part) return gang_text::Format(row.descriptionList[part], {value});
    return value;
}
// A cost against what the guild holds: red when short.
std::string Cost(std::int64_t cost, std::int64_t held, bool& shortOf) {
    // Holding exactly the cost is enough: 500 held against 500 is not short, 499 is. The flag goes
    // out by reference because the upgrade button depends on it as well as the colour.
    shortOf = held < cost;
    const std::string text = gang_text::Grouped(cost);
    return shortOf ? "<color=#ff0000>" + text + "</color>" : text;
}
}  // namespace

// Table rows and cells pair up by position, and the shorter list ends the loop. A refresh keeps
// the building already chosen, while a first fill chooses the first cell that exists.
void GangViewMediator::InitGangBuildingData(bool isRefresh) {
    GangView* view = viewUI();
    GangProxy* gang = Gang();
    if (!view || !gang || !gang->gangVO) return;
    const std::vector<GuildBuildingPo>& rows = StaticDataManager::Instance().GetStaticData<GuildBuildingPo>();
    GangBuildingInfo* shown = nullptr;
    for (std::size_t i = 0; i < rows.size() && i < view->buildingPageList.size(); ++i) {
        GangBuildingInfo* cell = view->buildingPageList[i].Get();
        if (!cell) continue;
        cell->id = rows[i].id;
        // The level is stored on the cell because SelectedBuildingPage reads it back from there,
        // both for the chosen building and for the upgrade requirements.
        cell->level = LevelOf(*gang->gangVO, rows[i].id);
        SetText(cell->txt_name, rows[i].name);
        SetText(cell->txt_level, LevelText(cell->level));
        // On a refresh where no cell carries the chosen id, nothing is selected and the detail
        // texts stay as they were.
        if (isRefresh ? cell->id == curBuildingId : !shown) shown = cell;
    }
    // Selection waits for the end of the loop: the requirement checks look at the levels of all
    // cells, so choosing earlier would compare against stale ones.
    if (shown) SelectedBuildingPage(*shown);
}

// Marks the cell, then fills the details from the building's table row and the level held in the
// cell. Callers must have filled the cells through InitGangBuildingData first.
void GangViewMediator::SelectedBuildingPage(GangBuildingInfo& info) {
    GangView* view = viewUI();
    GangProxy* gang = Gang();
    if (!view || !gang || !gang->gangVO) return;
    const GangVO& vo = *gang->gangVO;
    // Remembered for UpgradeBuilding and for the next refresh, even when the table has no row for
    // this id.
    curBuildingId = info.id;
    for (const host::Handle<GangBuildingInfo>& cell : view->buildingPageList)
        if (cell) {
            // Cells are compared by address, not by id, so no more than one is marked.
            Show(cell->gb_selected, cell.Get() == &info);
            Show(cell->gb_normal, cell.Get() != &info);
        }
    const GuildBuildingPo* row = StaticDataManager::Instance().GetStaticData<GuildBuildingPo>(info.id);
    if (!row) return;
    if (view->img_building_icon)
        view->img_building_icon->sprite =
            screen_parts::Sprite(kPictureAtlas, "BG_Medium_" + std::to_string(row->resource));
    SetText(view->txt_building_name, row->name);
    SetText(view->txt_building_level, LevelText(info.level));
    if (!row->descriptionList.empty()) SetText(view->txt_building_des, row->descriptionList[0]);

    const std::int32_t level = info.level;
    if (level + 1 >= row->maxLv) {
        SetText(view->txt_building_effect, Key("Gang_yszdqzgj"));
        // The lower part with cost, requirement and button is hidden rather than cleared, so its
        // widgets keep the values of the building shown before.
        Show(view->gb_building_bottom, false);
        SayBuilding();
        return;
    }
    // The guild's own level lists its effect by the current level, the others by the next.
    const std::string* effect = Part(row->effectParamList, info.id == kGuildBuilding ? level : level + 1);
    const std::string value = effect ? *effect : std::string();
    // An empty value skips the format, which would otherwise give a sentence with a gap in it.
    SetText(view->txt_building_effect,
            row->descriptionList.size() >= 2 && !value.empty() ? Formatted(*row, 1, value) : value);
    // Needed on each normal pass, since an earlier choice may have hidden this part.
    Show(view->gb_building_bottom, true);

    // Holds the reason that blocks the upgrade. Empty means nothing does, and the button test
    // below relies on that.
    std::string need;
    if (info.id == kGuildBuilding)
        if (const std::int32_t* n = Part(row->needBuildingLvList, level)) {
            // At least two of the other buildings must reach that level.
            std::int32_t reached = 0;
            // Each match adds one. With a required level of 3 and other buildings at 3, 2 and 4
            // the count is 2 and the condition is met; at 3, 2 and 2 it is 1 and the text appears.
            for (const host::Handle<GangBuildingInfo>& cell : view->buildingPageList)
                reached += cell && cell->id != kGuildBuilding && cell->level >= *n;
            if (reached <= 1 && row->descriptionList.size() >= 3)
                need = Formatted(*row, 2, std::to_string(*n));
        }
    // This assigns instead of appending, so if both checks fail only this text is shown.
    if (const std::int32_t* g = Part(row->needGuildLvList, level)) {
        bool guildReached = false;
        for (const host::Handle<GangBuildingInfo>& cell : view->buildingPageList)
            guildReached |= cell && cell->id == kGuildBuilding && cell->level >= *g;
        if (!guildReached && row->descriptionList.size() >= 3) need = Formatted(*row, 2, std::to_string(*g));
    }
    // Also set when empty, to wipe the requirement of the building chosen before.
    SetText(view->txt_building_need, need);

    // Costs are indexed by the current level: entry 3 is the price of going from level 3 to 4. A
    // missing entry counts as 0.
    const std::int32_t* gold = Part(row->costGoldList, level);
    const std::int32_t* wood = Part(row->costWoodList, level);
    bool goldShort = false;
    bool woodShort = false;
    SetText(view->txt_building_gold, Cost(gold ? *gold : 0, vo.gold, goldShort));
    SetText(view->txt_building_wood, Cost(wood ? *wood : 0, vo.wood, woodShort));
    // Must follow the wood text above, because the position comes from that text's width.
    if (view->img_building_woodIcon && view->txt_building_wood)
        view->img_building_woodIcon->GetTransform().SetLocalPosition(
            {view->txt_building_wood->PreferredWidth() + kWoodIconOffset, -1, 0});
    // One failed condition is enough to disable the button: enough gold and wood with an unmet
    // requirement still leaves it grey.
    const bool enabled = !goldShort && !woodShort && need.empty();
    if (view->btn_building_levelUp) view->btn_building_levelUp->interactable = enabled;
    if (view->img_building_btn_levelUp) view->img_building_btn_levelUp->raycastTarget = enabled;
    if (view->txt_building_btn_levelUp)
        view->txt_building_btn_levelUp->color = enabled ? kEnabledLabel : kDisabledLabel;
    SayBuilding();
}

// Redraws the funds and the cells while keeping the player's choice.
void GangViewMediator::RefreshBuildingData() {
    RefreshGangMoney();
    InitGangBuildingData(true);
}

// Sends the request for the building last chosen and changes nothing on the page itself.
void GangViewMediator::UpgradeBuilding() {
    GangProxy* gang = Gang();
    if (gang && gang->gangVO) gang->GuildBuilding(gang->gangVO->id, curBuildingId);
}

// Builds the log line from the widgets' own texts, so it reports what the player sees. It stays
// silent while another page is current or the building panel is hidden.
void GangViewMediator::SayBuilding() {
    GangView* view = viewUI();
    if (!view || curPageIndex != kPageBuilding || !gang_text::Shown(view->gb_building)) return;
    std::string cells;
    for (const host::Handle<GangBuildingInfo>& cell : view->buildingPageList)
        if (cell && cell->txt_name)
            cells += (cells.empty() ? "" : ", ") + cell->txt_name->text + " " + cell->txt_level->text;
    std::string seen = "guild: buildings " + cells + "; chosen " + view->txt_building_name->text + ", " +
                       view->txt_building_effect->text;
    // With the lower part hidden its texts belong to an earlier choice, so they are left out.
    if (gang_text::Shown(view->gb_building_bottom)) {
        seen +=
            ", cost " + view->txt_building_gold->text + " funds " + view->txt_building_wood->text + " wood";
        if (!view->txt_building_need->text.empty()) seen += ", needs " + view->txt_building_need->text;
        seen += view->btn_building_levelUp->interactable ? ", upgrade ready" : ", upgrade blocked";
    }
    host::UserLines::Say(seen);
}
