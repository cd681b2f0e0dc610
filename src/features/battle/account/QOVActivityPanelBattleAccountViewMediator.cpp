/*
 * Shows the result window after a fight and fills it from the battle and guild models. Open stores
 * the kind of fight (1 arena, 2 battlefield, 3 guild war finals), then draws the panel, binds the
 * buttons and writes the fixed texts. For kinds 1 and 2 the list gives way to the player's own
 * account, after a delay or through the list's close button; kind 3 stays on its list. Battlefield
 * account data and the window may come in either order, so a refresh that comes too early is
 * remembered and repeated by Open. Endorse and praise counts that arrive later each update a
 * single row.
 */
#include "features/battle/account/QOVActivityPanelBattleAccountViewMediator.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "base/math/BoundedInt.h"
#include "base/sprite/SpriteLoader.h"
#include "core/constants/NotificationConstant.h"
#include "features/battle/account/BattleAccountSeams.h"
#include "features/battle/account/QOVActivityBattleHSZDAccountInfo.h"
#include "features/battle/account/QOVActivityBattleWinOrFailInfo.h"
#include "features/battle/account/QOVActivityPanelBattleAccountView.h"
#include "features/battle/arena/QOVActivityBattleProxy.h"
#include "features/battle/grading/BattlePanelText.h"
#include "features/battle/grading/BattleScoreTier.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/mvc/Notification.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/RichText.h"
#include "host/widgets/Selectable.h"
#include "hud/activity/PanelSeams.h"
#include "hud/guildwar/GuildBattleModel.h"
#include "role/ResourcePointProxy.h"
#include "role/RoleInfoProxy.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/RowWidget.h"
#include "ui/view/UIViewLoader.h"
#include "util/kit/KitLite.h"
#include "util/timer/EasyTimer.h"

using N = NotificationConstant;
using battle_text::Key;

namespace {

// Size of the full score bar. SetLevelIcon multiplies the width by the tier's rate, so a rate of
// 0.25 gives a bar 80 wide.
constexpr float kBarWidth = 320;
constexpr float kBarHeight = 8;

// A missing sprite clears the image, so a reused row does not keep the picture of an earlier
// result.
void SetSprite(host::Image* image, const KitLite::Sprite& sprite) {
    if (image) image->sprite = sprite.value_or(host::Sprite{});
}
// Names come from other players: none may open or close a tag of the text they enter.
std::string Name(const std::string& name) { return host::RichText::Escape(name); }
// to_string already writes the minus, so only zero and gains need a sign: 12 gives +12, 0 gives +0
// and -7 gives -7.
std::string Signed(std::int32_t value) { return (value >= 0 ? "+" : "") + std::to_string(value); }

// Names are cut by characters, never inside one.
std::size_t CodePoints(std::string_view text) {
    // In UTF-8 every byte of a character after its first has 10 as its top two bits. Counting the
    // other bytes counts the characters: 61 C3 A9 is three bytes but two characters.
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}
std::string FirstCodePoints(std::string_view text, std::size_t count) {
    // Stops at the first byte of the character after the last one kept. With the bytes 61 C3 A9 62
    // and a count of 2, the byte at index 3 starts the third character, so the first three bytes
    // are returned. A text with no more than count characters comes back whole.
    std::size_t at = 0;
    for (std::size_t seen = 0; at < text.size(); ++at) {
        if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80 && seen++ == count) break;
    }
    return std::string(text.substr(0, at));
}
// A text of up to longest characters passes unchanged; a longer one keeps its first kept
// characters and gains three dots. With 5 and 4, abcde stays and abcdef becomes abcd...
std::string Shortened(const std::string& text, std::size_t longest, std::size_t kept) {
    return CodePoints(text) > longest ? FirstCodePoints(text, kept) + "..." : text;
}

}  // namespace

