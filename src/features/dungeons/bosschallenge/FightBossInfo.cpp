/*
 * Redraws the boss bar from the fight record of the dungeon the player is in. While the object is
 * active, Update runs SetDatas, which takes the ranked rows from the record, fills the row cells
 * and lets Report tell the player about changed text. SetFightPanelEnable is the switch from
 * outside; on hiding it also clears the rows and the remembered line.
 */
#include "features/dungeons/bosschallenge/FightBossInfo.h"

#include <string>
#include <vector>

#include "features/dungeons/MainDungeonProxy.h"
#include "features/dungeons/bosschallenge/FightBossInfoItem.h"
#include "features/dungeons/bosschallenge/FightBossProxy.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "role/screens/ScreenParts.h"
#include "ui/screen/ScreenFor.h"

namespace {
constexpr const char* kAtlas = "fightbossinfo_ui";
}  // namespace

void FightBossInfo::Start() {
    Bind();
    HideRows();
    // The click only flips the flag; the next SetDatas picks the arrow and the number of guilds
    // from it.
    BindClick(btn_expand, host::Handle<FightBossInfo>(this),
              [](FightBossInfo& bar) { bar.IsExpand = !bar.IsExpand; });
}

void FightBossInfo::Update() {
    if (GetGameObject().ActiveInHierarchy()) SetDatas();
}

void FightBossInfo::HideRows() {
    for (FightBossInfoItem* item : items)
        if (item) item->GetGameObject().SetActive(false);
}

void FightBossInfo::SetFightPanelEnable(bool enable) {
    Bind();
    enabled_ = enable;
    GetGameObject().SetActive(enable);
    if (!enable) {
        HideRows();
        // Forgetting the last line lets the bar tell its figures again when it is next shown, even
        // if they are unchanged.
        reported_.clear();
    }
}

void FightBossInfo::SetDatas() {
    Bind();
    img_expand->sprite = screen_parts::Sprite(kAtlas, IsExpand ? "arrow1" : "arrow2");
    if (!enabled_) return HideRows();
    const MainDungeonProxy* dungeons = MainDungeonProxy::Current();
    const std::int32_t dungeonId = dungeons ? dungeons->GetDungeonID() : 0;
    if (dungeonId == 0) return;
    const FightBossProxy* boss = FightBossProxy::Current();
    FightBossDungeonSvo* record = boss ? boss->GetFightBossByDungeonId(dungeonId) : nullptr;
    // Past this check TotalDamage is above zero, so it can divide the shares below. An early
    // return leaves the rows as they last stood.
    if (!record || record->BossHp == FightBossDungeonSvo::kNoFigures || record->TotalDamage <= 0) return;
    const std::vector<const FightBossGuildSvo*> rows = record->SortDamAddMine(IsExpand);
    const auto total = static_cast<float>(record->TotalDamage);
    for (std::size_t i = 0; i < kRows; ++i) {
        FightBossInfoItem* item = items[i];
        // With two ranked guilds, items 0 and 1 are filled and items 2 to 4 hidden, including rows
        // left over from an expanded redraw.
        if (i >= rows.size()) {
            item->GetGameObject().SetActive(false);
            continue;
        }
        item->GetGameObject().SetActive(true);
        item->UpdateValues(rows[i]->GuildName, static_cast<float>(rows[i]->GuildDamage) / total,
                           rows[i]->IsSelfGuild);
    }
    Report();
}

// What the player reads changes far less often than the bar redraws: one line per change.
void FightBossInfo::Report() {
    std::string line;
    for (const FightBossInfoItem* item : items) {
        if (!item->GetGameObject().ActiveSelf()) continue;
        if (!line.empty()) line += ", ";
        line += item->txt_name->text + " " + item->txt_rate->text;
    }
    if (line == reported_) return;
    reported_ = line;
    host::UserLines::Say("on screen: boss bar: " + line);
}
