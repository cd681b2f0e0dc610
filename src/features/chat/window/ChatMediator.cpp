/*
 * Runs the chat window: opens it on a tab, lists that tab's lines, adds new ones as they arrive
 * and sends what the player types. OnShow leads to OnViewReady, which wires the controls once per
 * view and turns on the tab's toggle; the toggle's listener then calls selectTab, which refills
 * the list. The current tab and send channel live in chatProxy, so sending, the bottom row and the
 * autoplay mark read them from there and must run after they are set. view_ is null while the
 * window is down, and most handlers return on that.
 */
#include "features/chat/window/ChatMediator.h"

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "base/log/DebugUtil.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/facts/SharedFactsSeams.h"
#include "core/records/ChatType.h"
#include "core/records/IdValueVO.h"
#include "core/records/NewItemPo.h"
#include "core/records/SystemParamPo.h"
#include "features/chat/ChatPo.h"
#include "features/chat/ChatProxy.h"
#include "features/chat/ChatUIPaths.h"
#include "features/chat/window/ChatView.h"
#include "features/chat/window/ChatWindowSeams.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/prefs/Prefs.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "role/ResourcePointProxy.h"
#include "role/RoleInfoProxy.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/pointer/PressTriggers.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/view/RowWidget.h"
#include "ui/view/UIViewLoader.h"
#include "util/color/ColorUtil.h"
#include "util/kit/KitLite.h"
#include "util/string/StringUtil.h"

using N = NotificationConstant;

namespace {

// Resource id of the balance a world line is paid from.
constexpr std::int32_t kCopper = 100002;
// The SystemParamPo row whose param text is the id of the horn item.
constexpr std::int32_t kHornItemParam = 34;
// Exclusive bound: level 15 is refused and 16 passes, as the tip in onJoinGuildClick says.
constexpr std::int32_t kGuildLevel = 15;

// The channels each tab lists.
std::vector<std::int32_t> ChannelsOf(std::int32_t tab) {
    // A tab may gather several channels, as the team tab does with 1012 and 1017. An unknown tab
    // gives an empty list, with which FillTab shows nothing.
    switch (tab) {
        case ChatType::CHAT_TAB_WORLD:
            return {1011};
        case ChatType::CHAT_TAB_TEAM:
            return {1012, 1017};
        case ChatType::CHAT_TAB_RAID:
            return {1021, 1023};
        case ChatType::CHAT_TAB_GUILD:
            return {1019};
        case ChatType::CHAT_TAB_CAMP:
            return {1020};
        case ChatType::CHAT_TAB_CURRENT:
            return {1015};
        case ChatType::CHAT_TAB_SYSTEM:
            return {1018, 1022, 10000};
        default:
            return {};
    }
}

// The tab of each toggle of the window's list, in its order.
constexpr std::int32_t kToggleTabs[7] = {
    ChatType::CHAT_TAB_WORLD, ChatType::CHAT_TAB_TEAM,    ChatType::CHAT_TAB_RAID,  ChatType::CHAT_TAB_GUILD,
    ChatType::CHAT_TAB_CAMP,  ChatType::CHAT_TAB_CURRENT, ChatType::CHAT_TAB_SYSTEM};

// The search resumes behind the inserted text, so a replacement that contains the pattern is not
// replaced again. The pattern must not be empty, or the loop would keep inserting.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The window's light background wants darker greens and whites than the HUD's.
std::string WindowColours(const std::string& text) {
    // Matches the tags letter for letter, so "<color=#ffffff>" in lower case stays as it is.
    // Neither result matches a pattern again, so a second pass over the same text changes nothing;
    // FillTab relies on this, as it rewrites the stored records at each visit.
    return ReplaceAll(ReplaceAll(text, "<color=#56ff66>", "<color=#006a02>"), "<color=#FFFFFF>",
                      "<color=#3D3D3DFF>");
}

}  // namespace

// The proxies are looked up once here; without a facade they stay unset, which is why the methods
// test them before use.
ChatMediator::ChatMediator() : TableMediator(NAME), self_(std::make_shared<ChatMediator*>(this)) {
    if (host::Facade* facade = host::Facade::Current()) {
        chatProxy = facade->RetrieveProxy<ChatProxy>();
        resourcePointProxy = facade->RetrieveProxy<ResourcePointProxy>();
        gangProxy = facade->RetrieveProxy("GangProxy");
    }
    UIViewLoader::RegisterView<ChatView>(ChatView::kAssetName, {ChatView::kAssetName});
}