// self_ is a shared box holding this mediator's address. The mediator's click handlers and the
// timer hold it weakly, so they can find out that the mediator is gone.
QOVActivityPanelBattleAccountViewMediator::QOVActivityPanelBattleAccountViewMediator()
    : TableMediator(NAME), self_(std::make_shared<QOVActivityPanelBattleAccountViewMediator*>(this)) {
    // The result can be ignored here: a proxy that is not there yet is looked up again by the next
    // call to Models.
    Models();
    if (host::Facade* facade = host::Facade::Current())
        guildBattlePreProxy = facade->RetrieveProxy(kGuildBattlePreProxy);
    UIViewLoader::RegisterView<QOVActivityPanelBattleAccountView>(
        QOVActivityPanelBattleAccountView::kAssetName, {QOVActivityPanelBattleAccountView::kAssetName});
}

// Empties the box before the members go, so a callback that still locks it reads null and not the
// address of a dead mediator.
QOVActivityPanelBattleAccountViewMediator::~QOVActivityPanelBattleAccountViewMediator() { *self_ = nullptr; }

host::InterestTable<QOVActivityPanelBattleAccountViewMediator>
QOVActivityPanelBattleAccountViewMediator::Interests() {
    using M = QOVActivityPanelBattleAccountViewMediator;
    // These notifications can arrive while no window is open, so the handlers that draw test the
    // view first.
    return {
        {N::UI_QOVACTIVITY_PANEL_BATTLE_FINISH_INFO, &M::Open},
        {N::UI_QOVACTIVITY_PANEL_BATTLE_CLOSE_ACCOUNT_UI, &M::HideUI},
        {N::UI_QOVACTIVITY_PANEL_BATTLE_REFRESH_HSZD_SELF_ACCOUNT_INFO, &M::RefreshHSZDInfo},
        {N::UI_QOVACTIVITY_PANEL_BATTLE_REFRESH_HSZD_ENDORSE_INFO, &M::RefreshHSZDEndorseInfo},
        {N::GANG_WARS_FINAL_UPDATE_DIANZAN_INFO, &M::RefreshGangWarsFinalDianZanInfo},
        {N::UI_QOVACTIVITY_PANEL_BATTLE_SELF_KILL_COUNT, &M::OnKill},
        {N::UI_QOVACTIVITY_PANEL_BATTLE_SELF_BE_KILL_COUNT, &M::OnBeKilled},
        {N::UI_QOVACTIVITY_PANEL_BATTLE_INFO, &M::OnBattleInfo},
    };
}

// Looks up only what is still missing and keeps what it finds. True means both proxies are
// present, so after it callers use m_proxy and roleProxy without another test.
bool QOVActivityPanelBattleAccountViewMediator::Models() {
    if (!m_proxy) m_proxy = QOVActivityBattleProxy::Current();
    if (!roleProxy) roleProxy = RoleInfoProxy::Current();
    return m_proxy && roleProxy;
}

// Asked for anew on each use and not kept; callers test it for null.
GuildBattleModel* QOVActivityPanelBattleAccountViewMediator::guildModel() {
    return PanelSeams::Instance().GuildBattle();
}

void QOVActivityPanelBattleAccountViewMediator::OnBattleInfo(const host::Notification&) {
    // The account of the experience copy shows these counts in place of the result's own, so they
    // start again from 0 with each battle info.
    killCount = 0;
    beKillCount = 0;
}

void QOVActivityPanelBattleAccountViewMediator::Open(const std::int32_t* type) {
    BaseUIView* shown = UIManager::ShowUI(QOVActivityPanelBattleAccountView::kPath, CanvasLayerOption::Game,
                                          true, true, false);
    // If the shown window is not of this type, viewUI_ keeps its former value.
    if (auto* view = dynamic_cast<QOVActivityPanelBattleAccountView*>(shown)) viewUI_ = view;
    // Without a type the window opens for the kind of fight stored last.
    if (type) curType = *type;
    // InitView goes first because it binds the widgets that the next two calls read.
    InitView();
    InitUIEvent();
    InitLocalizationText();
    // Set when a battlefield refresh came before the window or its data. The view exists now, so
    // the account can be drawn.
    if (isRefreshHSZDInfo) {
        // Cleared after the drawing: a drawing that still finds nothing sets it again.
        isRefreshHSZDInfo = false;
        RefreshHSZDInfo();
    }
}

