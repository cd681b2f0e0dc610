/*
 * Fills the right pane of an item tip from an owned ItemVO or from a plain NewItemPo row, then the
 * left pane from the compared record if there is one. ContentHandler finds the table row, writes
 * the header, clears the content and hands over to OwnedBody or TableBody. Both bodies append
 * blocks from top to bottom, so the order of their calls is the order on screen. Refine level and
 * attribute values come from the record, while strengthening and gems are looked up by slot
 * through RoleSeams. SuitProperties and GemDesc choose their pane by a flag instead of taking the
 * content, so the flag must match the pane being filled.
 */
#include "features/items/equipment/EquipTipContentHandler.h"

#include <algorithm>
#include <string>

#include "base/sprite/SpriteLoader.h"
#include "core/data/StaticDataManager.h"
#include "core/records/AffinagePo.h"
#include "core/records/BackAtbPo.h"
#include "core/records/EquipPowerPo.h"
#include "core/records/EquipSpecialAtbPo.h"
#include "core/records/GemVO.h"
#include "core/records/NewClanType.h"
#include "features/items/model/EquipSuitPo.h"
#include "features/items/widgets/ItemTipModel.h"
#include "features/items/widgets/TipText.h"
#include "host/log/Log.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "role/PowerProxy.h"
#include "role/RoleAttributeType.h"
#include "role/RoleInfoProxy.h"
#include "role/RoleSeams.h"
#include "util/color/ColorUtil.h"
#include "util/kit/KitLite.h"
#include "util/sceneobject/SceneObjectUtility.h"
#include "util/string/StringUtil.h"

// Shared by all handlers; WareEquipTip hands it to ExtendComparePane as its last step.
EquipTipContentHandler::CompareAction EquipTipContentHandler::compareTipExtContentAction;

namespace {

constexpr float kLineSpacing = 1.1f;
constexpr std::int32_t kHeirloomTopLevel = 60;
constexpr const char* kSuitReached = "<color=#00A199>";

// Null when there is no RoleInfoProxy, so callers must check. The pointer refers to the proxy's
// own data.
const RoleBaseInfoVO* TipRole() {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    return role ? &role->roleBaseInfo() : nullptr;
}

// A null record or an unregistered PowerProxy counts as power 0, which PowerLine turns into an
// empty text. A tip for a plain table row therefore shows no power.
std::int32_t Power(const ItemVO* record) {
    if (!record) return 0;
    const PowerProxy* power = host::Registered<PowerProxy>();
    return power ? power->getEquipmentPower(*record) : 0;
}

std::string PowerLine(const ItemVO* record) {
    const std::int32_t power = Power(record);
    return power >= 1 ? "<color=#409fed>战斗力：" + std::to_string(power) + "</color>" : "";
}

bool IsHeirloom(const NewItemPo& row) { return row.chuanjiabao == 1; }

std::string AttributeName(std::int32_t id) { return RoleAttributeType::GetRoleAttributeNameByTypeId(id); }

// Pairs "id|value" separated by commas; a pair that does not read is a data error, skipped and logged.
std::vector<std::pair<std::int32_t, std::int32_t>> Pairs(const std::string& text, const char* what) {
    std::vector<std::pair<std::int32_t, std::int32_t>> pairs;
    if (text.empty()) return pairs;
    for (const std::string& entry : StringUtil::Split(text, ',')) {
        // Fields past the second are ignored, so "3|50|9" reads as {3, 50}. The size tests keep an
        // entry without '|' from being indexed out of range; it ends as two empty optionals and is
        // skipped.
        const std::vector<std::string> fields = StringUtil::Split(entry, '|');
        const auto id = fields.size() >= 2 ? StringUtil::TryParseInt(fields[0]) : std::nullopt;
        const auto value = fields.size() >= 2 ? StringUtil::TryParseInt(fields[1]) : std::nullopt;
        if (!id || !value) {
            host::Log::Warning(std::string(what) + ": '" + entry + "' is no attribute pair");
            continue;
        }
        pairs.emplace_back(*id, *value);
    }
    return pairs;
}

std::string Join(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) text += (i > 0 ? "\n" : "") + lines[i];
    return text;
}