// Callbacks that still reach the box through self_ find a null pointer and return.
ChatMediator::~ChatMediator() { *self_ = nullptr; }

host::InterestTable<ChatMediator> ChatMediator::Interests() {
    using M = ChatMediator;
    return {
        {N::MAIN_UI_CHAT_SHOW, &M::OnShow},
        {N::MAIN_UI_CHAT_HIDDEN, &M::OnHidden},
        {N::CHAT_NEW_CHAT_RECEIVE, &M::OnNewChat},
        {N::EXTENDED_CHAT_SET_INPUT_TEXT, &M::OnSetInputText},
        {N::POINTER_ON_NONE_UI, &M::OnResetPosition},
        {N::CHAT_RESET_CHAT_VIEW_POSITION, &M::OnResetPosition},
        {N::CHAT_CHAT_EXTENDED_SHOW_OPENED, &M::OnExtendedOpened},
        {N::GUILD_ANSWER_UPDATE, &M::refreshGuildAnswer},
        {N::GUILD_ANSWER_END, &M::refreshGuildAnswer},
        {N::UI_SCENE_ONDESTORY, &M::OnSceneDestroyed},
    };
}

RoleInfoProxy* ChatMediator::Role() const { return RoleInfoProxy::Current(); }

// Returns 0 without a role, so lines with any other sender id then count as someone else's.
std::int64_t ChatMediator::SelfId() const {
    RoleInfoProxy* role = Role();
    return role ? role->roleBaseInfo().roleid : 0;
}

void ChatMediator::OnShow(const std::int32_t* tab) {
    // No tab, or tab 0, means the world tab.
    const std::int32_t t = tab && *tab != 0 ? *tab : ChatType::CHAT_TAB_WORLD;
    OpenScreenFor<ChatView>(self_, UIType::PATH_CHAT, {CanvasLayerOption::Game, true, true, false},
                            [t](ChatMediator& m, ChatView& view) { m.OnViewReady(view, t); });
}

void ChatMediator::OnViewReady(ChatView& view, std::int32_t tab) {
    view.Init();
    view_ = &view;
    // A view object that comes back is not wired again, as its listeners are still there and each
    // click would run twice.
    if (bound_.Get() != &view) {
        bound_ = &view;
        BindControls(view);
    }
    if (chatProxy) {
        // Set before the two calls below, because refreshAutoPlay reads currentTab to find its
        // setting.
        chatProxy->sendChannel = ChatProxy::GetChannelMsgType(tab);
        chatProxy->currentTab = tab;
    }
    refreshAutoPlay();
    layoutBottomRow(tab);
    bool toggled = false;
    for (std::size_t i = 0; i < 7; ++i) {
        if (kToggleTabs[i] != tab) continue;
        // Turning the toggle on runs selectTab through the listener from BindControls, so the
        // wiring has to come before this loop.
        host::Toggle* toggle = view.toggleList()[i];
        // A window already open on this tab keeps its list.
        if (!toggle->IsOn()) toggle->SetIsOn(true);
        toggled = true;
    }
    // A tab without a toggle of its own leaves the window empty. The toggles go off without
    // notifying, and both the drawn lines and the waiting ones are dropped.
    if (!toggled) {
        for (host::Toggle* toggle : view.toggleList()) toggle->SetIsOnWithoutNotify(false);
        view.ClearLines();
        view.waitShowChatPool.clear();
    }
    view.ScrollToBottom();
    // OnHidden sends the same message with true, so the two calls must stay paired.
    SendNotification(N::MAIN_UI_ADDITIONAL_VIEW_OPEN, IdValueVO<std::string, bool>("CenterBottom", false));
    if (chatProxy) {
        // extendIndex is a request for a single opening: a value of 0 or more opens the picker on
        // that page, and it goes back to -1 so that the next opening does not repeat it.
        if (chatProxy->extendIndex >= 0)
            SendNotification(N::CHAT_CHAT_EXTENDED_SHOW_INDEX, chatProxy->extendIndex);
        chatProxy->extendIndex = -1;
    }
}

