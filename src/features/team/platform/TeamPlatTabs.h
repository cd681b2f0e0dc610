/*
 * Declares the five panels as components holding plain pointers to their widgets, which the
 * window's view supplies and the panels do not delete. The pointers are null until Bind has run
 * with that view, and they are public so that the code driving the window can wire clicks and read
 * toggles directly. The setters change only what is on screen: the panels keep no copy of the
 * teams, members or targets given to them. Each kPath is the panel's place below the window and
 * the prefix of its widgets' paths, so the two have to change together.
 */
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "features/team/model/TeamSVO.h"
#include "features/team/platform/TeamPlatPanel.h"
#include "host/scene/Component.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"

class BaseUIView;
class DynamicInfinityListRenderer;
class TeamCorpsMemberItem;
class TeamMemberItem;
class TeamProxy;
class TeamTargetSelectVO;

// The five panels of the team platform. Each sits on its content object below the window and
// finds or builds its widgets there; the mediator binds and fills them.

// Shown or hidden; nothing for a widget that is not there.
void ShowPart(host::Component* part, bool shown);

// Browses the open teams: a list of teams beside a list of target categories, with the buttons for
// creating, applying, matching and following.
class TeamPlatMain : public host::Component {
public:
    static constexpr const char* kPath = "m_PlatContent";

    host::Button* m_BtnRefrush = nullptr;
    host::Button* m_BtnCreate = nullptr;
    host::Button* m_BtnGroup = nullptr;
    host::Button* m_BtnMatch = nullptr;
    host::Button* m_BtnMatchCancel = nullptr;
    host::Button* m_BtnSetTarget = nullptr;
    host::Button* m_BtnSelectTarget = nullptr;
    host::Button* m_BtnFollow = nullptr;
    host::Button* m_BtnFollowCancel = nullptr;
    host::Button* m_BtnLeave = nullptr;
    host::Button* m_BtnApply = nullptr;
    host::Button* m_BtnCall = nullptr;
    // Lies below m_BtnApply, so it shows only while that button does.
    host::Image* m_GoRedPoint = nullptr;
    // Draws its rows with TeamPlatItemRender, so its records must be of the kind that cell reads.
    DynamicInfinityListRenderer* m_ListPlatAll = nullptr;
    host::Image* m_GoNoneList = nullptr;
    host::Toggle* m_ToggDanmu = nullptr;
    host::Text* m_TxtTargetName = nullptr;
    // Shares its row type with TeamCorpsPlat's m_DLCata, so a change to that cell shows on both
    // panels.
    DynamicInfinityListRenderer* m_ListPlatCata = nullptr;

    void Bind(BaseUIView& view);
    void SwitchMatchState(int value);
    void SetTargetFilterData(const TeamTargetSelectVO& vo);
};

// Holds two halves, nearby teams (DW) and nearby players (WJ), of which the toggles show one at a
// time. It is the one panel here that reads the team model itself, to decide on its one-key
// buttons.
class TeamPlatNear : public host::Component {
public:
    static constexpr const char* kPath = "m_NearContent";

    // Sits below m_ContentDW and is hidden along with it; m_NearPlayerList does the same below
    // m_ContentWJ.
    DynamicInfinityListRenderer* m_NearList = nullptr;
    host::Image* m_GoNearListEmpty = nullptr;
    DynamicInfinityListRenderer* m_NearPlayerList = nullptr;
    host::Image* m_GoNearPlayerListEmpty = nullptr;
    host::Button* m_BtnRefresh = nullptr;
    host::Button* m_BtnCreate = nullptr;
    // Useful only to a hero without a team, whereas m_BtnInvite1Key needs one; opening a half
    // therefore never shows both.
    host::Button* m_BtnApply1Key = nullptr;
    host::Button* m_BtnInvite1Key = nullptr;
    // Shares one toggle group with m_TogNearWJ, on their common parent object.
    host::Toggle* m_TogNearDW = nullptr;
    host::Toggle* m_TogNearWJ = nullptr;
    host::Image* m_ContentDW = nullptr;
    host::Image* m_ContentWJ = nullptr;
    // Borrowed, set once by Bind, and possibly null, so it is checked before each use.
    TeamProxy* tp = nullptr;

