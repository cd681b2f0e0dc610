/*
 * Runs the call window: it takes the player's words, keeps them in TeamProxy's history and sends
 * them to a chat channel as a join link. OnOpen stores the panel and the kind of group, then wires
 * the buttons, the input and the history list; the kind decides which group, labels, default text
 * and recruiting channel are used. Both channel buttons check their own condition, go through
 * Send2Channel and then close the window. The callbacks reach the mediator through self_, which is
 * emptied on destruction.
 */
#include "features/team/windows/TeamCallMediator.h"

#include <vector>

#include "base/text/LocalizationText.h"
#include "core/constants/NotificationConstant.h"
#include "core/records/ChatType.h"
#include "features/chat/ChatProxy.h"
#include "features/chat/MaskWord.h"
#include "features/team/model/TeamProxy.h"
#include "features/team/windows/CallHistoryItem.h"
#include "features/team/windows/TeamCallChatVO.h"
#include "host/mvc/Facade.h"
#include "host/widgets/CodePoints.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"
#include "role/RoleInfoProxy.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/view/UIViewLoader.h"

namespace {
using N = NotificationConstant;
using Plat = TeamCallPanel::Plat;
}  // namespace

TeamCallMediator::TeamCallMediator() : TableMediator(NAME), self_(std::make_shared<TeamCallMediator*>(this)) {
    if (host::Facade* facade = host::Facade::Current()) {
        m_ChatProxy = facade->RetrieveProxy<ChatProxy>();
        m_TeamProxy = facade->RetrieveProxy<TeamProxy>();
    }
    UIViewLoader::RegisterView<TeamCallPanel>(TeamCallPanel::kAssetName, {TeamCallPanel::kAssetName});
    host::Template::RegisterComponent(
        CallHistoryItem::kType,
        [](host::GameObject& object, const nlohmann::json&) { object.AddComponent<CallHistoryItem>(); });
}

// Callbacks test this pointer after locking, so nulling it stops one that already holds the shared
// block.
TeamCallMediator::~TeamCallMediator() { *self_ = nullptr; }

host::InterestTable<TeamCallMediator> TeamCallMediator::Interests() {
    using M = TeamCallMediator;
    return {
        {N::OPEN_TEAMCALLPANEL, &M::OnOpen},
        {N::ONSAVED_TEAMCALLDATA, &M::OnSaved},
    };
}

TeamProxy* TeamCallMediator::Team() {
    if (!m_TeamProxy) m_TeamProxy = TeamProxy::Current();
    return m_TeamProxy;
}

ChatProxy* TeamCallMediator::Chat() {
    if (!m_ChatProxy) m_ChatProxy = ChatProxy::Current();
    return m_ChatProxy;
}

// A kind other than Team picks the raid group. Null means that the player has no such group or
// that there is no proxy.
std::shared_ptr<TeamSVO> TeamCallMediator::Group() {
    TeamProxy* team = Team();
    if (!team) return nullptr;
    return m_Plat == Plat::Team ? team->GetMyTeam() : team->GetMyGroup();
}

void TeamCallMediator::OnOpen(std::int32_t plat) {
    std::weak_ptr<TeamCallMediator*> self = self_;
    OpenScreenFor<TeamCallPanel>(
        self_, TeamCallPanel::kPath, {CanvasLayerOption::Game, false, true, false},
        [self, plat](TeamCallMediator& mediator, TeamCallPanel& view) {
            mediator.panel_ = &view;
            // The kind must be set before FillHistory, whose Group() call reads it, and BindParts
            // must run before the wiring, as it sets the history list used below.
            mediator.m_Plat = static_cast<Plat>(plat);
            view.BindParts();
            BindClick(view.m_BtnClose, self, &TeamCallMediator::Close);
            BindClick(view.m_BtnHis, self, &TeamCallMediator::ToggleHistory);
            BindClick(view.m_BtnTeamChannel, self, &TeamCallMediator::OnTeamChannel);
            BindClick(view.m_BtnBanghuiChannel, self, &TeamCallMediator::OnGuildChannel);
            view.m_InputSpeak->onValueChanged.AddListener([self](const std::string& text) {
                if (const auto m = self.lock(); m && *m) (*m)->OnInput(text);
            });
            view.m_DL->InitRendererList(
                [self](DynamicInfinityItem* item) {
                    if (const auto m = self.lock(); m && *m) (*m)->OnHistorySelect(item);
                },
                nullptr);
            mediator.FillHistory();
            const bool team = mediator.m_Plat == Plat::Team;
            view.m_TxtStatic->text = team ? "【申请入队】" : "【申请入团】";
            view.m_TxtTeamChannel->text = team ? "队伍频道发布" : "团队频道发布";
        });
}