// Listeners get the mediator through a weak reference, never a captured this. They are added
// without removing older ones, so this must run once per view.
void ChatMediator::BindControls(ChatView& view) {
    std::weak_ptr<ChatMediator*> weak = self_;
    using M = ChatMediator;
    // The window's own actions run only while it is up.
    const auto act = [](void (M::*rule)()) {
        return [rule](M& m) {
            if (m.viewUI()) (m.*rule)();
        };
    };
    BindButton(view.btnClose, weak, act(&M::closeWindow));
    BindButton(view.btnEmotion, weak,
               [](M& m) { m.SendNotification(N::CHAT_CHAT_EXTENDED_SHOW, std::int32_t{1}); });
    BindButton(view.btnHorn, weak, act(&M::onHornClick));
    // The picker is told to close even when sendInput refuses the line.
    BindButton(view.btnSend, weak, [act](M& m) {
        act (&M::sendInput)(m);
        m.SendNotification(N::CHAT_CHAT_EXTEND_CLOSE);
    });
    BindButton(view.btnSetting, weak, [](M& m) { m.SendNotification(N::CHAT_CHAT_SETTING_SHOW); });
    BindButton(view.btnRedEnvelope, weak,
               [](M& m) { m.SendNotification(N::RED_ENVELOPE_UI_OPEN, std::int32_t{0}); });
    BindButton(view.btnAutoPlayAudio, weak, act(&M::onAutoPlayClick));
    BindButton(view.btnJoinGuild, weak, act(&M::onJoinGuildClick));
    // Switches between typing and voice, then lays out the row for the tab now open, since that
    // tab can still forbid both.
    const auto mode = [](bool keyboard) {
        return [keyboard](M& m) {
            if (!m.viewUI()) return;
            m.viewUI()->isInKeyBoard = keyboard;
            m.layoutBottomRow(m.chatProxy ? m.chatProxy->currentTab : ChatType::CHAT_TAB_WORLD);
        };
    };
    BindButton(view.btnKeyboard, weak, mode(true));
    BindButton(view.btnSpeaker, weak, mode(false));
    // A view may have no press trigger, and then recording is simply not wired.
    if (LongPressEventTrigger* press = view.pressTrigger()) {
        const auto record = [weak](bool stop) {
            return [weak, stop] {
                const auto m = weak.lock();
                if (!m || !*m) return;
                // The channel is read at press time rather than at binding, so a recording goes
                // with the tab chosen since. Pressing sends false for stop, leaving sends true.
                const std::int32_t channel = (*m)->chatProxy ? (*m)->chatProxy->sendChannel : 0;
                (*m)->SendNotification(N::CHAT_VOICE_PRESSRECORD, ChatRecordVo{stop, 0, channel});
            };
        };
        press->onStart.AddListener(record(false));
        press->onLeave.AddListener(record(true));
    }
    view.inputField->onSelect.AddListener([weak, run = act(&M::onInputSelected)] {
        if (const auto m = weak.lock(); m && *m) run(**m);
    });
    for (std::size_t i = 0; i < 7; ++i) {
        const std::int32_t tab = kToggleTabs[i];
        // The listener ignores the toggle being switched off, so a change of tab fills the list
        // once.
        view.toggleList()[i]->onValueChanged.AddListener([weak, tab](bool on) {
            const auto m = weak.lock();
            if (on && m && *m && (*m)->viewUI()) (*m)->selectTab(tab);
        });
    }
    // A tap on the background matters only while the window is moved up: it puts the window back
    // and closes the picker.
    const auto backgroundTap = [weak] {
        const auto m = weak.lock();
        if (!m || !*m || !(*m)->viewUI() || (*m)->viewUI()->originalPos) return;
        (*m)->viewUI()->ResetPosition();
        (*m)->SendNotification(N::CHAT_CHAT_EXTEND_CLOSE);
    };
    for (host::Image* area : {view.bgLeft, view.bgCenter})
        PointerClickListener::Get(area->GetGameObject()).onClick = [backgroundTap](host::GameObject*) {
            backgroundTap();
        };
}

