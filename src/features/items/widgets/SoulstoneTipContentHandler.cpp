/*
 * Shows a soul stone in the right pane and, when the tip has a compared record, a second one in
 * the left pane. ContentHandler and WareEquipTip both go through Header and then Body, so the two
 * panes keep the same layout. The attribute texts are built by static functions from the record
 * and looked-up values, apart from the widgets. Table rows are needed for both panes: a record
 * whose row is not found fills nothing.
 */
#include "features/items/widgets/SoulstoneTipContentHandler.h"

#include <cmath>
#include <string>

#include "core/data/StaticDataManager.h"
#include "core/records/NewClanType.h"
#include "core/records/SystemParamPo.h"
#include "features/items/widgets/ItemTipSeams.h"
#include "features/items/widgets/TipText.h"
#include "host/log/Log.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "role/RoleAttributeType.h"
#include "role/RoleInfoProxy.h"
#include "util/color/ColorUtil.h"
#include "util/kit/KitLite.h"
#include "util/string/StringUtil.h"

SoulstoneTipContentHandler::CompareAction SoulstoneTipContentHandler::compareTipExtContentAction;

namespace {

constexpr std::int32_t kColorStoneBonusParam = 298;

// The colour-stone bonus in ten-thousandths; 0 (logged) without a readable parameter.
std::int32_t ColorStoneBonus() {
    const SystemParamPo* row =
        StaticDataManager::Instance().GetStaticData<SystemParamPo>(kColorStoneBonusParam);
    if (!row) return 0;
    if (const auto value = StringUtil::TryParseInt(row->param)) return *value;
    host::Log::Warning("system parameter 298 is no number: " + row->param);
    return 0;
}

// One line per attribute: name, colon, value. The caller's function formats the number and is told
// whether the attribute is a percentage. Line breaks go only between entries, so an empty list
// gives an empty text.
std::string Lines(const std::vector<EquipmentAttributeVO>& list,
                  const std::function<std::string(const EquipmentAttributeVO&, bool percent)>& value) {
    std::string text;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const EquipmentAttributeVO& entry = list[i];
        if (i > 0) text += "\n";
        text += RoleAttributeType::GetRoleAttributeNameByTypeId(entry.attrKey) + "：" +
                value(entry, RoleAttributeType::GetRoleAttributeIsPercentByTypeId(entry.attrKey));
    }
    return text;
}

// Without a current role the clan is 0, which Header then compares with the stone's career.
std::int32_t PlayerClan() {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    return role ? role->roleBaseInfo().clan : 0;
}

}  // namespace

// The bonus is added to the increase, not multiplied with it: an increase of 1.0 and a bonus of
// 2500 give a factor of 1.25.
std::string SoulstoneTipContentHandler::BaseAttributes(const ItemVO& record) {
    const float increase = ItemTipSeams::SoulStoneIncrease(record);
    const float factor =
        record.IsColorStone == 1 ? increase + static_cast<float>(ColorStoneBonus()) / 10000.0f : increase;
    return Lines(record.soulStoneAttrList, [factor](const EquipmentAttributeVO& entry, bool percent) {
        // The cast cuts the fraction off. With factor 1.25 a value of 1000 becomes 1250; as a
        // percentage it shows "12%", since the integer division drops the rest.
        const auto v = static_cast<std::int32_t>(factor * static_cast<float>(entry.attrValue));
        return percent ? std::to_string(v / 100) + "%" : std::to_string(v);
    });
}

// Uses the increase alone, without the colour-stone bonus, and keeps two decimals for percentages:
// 1000 at an increase of 1.25 gives 1250 and shows as "12.50%". The division by 100 is done here,
// because TwoDecimals only formats.
std::string SoulstoneTipContentHandler::SecondaryAttributes(const ItemVO& record) {
    const float increase = ItemTipSeams::SoulStoneIncrease(record);
    return Lines(record.soulStoneHAttrList, [increase](const EquipmentAttributeVO& entry, bool percent) {
        const float w = increase * static_cast<float>(entry.attrValue);
        return percent ? TipText::TwoDecimals(w / 100.0f) + "%"
                       : std::to_string(static_cast<std::int32_t>(w));
    });
}