// Used by the notification and by the close buttons of the account and finals panels. A call with
// no view does nothing, so a repeated close is harmless.
void QOVActivityPanelBattleAccountViewMediator::HideUI() {
    if (!viewUI()) return;
    UIManager::HideUI(QOVActivityPanelBattleAccountView::kAssetName, true, true);
    viewUI_ = nullptr;
}

void QOVActivityPanelBattleAccountViewMediator::InitView() {
    QOVActivityPanelBattleAccountView* view = viewUI();
    if (!view || !Models()) return;
    view->DeclareWidgets();
    // Has to come before the drawing: in the experience copy ShowSSDAccount shows this panel at
    // once, and hiding it later would undo that.
    SetShown(view->gb_Account, false);
    const bool novice = KitLite::IsSSDExperienceCopy();
    if (curType == 3) {
        ShowGangWarsAccount();
    } else if (curType == 2) {
        ShowHSZDAccount();
    } else if (curType == 1) {
        ShowSSDAccount();
        // Sent after the account has been drawn, so the guide step starts with the panel already
        // in place.
        if (novice) SendNotification(N::START_DO_NOVICE, kNoviceGuideStep);
    }
    // In the experience copy ShowMySSDAccount has already hidden the arena lists; setting them by
    // type here would bring them back over the account.
    if (!novice) SetShown(view->gb_winOrFail, curType == 1);
    SetShown(view->gb_hszd_Account, curType == 2);
    SetShown(view->gb_gangWarsFinal, curType == 3);
    // No timer for these two: the finals have no own account to follow, and the experience copy is
    // already showing it.
    if (curType == 3 || novice) return;
    std::weak_ptr<QOVActivityPanelBattleAccountViewMediator*> weak = self_;
    // Copied for the timer, because another Open may change curType before the delay is over.
    const std::int32_t type = curType;
    EasyTimer::Start(kAccountDelay, [weak, type] {
        const auto alive = weak.lock();
        // Both tests are needed: the lock fails once the box is gone, and the inner pointer is
        // null once the destructor has begun.
        if (!alive || !*alive) return;
        if (type == 1)
            (*alive)->ShowMySSDAccount();
        else
            (*alive)->ShowMyHSZDAccount();
    });
}