void ChatMediator::selectTab(std::int32_t tab) {
    ChatView* view = viewUI();
    if (!view) return;
    // Lines on screen and both pools are emptied before FillTab, otherwise lines of the previous
    // tab would mix with the new ones.
    view->ClearLines();
    view->waitShowChatPool.clear();
    view->chatPool.clear();
    view->isStopAddChat = false;
    FillTab(ChannelsOf(tab));
    if (chatProxy) {
        // Set after FillTab, whose own layout therefore still follows the previous tab; the
        // refresh and layout below redo it for the new one.
        chatProxy->sendChannel = ChatProxy::GetChannelMsgType(tab);
        chatProxy->currentTab = tab;
    }
    refreshAutoPlay();
    layoutBottomRow(tab);
    SetShown(view->btnAutoPlayAudio, tab != ChatType::CHAT_TAB_SYSTEM);
    if (tab == ChatType::CHAT_TAB_GUILD) {
        // The panel is drawn by refreshGuildAnswer when a GUILD_ANSWER_UPDATE comes in; other tabs
        // hide it by alpha.
        ChatWindowSeams::Instance().requestGuildAnswerInfo();
    } else {
        view->guildAnswer->alpha = 0;
    }
}

// Walks the stored lines from newest to oldest and splits them: the first ChatView::kPage matches
// are drawn, the rest wait in waitShowChatPool in the same order. Without a view or a line list it
// does nothing.
void ChatMediator::FillTab(const std::vector<std::int32_t>& channels) {
    ChatView* view = viewUI();
    if (!view || !chatProxy || !chatProxy->chatPoList) return;
    const std::int64_t self = SelfId();
    std::size_t met = 0;
    std::vector<ChatVO>& lines = *chatProxy->chatPoList;
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        // Set before the channel test, so the side is brought up to date on lines of other
        // channels too.
        it->left = it->senderId != self;
        if (std::find(channels.begin(), channels.end(), it->channelId) == channels.end()) continue;
        // met counts matching lines only. With a page of 10 and 12 matches, those numbered 0 to 9
        // are drawn and the last two wait.
        if (met++ < ChatView::kPage) {
            // The line path takes the shared record, whose colours it adapts for the window.
            it->messageColor2 = WindowColours(it->messageColor2);
            view->AddChat(*it, false, self);
        } else {
            view->waitShowChatPool.push_back(*it);
        }
    }
    layoutBottomRow(chatProxy->currentTab);
    refreshAutoPlay();
}

// Runs for lines of all channels, window open or not. Only a line belonging to the open tab is
// drawn, but a team line is also passed on for on-screen display when the player has a team.
void ChatMediator::OnNewChat(const ChatVO* vo) {
    if (!vo) return;
    ChatView* view = viewUI();
    if (view && chatProxy && chatProxy->currentTab == ChatProxy::channelBelongTab(vo->channelId)) {
        // Works on a copy, so the side and the window's colours do not reach the sender's record,
        // which is passed on unchanged below.
        ChatVO line = *vo;
        line.left = line.senderId != SelfId();
        line.messageColor2 = WindowColours(line.messageColor2);
        view->AddChat(line, true, SelfId());
        // While isStopAddChat is set the list keeps its scroll position instead of jumping to the
        // new line.
        if (!view->isStopAddChat) view->ScrollToBottom();
        view->KeepInRange();
    }
    if (vo->channelId == ChatType::CHAT_TYPE_CHANNEL_TEAM && SharedFactsSeams::HasMyTeam())
        SendNotification(N::CHAT_ON_SCREEN_SHOW, *vo);
}

// bound_ keeps its value, so a view that returns is recognised in OnViewReady and not wired twice.
void ChatMediator::OnHidden() {
    if (!viewUI()) return;
    UIManager::HideUI(ChatView::kAssetName, true, true);
    view_ = nullptr;
    SendNotification(N::MAIN_UI_ADDITIONAL_VIEW_OPEN, IdValueVO<std::string, bool>("CenterBottom", true));
}

// The position is reset while the view is still up. The hiding itself happens in OnHidden, which
// receives MAIN_UI_CHAT_HIDDEN, so the view pointer must not be used after that call.
void ChatMediator::closeWindow() {
    ChatView* view = viewUI();
    if (!view) return;
    view->ResetPosition();
    SendNotification(N::MAIN_UI_CHAT_HIDDEN);
    SendNotification(N::CHAT_CHAT_EXTEND_CLOSE);
}

