/*
 * Fills the right pane of the tip for a skill. ContentHandler picks the level and the role
 * attribute, and Description turns them into the numbers of the description text. Description
 * takes what it needs as arguments and reads no role state, while ContentHandler does the lookups
 * and writes to the widgets. A missing role does not stop the tip: its clan, level and attribute
 * then count as 0.
 */
#include "features/items/widgets/SkillTipContentHandler.h"

#include <regex>
#include <vector>

#include "features/items/widgets/ItemTipSeams.h"
#include "features/items/widgets/PropTip.h"
#include "features/items/widgets/TipText.h"
#include "host/log/Log.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/LayoutGroup.h"
#include "role/RoleAttributesVO.h"
#include "role/RoleInfoProxy.h"
#include "util/string/StringUtil.h"

namespace {

constexpr std::int32_t kLiaoShangQiangDu = 18;

// A number field: digits alone read as an integer, anything else as a floating-point number. A
// field that is neither is a data error: it reads as 0 and is logged.
double Number(const std::string& field) {
    static const std::regex digits("^\\d+$");
    // The pattern accepts no sign or point, so "-5" and "2.5" take the floating-point way. Digits
    // that TryParseInt refuses get no second try: they end at the warning and count as 0.
    if (std::regex_match(field, digits)) {
        if (const auto whole = StringUtil::TryParseInt(field)) return *whole;
    } else if (const auto real = StringUtil::TryParseFloat(field)) {
        return *real;
    }
    host::Log::Warning("skill description parameter '" + field + "' is no number");
    return 0;
}

const std::string& Field(const std::vector<std::string>& fields, std::size_t at) {
    // Static because a reference to it is returned. An entry may leave out trailing fields: they
    // read as "0", which Number accepts without a warning.
    static const std::string none = "0";
    return at < fields.size() ? fields[at] : none;
}

}  // namespace

std::string SkillTipContentHandler::Description(const NewSkillPo& skill, std::int32_t x,
                                                std::int32_t attribute18) {
    if (skill.descripParam.empty()) return skill.descrip;
    std::vector<std::string> values;
    // Entries are separated by commas and their fields by bars: colour, kind, then the arguments
    // of that kind. The order of the entries decides which placeholder each value fills.
    for (const std::string& entry : StringUtil::Split(skill.descripParam, ',')) {
        const std::vector<std::string> fields = StringUtil::Split(entry, '|');
        const std::string kind = fields.size() > 1 ? fields[1] : "";
        std::string value;
        if (kind == "1") {
            // Base plus a step per level: with 100 and 20 in fields 2 and 3, level 3 gives 100 + 3
            // * 20 = 160.
            value = TipText::General(Number(Field(fields, 2)) + x * Number(Field(fields, 3)));
        } else if (kind == "2") {
            // A share of the attribute plus a flat part, both growing with x. For fields 5000,
            // 500, 10, 5, x = 3 and an attribute of 200, percent is 6500 and the value 200 * 6500
            // / 10000 + 10 + 15 = 155. The double operand keeps the division from dropping the
            // fraction.
            const double percent = Number(Field(fields, 2)) + x * Number(Field(fields, 3));
            value = TipText::General(attribute18 * percent / 10000 + Number(Field(fields, 4)) +
                                     x * Number(Field(fields, 5)));
        } else if (kind == "3") {
            // The third field is shown as written, so it may be text that is no number.
            value = fields.size() > 2 ? fields[2] : "";
        } else {
            // An entry of another kind adds no value and takes up no placeholder number.
            continue;
        }
        values.push_back(TipText::Fill("<color=#{0}>{1}</color>", {fields.empty() ? "" : fields[0], value}));
    }
    return TipText::Fill(skill.descrip, values);
}

void SkillTipContentHandler::ContentHandler() {
    const auto* skill = std::get_if<NewSkillPo>(&data);
    // Data of another type leaves the tip as it was.
    if (!skill) return;
    PropTip& tip = propTipView;
    const std::optional<std::int32_t> slotted = ItemTipSeams::SlottedSkillLevel(skill->id);
    RoleInfoProxy* role = RoleInfoProxy::Current();
    const std::int32_t clan = role ? role->roleBaseInfo().clan : 0;
    SetSprite(tip.imgRightPropQualityBG, NewSkillPo::GetDefaultQualityBgSprite(), false);
    SetSprite(tip.iconRight, skill->GetSkillIcon(clan), true);
    SetSprite(tip.imgRightPropQualityIcon, NewSkillPo::GetDefaultQualityIconSprite(), true);
    if (tip.txtPropNameRight)
        tip.txtPropNameRight->SetMarkup(
            host::Markup::Own(TipText::Fill("<color=#ddele3>{0}</color>", {skill->name})));
    if (tip.txtPropDescLine02Right) tip.txtPropDescLine02Right->GetGameObject().SetActive(false);
    if (tip.txtPropDescLine03Right) {
        tip.txtPropDescLine03Right->SetMarkup(host::Markup::Own("<color=#8b98a1>法术</color>"));
        tip.txtPropDescLine03Right->GetGameObject().SetActive(true);
    }
    tip.propDescVerLayoutRight().SetSpacing(8);
    host::Transform& content = tip.contentRight();
    // Emptied before the AddText calls below, so that lines of an earlier tip do not stay above
    // the new ones.
    ClearContent(content);
    // The level of the slot wins; the role's level counts only for a skill that no slot holds.
    const std::int32_t x = slotted ? *slotted : (role ? role->roleBaseInfo().level : 0);
    const RoleAttributesVO* attributes = role ? role->roleAttributes() : nullptr;
    const std::int32_t attribute18 = attributes ? attributes->GetRoleAttrValue(kLiaoShangQiangDu) : 0;
    AddText(content, Description(*skill, x, attribute18));
    AddDivider(content);
    // 1500 in the record shows as 1.5 and 2000 as 2, because General drops trailing zeros.
    AddText(content, "冷却时间    " + TipText::General(static_cast<float>(skill->skillCd) / 1000.0f) + "秒");
    tip.skillEquipedRight().SetActive(slotted.has_value());
}