// The value of a suit bonus: hundredths with two decimals and "%" for a percent attribute.
std::string SuitValue(std::int32_t id, std::int32_t value) {
    // For example, 250 becomes "2.50%" for a percent attribute and "250" for any other.
    if (RoleAttributeType::GetRoleAttributeIsPercentByTypeId(id))
        return TipText::TwoDecimals(static_cast<double>(value) / 100.0) + "%";
    return std::to_string(value);
}

std::string SuitBonus(std::int32_t count, const std::string& attributes) {
    std::string text = TipText::Fill("{0}套装：", {std::to_string(count)});
    const auto pairs = Pairs(attributes, "EquipSuitPo.suitAtb");
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        // Each bonus after the first starts a new line, padded with 14 spaces to stand in from the
        // "{0}套装：" label. An empty attribute text leaves only the label.
        if (i > 0) text += "\n" + std::string(14, ' ');
        text += AttributeName(pairs[i].first) + "+" + SuitValue(pairs[i].first, pairs[i].second);
    }
    return text;
}

void SetImageSprite(host::GameObject& block, const char* path, const std::optional<host::Sprite>& sprite) {
    // A path without an image is passed over. A missing sprite is replaced by an empty one, so the
    // image does not keep its earlier picture.
    if (auto* image = SceneObjectUtility::GetChildComponent<host::Image>(block, path))
        image->sprite = sprite.value_or(host::Sprite{});
}

}  // namespace

// Searches the rows by affinageLevel, and the first match wins. A propertyRaise of 5000 gives 1.5;
// a level without a row gives 1, which leaves values unchanged.
float EquipTipContentHandler::RefineFactor(std::int32_t refineLv) {
    for (const AffinagePo& row : StaticDataManager::Instance().GetStaticData<AffinagePo>())
        if (row.affinageLevel == refineLv) return 1.0f + static_cast<float>(row.propertyRaise) / 10000.0f;
    return 1.0f;
}

std::int32_t EquipTipContentHandler::StrengthenLevel(std::int32_t slot) {
    return RoleSeams::SlotStrengthenLevel(slot).value_or(0);
}

// The level itself is the row key. The result is in whole percents: 50 means half as much again
// once AttributeValue applies it.
float EquipTipContentHandler::StrengthenPercent(std::int32_t level) {
    const EquipPowerPo* row = StaticDataManager::Instance().GetStaticData<EquipPowerPo>(level);
    return row ? static_cast<float>(row->percentAtb) : 0.0f;
}

// Five levels make one 段: level 17 reads 3段2级, and level 10 reads 2段0级.
std::string EquipTipContentHandler::StrengthenLine(std::int32_t level) {
    return TipText::Fill("<color=#8b98a1>强化：</color><color=#4487eb>【{0}段{1}级】</color>",
                         {std::to_string(level / 5), std::to_string(level % 5)});
}

std::string EquipTipContentHandler::AttributeValue(std::int32_t attributeId, std::int32_t value,
                                                   float percentAtb, float refine) {
    // Strengthening is applied first and refine multiplies the result. With value 200, percentAtb
    // 50 and refine 1.5, f is 300 and the plain text is "450"; a percent attribute counts in
    // hundredths and reads "4.50%".
    const float f = static_cast<float>(value) * (percentAtb / 100.0f + 1.0f);
    if (RoleAttributeType::GetRoleAttributeIsPercentByTypeId(attributeId))
        return TipText::TwoDecimals(refine * (f / 100.0f)) + "%";
    // The cast cuts the fraction off instead of rounding: 150 at 25 percent and refine 1 is 187.5
    // and shows as "187".
    return std::to_string(static_cast<std::int32_t>(refine * f));
}