// Appends a pick to what is already typed. Kind 1 is an emotion key and gets its "#", so "hi" and
// key "12" become "hi#12"; kind 2 goes in as it is, and other kinds are ignored.
void ChatMediator::OnSetInputText(const std::pair<std::int32_t, std::string>& pick) {
    ChatView* view = viewUI();
    if (!view) return;
    if (pick.first == 1)
        view->inputField->SetText(view->inputField->GetText() + "#" + pick.second);
    else if (pick.first == 2)
        view->inputField->SetText(view->inputField->GetText() + pick.second);
}

void ChatMediator::OnResetPosition() {
    if (ChatView* view = viewUI()) view->ResetPosition();
}

void ChatMediator::OnExtendedOpened() {
    if (ChatView* view = viewUI()) view->MoveUp();
}

// Clearing bound_ as well makes the next view count as new, so its controls get wired.
void ChatMediator::OnSceneDestroyed() {
    view_ = nullptr;
    bound_ = nullptr;
}

// Checks in order for text, cooldown, copper on the world channel, channel row and level, and
// stops at the first that fails. The typed text stays in the field on a refusal; only a sent line
// starts the cooldown, clears the field and resets the window.
// ChatExtendedMediator::onBigEmotionPick repeats these rules apart from the text check.
void ChatMediator::sendInput() {
    ChatView* view = viewUI();
    if (!view || !chatProxy) return;
    const std::string text = view->inputField->GetText();
    if (text.empty()) {
        PopTips::ShowPopTips("请输入内容！");
        return;
    }
    const std::int32_t channel = chatProxy->sendChannel;
    if (chatProxy->isInChatCD(channel)) return;
    const std::int32_t cost = ChatProxy::getWorldChatCost();
    if (channel == ChatType::CHAT_TYPE_CHANNEL_WORLD &&
        (resourcePointProxy ? resourcePointProxy->getPoint(kCopper) : 0) < cost) {
        PopTips::ShowPopTips("世界聊天需要铜钱" + std::to_string(cost));
        return;
    }
    const ChatPo* row = StaticDataManager::Instance().GetStaticData<ChatPo>(channel);
    if (!row) {
        DebugUtil::log("聊天配置数据未找到", DebugUtil::ERROR);
        return;
    }
    RoleInfoProxy* role = Role();
    const std::int32_t level = role ? role->roleBaseInfo().level : 0;
    // Without a role the level counts as 0, so a channel with any level demand refuses the line.
    if (level < row->lv) {
        PopTips::ShowPopTips(row->chatName + "频道聊天需达到" + std::to_string(row->lv) + "级");
        return;
    }
    host::UserLines::Say("chat: send [" + row->chatName + "] " + text);
    chatProxy->sendChat(text, channel, true, 0, true);
    chatProxy->startChatCD(channel);
    view->inputField->SetText("");
    view->ResetPosition();
}

// Tells a player without a team, once, that the team channel has nobody to hear them.
// isShowNotInTeamTips goes off after the notice and comes back on when the input is selected while
// in a team, so leaving a team later brings one new notice.
void ChatMediator::onInputSelected() {
    if (!chatProxy) return;
    if (SharedFactsSeams::HasMyTeam()) {
        chatProxy->isShowNotInTeamTips = true;
        return;
    }
    if (chatProxy->sendChannel != ChatType::CHAT_TYPE_CHANNEL_TEAM || !chatProxy->isShowNotInTeamTips) return;
    chatProxy->receiveChat(ChatType::CHAT_TYPE_CHANNEL_TEAM, 0, "1", 0, "您目前不在队伍中", 0, 0, 0, 0, {},
                           ChatType::CHAT_SHOW_TYPE_PRUE_TEXT);
    PopTips::ShowPopTips("您目前不在队伍中");
    chatProxy->isShowNotInTeamTips = false;
}

// The setting is kept per tab: 2 means on and 1 means off. A key that reads 0 has no choice yet
// and is written as 2, so autoplay starts on.
void ChatMediator::refreshAutoPlay() {
    ChatView* view = viewUI();
    if (!view || !chatProxy) return;
    const std::string key = ChatType::getAudioSettingByTab(chatProxy->currentTab);
    if (host::Prefs::GetInt(key) == 0) host::Prefs::SetInt(key, 2);
    view->autoPlayCheckmark->GetGameObject().SetActive(host::Prefs::GetInt(key) == 2);
}

