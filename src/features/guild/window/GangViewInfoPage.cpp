// The information page of the guild window: the established guild's main panel with its chart, the
// founding guild's response panel with its count-down and recruitment shout, and quitting.

#include <algorithm>
#include <initializer_list>
#include <string>

#include "base/text/LocalizationText.h"
#include "base/text/TextFormat.h"
#include "core/clock/GameApp.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/GuildBuildingPo.h"
#include "core/records/GuildPowerPo.h"
#include "features/chat/ChatProxy.h"
#include "features/chat/MaskWord.h"
#include "features/guild/model/GangParams.h"
#include "features/guild/model/GangProxy.h"
#include "features/guild/window/GangView.h"
#include "features/guild/window/GangViewMediator.h"
#include "features/guild/window/GangViewText.h"
#include "glm/vec3.hpp"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/CodePoints.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RichText.h"
#include "host/widgets/Selectable.h"
#include "role/ResourcePointProxy.h"
#include "role/RoleInfoProxy.h"
#include "ui/dialog/MessageBox.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "ui/tips/PopTips.h"
#include "ui/view/RowWidget.h"
#include "util/kit/KitLite.h"
#include "util/timer/Timer.h"
#include "util/timer/TimerController.h"

namespace {

constexpr const char* kColon = "：";
// These building ids pick the table rows whose effect lists give the member cap and the funds cap,
// each read at that building's level.
constexpr std::int32_t kMemberCapBuilding = 2;
constexpr std::int32_t kFundsCapBuilding = 3;
// A chart bar is moved, not resized: an empty bar lies at y -103 and a full one at 142 - 103 = 39.
constexpr float kBarHeight = 142;
constexpr float kBarBase = -103;
constexpr float kIconOffset = -315;
// Distance between the left edge of the centred guild name and the camp badge.
constexpr float kCampBadgeGap = 50;

// Another player's text, shown as typed rather than read as markup.
std::string Typed(const std::string& text) { return host::RichText::Escape(text); }

std::string Key(const char* key) { return LocalizationText::GetText(key); }
// The key's text as a format whose one placeholder is filled.
std::string Formatted(const char* key, const std::string& argument) {
    return TextFormat::FormatPositional(Key(key), {argument});
}

// Whole numbers with a comma between each group of three digits.
std::string Grouped(std::int64_t value) {
    // The sign is taken off first so that it is never counted as a digit; otherwise -123 would
    // become -,123.
    std::string digits = std::to_string(value < 0 ? -value : value);
    // Works from right to left, so an insertion never shifts the places still to come: 1234567
    // gets a comma at 4, then at 1, and becomes 1,234,567. The index is signed because two digits
    // start at -1, which must end the loop rather than wrap round.
    for (std::ptrdiff_t at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return value < 0 ? "-" + digits : digits;
}

// The value a building's effect list gives at an index; 0 for a missing row, field or number.
std::int64_t BuildingEffect(std::int32_t building, std::int32_t index) {
    const auto row = StaticDataManager::Instance().GetStaticData<GuildBuildingPo>(building);
    // The index is normally a building level and goes straight into the list, so level 4 reads
    // entry 4 and level 0 the first one.
    if (!row || index < 0 || static_cast<std::size_t>(index) >= row->effectParamList.size()) return 0;
    const std::optional<std::int32_t> value = GangParams::IntField(row->effectParamList[index], 0);
    return value.value_or(0);
}

// Puts an icon after its text: a label 120 wide gives x = 120 - 315 = -195, with y kept. It
// measures the text as it stands, so the label must be set before the call.
void PlaceIcon(host::Component* icon, const host::Text* label) {
    if (!icon || !label) return;
    host::Transform& at = icon->GetTransform();
    at.SetLocalPosition({label->PreferredWidth() + kIconOffset, at.LocalPosition().y, 0});
}

}  // namespace

// Redraws the window from the guild record and the member list. The response panel is filled only
// for a founding guild, the main panel in both cases, and then come the tabs, the edit rights, the
// chart and the welfare entry. Without a guild record or role nothing is touched.
void GangViewMediator::RefreshGangInfo() {
    GangView* view = viewUI();
    GangProxy* gang = Gang();
    RoleInfoProxy* role = Role();
    if (!view || !gang || !gang->gangVO || !role) return;
    const GangVO& vo = *gang->gangVO;
    const RoleBaseInfoVO& self = role->roleBaseInfo();
    SetTextOf(view->txt_gangName, Typed(vo.name));
    // Measured after the name is set, since the badge position depends on the new width.
    const float nameWidth = view->txt_gangName ? view->txt_gangName->PreferredWidth() : 0;
    // The camp is taken from the player's own role, not from the guild record. Camp 2 shows the
    // red badge, any other value the blue one.
    SetShown(view->img_gangCamp_red, self.camp == 2);
    SetShown(view->img_gangCamp_blue, self.camp != 2);
    for (host::Image* badge : {view->img_gangCamp_red, view->img_gangCamp_blue})
        if (badge) {
            host::Transform& at = badge->GetTransform();
            // Half the name's width puts the badge at its left edge: a name 200 wide gives x =
            // -100 - 50 = -150.
            at.SetLocalPosition({-(nameWidth / 2) - kCampBadgeGap, at.LocalPosition().y, 0});
        }

    const std::size_t members = gang->gangMemberList.size();
    // Both conditions count: a guild marked as not yet valid but with an empty member list is
    // drawn as an established one.
    const bool founding = vo.valid == 0 && members > 0;
    if (founding) {
        SetShown(view->btn_response_chat, false);
        SetShown(view->btn_response_list, true);
        SetTextOf(view->txt_response_gang_id, Key("Gang_bhbh") + kColon + std::to_string(vo.id));
        SetTextOf(view->txt_response_gangName, "");
        SetTextOf(view->txt_response_bangZhuName, Typed(vo.leaderName));
        SetShown(view->img_response_gangCamp_red, self.camp == 2);
        SetShown(view->img_response_gangCamp_blue, self.camp != 2);
        if (const std::optional<std::string> row = GangParams::Row(GangParams::kFounding)) {
            // Without a readable period curCreateTime keeps its earlier value, and that is what
            // the panel then shows.
            if (const std::optional<std::int32_t> period = GangParams::ResponsePeriod(*row)) {
                // The server clock is divided by 1000 to match createSec, which is in seconds.
                // Created at 1000 with a period of 600, a guild has 300 seconds left at 1300; at
                // 1700 the result is held at 0 instead of going negative.
                const std::int64_t now = GameApp::getServerTime() / 1000;
                curCreateTime =
                    static_cast<std::int32_t>(std::max<std::int64_t>(0, vo.createSec + *period - now));
            }
            SetTextOf(view->txt_response_num, std::to_string(members) + "/" + std::to_string(createMaxNum));
            SetTextOf(view->txt_response_time, KitLite::GetTimeFormatHF(curCreateTime, true));
            if (view->txt_response_time) {
                // Each refresh of a founding guild comes through here, so the old timer has to go
                // first. Two running timers would both lower curCreateTime and the countdown would
                // run too fast.
                ClearTimer();
                createTimer_ = TimerController::Instance().createTimer(kResponseTick, 0);
                // The listener holds only a weak reference to the slot with the mediator's
                // address. A tick after the mediator is gone finds the lock failed or the slot
                // null and does nothing.
                std::weak_ptr<GangViewMediator*> self_ref = self_;
                createTimer_->addTimerEventListener([self_ref](Timer&) {
                    if (const auto m = self_ref.lock(); m && *m) (*m)->onCreateTimer();
                });
                createTimer_->start();
            }
        }
        SetTextOf(view->txt_response_des, Typed(vo.declaration));
        if (view->response_scroll)
            view->response_scroll->SetDataProvider(MakeListRecords(gang->gangMemberList));
        // The names go unescaped into this line because it is written to the log, not drawn as
        // rich text.
        std::string names;
        for (const GangProxy::Member& member : gang->gangMemberList)
            names += (names.empty() ? "" : ", ") + member->name + " (" + std::to_string(member->level) + " " +
                     KitLite::GetCareer(member->clan) + ")";
        host::UserLines::Say("guild: " + vo.name + " founding " + std::to_string(members) + "/" +
                             std::to_string(createMaxNum) + ", " +
                             KitLite::GetTimeFormatHF(curCreateTime, true) + " left; responders " + names);
    }
    // Set outside the founding block so that an established guild hides both buttons again. A
    // negative curGuildId hides them for a founding guild too.
    SetShown(view->btn_response_chat, founding && curGuildId >= 0);
    SetShown(view->btn_response_cancelXiangYing, founding && curGuildId >= 0);

    // Both caps are 0 when the table has nothing for the level, so the member text then reads like
    // 12/0.
    const std::int64_t memberCap = BuildingEffect(kMemberCapBuilding, vo.building2Lv);
    const std::int64_t fundsCap = BuildingEffect(kFundsCapBuilding, vo.building3Lv);
    SetTextOf(view->txt_main_gangDes, Typed(vo.notice));
    SetTextOf(view->txt_main_gangBoss, Typed(vo.leaderName));
    SetTextOf(view->txt_main_gangLv, std::to_string(vo.building1Lv));
    SetTextOf(view->txt_main_gangID, std::to_string(vo.id));
    SetTextOf(view->txt_main_memberNum, std::to_string(members) + "/" + std::to_string(memberCap));
    SetTextOf(view->txt_main_fanRongDu, std::to_string(vo.prosperity));
    SetTextOf(view->txt_main_popularity, std::to_string(vo.popularity));
    // Fills the capital and wood texts, which the icon placement further down measures.
    RefreshGangMoney();
    std::int32_t cost = 0;
    // The upkeep depends on the level of building 1. A missing row or entry leaves the cost at 0.
    if (const std::optional<std::string> row = GangParams::Row(GangParams::kMaintenance))
        cost = GangParams::Maintenance(*row, vo.building1Lv).value_or(0);
    SetTextOf(view->txt_main_cost, Grouped(cost));
    SetTextOf(view->txt_main_welfare, Grouped(vo.silver));
    // Null while the player is not in the member list. Contribution and title then keep their
    // former texts, and no edit button is offered.
    const GangProxy::Member own = gang->GetGangMemberVO(self.roleid);
    if (own) {
        // A proxy set on this mediator takes precedence over the current one; with neither, the
        // contribution shows as 0.
        ResourcePointProxy* points = resourceProxy ? resourceProxy : ResourcePointProxy::Current();
        SetTextOf(view->txt_main_gangMoneyNum, Grouped(points ? points->getPoint(kContribution) : 0));
        if (own->position > 0)
            if (const auto title = StaticDataManager::Instance().GetStaticData<GuildPowerPo>(own->position))
                SetTextOf(view->txt_main_zhiWei, title->name);
    }
    // These calls come after all five texts are set, as each icon is placed by the width of its
    // label.
    PlaceIcon(view->img_main_gangCapitalIcon, view->txt_main_gangCapital);
    PlaceIcon(view->img_main_woodIcon, view->txt_main_wood);
    PlaceIcon(view->gb_main_costIcon, view->txt_main_cost);
    PlaceIcon(view->img_main_welfareIcon, view->txt_main_welfare);
    PlaceIcon(view->img_main_gangMoneyNumIcon, view->txt_main_gangMoneyNum);
    ShowTabs(founding);
    // Rights belong to positions, not to members: the player's position selects a list, and
    // editing needs kRightEditTexts in it. No member entry or no list means no editing.
    const std::vector<std::int32_t>* rights = own ? vo.RightsOf(own->position) : nullptr;
    const bool mayEdit =
        rights && std::find(rights->begin(), rights->end(), GangProxy::kRightEditTexts) != rights->end();
    SetShown(view->btn_main_editNotice, mayEdit);
    SetShown(view->btn_response_notice, mayEdit);
    // A founding guild has already written its own line above.
    if (!founding)
        host::UserLines::Say("guild: " + vo.name + " established, level " + std::to_string(vo.building1Lv) +
                             ", members " + std::to_string(members) + "/" + std::to_string(memberCap) +
                             ", funds " + Grouped(vo.gold) + "/" + Grouped(fundsCap) + ", notice " +
                             vo.notice);
    RefreshGangPopulartityList();
    RefreshGangFuLiData();
    // The first refresh with data opens the starting page. The flag is cleared before SelectPage
    // so that a refresh set off by that call would not select the page a second time.
    if (isInit) {
        isInit = false;
        SelectPage(curPageIndex);
    }
}

// Kept apart from the full refresh because the building page also calls it, through
// RefreshBuildingData, to update the funds alone. The text has the form 12,000/50,000, held
// against cap.
void GangViewMediator::RefreshGangMoney() {
    GangView* view = viewUI();
    GangProxy* gang = Gang();
    if (!view || !gang || !gang->gangVO) return;
    const GangVO& vo = *gang->gangVO;
    SetTextOf(view->txt_main_gangCapital,
            Grouped(vo.gold) + "/" + Grouped(BuildingEffect(kFundsCapBuilding, vo.building3Lv)));
    SetTextOf(view->txt_main_wood, Grouped(vo.wood));
}

// Updates the texts of both panels, whichever is visible, so neither is out of date when it is
// next shown.
void GangViewMediator::RefreshDeclaration() {
    GangView* view = viewUI();
    GangProxy* gang = Gang();
    if (!view || !gang || !gang->gangVO) return;
    SetTextOf(view->txt_response_des, Typed(gang->gangVO->declaration));
    SetTextOf(view->txt_main_gangDes, Typed(gang->gangVO->notice));
    host::UserLines::Say("guild: the notice reads " + gang->gangVO->notice + ", the declaration " +
                         gang->gangVO->declaration);
}

// Draws one bar and one number per day, scaled against the member cap. It leaves the chart alone
// when there are no daily values or no widgets for them.
void GangViewMediator::RefreshGangPopulartityList() {
    GangView* view = viewUI();
    GangProxy* gang = Gang();
    if (!view || !gang || !gang->gangVO || gang->gangVO->dayPopulartityList.empty()) return;
    if (view->populartityList.empty() || view->populartityTextList.empty()) return;
    const GangVO& vo = *gang->gangVO;
    const std::int32_t today = GameApp::getWeekDay();
    const std::int64_t scale = BuildingEffect(kMemberCapBuilding, vo.building2Lv);
    for (std::size_t i = 0; i < vo.dayPopulartityList.size(); ++i) {
        // The index is held at the last widget, so with seven bars an eighth value would redraw
        // the seventh instead of reading past the end. Bars and labels are limited separately
        // because their lists may differ in length.
        host::Image* bar = view->populartityList[std::min(i, view->populartityList.size() - 1)].Get();
        host::Text* label =
            view->populartityTextList[std::min(i, view->populartityTextList.size() - 1)].Get();
        if (!bar || !label) continue;
        // Weekdays count from 1 and the list from 0, so on day 3 entry 2 is replaced by
        // popularityIncrease. The other days use the stored list.
        std::int64_t value =
            static_cast<std::int32_t>(i) == today - 1 ? vo.popularityIncrease : vo.dayPopulartityList[i];
        // Limited before both uses, so the printed number stops at the cap as well: 130 against a
        // cap of 100 is drawn and written as 100.
        value = std::min(value, scale);
        // Without a member cap there is no scale to draw against: every bar lies at the bottom.
        const float ratio = scale > 0 ? static_cast<float>(value) / static_cast<float>(scale) : 0.0F;
        // A ratio of 0.5 gives 71 - 103 = -32, halfway between the bottom and the top.
        bar->GetTransform().SetLocalPosition(
            {bar->GetTransform().LocalPosition().x, ratio * kBarHeight + kBarBase, 0});
        bar->GetGameObject().SetActive(true);
        // The number moves to y 14 for a bar under a tenth of the height and to -12 for the rest,
        // so a low bar carries it higher.
        label->GetTransform().SetLocalPosition({0, ratio < 0.1F ? 14.0F : -12.0F, 0});
        label->text = std::to_string(value);
    }
}

// Counts down locally between refreshes by subtracting the same interval the timer was created
// with. RefreshGangInfo sets the remaining time again from the server clock.
void GangViewMediator::onCreateTimer() {
    curCreateTime -= static_cast<std::int32_t>(kResponseTick);
    if (curCreateTime <= 0) {
        host::UserLines::Say("guild: the response period is over");
        // The window closes when the time is up, and the return keeps the expired time from being
        // drawn.
        HideUI(true);
        return;
    }
    if (GangView* view = viewUI())
        SetTextOf(view->txt_response_time, KitLite::GetTimeFormatHF(curCreateTime, true));
}

void GangViewMediator::OnShoutChanged(const std::string& text) {
    GangView* view = viewUI();
    if (!view) return;
    // Counts characters, not bytes: three Chinese characters take nine bytes in UTF-8 but use up
    // only three of kShoutLength.
    const auto left = kShoutLength - static_cast<std::int32_t>(host::CodePoints::Count(text));
    SetTextOf(view->txt_response_hanHua, Formatted("Team_syzs", std::to_string(left)));
}

// A line picked from the history replaces whatever was typed, and the list closes. Sending remains
// a separate step.
void GangViewMediator::OnSelectHanHuaHandler(const std::string& line) {
    GangView* view = viewUI();
    if (!view) return;
    if (view->input_response_hanHua) view->input_response_hanHua->SetText(line);
    SetShown(view->gb_hanHuaList, false);
}

// Sends the recruitment shout on the given channel, along with the current member count and the
// number needed to found the guild.
void GangViewMediator::SendChat(std::int32_t type) {
    GangView* view = viewUI();
    if (!view) return;
    std::string text = view->input_response_hanHua ? view->input_response_hanHua->GetText() : std::string();
    // An empty input falls back to the standard text. This comes before the word check, so the
    // standard text passes through it too.
    if (text.empty()) text = Key("Gang_ddndxy");
    if (MaskWord::Instance().BlMaskWords(text)) {
        PopTips::ShowPopTips(Key("Gang_dbqnsrdwzbhmgzf"));
        // Leaves before the panel is hidden, so the player can still change the rejected text.
        return;
    }
    ChatProxy* chat = mChatProxy ? mChatProxy : ChatProxy::Current();
    if (chat) {
        // A shout enters the history once; sending it again neither repeats nor moves it.
        if (std::find(hanHuaList.begin(), hanHuaList.end(), text) == hanHuaList.end())
            hanHuaList.push_back(text);
        GangProxy* gang = Gang();
        const auto members = gang ? static_cast<std::int32_t>(gang->gangMemberList.size()) : 0;
        chat->sendGangHanHua(members, createMaxNum, text, type);
        host::UserLines::Say("guild: shout on the " +
                             std::string(type == kChannelWorld ? "world" : "current") + " channel: " + text);
    }
    SetShown(view->gb_hanHua, false);
}

// Only opens the confirmation. The request to leave is sent from its callback.
void GangViewMediator::GangQuit() {
    GangProxy* gang = Gang();
    RoleInfoProxy* role = Role();
    if (!gang || !gang->gangVO) return;
    std::string message;
    if (const GangProxy::Member self = role ? gang->GetGangMemberVO(role->roleBaseInfo().roleid) : nullptr) {
        // The leader gets a tip and no dialog, so this path never reaches the request to leave.
        if (self->position == GangProxy::kLeader) {
            PopTips::ShowPopTips(Key("Gang_nbxjbzzrhckytcbh"));
            return;
        }
        message = Key("Gang_sftcbh");
    }
    // The dialog may outlast this window, so its callback must not keep a plain pointer to the
    // mediator.
    std::weak_ptr<GangViewMediator*> self = self_;
    MessageBox::Show(
        Key("Gang_tcbh"), message,
        [self] {
            const auto m = self.lock();
            // With the mediator gone the current model is used, so confirming still works after
            // the window has closed.
            GangProxy* model = m && *m ? (*m)->Gang() : GangProxy::Current();
            // Checked again because the guild may have disappeared while the dialog was open.
            if (!model || !model->gangVO) return;
            // Set before the request goes out, so whatever reacts to the exit already finds the
            // flag in place.
            model->isSelfQuitGang = true;
            model->GuildExit(model->gangVO->id);
        },
        MessageBoxStyleType::OK_CANCLE_SPECIAL_0, {}, {}, 0, Key("Tovan_qd"), Key("Tovan_qx"),
        CanvasLayerOption::System, false, false);
}

// Sets only the fixed captions, which do not depend on guild data; the values beside them come
// from RefreshGangInfo.
void GangViewMediator::InitLocalizationText() {
    GangView* view = viewUI();
    if (!view) return;
    const auto label = [](host::Text* text, const char* key) { SetTextOf(text, Key(key)); };
    // For captions that stand before a value; the colon is added here and is not part of the
    // localised text.
    const auto colon = [](host::Text* text, const char* key) { SetTextOf(text, Key(key) + kColon); };
    label(view->txt_btn_page1, "Gang_zy");
    label(view->txt_btn_page2, "Gang_cy");
    label(view->txt_btn_page3, "Gang_jz");
    label(view->txt_btn_page4, "Gang_fl");
    label(view->txt_response_Title, "Gang_zrxy");
    // This text has a placeholder, which is filled with nothing so that only the caption itself
    // remains before the colon.
    SetTextOf(view->txt_response_gangBossDes, Formatted("Gang_bz", "") + kColon);
    label(view->txt_response_list_name, "Gang_xyry");
    label(view->txt_response_list_level, "Gang_level");
    label(view->txt_response_list_job, "Activity_zy");
    label(view->txt_response_xyrs, "Gang_xyrs");
    label(view->txt_response_xysj, "Gang_xysj");
    SetTextOf(view->txt_main_day, "/" + Key("N_Day"));
    SetTextOf(view->txt_main_gangBoss_prompt, Formatted("Gang_bz", "") + kColon);
    colon(view->txt_main_gangLv_prompt, "Gang_bhdj");
    colon(view->txt_main_gangID_prompt, "Gang_bhbh");
    colon(view->txt_main_memberNum_prompt, "Activity_rs");
    colon(view->txt_main_fanRongDu_prompt, "Gang_frd");
    colon(view->txt_main_popularity_prompt, "Gang_rq");
    colon(view->txt_main_gangCapital_prompt, "Gang_bhzj");
    colon(view->txt_main_wood_prompt, "Gang_ym");
    colon(view->txt_main_cost_prompt, "Gang_whfy");
    colon(view->txt_main_welfare_prompt, "Gang_bzfl");
    colon(view->txt_main_gangMoneyNum_prompt, "Gang_wdbg");
    label(view->txt_main_gangDes_prompt, "Gang_bhgg");
    label(view->txt_main_btn_gangList, "Gang_bhlb");
    label(view->txt_main_btn_backGang, "Gang_hdbh");
    label(view->txt_populartity_Title, "Gang_bzrqrzzqx");
    label(view->txt_populartity_Prompt, "Gang_rqbzsjjxtjhzdhb");
    static constexpr const char* kDayKeys[] = {"NUMTOCN_1",
                                               "NUMTOCN_2",
                                               "NUMTOCN_3",
                                               "NUMTOCN_4",
                                               "NUMTOCN_5",
                                               "NUMTOCN_6",
                                               "Friend_PersonalInfo_Day"};
    // Labels beyond the seven day keys are emptied, so an eighth would show nothing instead of
    // reading past the array.
    for (std::size_t i = 0; i < view->txt_populartityList.size(); ++i)
        SetTextOf(view->txt_populartityList[i].Get(),
                i < std::size(kDayKeys) ? Key(kDayKeys[i]) : std::string());
    label(view->txt_hanHua_inputField, "Gang_input");
    label(view->txt_hanHua_liShi, "Gang_hhls");
    label(view->txt_hanHua_dangQian, "Gang_dqpdfb");
    label(view->txt_hanHua_shiJie, "Gang_sjjpdfb");
    // Both markers start hidden.
    SetShown(view->img_fuli_redPoint, false);
    SetShown(view->img_fuli_reward_redPoint, false);
    InitPagesLocalizationText();
}
