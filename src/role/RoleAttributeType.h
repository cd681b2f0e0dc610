/*
 * Names the numeric ids of role attributes and offers static helpers that look an id up in the
 * attribute table or colour a text for display. The ids are the keys of the AttributePo rows and
 * the ids carried by RoleAttributePair, so a number here has to agree with both. The class holds
 * no state.
 */
#pragma once

#include <cstdint>
#include <string>

// The catalogue of the role's attribute ids (1 to 64) and the lookups of their names, descriptions
// and percent flags in the attribute table, with the colours of attribute texts.
class RoleAttributeType {
public:
    // Deleted because everything here is static; the class serves as a named scope and cannot be
    // instantiated.
    RoleAttributeType() = delete;

    // The ids run without a gap from here to 64. Two constants given the same number would still
    // compile, and both names would then fetch the same table row, so check for a clash when
    // adding one. All fit in one byte, the range that RoleAttributesVO::Merge indexes directly.
    static constexpr std::int32_t ATTRIBUTE_TYPE_BILI = 1;
    static constexpr std::int32_t ATTRIBUTE_TYPE_WUXING = 2;
    static constexpr std::int32_t ATTRIBUTE_TYPE_SHENFA = 3;
    static constexpr std::int32_t ATTRIBUTE_TYPE_NEIXI = 4;
    static constexpr std::int32_t ATTRIBUTE_TYPE_GENGU = 5;
    static constexpr std::int32_t ATTRIBUTE_TYPE_ZUIDAQIXUE = 6;
    // The two WAIGONG ids here are followed by their NEIGONG counterparts two places later: 7
    // matches 9 and 8 matches 10. The same step of two holds for 14 to 17, but 11 and 12 are
    // direct neighbours, so no single offset leads from one family to the other.
    static constexpr std::int32_t ATTRIBUTE_TYPE_WAIGONGSHANGHAI = 7;
    static constexpr std::int32_t ATTRIBUTE_TYPE_WAIGONGFANGYU = 8;
    static constexpr std::int32_t ATTRIBUTE_TYPE_NEIGONGSHANGHAI = 9;
    static constexpr std::int32_t ATTRIBUTE_TYPE_NEIGONGFANGYU = 10;
    static constexpr std::int32_t ATTRIBUTE_TYPE_WAIGONGZHIMINGYIJI = 11;
    static constexpr std::int32_t ATTRIBUTE_TYPE_NEIGONGZHIMINGYIJI = 12;
    static constexpr std::int32_t ATTRIBUTE_TYPE_RENJIN = 13;
    static constexpr std::int32_t ATTRIBUTE_TYPE_WAIGONGCHUANTOU = 14;
    static constexpr std::int32_t ATTRIBUTE_TYPE_WAIGONGZHAOJIA = 15;
    static constexpr std::int32_t ATTRIBUTE_TYPE_NEIGONGCHUANTOU = 16;
    static constexpr std::int32_t ATTRIBUTE_TYPE_NEIGONGZHAOJIA = 17;
    static constexpr std::int32_t ATTRIBUTE_TYPE_LIAOSHANGQIANGDU = 18;
    static constexpr std::int32_t ATTRIBUTE_TYPE_GEDANG = 19;
    // From 20 to 31 the ids come in pairs, an even QIANGHUA followed by the odd DIKANG of the same
    // stem, for example 24 and 25 for JINGU.
    static constexpr std::int32_t ATTRIBUTE_TYPE_XUANYUNQIANGHUA = 20;
    static constexpr std::int32_t ATTRIBUTE_TYPE_XUANYUNDIKANG = 21;
    static constexpr std::int32_t ATTRIBUTE_TYPE_CHENMOQIANGHUA = 22;
    static constexpr std::int32_t ATTRIBUTE_TYPE_CHENMODIKANG = 23;
    static constexpr std::int32_t ATTRIBUTE_TYPE_JINGUQIANGHUA = 24;
    static constexpr std::int32_t ATTRIBUTE_TYPE_JINGUDIKANG = 25;
    static constexpr std::int32_t ATTRIBUTE_TYPE_JINLIAOQIANGHUA = 26;
    static constexpr std::int32_t ATTRIBUTE_TYPE_JINLIAODIKANG = 27;
    static constexpr std::int32_t ATTRIBUTE_TYPE_ZHENSHEQIANGHUA = 28;
    static constexpr std::int32_t ATTRIBUTE_TYPE_ZHENSHEDIKANG = 29;
    static constexpr std::int32_t ATTRIBUTE_TYPE_JINGHUAQIANGHUA = 30;
    static constexpr std::int32_t ATTRIBUTE_TYPE_JINGHUADIKANG = 31;
    // 32 and 33 pair a JIACHENG with its JIANMIAN, as do 34 and 35; 36 has no such partner, and 37
    // starts something else.
    static constexpr std::int32_t ATTRIBUTE_TYPE_SHANGHAIJIACHENG = 32;
    static constexpr std::int32_t ATTRIBUTE_TYPE_SHANGHAIJIANMIAN = 33;
    static constexpr std::int32_t ATTRIBUTE_TYPE_GUAIWUSHANGHAIJIACHENG = 34;
    static constexpr std::int32_t ATTRIBUTE_TYPE_GUAIWUSHANGHAIJIANMIAN = 35;
    static constexpr std::int32_t ATTRIBUTE_TYPE_JIANGYINGSHANGHAIJIACHENG = 36;
    static constexpr std::int32_t ATTRIBUTE_TYPE_YINGWU = 37;
    static constexpr std::int32_t ATTRIBUTE_TYPE_YIDONGSUDU = 38;
    static constexpr std::int32_t ATTRIBUTE_TYPE_JINBIHUOQULIANG = 39;
    static constexpr std::int32_t ATTRIBUTE_TYPE_GUAIWUJINGYANJIACHENG = 40;
    static constexpr std::int32_t ATTRIBUTE_TYPE_HUODONGJINGYANJIACHENG = 41;
    static constexpr std::int32_t ATTRIBUTE_TYPE_PUTONGSHANGHAIJIACHENG = 42;
    // The four JINENG ids are consecutive, so number n has id 42 + n: JINENG3 is 45.
    static constexpr std::int32_t ATTRIBUTE_TYPE_JINENG1SHANGHAIJIACHENG = 43;
    static constexpr std::int32_t ATTRIBUTE_TYPE_JINENG2SHANGHAIJIACHENG = 44;
    static constexpr std::int32_t ATTRIBUTE_TYPE_JINENG3SHANGHAIJIACHENG = 45;
    static constexpr std::int32_t ATTRIBUTE_TYPE_JINENG4SHANGHAIJIACHENG = 46;
    static constexpr std::int32_t ATTRIBUTE_TYPE_ZHUJUEZHANDOULI = 47;
    static constexpr std::int32_t ATTRIBUTE_TYPE_ZONGZHANDOULI = 48;
    static constexpr std::int32_t ATTRIBUTE_TYPE_DAMAGE = 49;
    static constexpr std::int32_t ATTRIBUTE_TYPE_FATAL_BLOW = 50;
    // PHY and MAG are two apart in 51 to 54 (51 with 53, 52 with 54) but adjacent in 55 to 58 (55
    // with 56, 57 with 58).
    static constexpr std::int32_t ATTRIBUTE_TYPE_PHY_ATK_RATE = 51;
    static constexpr std::int32_t ATTRIBUTE_TYPE_PHY_ATK_REDU_RATE = 52;
    static constexpr std::int32_t ATTRIBUTE_TYPE_MAG_ATK_RATE = 53;
    static constexpr std::int32_t ATTRIBUTE_TYPE_MAG_ATK_REDU_RATE = 54;
    static constexpr std::int32_t ATTRIBUTE_TYPE_PHY_TOVAN_ATK_REDU_RATE = 55;
    static constexpr std::int32_t ATTRIBUTE_TYPE_MAG_TOVAN_ATK_REDU_RATE = 56;
    static constexpr std::int32_t ATTRIBUTE_TYPE_PHY_TOVAN_PLAYER_ATK_RATE = 57;
    static constexpr std::int32_t ATTRIBUTE_TYPE_MAG_TOVAN_PLAYER_ATK_RATE = 58;
    static constexpr std::int32_t ATTRIBUTE_TYPE_CRI_DAMAGE_RATE = 59;
    static constexpr std::int32_t ATTRIBUTE_TYPE_HATE_RATE = 60;
    static constexpr std::int32_t ATTRIBUTE_TYPE_HEAL_RATE = 61;
    static constexpr std::int32_t ATTRIBUTE_TYPE_UNDER_HEAL_RATE = 62;
    static constexpr std::int32_t ATTRIBUTE_TYPE_CRI_RATE_ADD = 63;
    static constexpr std::int32_t ATTRIBUTE_TYPE_RIDE_SPEED_RATE = 64;

    // Both bounds are inclusive, so a loop over the catalogue runs while id <= kLastId. Id 0 lies
    // outside it, and the name lookup treats it as no attribute.
    static constexpr std::int32_t kFirstId = 1;
    // Has to be raised by hand when an id is added after 64; nothing ties it to the last constant
    // above.
    static constexpr std::int32_t kLastId = 64;

    // The table's name of the id; empty for id 0 or an id without a row.
    static std::string GetRoleAttributeNameByTypeId(std::int32_t id);
    // The table's description of the id; empty when it has no row (id 0 is looked up too).
    static std::string GetRoleAttributeDescripByTypeId(std::int32_t id);
    // Whether the id's row exists and says percent: how item and equipment texts show a value.
    static bool GetRoleAttributeIsPercentByTypeId(std::int32_t id);

    // The three colour helpers differ only in the colour they apply. Each returns a new string and
    // leaves its argument alone; an empty text still yields the pair of tags with nothing between
    // them.
    static std::string MainAttriChangeColor(const std::string& text);
    static std::string OtherAttriValueChangeColor(const std::string& text);
    static std::string OtherAttriTitleChangeColor(const std::string& text);
};