void QOVActivityPanelBattleAccountViewMediator::InitUIEvent() {
    QOVActivityPanelBattleAccountView* view = viewUI();
    if (!view) return;
    std::weak_ptr<QOVActivityPanelBattleAccountViewMediator*> weak = self_;
    using M = QOVActivityPanelBattleAccountViewMediator;
    // Closing a list moves on to the own account without waiting for the timer. If the timer fires
    // later, it sets the same panels again.
    BindClick(view->btn_winOrFail_close, weak, &M::ShowMySSDAccount);
    BindClick(view->btn_Account_close, weak, &M::HideUI);
    BindClick(view->btn_hszd_close, weak, &M::ShowMyHSZDAccount);
    BindClick(view->btn_gangWarsFinal_close, weak, &M::HideUI);
    for (QOVActivityBattleHSZDAccountInfo* row : view->hszdInfoList()) {
        if (!row->btn_zan) continue;
        // The click may come long after the binding, so the row is held through a handle that is
        // tested before use.
        host::Handle<QOVActivityBattleHSZDAccountInfo> cell(row);
        BindClick(row->btn_zan, weak, [cell](M& m) {
            if (!cell || !m.m_proxy) return;
            if (host::Image* zan = cell->img_zan) {
                // img_zan sits on the same object as the button. Taking it out of raycasts stops
                // further clicks, so one endorsement is not requested twice, and the new sprite
                // shows that the button is spent.
                zan->raycastTarget = false;
                zan->sprite = SpriteLoader::LoadSprite("SpriteSheet/common_ui", "img_small_btn1")
                                  .value_or(host::Sprite{});
            }
            // The type is read at the click and not at the binding, so it is the one
            // ShowHSZDAccount last put into the row. RefreshHSZDEndorseInfo finds the row by the
            // same value.
            QOVActivityBattleProxy::RequestMingGuangEndorse(cell->type);
        });
    }
    for (QOVActivityBattleHSZDAccountInfo* row : view->gangWarsFinalInfoList()) {
        if (!row->btn_zan) continue;
        host::Handle<QOVActivityBattleHSZDAccountInfo> cell(row);
        // The handler needs only the row and a static lookup, so it is tied to the row's handle
        // and not to the mediator.
        BindClick(row->btn_zan, cell, [](QOVActivityBattleHSZDAccountInfo& praised) {
            // Blocks a second click as soon as the first is taken, before the praise is sent.
            if (auto* image = praised.btn_zan->GetGameObject().GetComponent<host::Image>())
                image->raycastTarget = false;
            if (guildModel()) BattleAccountSeams::Instance().sendFinalPraise(praised.id);
        });
    }
}

void QOVActivityPanelBattleAccountViewMediator::InitLocalizationText() {
    QOVActivityPanelBattleAccountView* view = viewUI();
    if (!view) return;
    for (const auto* list : {&view->winOrFail_LeftList(), &view->winOrFail_RightList()})
        for (QOVActivityBattleWinOrFailInfo* row : *list) SetTextOf(row->txt_prompt, Key("Activity_jf"));
    SetTextOf(view->txt_Account_Title, Key("Activity_grjs"));
    SetTextOf(view->txt_prompt1, Key("Activity_hdzg"));
    // Indexed by row: first is the category title and second the label beside the value. Row 0
    // gets Activity_gxzg and Activity_gxz. The order has to agree with the order of
    // mingGuangWinList, which fills the same rows by index.
    static constexpr std::pair<const char*, const char*> kTitles[kRankedWithTitles] = {
        {"Activity_gxzg", "Activity_gxz"},
        {"Activity_qdjd", "Activity_jds"},
        {"Activity_shzg", "Activity_shz"},
        {"Activity_zgzd", "Activity_zgs"},
        {"Activity_zyzg", "Activity_zll"}};
    const std::vector<QOVActivityBattleHSZDAccountInfo*>& ranked = view->hszdInfoList();
    for (std::size_t i = 0; i < ranked.size(); ++i) {
        SetTextOf(ranked[i]->txt_btn_zan, Key("Activity_z"));
        // Rows beyond the table get empty texts, so the list may be longer than the table without
        // reading past its end.
        const bool titled = i < static_cast<std::size_t>(kRankedWithTitles);
        SetTextOf(ranked[i]->txt_title, titled ? Key(kTitles[i].first) : std::string());
        SetTextOf(ranked[i]->txt_prompt, titled ? Key(kTitles[i].second) : std::string());
    }
    SetTextOf(view->txt_gangWarsFinal_title, Key("GuildBattle_jbrspx"));
}