// Used for both panes. The record may be null, in which case the name comes from the row alone and
// the power line is empty. The name and text lines are optional parts of a pane, and each is
// checked before use.
void EquipTipContentHandler::Header(const PropTip::Pane& pane, const NewItemPo& row, const ItemVO* record,
                                    bool heirloomForm, bool showPaneFirst) {
    const RoleBaseInfoVO* role = TipRole();
    SetSprite(pane.qualityBg, row.GetQualityBgSprite(), true);
    SetSprite(pane.qualityIcon, row.GetQualityIconSprite(), true);
    // Needed for the left pane, which ContentHandler switches off at the start of every fill.
    if (showPaneFirst && pane.pane) pane.pane->SetActive(true);
    SetSprite(pane.icon, row.GetItemIcon(), true);
    const bool heirloom = heirloomForm && IsHeirloom(row);
    if (pane.name) {
        const std::string name = KitLite::GetItemName(&row, record) + (heirloom ? "(首充神器)" : "");
        pane.name->SetMarkup(host::Markup::Own(ColorUtil::GetColorStringByQualityBlack(name, row.quality)));
    }
    if (pane.line02) {
        std::string line = "<color=8b98a1>";
        if (heirloom) {
            // An heirloom shows the local player's level in place of the item's, capped at 60: a
            // level 35 player sees 35, a level 72 player sees 60. Without role data it shows 0.
            const std::int32_t level = std::min(role ? role->level : 0, kHeirloomTopLevel);
            line += std::to_string(level) + "级" + "(1-60级)" + "    " + row.GetItemSubTypeInfo();
        } else {
            line += row.GetLegendLevel() + "级    " + row.GetItemSubTypeInfo();
        }
        // When the row's career differs from the player's clan, or there is no role data, the clan
        // name is added in red. A career without a name adds only the spacing.
        if (role && row.career == role->clan)
            line += "</color>";
        else
            line += "</color><color=#ca0f31>    " + NewClanType::GetClanName(row.career).value_or("") +
                    "</color>";
        pane.line02->SetMarkup(host::Markup::Own(line));
        pane.line02->GetGameObject().SetActive(true);
    }
    if (pane.line03) {
        pane.line03->text = PowerLine(record);
        pane.line03->GetGameObject().SetActive(true);
    }
}

void EquipTipContentHandler::ContentHandler() {
    PropTip& tip = propTipView;
    // Switched off before anything can return, so a tip without a compared record does not keep
    // the left pane of the one before. WareEquipTip switches it on again through Header.
    tip.leftPane().SetActive(false);
    const ItemVO* record = std::get_if<ItemVO>(&data);
    // The data holds either an owned record, whose row is looked up by itemId, or the row itself.
    // If neither gives a row, the right pane is left as it was.
    const NewItemPo* row = record ? StaticDataManager::Instance().GetStaticData<NewItemPo>(record->itemId)
                                  : std::get_if<NewItemPo>(&data);
    if (!row) return;
    const PropTip::Pane pane = tip.RightPane();
    Header(pane, *row, record, true, false);
    // The bodies only append, so without this the blocks of the previous item would stay above the
    // new ones.
    ClearContent(*pane.content);
    if (record)
        OwnedBody(*pane.content, *row, *record, false);
    else
        TableBody(*pane.content, *row);
    WareEquipTip(tip.comparedItemVo);
}

void EquipTipContentHandler::TableBody(host::Transform& content, const NewItemPo& row) {
    if (IsHeirloom(row)) AddText(content, row.descrip, kLineSpacing);
    std::vector<std::string> ranges;
    // The table value is the lower bound and its double the upper one: a value of 50 shows as
    // 50~100.
    for (const auto& [id, value] : Pairs(row.atbExp, "NewItemPo.atbExp"))
        ranges.push_back(AttributeName(id) + "：" + std::to_string(value) + "~" + std::to_string(value * 2));
    AddText(content, Join(ranges), kLineSpacing);
    if (!row.backAtbNum.empty()) {
        AddDivider(content);
        const std::vector<std::string> entries = StringUtil::Split(row.backAtbNum, ',');
        std::string line;
        // Only the first field of an entry is shown. Two entries starting with 1 and 3 read 1~3; a
        // single entry starting with 2 is both front and back and reads 2~2.
        if (entries.size() <= 2) {
            const auto first = [](const std::string& entry) { return StringUtil::Split(entry, '|').front(); };
            line = TipText::Fill("<color=#409fed>随机{0}~{1}条后缀</color>",
                                 {first(entries.front()), first(entries.back())});
        }
        AddText(content, line, kLineSpacing);
    }
    // The false flag selects the right pane, the only one this body is used for.
    SuitProperties(row.id, false);
}

