// The bag page's details panel: what the chosen record is, by kind, from the item model and the
// tables. It changes nothing and sends nothing.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "base/sprite/SpriteLoader.h"
#include "base/text/LocalizationText.h"
#include "base/text/TextFormat.h"
#include "core/clock/GameApp.h"
#include "core/data/StaticDataManager.h"
#include "core/records/BackAtbPo.h"
#include "core/records/CommonEnum.h"
#include "core/records/EquipSpecialAtbPo.h"
#include "core/records/NewClanType.h"
#include "core/records/NewItemPo.h"
#include "features/items/bag/ParcelMediator.h"
#include "features/items/bag/ParcelView.h"
#include "features/items/model/EquipSuitPo.h"
#include "features/items/model/ItemProxy.h"
#include "features/items/widgets/ItemCellView.h"
#include "features/items/widgets/ItemTipSeams.h"
#include "host/scene/GameObject.h"
#include "role/RoleAttributeType.h"
#include "role/RoleInfoProxy.h"
#include "ui/screen/ScreenFor.h"
#include "ui/view/RowWidget.h"
#include "util/color/ColorUtil.h"
#include "util/kit/KitLite.h"

namespace {

constexpr std::int32_t kOtherSubType = 99;
constexpr std::int32_t kHeirloomLevelCap = 60;
constexpr std::int32_t kCopper = 100002;

std::string General(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// Line breaks stand only between entries, so the text never ends in one and an empty list gives an
// empty text.
std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? "\n" : "") + lines[i];
    return text;
}

// Turns the two characters backslash and n into one real line break. The search goes on one
// character later, just behind the break it put in.
std::string ReplacedLineBreaks(std::string text) {
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}

}  // namespace

// The factor is applied before the split into percent and whole number. A value of 250 with factor
// 1.5 is 375, shown as "3.75%" or "375". The cast drops the fraction instead of rounding: 33 at
// 1.5 is 49.5 and reads "49".
std::string ParcelMediator::ScaledAttribute(std::int32_t attrId, std::int32_t value, float factor) {
    const float scaled = factor * static_cast<float>(value);
    if (RoleAttributeType::GetRoleAttributeIsPercentByTypeId(attrId)) return General(scaled / 100.0) + "%";
    return std::to_string(static_cast<std::int32_t>(scaled));
}

std::string ParcelMediator::FormatAttribute(std::int32_t attrId, std::int32_t value) {
    // Dividing by 100.0 and not by 100 keeps the fraction: 1250 reads "12.5%".
    if (RoleAttributeType::GetRoleAttributeIsPercentByTypeId(attrId)) return General(value / 100.0) + "%";
    return std::to_string(value);
}

// The result is at least 1, because a time already past is clamped to 0 before the division. 90000
// seconds left is one whole day and a bit, which gives 2. Exactly 86400 also gives 2, and 3600
// gives 1.
std::int64_t ParcelMediator::FreezeDays(std::int64_t sellDttm, double serverSecond) {
    const double left = static_cast<double>(sellDttm) - serverSecond;
    return static_cast<std::int64_t>(std::floor(std::max(left, 0.0) / 86400.0)) + 1;
}