// The record may be null, as for a plain table row; the name is then asked for without it and the
// power counts as 0.
void SoulstoneTipContentHandler::Header(const PropTip::Pane& pane, const NewItemPo& row, const ItemVO* record,
                                        bool showPaneFirst) {
    SetSprite(pane.qualityBg, row.GetQualityBgSprite(), true);
    SetSprite(pane.qualityIcon, row.GetQualityIconSprite(), true);
    // The left pane was switched off at the start of ContentHandler, so its caller asks for it to
    // be switched on here.
    if (showPaneFirst && pane.pane) pane.pane->SetActive(true);
    SetSprite(pane.icon, row.GetItemIcon(), true);
    if (pane.name)
        pane.name->SetMarkup(host::Markup::Own(
            ColorUtil::GetColorStringByQualityBlack(KitLite::GetItemName(&row, record), row.quality)));
    if (pane.line02) {
        std::string line = "<color=8b98a1>" + row.GetLegendLevel() + "级    " + row.GetItemSubTypeInfo();
        // A stone of the player's own clan needs no remark; for another career the clan name
        // follows in a second colour. A career without a known name adds only the spaces.
        if (row.career == PlayerClan())
            line += "</color>";
        else
            line += "</color><color=#ca0f31>    " + NewClanType::GetClanName(row.career).value_or("") +
                    "</color>";
        pane.line02->SetMarkup(host::Markup::Own(line));
        pane.line02->GetGameObject().SetActive(true);
    }
    if (pane.line03) {
        // A power below 1 sets an empty text. The line object stays active either way, so text
        // from an earlier stone is cleared.
        const std::int32_t power = record ? ItemTipSeams::SoulStonePower(*record) : 0;
        pane.line03->SetMarkup(host::Markup::Own(
            power >= 1 ? "<color=#409fed>战斗力：" + std::to_string(power) + "</color>" : ""));
        pane.line03->GetGameObject().SetActive(true);
    }
}

void SoulstoneTipContentHandler::Body(host::Transform& content, const NewItemPo& row, const ItemVO& record) {
    AddText(content, row.descrip, 1.1f);
    AddDivider(content);
    AddText(content, ColorUtil::GetColorStringByQualityBlack(BaseAttributes(record), 1), 1.1f);
    // Optional sections bring their own divider, so an empty list leaves no stray divider behind.
    if (!record.soulStoneHAttrList.empty()) {
        AddDivider(content);
        AddText(content, ColorUtil::GetColorStringByQualityBlack(SecondaryAttributes(record), 2), 1.1f);
    }
    if (!record.soulStoneSuitAffixList.empty()) {
        AddDivider(content);
        std::string suits;
        for (const std::int32_t affix : record.soulStoneSuitAffixList) {
            // Affixes of 0 or less and affixes without a known name are left out of the list.
            if (affix <= 0) continue;
            if (const std::optional<std::string> name = ItemTipSeams::SoulStoneSuitName(affix))
                suits += *name + "\n";
        }
        AddText(content, ColorUtil::GetColorStringByQualityBlack(suits, 4), 1.1f);
    }
    if (record.IsColorStone > 0)
        AddText(content, ColorUtil::GetColorStringByQualityBlack("强化打造", 5), 1.1f);
}

void SoulstoneTipContentHandler::ContentHandler() {
    PropTip& tip = propTipView;
    // Hidden before anything can return early, so an earlier comparison does not remain when this
    // stone has none. WareEquipTip shows the pane again.
    tip.leftPane().SetActive(false);
    const ItemVO* record = std::get_if<ItemVO>(&data);
    // The data holds either an owned stone, whose row is looked up by its item id, or the table
    // row itself.
    const NewItemPo* row = record ? StaticDataManager::Instance().GetStaticData<NewItemPo>(record->itemId)
                                  : std::get_if<NewItemPo>(&data);
    if (!row) return;
    const PropTip::Pane pane = tip.RightPane();
    Header(pane, *row, record, false);
    ClearContent(*pane.content);
    if (record) Body(*pane.content, *row, *record);
    // Runs for a plain table row too; whether there is a comparison depends only on the compared
    // record.
    WareEquipTip(tip.comparedItemVo);
}

void SoulstoneTipContentHandler::WareEquipTip(const std::optional<ItemVO>& wareEquipVo) {
    if (!wareEquipVo) return;
    const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(wareEquipVo->itemId);
    if (!row) return;
    PropTip& tip = propTipView;
    const PropTip::Pane pane = tip.LeftPane();
    Header(pane, *row, &*wareEquipVo, true);
    ClearContent(*pane.content);
    Body(*pane.content, *row, *wareEquipVo);
    // Comes last, so the extension finds the pane already filled.
    ExtendComparePane(*pane.content, *wareEquipVo, compareTipExtContentAction);
}
