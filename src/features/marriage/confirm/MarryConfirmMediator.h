#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/marriage/MarryRecords.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"
#include "ui/list/DynamicInfinityListRenderer.h"

class FriendFunctionProxy;
class MarryConfirmProxy;
class MarryConfirmView;
class MarryConfirmView1;
class MarryConfirmView2;
class MarryConfirmView3;
class MarryConfirmView4;
class MarryConfirmView5;
class MarryConfirmView6;
class MarryPeopleCellTemplateView;
class MarryProxy;
class RoleInfoProxy;
class RoleShowModelView;
class ResourcePointProxy;
class TeamProxy;
class Timer;
class WeddingWordsTemplateView;
struct CommonWidgetData;
// One person the guest lists may show, from a friend or a guild member record, and whether the
// player chose to invite them: the choice stays with the person while the list's few cells are
// handed from person to person as it scrolls.
struct GuestCandidate {
    std::int64_t id = 0;
    std::string name;
    std::int32_t clan = 0;
    std::int32_t sex = 0;
    std::int32_t level = 0;
    bool selected = false;
};
using GuestCandidates = std::vector<std::shared_ptr<GuestCandidate>>;
namespace host {
class GameObject;
class Proxy;
class Template;
}  // namespace host

// The wedding confirmation screen on both partners' clients: the captain's application, then the
// six step panels walked on the answers the server relays (23102). It keeps no marriage state of
// its own: the couple, the last answer and the vows live in the confirmation model.
class MarryConfirmMediator : public host::TableMediator<MarryConfirmMediator> {
public:
    static constexpr const char* NAME = "MarryConfirmMediator";
    static constexpr const char* kWordsTemplatePath =
        "UI/SocialConnections/MarryFunction/WeddingWordsTemplate";
    static constexpr const char* kPeopleTemplatePath =
        "UI/SocialConnections/MarryFunction/MarryPeopleCellTemplate";
    static constexpr std::int32_t kDressItemParam = 228;

    MarryConfirmMediator();
    ~MarryConfirmMediator() override;
    static host::InterestTable<MarryConfirmMediator> Interests();

    MarryConfirmView* M_MarryConfirmView() const { return view_.Get(); }

    void SetAgreeMember();
    void ActionContinue(const AgreeVO& body);
    void ShowStepView(std::int32_t curStep);
    void Close();

    // The controls.
    void OnClickBtnAgree();
    void OnClickBtnUnAgree();
    void OnClickBtnSure();
    void OnClickBtnDressOn();
    void OnClickBtnNext();
    void OnClickBtnStartWedding();
    void OnClickBtnSpeekTo();
    void OnClickBtnInviteAll();
    void OnClickBtnSureView5();
    void OnClickBtnSelect(MarryPeopleCellTemplateView& mpcpv, bool isSelected);
    void OnClickTabToggle(host::GameObject* obj, std::int32_t index, bool isSelected);

    MarryConfirmProxy* m_mcp = nullptr;
    ResourcePointProxy* m_rpp = nullptr;
    TeamProxy* m_tp = nullptr;
    RoleInfoProxy* m_rip = nullptr;
    MarryProxy* m_rp = nullptr;
    host::Proxy* m_cp = nullptr;
    host::Proxy* m_mgProxy = nullptr;
    host::Handle<MarryConfirmView1> m_mcv1;
    host::Handle<MarryConfirmView2> m_mcv2;
    host::Handle<MarryConfirmView3> m_mcv3;
    host::Handle<MarryConfirmView4> m_mcv4;
    host::Handle<MarryConfirmView5> m_mcv5;
    host::Handle<MarryConfirmView6> m_mcv6;
    std::shared_ptr<Timer> m_timerCounter;
    std::int32_t m_timeCount = 3;
    host::Handle<WeddingWordsTemplateView> m_selectedView;
    std::shared_ptr<const host::Template> m_wordsTemplate;
    std::shared_ptr<CommonWidgetData> m_cwd;
    FriendFunctionProxy* m_ffp = nullptr;
    host::Proxy* m_gp = nullptr;
    // The people of each tab, in order, with their choices; each tab's recycling list draws the
    // ones in view into its few cells.
    GuestCandidates m_friendGuests;
    GuestCandidates m_gangGuests;
    host::Handle<DynamicInfinityListRenderer> m_friendGuestList;
    host::Handle<DynamicInfinityListRenderer> m_gangGuestList;
    std::shared_ptr<const host::Template> m_mpcTemplate;
    std::int32_t m_curIndex = 0;

private:
    void OnShow();
    void OnAgree();
    void OnLoverLeave();
    void Bind();
    void ShowOnly(std::int32_t panel);
    void SetTittle(std::int32_t index);
    void ShowView1();
    void ShowView2();
    void ShowView3();
    void ShowView4();
    void ShowView5();
    void ShowView6();
    void CreateHeadObj1();
    void CreateHeadObj();
    void TheCallBack(std::shared_ptr<const host::Template> obj);
    void BuildWords();
    void OnToggleValueChanged(bool selected, WeddingWordsTemplateView& toggleView);
    void SetItem();
    void CreateRoleModel();
    void createRoleModelByStaticPo(RoleShowModelView* view, std::int64_t roleId, std::int32_t source);
    void CreateTimer(std::int32_t viewIndex);
    void DoTimerCounter(std::int32_t viewIndex);
    void StopTimer();
    bool IsCaptain() const;

    // The guest lists of step 5.
    void CreateTab();
    void GetFriendData();
    void GetGangData();
    void MarryPeopleTemplateCallBack(std::shared_ptr<const host::Template> obj);
    void ResetFriendData();
    void GetOnLineGangMemberList();
    // Takes the people a tab shows now: one listed before keeps its choice. The tab's list is
    // made on the content the first time.
    void FillCells(host::Handle<DynamicInfinityListRenderer>& list, host::GameObject* content,
                   GuestCandidates& guests, GuestCandidates fresh);
    // Binds the tab's list to its people and draws the ones in view.
    void ShowGuests(host::Handle<DynamicInfinityListRenderer>& list, host::GameObject* content,
                    GuestCandidates& guests);
    DynamicInfinityListRenderer* GuestList(host::Handle<DynamicInfinityListRenderer>& list,
                                           host::GameObject* content);
    // Draws the person a cell was handed.
    void DrawGuest(MarryPeopleCellTemplateView& cell);
    void RedrawGuests();
    void UpdateInviteCount();
    // Kept between the walks of the candidate lists, so that a tab switch allocates nothing.
    std::vector<std::int64_t> seenSlots_;
    std::vector<std::int64_t> chosenSlots_;
    // What a tab's people were taken from: the model, its count of changes, its list and the
    // couple and level that keep people out. A switch to a tab whose source is as it was shows the
    // people taken then instead of walking every record again.
    struct GuestSource {
        const void* model = nullptr;
        std::uint64_t revision = 0;
        std::uint64_t list = 0;
        std::size_t size = 0;
        std::int64_t husband = 0;
        std::int64_t wife = 0;
        std::int32_t level = 0;
        bool operator==(const GuestSource&) const = default;
    };
    std::optional<GuestSource> friendSource_;
    std::optional<GuestSource> gangSource_;

    host::Handle<MarryConfirmView> view_;
    // Widgets built in this opening of the screen.
    bool wordsBuilt_ = false;
    std::shared_ptr<MarryConfirmMediator*> self_;
};
