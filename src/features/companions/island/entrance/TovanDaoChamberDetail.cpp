/*
 * Turns one chamber row and a school number into the texts, picture, item cell and skill lines of
 * whichever screen lends its widgets. Fill does the drawing: ClanEntry picks the school's piece
 * out of a column, GenreSkillLevel asks for the player's level, and SkillDescription puts that
 * level's values into the text. UnlockTaskId is for callers that need the quest behind a locked
 * chamber. Nothing is kept between calls, and an item, chamber text or skill that can't be
 * resolved blanks its widgets, so the previous chamber's content doesn't linger.
 */
#include "features/companions/island/entrance/TovanDaoChamberDetail.h"

#include <algorithm>
#include <vector>

#include "assets/ResourcesMgr.h"
#include "base/text/TextFormat.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewItemPo.h"
#include "core/records/SchoolSkillPo.h"
#include "features/companions/island/KnightIslandPo.h"
#include "features/items/widgets/ItemCellView.h"
#include "features/skills/SkillProxy.h"
#include "host/log/Log.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "ui/view/RowWidget.h"
#include "util/color/ColorUtil.h"
#include "util/kit/KitLite.h"
#include "util/string/StringUtil.h"

std::optional<std::string> TovanDaoChamberDetail::ClanEntry(const KnightIslandPo& row,
                                                            const std::string& column, const char* columnName,
                                                            std::int32_t clan) {
    const std::vector<std::string> entries = StringUtil::Split(column, '|');
    // Schools count from 1 and entries from 0: in "a|b|c" school 2 takes index 1, "b". Without the
    // lower bound, school 0 would pass the size test and then index far out of range.
    if (clan >= 1 && static_cast<std::size_t>(clan) <= entries.size())
        return entries[static_cast<std::size_t>(clan - 1)];
    host::Log::Error("KnightIsland " + std::to_string(row.id) + " " + columnName +
                     " has no entry for school " + std::to_string(clan));
    return std::nullopt;
}

std::optional<std::int32_t> TovanDaoChamberDetail::UnlockTaskId(const KnightIslandPo& row,
                                                                std::int32_t clan) {
    const std::vector<std::string> entries = StringUtil::Split(row.unlockTaskId, '|');
    std::optional<std::string> entry;
    // A lone entry is taken whatever the school, even 0: "7" gives 7 to everyone, while "7|8" goes
    // through ClanEntry and gives 8 to school 2.
    if (entries.size() == 1)
        entry = entries.front();
    else
        entry = ClanEntry(row, row.unlockTaskId, "unlockTaskId", clan);
    return entry ? StringUtil::TryParseInt(*entry) : std::nullopt;
}

std::string TovanDaoChamberDetail::SkillDescription(const SchoolSkillPo& row, std::int32_t level) {
    if (row.descriptionParam.empty()) return row.descrip;
    std::vector<std::string> chosen;
    for (const std::string& piece : StringUtil::Split(row.descriptionParam, ',')) {
        // Never empty: a piece without "|" is its one level's value.
        const std::vector<std::string> values = StringUtil::Split(piece, '|');
        // The level is the index itself, with negatives read as 0. For "10|20,5" at level 1 the
        // first piece gives 20; the second has only index 0, so it is logged and gives 5.
        std::size_t at = level < 0 ? 0 : static_cast<std::size_t>(level);
        if (at >= values.size()) {
            host::Log::Error("SchoolSkill " + std::to_string(row.id) + " describes no level " +
                             std::to_string(level));
            at = values.size() - 1;
        }
        chosen.push_back(values[at]);
    }
    // One value per comma piece, in column order, so a piece's position decides which numbered
    // place it fills.
    return TextFormat::FormatPositional(row.descrip, chosen);
}

std::int32_t TovanDaoChamberDetail::GenreSkillLevel(std::int32_t schoolSkillId) {
    const SkillProxy* skills = SkillProxy::Current();
    // No proxy and no entry both give 0, which SkillDescription reads as the first value of each
    // piece.
    const auto* entry = skills ? skills->genreSkillsVO.GetSchoolSkillDataById(schoolSkillId) : nullptr;
    return entry ? entry->value1 : 0;
}

void TovanDaoChamberDetail::Fill(const KnightIslandPo& row, std::int32_t clan) const {
    SetTextOf(titleName, row.name);

    if (showImage) {
        host::GameObject& picture = showImage->GetGameObject();
        picture.SetActive(false);
        const std::string name = "tovan" + std::to_string(row.id);
        // When the load yields nothing, the sprite still carries the folder and name of the wanted
        // picture.
        showImage->sprite = ResourcesMgr::getInstance()
                                .loadSpriteSync(kPictureFolder, name)
                                .value_or(host::Sprite{kPictureFolder, name});
        picture.SetActive(true);
        if (auto* rect = picture.GetComponent<host::RectTransform>())
            rect->SetSizeDelta({kPictureWidth, kPictureHeight});
    }

    const std::vector<std::string> rare = StringUtil::Split(row.rareReward, '|');
    // Only the first entry counts: "301|302" shows item 301. An empty column, a non-number and an
    // unknown id all leave the item null and end in the logged branch below.
    const std::optional<std::int32_t> itemId =
        rare.empty() ? std::nullopt : StringUtil::TryParseInt(rare.front());
    const NewItemPo* item =
        itemId ? StaticDataManager::Instance().GetStaticData<NewItemPo>(*itemId) : nullptr;
    if (item) {
        SetTextOf(itemName,
                ColorUtil::GetColorStringByQuality(KitLite::GetItemName(item, nullptr), item->quality));
        if (itemCell) itemCell->UpdateItemCellView2(item->id, 0, false);
    } else {
        host::Log::Error("KnightIsland " + std::to_string(row.id) + " names no item in rareReward \"" +
                         row.rareReward + "\"");
        SetTextOf(itemName, "");
        if (itemCell) itemCell->EmptyItemCell();
    }

    SetTextOf(itemDes, ClanEntry(row, row.text, "text", clan).value_or(""));

    const std::optional<std::string> skillEntry = ClanEntry(row, row.schoolSkillId, "schoolSkillId", clan);
    const std::optional<std::int32_t> skillId =
        skillEntry ? StringUtil::TryParseInt(*skillEntry) : std::nullopt;
    const SchoolSkillPo* skill =
        skillId ? StaticDataManager::Instance().GetStaticData<SchoolSkillPo>(*skillId) : nullptr;
    // A missing skill ends the fill here, so a step that every chamber needs belongs above this
    // point.
    if (!skill) {
        SetTextOf(skillName, "");
        SetTextOf(skillDes, "");
        if (skillIcon) skillIcon->sprite = {};
        return;
    }
    SetTextOf(skillName, skill->name);
    if (skillIcon) skillIcon->sprite = skill->GetSkillIcon().value_or(host::Sprite{});
    SetTextOf(skillDes, SkillDescription(*skill, GenreSkillLevel(skill->id)));
}
