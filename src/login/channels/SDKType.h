/*
 * Gathers the constants that identify the store channels and lines them up in three arrays that
 * share one index. A channel found in one array is looked up in the other two at the same
 * position, so the order of the entries is the link between them. For example, index 5 gives the
 * display name "Quick2", the platform id "Quick_2nd" and the package "com.qov.wuxia.quick2".
 * Nothing here searches the arrays; that is left to the code that uses them.
 */
#pragma once

#include <array>
#include <string_view>

// The store channels: display name, the platform id of "version.txt" and the Android package of
// each channel's build, in three parallel rows. "QOV" and "QuarnelIOS" have no row.
struct SDKType {
    // The length of all three arrays; the valid indexes run from 0 to 18. A new channel needs this
    // raised by one and an entry at the same position in each array. Too many entries fail to
    // compile, but too few do not: the remaining places become empty string views.
    static constexpr std::size_t kCount = 19;

    // These ids are compared as text, so their exact spelling and case matter, and they do not
    // follow one pattern: "Oppo" and "Vivo" are capitalised, "YSDK" is all capitals and the
    // "quarnel" family is lower case.
    static constexpr const char* SDK_QOV = "QOV";
    static constexpr const char* SDK_QUARNEL = "quarnel";
    static constexpr const char* SDK_QUARNEL_HAOYOU = "haoyou_quarn";
    static constexpr const char* SDK_QUARNEL_TAPTAP = "taptap_quarn";
    static constexpr const char* SDK_QUARNEL_HEZUO = "union_quarn";
    // QuickSDKHandler::setChannel compares against these two spellings as its own literals, so a
    // change here has to be made there as well.
    static constexpr const char* SDK_QUICK_1ST = "Quick_1st";
    static constexpr const char* SDK_QUICK_2ND = "Quick_2nd";
    static constexpr const char* SDK_4399 = "4399";
    static constexpr const char* SDK_OPPO = "Oppo";
    static constexpr const char* SDK_YSDK = "YSDK";
    static constexpr const char* SDK_ALIGAMES = "Aligames";
    static constexpr const char* SDK_XiaoMi = "XiaoMi";
    static constexpr const char* SDK_Vivo = "Vivo";
    static constexpr const char* SDK_DuoKu = "DuoKu";
    static constexpr const char* SDK_360 = "360";
    static constexpr const char* SDK_Lenovo = "Lenovo";
    static constexpr const char* SDK_MZ = "MZ";
    static constexpr const char* SDK_Huawei = "Huawei";
    static constexpr const char* SDK_Coolpad = "Coolpad";
    // The constant's name and its text differ in case: the id is "Jinli", not "JinLi".
    static constexpr const char* SDK_JinLi = "Jinli";
    static constexpr const char* SDK_QUARNEL_IOS = "QuarnelIOS";

    // The package names belong to the channel builds; these are the client's own.
    static constexpr const char* PACKAGE_QUARNEL = "com.qov.wuxia.quarnel";
    // The last part of a package name cannot be derived from the platform id: "haoyou_quarn" goes
    // with "haoyou", "XiaoMi" with "mi" and "Jinli" with "am". The pairing exists only through the
    // arrays below.
    static constexpr const char* PACKAGE_QUARNEL_HAOYOU = "com.qov.wuxia.haoyou";
    static constexpr const char* PACKAGE_QUARNEL_TAPTAP = "com.qov.wuxia.taptap";
    static constexpr const char* PACKAGE_QUARNEL_HEZUO = "com.qov.wuxia.union";
    static constexpr const char* PACKAGE_QUICK_1ST = "com.qov.wuxia.quick1";
    static constexpr const char* PACKAGE_QUICK_2ND = "com.qov.wuxia.quick2";
    static constexpr const char* PACKAGE_4399 = "com.qov.wuxia.m4399";
    static constexpr const char* PACKAGE_OPPO = "com.qov.wuxia.nearme.gamecenter";
    static constexpr const char* PACKAGE_YSDK = "com.tencent.tmgp.qov.wuxia";
    static constexpr const char* PACKAGE_ALIGAMES = "com.qov.wuxia.aligames";
    static constexpr const char* PACKAGE_XiaoMi = "com.qov.wuxia.mi";
    static constexpr const char* PACKAGE_Vivo = "com.qov.wuxia.vivo";
    static constexpr const char* PACKAGE_DuoKu = "com.qov.wuxia.baidu";
    static constexpr const char* PACKAGE_360 = "com.qov.wuxia.qihoo";
    static constexpr const char* PACKAGE_Lenovo = "com.qov.wuxia.lenovo";
    static constexpr const char* PACKAGE_MZ = "com.qov.wuxia.mz";
    static constexpr const char* PACKAGE_Huawei = "com.qov.wuxia.huawei";
    static constexpr const char* PACKAGE_Coolpad = "com.qov.wuxia.coolpad";
    static constexpr const char* PACKAGE_JinLi = "com.qov.wuxia.am";

    // These are labels, not ids: entry 7 reads "OPPO" where the platform id is "Oppo", and entry
    // 10 reads "小米" where the id is "XiaoMi". Comparing a label with a platform id therefore fails
    // for most channels.
    static constexpr std::array<std::string_view, kCount> androidPlatformName{"Quarnel_官网",
                                                                              "Quarnel_好游快爆",
                                                                              "Quarnel_taptap",
                                                                              "Quarnel_官方合作",
                                                                              "Quick1",
                                                                              "Quick2",
                                                                              "4399",
                                                                              "OPPO",
                                                                              "YSDK",
                                                                              "ALIGAMES",
                                                                              "小米",
                                                                              "Vivo",
                                                                              "百度多酷",
                                                                              "360",
                                                                              "联想",
                                                                              "魅族",
                                                                              "华为",
                                                                              "酷派",
                                                                              "金立"};
    // The order here has to match the labels above and the packages below. Swapping two entries in
    // this array alone still compiles, but gives both channels the other's label and package.
    static constexpr std::array<std::string_view, kCount> androidPlatform{
        SDK_QUARNEL,   SDK_QUARNEL_HAOYOU, SDK_QUARNEL_TAPTAP, SDK_QUARNEL_HEZUO, SDK_QUICK_1ST,
        SDK_QUICK_2ND, SDK_4399,           SDK_OPPO,           SDK_YSDK,          SDK_ALIGAMES,
        SDK_XiaoMi,    SDK_Vivo,           SDK_DuoKu,          SDK_360,           SDK_Lenovo,
        SDK_MZ,        SDK_Huawei,         SDK_Coolpad,        SDK_JinLi};
    // Written two to a line, so the line breaks do not match those of the platform array; count
    // entries, not lines. PACKAGE_YSDK is the ninth entry, index 8, just as SDK_YSDK is.
    static constexpr std::array<std::string_view, kCount> androidPackageName{
        PACKAGE_QUARNEL,        PACKAGE_QUARNEL_HAOYOU,
        PACKAGE_QUARNEL_TAPTAP, PACKAGE_QUARNEL_HEZUO,
        PACKAGE_QUICK_1ST,      PACKAGE_QUICK_2ND,
        PACKAGE_4399,           PACKAGE_OPPO,
        PACKAGE_YSDK,           PACKAGE_ALIGAMES,
        PACKAGE_XiaoMi,         PACKAGE_Vivo,
        PACKAGE_DuoKu,          PACKAGE_360,
        PACKAGE_Lenovo,         PACKAGE_MZ,
        PACKAGE_Huawei,         PACKAGE_Coolpad,
        PACKAGE_JinLi};
};
