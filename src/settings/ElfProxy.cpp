/*
 * Serves the in-game helper: its topics, its keyword answers, the values placed in its texts, the
 * windows it can open and the player's message form. Init has to run first, because the topic list
 * and Reply read the containers it fills; before that the list is empty and replies have no text.
 * Topics and sub-questions are filtered by the role's level at the moment of the call. Opening a
 * window sends a facade notification, and an id without one ends in a floating tip.
 */
#include "settings/ElfProxy.h"

#include <any>
#include <chrono>
#include <string>
#include <vector>

#include "base/text/FloatingTip.h"
#include "core/bus/Notify.h"
#include "core/clock/GameApp.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "role/ResourcePointType.h"
#include "role/RoleInfoProxy.h"
#include "settings/elf/ElfRequests.h"
#include "ui/tips/PopTips.h"
#include "ui/util/Util_ZAD.h"
#include "util/kit/KitLite.h"
#include "util/string/StringUtil.h"

ElfProxy* ElfProxy::Current() { return host::Registered<ElfProxy>(); }

void ElfProxy::Init() {
    // The flag means that loading is still due. It is cleared before the work starts, so a later
    // call returns here and the containers are filled once.
    if (!m_BInit) return;
    m_BInit = false;
    StaticDataManager& data = StaticDataManager::Instance();
    List_ElfPo = data.GetStaticData<ElfPo>();
    // Of two topics with one id the first is kept.
    for (const ElfPo& po : List_ElfPo) Dic_ID_ElfPo.emplace(po.id, po);
    // A keyword belongs to the first question that lists it.
    for (const ElfSubTitlePo& po : data.GetStaticData<ElfSubTitlePo>())
        for (const std::string& key : StringUtil::Split(po.keys, '|'))
            if (!key.empty()) Dic_Key_ElfSutTitlePo.emplace(key, po);
}

namespace {

std::int32_t RoleLevel() {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    // Without a role the level counts as 0, so only ranges that include 0 are shown.
    return role ? role->roleBaseInfo().level : 0;
}

}  // namespace

// Reads the type text as two inclusive bounds. "10|30" accepts 10 and 30 and rejects 31. Fewer
// than two parts, or a bound that is not a number, gives false, so a malformed row is hidden.
// Parts after the second are ignored, and a range whose low end exceeds its high end accepts no
// level.
bool ElfProxy::InLevelRange(const std::string& type, std::int32_t level) {
    const std::vector<std::string> ends = StringUtil::Split(type, '|');
    if (ends.size() < 2) return false;
    const std::optional<std::int32_t> low = StringUtil::TryParseInt(ends[0]);
    const std::optional<std::int32_t> high = StringUtil::TryParseInt(ends[1]);
    return low && high && *low <= level && level <= *high;
}

// Returns copies in table order, filtered anew on each call, so a caller must ask again after the
// role's level changes. Topics with a repeated id can appear here more than once, since only the
// map by id drops them.
std::vector<ElfPo> ElfProxy::GetListElfPo() const {
    const std::int32_t level = RoleLevel();
    std::vector<ElfPo> shown;
    for (const ElfPo& po : List_ElfPo)
        if (InLevelRange(po.type, level)) shown.push_back(po);
    return shown;
}

bool ElfProxy::BShowElfSubTitlePo(const ElfSubTitlePo& po) const {
    return InLevelRange(po.type, RoleLevel());
}

std::vector<std::string> ElfProxy::GetSubTitleDesList(const ElfPo& po) {
    return StringUtil::Split(po.subTitlesDes, '|');
}