// Serves both panes: compareTip is true for the worn piece on the left. The flag is passed on to
// SuitProperties and inverted for GemDesc, because the two name opposite sides.
void EquipTipContentHandler::OwnedBody(host::Transform& content, const NewItemPo& row, const ItemVO& record,
                                       bool compareTip) {
    const float refine = RefineFactor(record.refineLv);
    // The sub type of the row doubles as the slot number, so two pieces for the same slot show the
    // same strengthening.
    const std::int32_t level = StrengthenLevel(row.subType);
    const float percent = StrengthenPercent(level);
    std::vector<std::string> base;
    for (const EquipmentAttributeVO& entry : record.equipmentAttrList)
        base.push_back(AttributeName(entry.attrKey) + "：" +
                       AttributeValue(entry.attrKey, entry.attrValue, percent, refine));
    AddText(content, Join(base), compareTip ? std::nullopt : std::optional<float>(kLineSpacing));
    if (!record.equipmentRecastAttrList.empty()) {
        AddDivider(content);
        std::vector<std::string> recast;
        for (const EquipmentAttributeVO& entry : record.equipmentRecastAttrList) {
            std::int32_t attribute = entry.attrKey;
            // For an heirloom the key of a recast entry is already the attribute id. For other
            // pieces it is the key of a BackAtbPo row, which names the attribute.
            if (!IsHeirloom(row)) {
                const BackAtbPo* back = StaticDataManager::Instance().GetStaticData<BackAtbPo>(entry.attrKey);
                // A recast entry whose row is missing has nothing to show.
                if (!back) continue;
                attribute = back->atbId;
            }
            recast.push_back(std::string(entry.mul == 2 ? "高 ·" : "") + AttributeName(attribute) + "：" +
                             AttributeValue(attribute, entry.attrValue, percent, refine));
        }
        AddText(content, "<color=#409fed>" + Join(recast) + "</color>", kLineSpacing);
    }
    if (record.speId != 0) {
        // The divider is added only once the row is found, so an unknown speId leaves no divider
        // without text below it.
        if (const auto* special =
                StaticDataManager::Instance().GetStaticData<EquipSpecialAtbPo>(record.speId)) {
            AddDivider(content);
            AddText(content, TipText::Fill("<color=#c549ff>特效：【{0}】</color>", {special->name}),
                    kLineSpacing);
        }
    }
    if (record.inscriptionItemId != 0 && !record.equipmentInscriptionAttrMap.empty()) {
        if (const auto* inscription =
                StaticDataManager::Instance().GetStaticData<NewItemPo>(record.inscriptionItemId)) {
            // Only the first entry of the map is shown, and the emptiness test above is what
            // allows begin() to be dereferenced. Its value is shown as stored, without
            // strengthening or refine.
            const auto& [id, value] = *record.equipmentInscriptionAttrMap.begin();
            AddDivider(content);
            AddText(content,
                    TipText::Fill("<color=#409fed>{0}：{1}</color>",
                                  {inscription->name, AttributeName(id) + "+" + std::to_string(value)}),
                    kLineSpacing);
        }
    }
    SuitProperties(row.id, compareTip);
    AddText(content, StrengthenLine(level), kLineSpacing);
    GemDesc(&record, !compareTip);
    const bool enhanced = record.enhance > 0;
    if (enhanced) AddText(content, "<color=#f5c800>青龙石强化打造</color>", kLineSpacing);
    // The divider is added last and then moved above the closing group: the strengthen line, the
    // gem block and, for an enhanced piece, its extra line. With 10 children and no enhancement it
    // moves from index 9 to 7, leaving the two blocks at 8 and 9. Adding another block to the end
    // of the body means raising the count in before.
    if (host::GameObject* divider = AddDivider(content)) {
        if (!compareTip) divider->SetName("11");
        const std::size_t count = content.GetGameObject().ChildCount();
        const std::size_t before = enhanced ? 3 : 2;
        if (count > before) divider->SetSiblingIndex(count - 1 - before);
    }
}

