/*
 * Turns the fetched list into a two-column screen and a click into a saved server choice. OnList
 * keeps the list twice, flat for lookup by server id and split by group for display;
 * OnSelectNewServer opens the screen and fills it from these copies, so a list must have arrived
 * before cells can appear. The cells know only their id and a callback: a group cell leads to
 * createServerList, a server cell to selectServer. Picking a server and closing both hide the
 * screen and send SHOW_ENTER_GAME_UI, the former with the chosen server attached.
 */
#include "login/servers/ServerListMediator.h"

#include <algorithm>

#include "account/UserPersistentData.h"
#include "base/sprite/SpriteLoader.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "host/log/Log.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "login/LoginUIPaths.h"
#include "login/LoginViews.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"

void ServerGroupView::Bind() {
    if (!toggle) return;
    // Old listeners are removed first, so that a second Bind does not make one change call
    // selected twice.
    toggle->onValueChanged.RemoveAllListeners();
    toggle->onValueChanged.AddListener([this](bool on) {
        // Only switching on counts. Choosing another group also switches the former cell off, and
        // that event would otherwise fill the column with the group just left.
        if (on && selected) selected(groupId);
    });
}

void ServerItemView::Bind() {
    BindButton(btnSelected, host::Handle<ServerItemView>(this), [](ServerItemView& item) {
        if (item.selected) item.selected(item.serverId);
    });
}

void ServerItemView::updateServerName(std::int32_t id, const std::string& name, std::int32_t state) {
    DeclareWidgets();
    serverId = id;
    txtServerName->text = name;
    // The sprite name is the prefix plus the client state, so state 2 gives img_server_state_2. If
    // the loader finds nothing, a Sprite made from the atlas and that name is used, so imgState is
    // assigned either way.
    const std::string sprite = kStateSprite + std::to_string(state);
    imgState->sprite =
        SpriteLoader::LoadSprite(kStateAtlas, sprite).value_or(host::Sprite{kStateAtlas, sprite});
}

void ServerListView::Bind() {
    BindButton(btnClose, host::Handle<ServerListView>(this), [](ServerListView& view) {
        if (view.closeOnClick) view.closeOnClick();
    });
}

ServerListMediator::ServerListMediator()
    : TableMediator(NAME), self_(std::make_shared<ServerListMediator*>(this)) {
    RegisterLoginViews();
}

// The shared cell can outlive the mediator in the hands of whoever copied self_; nulling its
// content lets such a holder see that the mediator is gone instead of following a dead pointer.
ServerListMediator::~ServerListMediator() { *self_ = nullptr; }

host::InterestTable<ServerListMediator> ServerListMediator::Interests() {
    return {
        {NotificationConstant::HTTP_RESPONSE_OF_REQUEST_SERVER_LIST, &ServerListMediator::OnList},
        {NotificationConstant::SELECT_NEW_SERVER, &ServerListMediator::OnSelectNewServer},
    };
}

void ServerListMediator::OnList(const std::vector<ServerInfoVO>& list) {
    serverInfoVOs_ = list;
    serverGroups_.clear();
    for (const ServerInfoVO& server : serverInfoVOs_) {
        // A search through a vector, not a map, keeps the order of first appearance: servers with
        // group ids 2, 1, 2 give group 2 with two servers, then group 1 with one.
        auto group = std::find_if(serverGroups_.begin(), serverGroups_.end(),
                                  [&](const auto& entry) { return entry.first == server.nGroupId; });
        if (group == serverGroups_.end())
            group = serverGroups_.insert(serverGroups_.end(), {server.nGroupId, {}});
        group->second.push_back(server);
    }
}

const std::vector<ServerInfoVO>* ServerListMediator::GroupOf(std::int32_t groupId) const {
    for (const auto& [id, servers] : serverGroups_)
        if (id == groupId) return &servers;
    return nullptr;
}

void ServerListMediator::OnSelectNewServer() {
    // Called only while this mediator lives, so the body may use it directly.
    OpenScreenFor<ServerListView>(self_, UIType::PATH_SERVER_LIST,
                                  {CanvasLayerOption::Game, false, true, true},
                                  [this](ServerListMediator&, ServerListView& view) {
                                      // view_ must be set before showServerGroupList runs, because
                                      // the methods that build cells reach the screen through it
                                      // and return early when it is empty.
                                      view_ = &view;
                                      view.closeOnClick = [this] { closeOnClick(); };
                                      view.Bind();
                                      showServerGroupList();
                                  });
}

