#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "login/servers/ServerInfoVO.h"
#include "ui/view/DeclaredView.h"

// A group (server zone) cell of the server list.
class ServerGroupView : public DeclaredView<ServerGroupView> {
public:
    static constexpr const char* kAssetName = "ServerGroupView";
    host::Button* btnSelected = nullptr;
    host::Text* txtServerGroupName = nullptr;
    host::Toggle* toggle = nullptr;
    std::int32_t groupId = 0;
    std::function<void(std::int32_t)> selected;

    static auto Widgets() {
        return std::array{
            Widget<&ServerGroupView::btnSelected>(""),
            Widget<&ServerGroupView::txtServerGroupName>("Text"),
            Widget<&ServerGroupView::toggle>("Toggle"),
        };
    }

    // The cell's handlers, bound when the cell is made.
    void Bind();
};

// One server cell: its name and its state picture; a click anywhere on it selects the server.
class ServerItemView : public DeclaredView<ServerItemView> {
public:
    static constexpr const char* kAssetName = "ServerItemView";
    static constexpr const char* kStateAtlas = "SpriteSheet/new_logion";
    static constexpr const char* kStateSprite = "img_server_state_";
    host::Button* btnSelected = nullptr;
    host::Text* txtServerName = nullptr;
    host::Image* imgState = nullptr;
    std::int32_t serverId = 0;
    std::function<void(std::int32_t)> selected;

    static auto Widgets() {
        return std::array{
            Widget<&ServerItemView::btnSelected>(""),
            Widget<&ServerItemView::txtServerName>("TxtServerName"),
            Widget<&ServerItemView::imgState>("State"),
        };
    }

    void updateServerName(std::int32_t id, const std::string& name, std::int32_t state);
    void Bind();
};

// The server list screen: groups on one side, the servers of the chosen group on the other.
class ServerListView : public DeclaredView<ServerListView> {
public:
    static constexpr const char* kAssetName = "ServerListView";
    host::Button* btnClose = nullptr;
    // The group column holds the cells' toggle group; the server column is a plain container.
    host::ToggleGroup* serverGroupContentTrans = nullptr;
    host::CanvasGroup* serverListContentTrans = nullptr;
    std::function<void()> closeOnClick;
    std::map<std::int32_t, host::Handle<ServerGroupView>> serverGroupViewDic;

    static auto Widgets() {
        return std::array{
            Widget<&ServerListView::btnClose>("BtnClose/Close"),
            Widget<&ServerListView::serverGroupContentTrans>("ServerGroupScrollView/Viewport/Content"),
            Widget<&ServerListView::serverListContentTrans>("ServerListScrollView/Viewport/Content"),
        };
    }

    std::vector<std::string> PreLoadAtlas() override { return {"SpriteSheet/login_ui"}; }
    void Bind();
};

// Keeps the last list by group and lets the player pick a server of it.
class ServerListMediator : public host::TableMediator<ServerListMediator> {
public:
    static constexpr const char* NAME = "ServerListMediator";

    ServerListMediator();
    ~ServerListMediator() override;
    static host::InterestTable<ServerListMediator> Interests();

    ServerListView* View() const { return view_.Get(); }
    const std::vector<ServerInfoVO>& serverInfoVOs() const { return serverInfoVOs_; }
    // Group ids in the order of their first server, each with its servers in list order.
    const std::vector<std::pair<std::int32_t, std::vector<ServerInfoVO>>>& serverGroups() const {
        return serverGroups_;
    }

private:
    void OnList(const std::vector<ServerInfoVO>& list);
    void OnSelectNewServer();
    void showServerGroupList();
    ServerGroupView* createServerGroup(std::int32_t groupId);
    void createServerList(std::int32_t groupId);
    void selectServer(std::int32_t serverId);
    void closeOnClick();
    void hideView();
    static bool IsValidServerGroup(const std::vector<ServerInfoVO>& servers);
    const std::vector<ServerInfoVO>* GroupOf(std::int32_t groupId) const;

    std::vector<ServerInfoVO> serverInfoVOs_;
    std::vector<std::pair<std::int32_t, std::vector<ServerInfoVO>>> serverGroups_;
    host::Handle<ServerListView> view_;
    std::shared_ptr<ServerListMediator*> self_;
};