// Without a compared record or its table row this returns before Header, so the left pane stays
// hidden. The heirloom form is off here, so a worn heirloom shows its own legend level instead of
// the player's.
void EquipTipContentHandler::WareEquipTip(const std::optional<ItemVO>& wareEquipVo) {
    if (!wareEquipVo) return;
    const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(wareEquipVo->itemId);
    if (!row) return;
    PropTip& tip = propTipView;
    const PropTip::Pane pane = tip.LeftPane();
    Header(pane, *row, &*wareEquipVo, false, true);
    ClearContent(*pane.content);
    OwnedBody(*pane.content, *row, *wareEquipVo, true);
    ExtendComparePane(*pane.content, *wareEquipVo, compareTipExtContentAction);
}

// Adds the suit heading, its pieces and up to two bonuses, or nothing when no suit lists the item.
// The first suit row naming the item wins.
void EquipTipContentHandler::SuitProperties(std::int32_t itemId, bool compareTip) {
    const EquipSuitPo* suit = nullptr;
    for (const EquipSuitPo& row : StaticDataManager::Instance().GetStaticData<EquipSuitPo>()) {
        const std::int32_t pieces[] = {row.itemId1, row.itemId2, row.itemId3, row.itemId4,
                                       row.itemId5, row.itemId6, row.itemId7, row.itemId8};
        if (std::find(std::begin(pieces), std::end(pieces), itemId) != std::end(pieces)) {
            suit = &row;
            break;
        }
    }
    if (!suit) return;
    std::vector<std::int32_t> pieces;
    // Unused piece columns hold 0 and are dropped, so the total in the heading counts only real
    // pieces.
    for (const std::int32_t id : {suit->itemId1, suit->itemId2, suit->itemId3, suit->itemId4, suit->itemId5,
                                  suit->itemId6, suit->itemId7, suit->itemId8})
        if (id != 0) pieces.push_back(id);
    const auto worn = [](std::int32_t id) { return ItemTipModel::IsWorn(id); };
    const auto wornCount = static_cast<std::int32_t>(std::count_if(pieces.begin(), pieces.end(), worn));
    const auto total = static_cast<std::int32_t>(pieces.size());

    const NewItemPo* own = StaticDataManager::Instance().GetStaticData<NewItemPo>(itemId);
    const std::string legend = own ? own->GetLegendLevel() : "";
    const std::string clan = own ? NewClanType::GetClanName(own->career).value_or("") : "";
    const std::string count = TipText::Fill("{0}级{1}套装（{2}/{3}）",
                                            {legend, clan, std::to_string(wornCount), std::to_string(total)});
    // The heading takes the reached colour from the first worn piece on, whether or not a bonus is
    // active.
    std::string heading = wornCount < 1 ? suit->name + "：" + count + "\n"
                                        : kSuitReached + suit->name + "：" + count + "</color>" + "\n";
    std::string list;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const NewItemPo* piece = StaticDataManager::Instance().GetStaticData<NewItemPo>(pieces[i]);
        const std::string name = KitLite::GetItemName(piece, nullptr);
        list += worn(pieces[i]) ? std::string(kSuitReached) + " ·" + name + "</color>" : " ·" + name;
        // Two names share a line. With five pieces the last name stands alone and the "\n" added
        // before the bonuses ends its line; with an even count the same "\n" leaves a blank line.
        if (i % 2 == 1) list += "\n";
    }
    std::string bonuses;
    if (suit->suitNum1 > 0) {
        bonuses += SuitBonus(suit->suitNum1, suit->suitAtb1);
        if (wornCount >= suit->suitNum1) bonuses = kSuitReached + bonuses + "</color>";
    }
    if (suit->suitNum2 > 0) {
        bonuses += "\n" + SuitBonus(suit->suitNum2, suit->suitAtb2);
        // Colours the whole text so far, first bonus included. With thresholds 2 and 4, three worn
        // pieces colour only the first bonus and four colour both.
        if (wornCount >= suit->suitNum2) bonuses = kSuitReached + bonuses + "</color>";
    }
    PropTip& tip = propTipView;
    host::Transform& content = compareTip ? tip.contentLeft() : tip.contentRight();
    AddDivider(content);
    AddText(content, TipText::Fill("<color=#8b98a1>{0}</color>", {heading + list + "\n" + bonuses}),
            kLineSpacing);
}