    void Bind(BaseUIView& view);
    void SetNearTeamDatas(const std::vector<std::shared_ptr<TeamSVO>>& datas);
    void SetNearPlayerDatas(const std::vector<std::shared_ptr<TeamMemberSVO>>& datas);
    // Takes the window's tab values; only NearDW and NearWJ are meant for this panel.
    void SetToggleTab(TeamPlatPanel::Plat plat);

private:
    void OnTeamsTab(bool on);
    void OnPlayersTab(bool on);
};

// Shows the player's own team: five member slots, the target with its level range, and the match,
// follow and apply buttons.
class TeamPlatSelf : public host::Component {
public:
    static constexpr const char* kPath = "m_SelfContent";
    // The slot objects are looked up by number up to this count, so a different value also asks
    // the layout for different Slot names.
    static constexpr std::size_t kSlots = 5;

    host::Button* m_BtnSelect = nullptr;
    host::Button* m_BtnLeave = nullptr;
    host::Button* m_BtnMatch = nullptr;
    host::Button* m_BtnMatchCancel = nullptr;
    // Hidden by Bind, as is the applicants' mark.
    host::Button* m_BtnGo = nullptr;
    host::Button* m_BtnApply = nullptr;
    host::Button* m_BtnCall = nullptr;
    host::Button* m_BtnFollow = nullptr;
    host::Button* m_BtnFollowCancel = nullptr;
    host::Button* m_BtnCallRobot = nullptr;
    host::Toggle* m_ToggDanmu = nullptr;
    host::Toggle* m_ToggShowModel = nullptr;
    // Index i shows member i of the team, so the order on screen is the order of the team's
    // Members.
    std::array<TeamMemberItem*, kSlots> m_TeamMembers{};
    host::Image* m_GoApplyRedPoint = nullptr;
    host::Text* m_TxtTargetName = nullptr;
    host::Text* m_TxtTargetLv = nullptr;

    void Bind(BaseUIView& view);
    void SetTargetFilterData(const TeamTargetSelectVO& vo);
    // Takes the same values as TeamPlatMain's, so both panels can be given one state.
    void SwitchMatchState(int v);
    void SetMembers(const std::shared_ptr<TeamSVO>& team);
    void HideAllModelRawImg();
};

// The counterpart of TeamPlatMain for groups of teams; it has no setters, so its lists and marks
// are filled through the pointers.
class TeamCorpsPlat : public host::Component {
public:
    static constexpr const char* kPath = "m_CorpsPlatContent";

    host::Toggle* m_Tog = nullptr;
    host::Button* m_BtnCall = nullptr;
    host::Button* m_BtnApply = nullptr;
    host::Button* m_BtnRefresh = nullptr;
    host::Button* m_BtnCreate = nullptr;
    host::Button* m_BtnLeave = nullptr;
    host::Button* m_BtnSet = nullptr;
    DynamicInfinityListRenderer* m_DLList = nullptr;
    DynamicInfinityListRenderer* m_DLCata = nullptr;
    host::Image* m_GoNull = nullptr;
    // Parent of m_DLList, so hiding it hides the list.
    host::Image* m_GoList = nullptr;
    host::Image* m_GoApplyRedPoint = nullptr;

    void Bind(BaseUIView& view);
};

// Shows the player's own group of teams in one flat run of slots, with no division into teams in
// the array.
class TeamMyCorps : public host::Component {
public:
    static constexpr const char* kPath = "m_MyCorpsContent";
    // Four teams of five.
    static constexpr std::size_t kSlots = 20;

    std::array<TeamCorpsMemberItem*, kSlots> m_TeamCorpsMembers{};
    host::Button* m_BtnSelect = nullptr;
    host::Button* m_BtnLeave = nullptr;
    host::Button* m_BtnCall = nullptr;
    host::Button* m_BtnApply = nullptr;
    host::Toggle* m_Tog = nullptr;
    host::Text* m_TxtTargetName = nullptr;
    host::Text* m_TxtTargetLv = nullptr;
    host::Image* m_GoApplyRedPoint = nullptr;

    void Bind(BaseUIView& view);
    void SetTargetFilterData(const TeamTargetSelectVO& vo);
    // A null group is allowed and leaves every slot shown without a member.
    void SetMembers(const std::shared_ptr<TeamSVO>& group);
};
