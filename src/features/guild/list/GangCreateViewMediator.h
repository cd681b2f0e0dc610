#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/guild/list/GangCreateView.h"
#include "features/guild/model/GangProxy.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class DynamicInfinityItem;
class DynamicInfinityListRenderer;
class ResourcePointProxy;
class RoleInfoProxy;

// The guild list window: a player without a guild browses the established and the founding
// guilds, applies to one, responds to one or founds his own; a member browses the two lists only.
// The server decides every outcome; the window follows the lists and records it sends back.
class GangCreateViewMediator : public host::TableMediator<GangCreateViewMediator> {
public:
    static constexpr const char* NAME = "GangCreateViewMediator";
    // Currency of the founding cost.
    static constexpr std::int32_t kGoldIngots = 100004;
    // The one-key application may be used again this long after a click.
    static constexpr double kOneKeyCooldown = 300;
    static constexpr std::int32_t kNoviceTrigger = 163;

    enum Page : std::int32_t { Closed = -1, Join = 0, Founding = 1, Create = 2 };
    // The sort buttons, each with its page, key and direction flag.
    enum class Sort { JoinName, JoinLevel, JoinNum, JoinFanRongDu, ResponseName, ResponseNum, ResponseTime };

    GangCreateViewMediator();
    ~GangCreateViewMediator() override;
    static host::InterestTable<GangCreateViewMediator> Interests();

    // Notifications.
    void OnOpenCreate();
    void OnOpenList(const bool* goTo);
    void OnRefreshList();
    void OnRefreshInfo(const bool* own);
    void OnApplyOrResponse();
    void OnCreateSuccessed();
    void OnOneKeySuccessed();

    // The window's steps, as its buttons and notifications run them.
    void SelectPage(std::int32_t index);
    void RefreshLists();
    void SelectEntry(const GangProxy::Entry& entry);
    void RefreshDetails();
    void DrawOneKeyButton();
    void OnOneKeyJoin();
    void OnJoin();
    void OnResponse();
    void OnCancelResponse();
    void OnContactLeader();
    void OnFind();
    void OnSort(Sort sort);
    void OnCreate();
    void Close();

    GangCreateView* viewUI() const { return view_.Get(); }

    RoleInfoProxy* roleProxy = nullptr;
    GangProxy* mProxy = nullptr;
    ResourcePointProxy* resProxy = nullptr;
    GangProxy::Entry curJoinSimpleVO;
    GangProxy::Entry curResponseSimpleVO;
    std::int32_t curPageIndex = Closed;
    std::int32_t createNeedLevel = 0;
    std::int32_t createNeedGold = 0;
    std::int32_t createNeedPlayerNum = 0;
    std::map<std::int32_t, GangProxy::Gang> otherGangVODic;
    std::vector<std::int32_t> gangAlreadyResponseList;
    bool isResponseState = true;
    bool isFind = false;
    bool isSortNameDesc = false;
    bool isSortResponseNumDesc = false;
    bool isSortResponseTimeDesc = false;
    bool isSortJoinLevelDesc = false;
    bool isSortJoinFanRongDuDesc = false;
    bool isGoTo = false;
    double curOneKeyJoinTime = 0;

private:
    void Open(bool createMode, bool playAni, std::optional<bool> goTo);
    void InitView(bool createMode);
    void BindButtons();
    void SetLabels();
    void ReadFoundingParams();
    // Rebuilds the responded-to list; true when the window handed over to that guild's window.
    bool RedirectToResponded();
    void ClearSortState();
    void HideSortArrows();
    void ShowList(std::int32_t page, const std::vector<GangProxy::Entry>& entries);
    void SelectIn(DynamicInfinityListRenderer* list, const GangProxy::Entry& entry);
    void OnCellSelected(DynamicInfinityItem* item, bool founding);
    GangProxy::Entry& CurrentEntry();
    bool OwnGuild() const;

    host::Handle<GangCreateView> view_;
    std::shared_ptr<GangCreateViewMediator*> self_;
};