void QOVActivityPanelBattleAccountViewMediator::ShowSSDAccount() {
    QOVActivityPanelBattleAccountView* view = viewUI();
    if (!view || !Models()) return;
    // The experience copy skips the two lists and goes straight to the own account.
    if (KitLite::IsSSDExperienceCopy()) {
        ShowMySSDAccount();
        return;
    }
    if (!m_proxy->arenaFinishInfo) return;
    const ArenaFinishInfo& info = *m_proxy->arenaFinishInfo;
    // Each side's total is what the other side lost.
    SetTextOf(view->txt_WinOrFail_LeftNum, std::to_string(info.rightDieNum));
    SetTextOf(view->txt_WinOrFail_RightNum, std::to_string(info.leftDieNum));
    const std::int64_t self = roleProxy->roleBaseInfo().roleid;
    // Stays 0 if the player is not found among the filled rows. With a winCamp of 1 the fail mark
    // is then shown.
    std::int32_t myCamp = 0;
    std::size_t left = 0;
    std::size_t right = 0;
    for (const TeamInfo& player : m_proxy->arenaFinishList) {
        // Camp 1 goes to the left and any other camp to the right. Each side has its own counter,
        // so camps 1, 2, 1 fill left row 0, right row 0 and left row 1.
        const std::vector<QOVActivityBattleWinOrFailInfo*>& list =
            player.camp == 1 ? view->winOrFail_LeftList() : view->winOrFail_RightList();
        std::size_t& next = player.camp == 1 ? left : right;
        // The side is full: skip this player but go on, since later ones may belong to the other
        // side.
        if (next >= list.size()) continue;
        QOVActivityBattleWinOrFailInfo& row = *list[next++];
        row.roleId = player.roleId;
        SetTextOf(row.txt_name, Name(player.name));
        SetTextOf(row.txt_level, std::to_string(player.lv));
        SetTextOf(row.txt_jiShaNum, std::to_string(player.kill));
        SetTextOf(row.txt_siWangNum, std::to_string(player.die));
        SetTextOf(row.txt_jiFen, std::to_string(player.award));
        const bool mine = player.roleId == self;
        SetShown(row.img_selected, mine);
        if (mine) myCamp = player.camp;
        SetShown(row.img_hun, player.roleId == info.hunId);
        SetShown(row.img_shen, player.roleId == info.shenId);
        SetSprite(row.img_head, KitLite::GetHeadImgage(player.clan, player.gender));
    }
    // Can only be decided after the loop, which finds the player's camp. Exactly one of the two
    // marks is shown.
    SetShown(view->img_win, myCamp == info.winCamp);
    SetShown(view->img_fail, myCamp != info.winCamp);
    host::UserLines::Say("battle: result camp " + std::to_string(info.winCamp) + " wins " +
                         std::to_string(info.leftDieNum) + ":" + std::to_string(info.rightDieNum));
}

void QOVActivityPanelBattleAccountViewMediator::ShowHSZDAccount() {
    QOVActivityPanelBattleAccountView* view = viewUI();
    if (!view || !Models()) return;
    // Both camps come from the battle proxy, so the player need not appear in the ranked list for
    // the mark to be set.
    SetShown(view->img_hszd_win, m_proxy->myHSZDCamp == m_proxy->winHSZDCamp);
    SetShown(view->img_hszd_fail, m_proxy->myHSZDCamp != m_proxy->winHSZDCamp);
    const std::vector<QOVActivityBattleHSZDAccountInfo*>& rows = view->hszdInfoList();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        QOVActivityBattleHSZDAccountInfo& row = *rows[i];
        // The result entries are not read for a count here; RefreshHSZDEndorseInfo writes the
        // number when one arrives.
        SetTextOf(row.txt_zanNum, "0");
        // Fewer entries than rows: the rest are blanked and lose portrait and camp mark, so
        // nothing from an earlier result stays visible. With 3 entries, rows 3 and 4 are cleared.
        if (i >= m_proxy->mingGuangWinList.size()) {
            SetTextOf(row.txt_name, "");
            SetTextOf(row.txt_value, "");
            SetShown(row.img_head, false);
            SetShown(row.img_blue, false);
            SetShown(row.img_red, false);
            continue;
        }
        const MingGuangResultInfo& entry = m_proxy->mingGuangWinList[i];
        row.type = entry.type;
        SetTextOf(row.txt_name, Name(entry.name));
        SetTextOf(row.txt_value, std::to_string(entry.value));
        SetShown(row.img_head, true);
        SetSprite(row.img_head, KitLite::GetHeadImgage(entry.clan, entry.gender));
        // Camp 1 is blue and every other value red, so a filled row shows exactly one mark.
        SetShown(row.img_blue, entry.camp == 1);
        SetShown(row.img_red, entry.camp != 1);
    }
}