// Redraws the whole panel for itemVo. It works by clearing first: the optional lines are hidden,
// then the method for the record's kind switches on the ones it fills. A new line in the panel
// must therefore be hidden here too, or it would stay from one record to the next.
void ParcelMediator::updatePopInfo() {
    ParcelView* view = View();
    if (!view) return;
    host::GameObject& panel = view->explain->GetGameObject();
    if (!itemVo) {
        for (std::size_t i = 0; i < panel.ChildCount(); ++i) panel.GetChild(i).SetActive(false);
        return;
    }
    // Undoes the hiding done for an empty choice. What does not apply to this record is hidden
    // again further down.
    for (std::size_t i = 0; i < panel.ChildCount(); ++i) panel.GetChild(i).SetActive(true);
    if (ItemCellView* cell = view->Cell()) {
        cell->UpdateItemCellView(itemVo);
        cell->UpdateSelect(false);
        cell->hiddenCount();
    }
    const NewItemPo* po = StaticDataManager::Instance().GetStaticData<NewItemPo>(itemVo->itemId);
    // The action buttons are removed as well, since those left from the previous record would
    // otherwise act on this one.
    if (!po) {
        // A record the item table does not know: the panel says no more than its id.
        view->name->text = std::to_string(itemVo->itemId);
        view->level->text.clear();
        view->type->text.clear();
        SetShown(view->career, false);
        host::GameObject& content = view->content->GetGameObject();
        for (std::size_t i = 0; i < content.ChildCount(); ++i) content.GetChild(i).SetActive(false);
        SetShown(view->btnUser, false);
        SetShown(view->userText, false);
        SetShown(view->btnEquip, false);
        SetShown(view->equipText, false);
        clearPropBtns();
        return;
    }
    const std::string name = KitLite::GetItemName(po, itemVo.get());
    // When the sprite does not load, the background keeps the picture it had.
    if (auto sprite = SpriteLoader::LoadSprite("SpriteSheet/common_ui", po->GetQualityBgImgName()))
        view->qualityBg->sprite = *sprite;
    // Qualities of 1 and below all use the colour of quality 1, and the extra mark for isCJB is
    // added only above that.
    if (po->quality <= 1)
        view->name->SetMarkup(host::Markup::Own(ColorUtil::GetColorStringByQualityBlack(name, 1)));
    else
        view->name->SetMarkup(host::Markup::Own(
            ColorUtil::GetColorStringByQualityBlack(name + (isCJB ? "(首充神器)" : ""), po->quality)));
    const std::int32_t level = roleInfoProxy ? roleInfoProxy->roleBaseInfo().level : 0;
    // The first colour warns that the player is below the item's level. Without a role proxy the
    // level is 0, so any item with a positive level gets it.
    const std::string levelFormat =
        level < po->lv ? "<color=#ca0f31>{0}</color>" : "<color=#cad6e0>{0}</color>";
    // With isCJB set, the line shows the player's own level up to the cap instead of the item's:
    // level 45 reads 45 and level 72 reads 60.
    const std::string levelText = isCJB ? std::to_string(std::min(level, kHeirloomLevelCap)) +
                                              LocalizationText::GetText("Parcel_Level") + "(1-60级)"
                                        : po->GetLegendLevel() + LocalizationText::GetText("Parcel_Level");
    view->level->text = TextFormat::FormatPositional(levelFormat, {levelText});
    view->type->text = po->GetItemSubTypeInfo();
    SetShown(view->career, false);
    SetShown(view->stallInfo, false);
    host::GameObject& content = view->content->GetGameObject();
    // From here on each section is off, so the code below only has to switch sections on.
    for (std::size_t i = 0; i < content.ChildCount(); ++i) content.GetChild(i).SetActive(false);
    // A sellDttm of 0 means no freeze, and one already over shows nothing. The clock is read again
    // for the text. Should it pass the end in between, the clamp in FreezeDays still gives 1.
    if (itemVo->sellDttm != 0 && itemVo->sellDttm >= GameApp::serverSecond.load()) {
        SetShown(view->stallInfo, true);
        view->stallInfo->SetMarkup(
            host::Markup::Own(LocalizationText::GetText("StallSellLimit") +
                              std::to_string(FreezeDays(itemVo->sellDttm, GameApp::serverSecond.load())) +
                              LocalizationText::GetText("N_Day")));
    }
    std::weak_ptr<ParcelMediator*> self = self_;
    // The two kinds with an equip button set up their own buttons inside their methods. Everything
    // else shows its description and gets the use button.
    if (po->type == static_cast<std::int32_t>(CommonEnum::ItemType::SoulStone)) {
        SoulStoneProperties(*po);
    } else if (po->type == NewItemPo::kEquipmentType) {
        EquipProperties(*po);
    } else {
        SetShown(view->popInfoBase, true);
        view->popInfoBase->text = ReplacedLineBreaks(po->descrip);
        SetShown(view->btnEquip, false);
        SetShown(view->equipText, false);
        SetShown(view->btnUser, true);
        SetShown(view->userText, true);
        BindClick(view->btnUser, self, &ParcelMediator::BtnUserOnClick);
    }
    createPropBtns(*po);
    // Has to come after the branches above, because the last of them switches the use button on.
    // Items of this sub type keep their secondary buttons but cannot be used from here.
    if (po->subType == kOtherSubType) {
        SetShown(view->btnUser, false);
        SetShown(view->userText, false);
    }
    view->popInfoView->SetVerticalNormalizedPosition(1);
}