void TeamCallMediator::OnSaved() {
    if (panel()) FillHistory();
}

void TeamCallMediator::FillHistory() {
    TeamCallPanel* view = panel();
    TeamProxy* team = Team();
    if (!view || !team) return;
    std::vector<std::shared_ptr<TeamCallData>> entries;
    // Each entry is copied into its own shared object, so the rows do not point into the proxy's
    // list.
    for (const TeamCallData& data : team->GetTeamCallHistorys())
        entries.push_back(std::make_shared<TeamCallData>(data));
    view->m_DL->SetDataProvider(MakeListRecords(entries));
    // Without a group the target text stays as it was.
    if (const auto group = Group()) view->m_TxtTarget->text = group->GetTargetName(false);
}

void TeamCallMediator::OnInput(const std::string& text) {
    TeamCallPanel* view = panel();
    if (!view) return;
    std::size_t length = host::CodePoints::Count(text);
    // The limit counts code points, not bytes, so a multi-byte character is not cut in half. The
    // clamp also keeps the unsigned subtraction below from wrapping: 12 typed gives length 10 and
    // 0 left, 4 typed gives 6 left.
    if (length > kMaxWords) {
        // Putting the cut text back reports it again; the count below is the cut one's.
        view->m_InputSpeak->SetText(host::CodePoints::Prefix(text, kMaxWords));
        length = kMaxWords;
    }
    view->m_TxtLeftWords->SetMarkup(host::Markup::Own(
        FillTeamText(LocalizationText::GetText("Team_syzs"), {std::to_string(kMaxWords - length)})));
}

void TeamCallMediator::ToggleHistory() {
    TeamCallPanel* view = panel();
    if (view) view->m_GoHisListContainer->SetActive(!view->m_GoHisListContainer->ActiveSelf());
}

void TeamCallMediator::OnHistorySelect(DynamicInfinityItem* item) {
    TeamCallPanel* view = panel();
    const auto entry = item ? item->GetData<TeamCallData>() : nullptr;
    if (!view || !entry) return;
    view->m_InputSpeak->SetText(entry->m_CallValue);
    view->m_GoHisListContainer->SetActive(false);
}

void TeamCallMediator::Send2Channel(std::int32_t channel) {
    TeamCallPanel* view = panel();
    TeamProxy* team = Team();
    if (!view || !team) return;
    std::string text = view->m_InputSpeak->GetText();
    // The word check comes first: a match shows the tip and returns before anything is saved or
    // sent.
    if (MaskWord::Instance().BlMaskWords(text)) {
        PopTips::ShowPopTips("对不起，您输入的文字包含敏感字符");
        return;
    }
    // An empty input is replaced by the kind's default, key Team_platstring1 for a team and
    // Team_platstring2 for a raid group, so history and chat both get the default text.
    if (text.empty())
        text =
            LocalizationText::GetText("Team_platstring" + std::to_string(static_cast<std::int32_t>(m_Plat)));
    team->SaveCallData(TeamCallData{text});
    // The text is saved even when no group exists; sending needs both a group and the chat proxy.
    if (const auto group = Group())
        if (ChatProxy* chat = Chat()) chat->sendInviteToTeam(TeamCallChatVO(group, text).ToShout(), channel);
    view->m_InputSpeak->SetText("");
}

void TeamCallMediator::OnGuildChannel() {
    if (!panel()) return;
    RoleInfoProxy* role = RoleInfoProxy::Current();
    // A guildId of 0 counts as having no guild, and so does a missing role proxy.
    if (!role || role->roleBaseInfo().guildId == 0) {
        PopTips::ShowPopTips("您当前没有帮会");
        return;
    }
    // Sending must precede Close, since Send2Channel reads the input through panel(), which Close
    // resets.
    Send2Channel(ChatType::CHAT_TYPE_CHANNEL_GUILD);
    Close();
}

void TeamCallMediator::OnTeamChannel() {
    if (!panel()) return;
    if (!Group()) {
        PopTips::ShowPopTips("您当前没有队伍或团队");
        return;
    }
    Send2Channel(m_Plat == Plat::Team ? ChatType::CHAT_TYPE_CHANNEL_RECRUIT
                                      : ChatType::CHAT_TYPE_CHANNEL_RAID_RECRUIT);
    Close();
}

void TeamCallMediator::Close() {
    TeamCallPanel* view = panel();
    if (!view) return;
    // The local keeps the view reachable for HideUI after the handle is emptied.
    panel_.Reset();
    UIManager::HideUI(view->uiAssetName(), true, true);
}