void QOVActivityPanelBattleAccountViewMediator::ShowGangWarsAccount() {
    QOVActivityPanelBattleAccountView* view = viewUI();
    const GuildBattleModel* guild = guildModel();
    // Without the ranking there is nothing to draw, and the panel's texts stay as they are.
    if (!view || !guild || !guild->guildBattleFinalBattleKillerRankVo) return;
    const GuildBattleFinalBattleKillerRankVo& rank = *guild->guildBattleFinalBattleKillerRankVo;
    std::string key;
    // With a single final match the sentence depends on isWin alone, where 2 or more picks the
    // first text. Otherwise topRank picks it.
    if (rank.finalMatchCount == 1) {
        key = rank.isWin >= 2 ? "GuildBattle_gxbhslhdbzjszg" : "GuildBattle_bhsbyrzxczdzjy";
    } else {
        static constexpr const char* kByRank[] = {"GuildBattle_gxbhslhdbzgj", "GuildBattle_bhsbyr",
                                                  "GuildBattle_gxbhslhdbzjj", "GuildBattle_bhsbyrzxczdzjy"};
        // The test guards the array: a topRank of 2 takes the third key, while -1 or 4 leaves the
        // key empty and so the prompt blank.
        if (rank.topRank >= 0 && rank.topRank <= 3) key = kByRank[rank.topRank];
    }
    SetTextOf(view->txt_gangWarsFinal_prompt, key.empty() ? std::string() : Key(key, {Name(rank.guildName)}));
    const std::vector<QOVActivityBattleHSZDAccountInfo*>& rows = view->gangWarsFinalInfoList();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        QOVActivityBattleHSZDAccountInfo& row = *rows[i];
        // The row type is shared with the battlefield, whose camp marks have no use in this
        // ranking.
        SetShown(row.img_blue, false);
        SetShown(row.img_red, false);
        if (i >= rank.rankList.size()) {
            SetShown(row.img_head, false);
            SetTextOf(row.txt_name, "");
            SetTextOf(row.txt_prompt, "");
            SetTextOf(row.txt_value, "0");
            SetTextOf(row.txt_zanNum, "0");
            continue;
        }
        const GuildBattleFinalBattleKillerRankInfoVo& entry = rank.rankList[i];
        row.id = entry.roleid;
        // Shortened first and escaped second, so the cut counts the characters of the name itself
        // and cannot split what the escaping adds.
        SetTextOf(row.txt_name, Name(Shortened(entry.name, 5, 4)));
        // With both limits at 6, a guild name of seven characters keeps six and gains the dots.
        SetTextOf(row.txt_prompt, Name(Shortened(entry.guildName, 6, 6)));
        SetTextOf(row.txt_value, std::to_string(entry.killerNum));
        SetTextOf(row.txt_zanNum, std::to_string(entry.praise));
        SetShown(row.img_head, true);
        SetSprite(row.img_head, KitLite::GetHeadImgage(entry.clan, 1));
    }
}