// Relies on updatePopInfo: the view and itemVo have been checked and the sections are hidden. It
// fills them from the record's own attribute lists, and takes the price, career and suit from the
// tables.
void ParcelMediator::EquipProperties(const NewItemPo& po) {
    ParcelView* view = View();
    const std::int32_t clan = roleInfoProxy ? roleInfoProxy->roleBaseInfo().clan : 0;
    // The career is named only when it is not the player's clan. A career without a known name
    // leaves the line blank.
    if (po.career != clan) {
        SetShown(view->career, true);
        view->career->text = NewClanType::GetClanName(po.career).value_or("");
    }
    std::vector<std::string> base;
    for (const EquipmentAttributeVO& entry : itemVo->equipmentAttrList)
        base.push_back(RoleAttributeType::GetRoleAttributeNameByTypeId(entry.attrKey) + "：" +
                       FormatAttribute(entry.attrKey, entry.attrValue));
    SetShown(view->popInfoBase, true);
    view->popInfoBase->SetMarkup(host::Markup::Own(ColorUtil::GetColorStringByQualityBlack(Joined(base), 1)));
    // With isCJB set the section appears even when the list is empty. Otherwise it needs at least
    // one recast attribute.
    if (isCJB || !itemVo->equipmentRecastAttrList.empty()) {
        std::vector<std::string> recast;
        for (const EquipmentAttributeVO& entry : itemVo->equipmentRecastAttrList) {
            std::int32_t attr = entry.attrKey;
            // The key of an ordinary recast entry is a row id in BackAtbPo, and that row holds the
            // real attribute id. It must be translated before the name and the percent test, which
            // both go by attribute id. With isCJB set the key is taken as the attribute id itself.
            if (!isCJB) {
                const BackAtbPo* back = StaticDataManager::Instance().GetStaticData<BackAtbPo>(entry.attrKey);
                attr = back ? back->atbId : 0;
            }
            recast.push_back((entry.mul == 2 ? LocalizationText::GetText("N_Highit") : std::string()) +
                             RoleAttributeType::GetRoleAttributeNameByTypeId(attr) + "：" +
                             FormatAttribute(attr, entry.attrValue));
        }
        SetShown(view->recastImg, true);
        SetShown(view->popInfoRecast, true);
        view->popInfoRecast->SetMarkup(
            host::Markup::Own(ColorUtil::GetColorStringByQualityBlack(Joined(recast), 3)));
    }
    // Each line begins with the name of the inscription item. If that item has no row the name is
    // empty, but the attributes are still listed.
    if (!itemVo->equipmentInscriptionAttrList.empty()) {
        const NewItemPo* inscription =
            StaticDataManager::Instance().GetStaticData<NewItemPo>(itemVo->inscriptionItemId);
        const std::string inscriptionName =
            inscription ? KitLite::GetItemName(inscription, itemVo.get()) : "";
        std::vector<std::string> lines;
        for (const EquipmentAttributeVO& entry : itemVo->equipmentInscriptionAttrList)
            lines.push_back(inscriptionName + ":" +
                            RoleAttributeType::GetRoleAttributeNameByTypeId(entry.attrKey) + "：" +
                            FormatAttribute(entry.attrKey, entry.attrValue));
        SetShown(view->inscriptionImg, true);
        SetShown(view->popInfoInscription, true);
        view->popInfoInscription->SetMarkup(
            host::Markup::Own(ColorUtil::GetColorStringByQualityBlack(Joined(lines), 3)));
    }
    // The effect does not depend on the inscription list, so it switches the inscription heading
    // on by itself. An id without a row shows nothing.
    if (itemVo->speId != 0) {
        if (const auto* special =
                StaticDataManager::Instance().GetStaticData<EquipSpecialAtbPo>(itemVo->speId)) {
            SetShown(view->inscriptionImg, true);
            SetShown(view->effectInscription, true);
            view->effectInscription->SetMarkup(host::Markup::Own(ColorUtil::GetColorStringByQualityBlack(
                LocalizationText::GetText("N_Effect") + "：【" + special->name + "】", 2)));
        }
    }
    SuitProperties(po.id);
    // The same quality test decides the sale button in createPropBtns, so the price appears on the
    // pieces that can be sold there.
    if (po.quality == 1) {
        SetShown(view->priceImg, true);
        SetShown(view->priceCaption, true);
        SetShown(view->priceValue, true);
        view->priceValue->text = std::to_string(po.recoverPrice);
        if (const NewItemPo* copper = StaticDataManager::Instance().GetStaticData<NewItemPo>(kCopper)) {
            // The icon is a child of the caption. If the child, its image or the sprite is
            // missing, only the icon is left as it was and the price still shows.
            host::GameObject* icon = view->priceCaption->GetGameObject().FindChild("Image");
            auto* image = icon ? icon->GetComponent<host::Image>() : nullptr;
            if (auto sprite = copper->GetItemIcon(); sprite && image) {
                image->sprite = *sprite;
                image->SetNativeSize();
            }
        }
    }
    // The use and equip buttons exclude each other, and either may still be on from the record
    // shown before.
    SetShown(view->btnUser, false);
    SetShown(view->userText, false);
    SetShown(view->btnEquip, true);
    SetShown(view->equipText, true);
    std::weak_ptr<ParcelMediator*> self = self_;
    BindClick(view->btnEquip, self, &ParcelMediator::BtnEquipOnClick);
}