// Parses two nested levels: "1;2|3" becomes {1, 2} and {3}. An id that is not a number is left
// out, but its group is still added, even if empty, so later groups keep their position.
std::vector<std::vector<std::int32_t>> ElfProxy::GetSutTitleList(const ElfPo& po) {
    std::vector<std::vector<std::int32_t>> groups;
    for (const std::string& group : StringUtil::Split(po.subTitles, '|')) {
        std::vector<std::int32_t> ids;
        for (const std::string& id : StringUtil::Split(group, ';'))
            if (const std::optional<std::int32_t> parsed = StringUtil::TryParseInt(id))
                ids.push_back(*parsed);
        groups.push_back(std::move(ids));
    }
    return groups;
}

// Finds the answer by the whole text of the question, not by a keyword inside it: with the key
// "gem", the question "gem shop" does not match. A miss falls back to the row under kUnknownKey,
// and if that is absent too the reply is still made, with an empty text.
HeadDataElf ElfProxy::Reply(const HeadDataElf& question) const {
    auto row = Dic_Key_ElfSutTitlePo.find(question.des);
    if (row == Dic_Key_ElfSutTitlePo.end()) row = Dic_Key_ElfSutTitlePo.find(kUnknownKey);
    const std::string answer = row == Dic_Key_ElfSutTitlePo.end() ? std::string() : row->second.des;
    return HeadDataElf(kElfName, kElfHead, answer, false);
}

namespace {

// The date and time of the server clock as the server counts it, from 1970 without a time zone.
std::string ServerDateTime() {
    using namespace std::chrono;
    // The server time is in milliseconds. For example 90061000 is one day, one hour, one minute
    // and one second, which prints as 1970年1月2日1时1分: seconds are dropped and numbers are not
    // padded with zeros.
    const sys_time<milliseconds> at{milliseconds(GameApp::getServerTime())};
    // Rounding down to the day leaves a remainder from zero up to just under 24 hours, which the
    // split into hours and minutes below relies on.
    const sys_days day = floor<days>(at);
    const year_month_day date{day};
    const hh_mm_ss<minutes> time{floor<minutes>(at - day)};
    return std::to_string(static_cast<int>(date.year())) + "年" +
           std::to_string(static_cast<unsigned>(date.month())) + "月" +
           std::to_string(static_cast<unsigned>(date.day())) + "日" + std::to_string(time.hours().count()) +
           "时" + std::to_string(time.minutes().count()) + "分";
}

}  // namespace

// Maps a placeholder id from the configured texts to its current value as text. The values are
// read on each call and nothing is cached.
std::string ElfProxy::GetStringByCMDID(std::int32_t id) {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    // Guards the role's fields in one place: without a role, ids 10001 to 10005 give an empty text
    // instead of reading through a null pointer.
    const auto roleValue = [role](auto read) { return role ? read(role->roleBaseInfo()) : std::string(); };
    switch (id) {
        case 10001:
            return roleValue([](const RoleBaseInfoVO& r) { return r.name(); });
        case 10002:
            return roleValue([](const RoleBaseInfoVO& r) { return KitLite::GetLevelString(r.level, true); });
        case 10003:
            return roleValue([](const RoleBaseInfoVO& r) { return std::to_string(r.roleid); });
        // Both ids give the same value, the role's power.
        case 10004:
        case 10005:
            return roleValue([](const RoleBaseInfoVO& r) { return std::to_string(r.power); });
        case 10006:
            return ServerDateTime();
        case 10007:
            return std::to_string(Util_ZAD::GetMoneyNumByType(ResourcePointType::GAMGCONTRIBUTION));
        case 10008:
            return std::to_string(Util_ZAD::GetMoneyNumByType(ResourcePointType::MILITARYEXPLOITS));
        case 10009:
            return std::to_string(Util_ZAD::GetMoneyNumByType(ResourcePointType::CHIVALROUS));
        case 10010:
            return std::to_string(Util_ZAD::GetMoneyNumByType(ResourcePointType::CLANCONTRIBUTION));
        case 10011:
            return std::to_string(Util_ZAD::GetMoneyNumByType(ResourcePointType::SEAL));
        default:
            // An unknown id yields a visible text that names it and asks for the configuration
            // table to be checked, so a mistyped id shows up on screen.
            return "没有找到ID：" + std::to_string(id) + ";请策划检查配表，通知相关程序";
    }
}