// Returns false only for a null record; a block that could not be created still returns true. The
// gems shown are those of the slot, not of the record.
bool EquipTipContentHandler::GemDesc(const ItemVO* itemVo, bool rightTip) {
    if (!itemVo) return false;
    const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(itemVo->itemId);
    // Without a table row the sub type carried by the record serves as the slot.
    const std::int32_t slot = row ? row->subType : itemVo->subType;
    GemVO gems;
    gems.EquipType = slot;
    if (const GemVO* found = RoleSeams::GemVOByType(slot)) gems = *found;
    PropTip& tip = propTipView;
    host::Transform& content = rightTip ? tip.contentRight() : tip.contentLeft();
    host::GameObject* block = AddElement(content, kGemPath);
    if (!block) return true;
    const std::int32_t holes[] = {gems.Gem1Id, gems.Gem2Id, gems.Gem3Id};
    std::int32_t attribute = 0;
    std::int32_t sum = 0;
    for (int i = 0; i < 3; ++i) {
        const std::string frame = "Slots/slot" + std::to_string(i);
        const std::string icon = frame + "/gem" + std::to_string(i);
        const std::int32_t id = holes[i];
        // Closed and empty holes carry marker values instead of item ids, so they are not looked
        // up. Both are drawn with the gray frame and no icon.
        const NewItemPo* gem = id == GemVO::kClosed || id == GemVO::kEmpty
                                   ? nullptr
                                   : StaticDataManager::Instance().GetStaticData<NewItemPo>(id);
        host::GameObject* iconObject = SceneObjectUtility::GetChild(*block, icon);
        if (!gem) {
            // An empty hole, and a gem id without a row, which has nothing else to show.
            SetImageSprite(*block, frame.c_str(),
                           SpriteLoader::LoadSprite("SpriteSheet/common_ui", "Tip-img_tip_small_box_gray"));
            if (iconObject) iconObject->SetActive(false);
            continue;
        }
        if (iconObject) iconObject->SetActive(true);
        SetImageSprite(*block, icon.c_str(), gem->GetItemIcon());
        SetImageSprite(*block, frame.c_str(),
                       SpriteLoader::LoadSprite("SpriteSheet/common_ui",
                                                "quality_icon_" + std::to_string(gem->quality)));
        std::optional<std::pair<std::int32_t, std::int32_t>> gives;
        // A gem can fit two positions, each with its own attribute. The one matching the slot
        // counts; a gem matching neither still shows its icon but adds nothing to the sum.
        if (gem->gemPositon1 == gems.EquipType && gem->gemAtb1List)
            gives = std::make_pair(gem->gemAtb1List->id, gem->gemAtb1List->value);
        else if (gem->gemPositon2 == gems.EquipType && gem->gemAtb2List)
            gives = std::make_pair(gem->gemAtb2List->id, gem->gemAtb2List->value);
        if (!gives) continue;
        attribute = gives->first;
        // Values add up over the three holes into one line: gems giving 100 and 150 with the third
        // hole empty show +250. With no contribution the line reads "+0" without a name.
        sum += gives->second;
    }
    if (auto* desc = SceneObjectUtility::GetChildComponent<host::Text>(*block, "Desc"))
        desc->SetMarkup(host::Markup::Own(
            TipText::Fill("<color=#00cb00>{0}+{1}</color>",
                          {attribute == 0 ? "" : AttributeName(attribute), std::to_string(sum)})));
    return true;
}