// Shows the suit the item belongs to: a heading with the number of pieces held, the names of the
// pieces, and the bonus of up to two tiers. An item in no suit leaves the section hidden.
void ParcelMediator::SuitProperties(std::int32_t itemId) {
    ParcelView* view = View();
    const EquipSuitPo* suit = nullptr;
    for (const EquipSuitPo& row : StaticDataManager::Instance().GetStaticData<EquipSuitPo>()) {
        const std::int32_t ids[] = {row.itemId1, row.itemId2, row.itemId3, row.itemId4,
                                    row.itemId5, row.itemId6, row.itemId7, row.itemId8};
        // The first row that lists the item wins, so an item named in two suits shows only the
        // earlier one.
        if (std::find(std::begin(ids), std::end(ids), itemId) != std::end(ids)) {
            suit = &row;
            break;
        }
    }
    if (!suit) return;
    // An id of 0 is an unfilled place in the row. Leaving these out makes the total right for
    // smaller suits: a row with six ids counts towards 6, not 8.
    std::vector<std::int32_t> pieces;
    for (const std::int32_t id : {suit->itemId1, suit->itemId2, suit->itemId3, suit->itemId4, suit->itemId5,
                                  suit->itemId6, suit->itemId7, suit->itemId8}) {
        if (id != 0) pieces.push_back(id);
    }
    ItemProxy* items = Items();
    std::size_t owned = 0;
    // Counts different pieces and not copies: two of the same piece add 1. Without an item proxy
    // the count stays 0.
    for (const std::int32_t id : pieces) owned += items && items->GetParcelItemNumByID(id) > 0 ? 1 : 0;
    const NewItemPo* po = StaticDataManager::Instance().GetStaticData<NewItemPo>(itemId);
    const std::string levelKey = LocalizationText::GetText("Parcel_Level");
    const std::string suitKey = LocalizationText::GetText("N_Suit");
    // Level and career come from the chosen item's row, not from the suit. With two of six pieces
    // held the heading ends in "（2/6）".
    std::string text =
        suit->name + "：" +
        TextFormat::FormatPositional("{0}" + levelKey + "{1}" + suitKey + "（{2}/{3}）",
             {std::to_string(po ? po->lv : 0), NewClanType::GetClanName(po ? po->career : 0).value_or(""),
              std::to_string(owned), std::to_string(pieces.size())}) +
        "\n";
    // Two names go on a line, with a break after every second one. An even number of pieces
    // therefore ends in a break, and the one added before the tiers leaves an empty line. After an
    // odd number the tiers start on the next line.
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const NewItemPo* piece = StaticDataManager::Instance().GetStaticData<NewItemPo>(pieces[i]);
        text += " ·" + (piece ? KitLite::GetItemName(piece, nullptr) : std::to_string(pieces[i]));
        if (i % 2 == 1) text += "\n";
    }
    std::string tiers;
    // Appends one tier to tiers, from entries of the form "attribute|value" separated by commas.
    // For "3|120,7|500" it writes attribute 3 with "+120", then on a new line attribute 7 with
    // "+500", or "+5%" if that is a percent attribute.
    const auto tier = [&](std::int32_t count, const std::string& entries) {
        tiers += TextFormat::FormatPositional("{0}" + suitKey + "：", {std::to_string(count)});
        std::size_t start = 0;
        bool first = true;
        std::vector<std::string> parts;
        // The test includes the end of the string, so an empty text or a trailing comma yields one
        // empty part. That part has no bar and is skipped below.
        while (start <= entries.size()) {
            const std::size_t comma = entries.find(',', start);
            parts.push_back(
                entries.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const std::size_t bar = parts[i].find('|');
            if (bar == std::string::npos) continue;
            // atoi gives 0 for a text that does not start with a number, so a malformed entry is
            // read as 0 and does not stop the panel.
            const std::int32_t attr = std::atoi(parts[i].substr(0, bar).c_str());
            const std::int32_t value = std::atoi(parts[i].substr(bar + 1).c_str());
            // The first entry stands right behind the tier's caption. Later ones start a new line
            // and are pushed in by spaces to stand below it.
            if (!first) tiers += std::string(14, ' ');
            first = false;
            tiers +=
                RoleAttributeType::GetRoleAttributeNameByTypeId(attr) + "+" +
                (RoleAttributeType::GetRoleAttributeIsPercentByTypeId(attr) ? General(value / 100.0) + "%"
                                                                            : std::to_string(value));
            if (i + 1 < parts.size()) tiers += "\n";
        }
    };
    // A count of 0 means the suit has no such tier. A tier does not close with a line break of its
    // own, so the second one puts a break in front.
    if (suit->suitNum1 > 0) tier(suit->suitNum1, suit->suitAtb1);
    if (suit->suitNum2 > 0) {
        tiers += "\n";
        tier(suit->suitNum2, suit->suitAtb2);
    }
    SetShown(view->suitImg, true);
    SetShown(view->popInfoSuit, true);
    view->popInfoSuit->SetMarkup(
        host::Markup::Own(TextFormat::FormatPositional("<color=#8b98a1>{0}</color>", {text + "\n" + tiers})));
}