void ChatMediator::onAutoPlayClick() {
    ChatView* view = viewUI();
    if (!view || !chatProxy) return;
    const std::string key = ChatType::getAudioSettingByTab(chatProxy->currentTab);
    host::GameObject& mark = view->autoPlayCheckmark->GetGameObject();
    // The mark itself is the state being flipped: visible saves 1 and hides it, hidden saves 2 and
    // shows it. It relies on refreshAutoPlay having run for the current tab.
    const bool showing = mark.ActiveSelf();
    host::Prefs::SetInt(key, showing ? 1 : 2);
    mark.SetActive(!showing);
}

// Decides what the bottom of the window offers. Each tab first settles whether chatting is
// possible and which hint or button replaces the row; isInKeyBoard then chooses between typing and
// voice. A horn tab leaves the row as it was.
void ChatMediator::layoutBottomRow(std::int32_t tab) {
    ChatView* view = viewUI();
    if (!view || tab == ChatType::CHAT_TAB_HORN) return;
    RoleInfoProxy* role = Role();
    const bool camp = role && role->roleBaseInfo().camp != 0;
    const auto& guildSeam = ChatWindowSeams::Instance().haveGuild;
    const bool guild = guildSeam();
    bool row = true;
    std::string tips;
    bool showTips = false;
    bool joinGuild = false;
    if (tab == ChatType::CHAT_TAB_GUILD && !guild) {
        row = false;
        joinGuild = true;
    } else if (tab == ChatType::CHAT_TAB_CAMP && !camp) {
        row = false;
        tips = "您当前还没有阵营";
        showTips = true;
    } else if (tab == ChatType::CHAT_TAB_SYSTEM) {
        row = false;
        tips = "系统频道不能聊天";
        showTips = true;
    }
    // Written on each pass, so the hint of an earlier tab is emptied.
    view->txtTips->text = tips;
    SetShown(view->txtTips, showTips);
    SetShown(view->btnJoinGuild, joinGuild);
    // With the row allowed, keyboard mode shows the input, emotion, send and speaker buttons, and
    // voice mode shows the press and keyboard buttons. With row false, all six are hidden whatever
    // the mode.
    const bool keyboard = view->isInKeyBoard;
    SetShown(view->inputField, row && keyboard);
    SetShown(view->btnEmotion, row && keyboard);
    SetShown(view->btnSend, row && keyboard);
    SetShown(view->btnSpeaker, row && keyboard);
    SetShown(view->btnPress, row && !keyboard);
    SetShown(view->btnKeyboard, row && !keyboard);
}

// Acts only on the guild tab, as the notifications may arrive while another tab is open. The
// panel's visibility follows what showGuildAnswer returns.
void ChatMediator::refreshGuildAnswer() {
    ChatView* view = viewUI();
    if (!view || !chatProxy || chatProxy->currentTab != ChatType::CHAT_TAB_GUILD) return;
    const auto& show = ChatWindowSeams::Instance().showGuildAnswer;
    const bool shown = show(view->guildAnswer->GetGameObject());
    view->guildAnswer->alpha = shown ? 1.0f : 0.0f;
}

void ChatMediator::onHornClick() {
    const SystemParamPo* param = StaticDataManager::Instance().GetStaticData<SystemParamPo>(kHornItemParam);
    // A missing row or a param that is no number gives id 0. If no item is found, the tip appears
    // without a name and the horn window still opens.
    const std::int32_t itemId = param ? StringUtil::TryParseInt(param->param).value_or(0) : 0;
    const NewItemPo* item = StaticDataManager::Instance().GetStaticData<NewItemPo>(itemId);
    const std::string name =
        item ? ColorUtil::GetColorStringByQuality(KitLite::GetItemName(item, nullptr), item->quality)
             : std::string();
    PopTips::ShowPopTips("在该频道发言需要消耗道具" + name);
    SendNotification(N::CHAT_CHAT_HORN_SHOW);
}

void ChatMediator::onJoinGuildClick() {
    RoleInfoProxy* role = Role();
    // Without a role the tip is shown, the same as for a level that is too low.
    if (role && role->roleBaseInfo().level > kGuildLevel)
        SendNotification(N::GANG_VIEW_OPEN_CREATE_UI);
    else
        PopTips::ShowPopTips("16级以上才可加入帮会");
}