namespace {

using N = NotificationConstant;

void Open(const std::string& name) { NotifyFacade(name); }
void Open(const std::string& name, std::int32_t tab) { NotifyFacade(name, tab); }
// The page travels inside a one-element vector, unlike the bare number that Open sends. The
// receiver depends on that payload shape.
void OpenSkills(std::int32_t page) { NotifyFacade(N::SHOW_SKILLS_UI, std::vector<std::int32_t>{page}); }
void OpenTovan(std::int32_t tab) {
    // Sends a list of two values, the tab and an empty second one, so the list keeps its length.
    NotifyFacade(N::OPEN_TOVAN_SOMEONE_TAB, std::vector<std::any>{tab, std::any()});
}

}  // namespace

// Each case that has a window returns at once, so only an id without one reaches the tip at the
// end. Several ids may share a target: SHOP and SHOP_BANGGONG both open tab 1 of the shop, and
// TOVAN, TOVAN_SHENGJI, TOVAN_BUZHEN and ROLE_JINGLIAN all open tab 0. The switch has no default,
// so a number outside the enumeration also falls through to the tip.
void ElfProxy::OpenUIByID(Window_ID id) {
    using W = Window_ID;
    switch (id) {
        case W::RANK:
            return Open(N::OPEN_RANK);
        case W::NOTICE:
            return Open(N::GameNotice_OPEN);
        case W::ACTIVITYHALL:
            return Open(N::UI_ACTIVITYHALLVIEW_OPEN);
        case W::COMMERCE_YUANBAO:
            return Open(N::COMMERCETOTALVIEW_OPEN, 2);
        case W::SHOP_BANGGONG:
            return Open(N::SHOPVIEW_OPEN, 1);
        case W::SHOP_ZHANGONG:
            return Open(N::SHOPVIEW_OPEN, 2);
        case W::SHOP_XIAYIZHI:
            return Open(N::SHOPVIEW_OPEN, 3);
        case W::SHOP_MENPAI:
            return Open(N::SHOPVIEW_OPEN, 4);
        case W::SHOP_WUZHENGQIN:
            return Open(N::SHOPVIEW_OPEN, 5);
        case W::ROLE_QIANKUNLU:
            return Open(N::PARCEL_TAB_OPEN);
        case W::SKILL:
            return OpenSkills(7);
        case W::ROLE_BAITAN:
            return Open(N::STALL_ALL_FILTERVIEW_OPEN);
        case W::ROLE_BAOSHI:
            return Open(N::ROLE_ATTRIBUTE_TAB_SHOW, 4);
        case W::SKILL_WUQI:
            return OpenSkills(8);
        case W::SKILL_FANGJU:
            return Open(N::OnSpriteJumpIntoLifeSkillUI, 2);
        case W::SKILL_SHIPING:
            return Open(N::OnSpriteJumpIntoLifeSkillUI, 3);
        case W::SKILL_PENGREN:
            return Open(N::OnSpriteJumpIntoLifeSkillUI, 4);
        case W::SKILL_YAOJI:
            return Open(N::OnSpriteJumpIntoLifeSkillUI, 5);
        case W::SKILL_MINGKE:
            return Open(N::OnSpriteJumpIntoLifeSkillUI, 6);
        case W::EQUIPMAKE:
            return Open(N::EQUIPMAKEVIEW_OPEN, 0);
        case W::TOVAN:
            return OpenTovan(0);
        case W::EQUIPMAKE_CHONGZHU:
            return Open(N::EQUIPMAKEVIEW_OPEN, 2);
        case W::ROLE_JINJIE:
            return Open(N::ROLE_ATTRIBUTE_TAB_SHOW, 2);
        case W::SKILL_LIUPAI:
            return OpenSkills(1);
        case W::SKILL_XIULIAN:
            return OpenSkills(4);
        case W::ROLE_JINGLIAN:
            return OpenTovan(0);
        case W::TOVAN_SHENGJI:
            return OpenTovan(0);
        case W::TOVAN_TUJIAN:
            return OpenTovan(5);
        case W::TOVAN_XILIAN:
            return OpenTovan(2);
        case W::TOVAN_PEIYANG:
            return OpenTovan(1);
        case W::TOVAN_SKILL:
            return OpenTovan(3);
        case W::TOVAN_BUZHEN:
            return OpenTovan(0);
        case W::TOVAN_JIADIAN:
            return OpenTovan(4);
        case W::BANGHUI:
            return Open(N::GANG_VIEW_OPEN_CREATE_UI);
        case W::ACTIVITY_ZHENYIN:
            return Open(N::UI_ACTIVITYHALLVIEW_OPEN, 3);
        case W::ACTIVITY_ZHANCHANG:
            return Open(N::UI_ACTIVITYHALLVIEW_OPEN, 4);
        case W::ACTIVITY_YUANZHU:
            return Open(N::UI_ACTIVITYHALLVIEW_OPEN, 5);
        case W::COMMERCE_SHANGHUI:
            return Open(N::COMMERCETOTALVIEW_OPEN, 1);
        case W::SHOP:
            return Open(N::SHOPVIEW_OPEN, 1);
        case W::COMMERCE_CHONGZHI:
            return Open(N::COMMERCETOTALVIEW_OPEN, 4);
        case W::COMMERCE_YUEKA:
            return Open(N::COMMERCETOTALVIEW_OPEN, 3);
        case W::ROLE_QIANGHUA:
            return Open(N::ROLE_ATTRIBUTE_TAB_SHOW, 3);
        case W::ROLE:
            return Open(N::ROLE_ATTRIBUTE_TAB_SHOW, 0);
        case W::EQUIPMAKE_XILIAN:
            return Open(N::EQUIPMAKEVIEW_OPEN, 1);
        case W::GROWSTRONGER:
            return Open(N::GROWSTRONGER_OPEN, 0);
        case W::STOVE:
            return Open(N::SHOW_STOVE);
        case W::CHAT:
            return Open(N::MAIN_UI_CHAT_SHOW, 1);
        // These two ids are known but have no window here, so they leave the switch and are
        // reported below by name.
        case W::SHOUCHONG:
        case W::CHENGZHANGJIJIN:
            break;
    }
    const std::int32_t number = static_cast<std::int32_t>(id);
    // The tip shows the enumerator's name when the number has one, and otherwise the bare number.
    const std::optional<std::string_view> member = WindowIdName(number);
    FloatingTip::Show("没有这个UIID：" + (member ? std::string(*member) : std::to_string(number)) +
                      ";请通知相关程序添加界面打开ID");
}

// For ids that arrive as plain numbers. The range is not checked here; a number that matches no
// case ends in the tip of the other overload.
void ElfProxy::OpenUIByID(std::int32_t windowid) { OpenUIByID(static_cast<Window_ID>(windowid)); }

// All four parameters have the same type, so the compiler does not notice swapped arguments. They
// go into the request in the order title, desc, name, content.
void ElfProxy::SendRequest(const std::string& title, const std::string& desc, const std::string& name,
                           const std::string& content) {
    // Four typed texts: one too long for the wire drops the form with a logged error.
    NetMgr::Instance().SendWritten(ProtocolIn::CMD_FRIENDLY_GM,
                                   wire::Fields(Message::FriendlyGmRequest{title, desc, name, content}));
}

// Tells listeners to refresh and then shows that the submission succeeded. It checks no result
// itself, and SendRequest does not call it, so it is up to the caller to know that the form was
// accepted.
void ElfProxy::RefreshGMView() {
    NotifyFacade(NotificationConstant::REFLUSHGMDATA);
    PopTips::ShowPopTips("提交成功");
}