// Reached from the timer, from the close button of the arena lists and directly in the experience
// copy. It sets every panel it depends on, so it can run more than once with the same outcome.
void QOVActivityPanelBattleAccountViewMediator::ShowMySSDAccount() {
    QOVActivityPanelBattleAccountView* view = viewUI();
    if (!view || !Models()) return;
    SetShown(view->gb_Account, true);
    SetShown(view->gb_ssd_bg, true);
    SetShown(view->img_Account_SSDTitle_Icon, true);
    SetShown(view->gb_winOrFail, false);
    SetShown(view->gb_gangWarsFinal, false);
    SetShown(view->gb_hszd_bg, false);
    SetShown(view->img_Account_HSZDTitle_Icon, false);
    // The panel is shared, and a battlefield account may have left its contribution text here.
    SetTextOf(view->txt_Account_GongXianNum, "");
    // Appears from the second win on: 1 keeps it hidden and 2 shows it.
    SetShown(view->img_Account_Win, m_proxy->ssd_winnum > 1);
    SetTextOf(view->txt_prompt2, Key("Activity_ssjf"));
    const std::int64_t self = roleProxy->roleBaseInfo().roleid;
    // The player's own figures are taken from the result list by role id. If there is no such row,
    // the personal texts keep what they had and only the tier below is redrawn.
    const auto own = std::find_if(m_proxy->arenaFinishList.begin(), m_proxy->arenaFinishList.end(),
                                  [self](const TeamInfo& row) { return row.roleId == self; });
    if (own != m_proxy->arenaFinishList.end()) {
        const bool novice = KitLite::IsSSDExperienceCopy();
        SetTextOf(view->txt_Account_Name, Name(own->name));
        SetTextOf(view->txt_Account_RoleLevel, std::to_string(own->lv) + Key("Parcel_Level"));
        SetTextOf(view->txt_Account_ChangeJiFen, Signed(own->award));
        SetTextOf(view->txt_Account_JiFen, std::to_string(m_proxy->ssd_show_score));
        // The experience copy uses the kills counted during the fight, other fights the number in
        // the result row. The deaths below follow the same rule.
        SetTextOf(view->txt_Account_JiBaiNum,
                Key("Activity_jb") + " " + std::to_string(novice ? killCount : own->kill));
        SetTextOf(view->txt_Account_ZhanBaiNum,
                Key("Activity_zhanbai") + " " + std::to_string(novice ? beKillCount : own->die));
        SetSprite(view->img_Account_Body, KitLite::GetRoleBodyImage(own->clan, own->gender));
        if (ResourcePointProxy::Current()) SetTextOf(view->txt_Account_ZhanGong, std::to_string(own->zhangong));
    }
    // The tier and bar follow ssd_score, while the number printed above is ssd_show_score; the two
    // are separate fields of the proxy.
    SetLevelIcon(m_proxy->ssd_score);
    host::UserLines::Say("battle: account " + std::to_string(m_proxy->ssd_score) + " " +
                         (view->txt_Account_Level ? view->txt_Account_Level->text : std::string()));
}

// Only switches the panels to the battlefield look. The figures are written by RefreshHSZDInfo,
// which may run before or after this, as neither depends on the other.
void QOVActivityPanelBattleAccountViewMediator::ShowMyHSZDAccount() {
    QOVActivityPanelBattleAccountView* view = viewUI();
    if (!view) return;
    SetTextOf(view->txt_prompt2, Key("Activity_hsjf"));
    SetShown(view->gb_Account, true);
    SetShown(view->gb_hszd_bg, true);
    SetShown(view->img_Account_HSZDTitle_Icon, true);
    SetShown(view->gb_hszd_Account, false);
    SetShown(view->gb_ssd_bg, false);
    SetShown(view->gb_gangWarsFinal, false);
    SetShown(view->img_Account_SSDTitle_Icon, false);
}