// Uses the equipment sections for a stone's data: the recast section holds soulStoneAttrList and
// the inscription section soulStoneHAttrList. Like EquipProperties, it needs the view and itemVo
// checked beforehand.
void ParcelMediator::SoulStoneProperties(const NewItemPo& po) {
    ParcelView* view = View();
    SetShown(view->popInfoBase, true);
    view->popInfoBase->text = po.descrip;
    // The worn soul-stone cell of the stone's position raises what the stone reads.
    const float factor = ItemTipSeams::SoulStoneIncrease(*itemVo);
    // Both attribute lists go through this with the same factor, so the numbers shown are the
    // raised ones and not those stored in the record.
    const auto scaled = [factor](const std::vector<EquipmentAttributeVO>& list) {
        std::vector<std::string> lines;
        for (const EquipmentAttributeVO& entry : list)
            lines.push_back(RoleAttributeType::GetRoleAttributeNameByTypeId(entry.attrKey) + "：" +
                            ScaledAttribute(entry.attrKey, entry.attrValue, factor));
        return Joined(lines);
    };
    SetShown(view->recastImg, true);
    SetShown(view->popInfoRecast, true);
    view->popInfoRecast->SetMarkup(
        host::Markup::Own(ColorUtil::GetColorStringByQualityBlack(scaled(itemVo->soulStoneAttrList), 1)));
    if (!itemVo->soulStoneHAttrList.empty()) {
        SetShown(view->inscriptionImg, true);
        SetShown(view->popInfoInscription, true);
        view->popInfoInscription->SetMarkup(host::Markup::Own(
            ColorUtil::GetColorStringByQualityBlack(scaled(itemVo->soulStoneHAttrList), 2)));
    }
    const auto& affixes = itemVo->soulStoneSuitAffixList;
    // Entries of 0 or less are empty places, so a list of nothing but those must not open the
    // section. For {0, 0, 12} only 12 is looked up, and an affix without a name adds no line.
    if (std::any_of(affixes.begin(), affixes.end(), [](std::int32_t id) { return id > 0; })) {
        std::string suits;
        for (const std::int32_t affix : affixes) {
            if (affix <= 0) continue;
            if (const std::optional<std::string> name = ItemTipSeams::SoulStoneSuitName(affix))
                suits += *name + "\n";
        }
        SetShown(view->suitImg, true);
        SetShown(view->popInfoSuit, true);
        view->popInfoSuit->SetMarkup(host::Markup::Own(ColorUtil::GetColorStringByQualityBlack(suits, 4)));
    }
    // This is the label updatePopInfo uses for the trade freeze. This method runs later, so for
    // such a stone its text replaces the freeze line.
    if (itemVo->IsColorStone > 0) {
        SetShown(view->stallInfo, true);
        view->stallInfo->SetMarkup(host::Markup::Own(ColorUtil::GetColorStringByQualityBlack("强化打造", 5)));
    }
    SetShown(view->btnUser, false);
    SetShown(view->userText, false);
    SetShown(view->btnEquip, true);
    SetShown(view->equipText, true);
    std::weak_ptr<ParcelMediator*> self = self_;
    // The same handler serves equipment and stones. It looks at the row's type when clicked and
    // sends stones to the soul stone window.
    BindClick(view->btnEquip, self, &ParcelMediator::BtnEquipOnClick);
}