void ServerListMediator::showServerGroupList() {
    bool first = true;
    for (const auto& [groupId, servers] : serverGroups_) {
        ServerGroupView* cell = createServerGroup(groupId);
        if (!first) continue;
        first = false;
        // The toggle is switched on without its event, so the server column is filled by the
        // direct call below and not a second time by the listener.
        if (cell && cell->toggle) cell->toggle->SetIsOnWithoutNotify(true);
        createServerList(groupId);
    }
}

bool ServerListMediator::IsValidServerGroup(const std::vector<ServerInfoVO>& servers) {
    return std::any_of(servers.begin(), servers.end(), [](const ServerInfoVO& s) { return s.nStatus != 6; });
}

ServerGroupView* ServerListMediator::createServerGroup(std::int32_t groupId) {
    ServerListView* view = view_.Get();
    if (!view) return nullptr;
    if (auto known = view->serverGroupViewDic.find(groupId); known != view->serverGroupViewDic.end())
        return known->second.Get();
    const std::vector<ServerInfoVO>* servers = GroupOf(groupId);
    if (!servers || !IsValidServerGroup(*servers)) return nullptr;
    std::shared_ptr<const host::Template> cell = UIViewLoader::FindTemplate(UIType::PATH_SERVER_GROUP);
    if (!cell || !view->serverGroupContentTrans) return nullptr;
    auto* group =
        UIViewLoader::LoadUITemplate<ServerGroupView>(*cell, view->serverGroupContentTrans->GetTransform());
    if (!group) {
        host::Log::Error("server list: the group cell carries no ServerGroupView");
        return nullptr;
    }
    group->DeclareWidgets();
    group->selected = [this](std::int32_t id) { createServerList(id); };
    group->Bind();
    // The cells of the column share the container's group, so that one is on at a time.
    if (group->toggle) view->serverGroupContentTrans->Register(*group->toggle);
    view->serverGroupViewDic[groupId] = group;
    // front() is valid because OnList creates a group only to put a server into it. The first
    // server's group name stands for the whole group.
    group->txtServerGroupName->text = servers->front().strGroupName;
    group->groupId = groupId;
    return group;
}

void ServerListMediator::createServerList(std::int32_t groupId) {
    ServerListView* view = view_.Get();
    if (!view || !view->serverListContentTrans) return;
    host::GameObject& container = view->serverListContentTrans->GetGameObject();
    // Cells go at once, not at the end of the frame, so the column never shows two groups.
    while (container.ChildCount() > 0)
        host::Engine::DestroyImmediate(container.GetChild(container.ChildCount() - 1));
    // The lookup follows the clearing, so an unknown group or an absent cell template leaves the
    // column empty and not filled with the former group.
    const std::vector<ServerInfoVO>* servers = GroupOf(groupId);
    std::shared_ptr<const host::Template> cell = UIViewLoader::FindTemplate(UIType::PATH_SERVER_ITEM);
    if (!servers || !cell) return;
    for (const ServerInfoVO& server : *servers) {
        auto* item =
            UIViewLoader::LoadUITemplate<ServerItemView>(*cell, view->serverListContentTrans->GetTransform());
        if (!item) {
            host::Log::Error("server list: the server cell carries no ServerItemView");
            return;
        }
        item->GetGameObject().SetActive(true);
        item->selected = [this](std::int32_t id) { selectServer(id); };
        item->Bind();
        item->updateServerName(server.nServerID, server.strServerName, server.nStatus);
    }
}

void ServerListMediator::selectServer(std::int32_t serverId) {
    const auto chosen = std::find_if(serverInfoVOs_.begin(), serverInfoVOs_.end(),
                                     [&](const ServerInfoVO& s) { return s.nServerID == serverId; });
    if (chosen == serverInfoVOs_.end()) return;
    // The copy does not depend on serverInfoVOs_, which OnList replaces as a whole, so the values
    // stay valid through the calls below.
    const ServerInfoVO server = *chosen;
    hideView();
    // Starting from the stored record keeps its other fields, as only the id and the name are
    // overwritten. The save comes before the notification, so a receiver that reads the record
    // finds the new choice.
    UserPersistentDataVO record = UserPersistentData::Get().value_or(UserPersistentDataVO{});
    record.nSelectedServerId = server.nServerID;
    record.strServerName = server.strServerName;
    UserPersistentData::Save(record);
    NotifyFacade(NotificationConstant::SHOW_ENTER_GAME_UI, server);
}

void ServerListMediator::closeOnClick() {
    hideView();
    NotifyFacade(NotificationConstant::SHOW_ENTER_GAME_UI);
}

void ServerListMediator::hideView() {
    if (ServerListView* view = view_.Get()) UIManager::HideUI(view->uiAssetName(), true, true);
    view_ = nullptr;
}