void QOVActivityPanelBattleAccountViewMediator::RefreshHSZDInfo() {
    QOVActivityPanelBattleAccountView* view = viewUI();
    // The result is not used because only the battle proxy is essential here; a missing role proxy
    // just skips the name, level and body picture further down.
    Models();
    if (!view || !m_proxy || !m_proxy->mingGuangEndInfo) {
        // Too early to draw: the window or the end data is not there yet. The flag makes the next
        // Open try again.
        isRefreshHSZDInfo = true;
        return;
    }
    const MingGuangEndInfo& end = *m_proxy->mingGuangEndInfo;
    SetShown(view->img_Account_Win, m_proxy->hszd_winnum > 1);
    SetTextOf(view->txt_Account_JiBaiNum, Key("Activity_jb") + " " + std::to_string(end.killnum));
    SetTextOf(view->txt_Account_ZhanBaiNum, Key("Activity_zhugong") + " " + std::to_string(end.assist));
    SetTextOf(view->txt_Account_GongXianNum, Key("Activity_gxz") + " " + std::to_string(end.contrib));
    SetTextOf(view->txt_Account_ZhanGong, std::to_string(end.battleScore));
    SetTextOf(view->txt_Account_ChangeJiFen, Signed(end.mingguangScore));
    SetTextOf(view->txt_Account_JiFen, std::to_string(m_proxy->hszd_score));
    // The order of these lines shows on screen: the score text is written before the change is
    // added, and the tier and bar are drawn after it. With 1200 and a change of 25 the text reads
    // 1200 and the bar stands for 1225.
    m_proxy->hszd_score = bounded::Add(m_proxy->hszd_score, end.mingguangScore);
    if (roleProxy) {
        const RoleBaseInfoVO& role = roleProxy->roleBaseInfo();
        SetTextOf(view->txt_Account_Name, Name(role.name()));
        SetTextOf(view->txt_Account_RoleLevel, KitLite::GetLevelString(role.level, true) + Key("Parcel_Level"));
        SetSprite(view->img_Account_Body, KitLite::GetRoleBodyImage(role.clan, role.gender));
    }
    SetLevelIcon(m_proxy->hszd_score);
}

void QOVActivityPanelBattleAccountViewMediator::SetLevelIcon(std::int32_t score) {
    QOVActivityPanelBattleAccountView* view = viewUI();
    if (!view) return;
    // A negative score is treated as 0 for both the tier and the bar; the stored score is not
    // touched.
    const std::int32_t compared = std::max(score, 0);
    const BattleScoreTier tier = BattleScoreTier::Of(compared);
    if (view->img_Account_Exp)
        view->img_Account_Exp->GetGameObject().GetOrAddComponent<host::RectTransform>().SetSizeDelta(
            {kBarWidth * tier.BarRate(compared), kBarHeight});
    // Icon and name come from the same tier as the bar, so the three always agree.
    SetSprite(view->img_Account_LevelIcon, KitLite::GetFightJiFenImgage(tier.groupId));
    SetTextOf(view->txt_Account_Level, tier.name);
}

void QOVActivityPanelBattleAccountViewMediator::RefreshHSZDEndorseInfo() {
    QOVActivityPanelBattleAccountView* view = viewUI();
    if (!view || !Models()) return;
    for (QOVActivityBattleHSZDAccountInfo* row : view->hszdInfoList()) {
        // The answer carries a type and not a row number, so the row is found by the type stored
        // when the list was drawn. The first match is updated and the search ends; with no match
        // nothing changes.
        if (row->type != m_proxy->curEndorseType) continue;
        SetTextOf(row->txt_zanNum, std::to_string(m_proxy->curEndorseNum));
        return;
    }
}

void QOVActivityPanelBattleAccountViewMediator::RefreshGangWarsFinalDianZanInfo() {
    QOVActivityPanelBattleAccountView* view = viewUI();
    const GuildBattleModel* guild = guildModel();
    if (!view || !guild || !guild->guildBattleFinalPraiseVo) return;
    const GuildBattleFinalPraiseVo& praise = *guild->guildBattleFinalPraiseVo;
    for (QOVActivityBattleHSZDAccountInfo* row : view->gangWarsFinalInfoList()) {
        // Finals rows are matched by the role id that ShowGangWarsAccount stored, which is the
        // same id sent with the praise. A praise for a role outside the visible rows changes
        // nothing.
        if (row->id != praise.roleid) continue;
        SetTextOf(row->txt_zanNum, std::to_string(praise.praise));
        return;
    }
}
