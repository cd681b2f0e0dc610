#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/scene/Component.h"

class GroupInfoItem;
class TeamMiniItem;
class TeamSVO;
namespace host {
class Button;
class GameObject;
}  // namespace host

// The team page of the main screen's task-and-team side panel. Without a team it offers the ways
// into the team platform; in a team it lists the other members, their chat bubbles and the raid
// group's size, and a tap on a member targets him in the world. The side panel's mediator calls
// it on every change of the team model.
class TeamContentMiniPanel : public host::Component {
public:
    static constexpr std::size_t kRows = 4;
    static constexpr std::int32_t kGroupFeature = 5300;

    host::Button* m_BtnGoTeam = nullptr;
    host::Button* m_BtnCreate = nullptr;
    host::Button* m_BtnNear = nullptr;
    host::Button* m_BtnCorps = nullptr;
    host::Button* m_BtnChangeTarget = nullptr;
    GroupInfoItem* m_GoGroupInfo = nullptr;
    std::vector<TeamMiniItem*> m_TeamMiniItems;
    host::GameObject* m_MyGridGroupCtrl = nullptr;
    host::GameObject* m_TeamOperItem = nullptr;
    host::GameObject* m_BtnCallFollow = nullptr;
    host::GameObject* m_BtnFollowing = nullptr;
    host::GameObject* m_GoIsMatching = nullptr;
    host::GameObject* m_GoChangeingTarget = nullptr;

    // The panel on the side panel's team object, made on first use, drawn from the team model.
    static TeamContentMiniPanel& DrawOn(host::GameObject& teamContent);
    // The panel already on the object, or none.
    static TeamContentMiniPanel* On(host::GameObject& teamContent);

    void Bind();
    void UpdateSystemOpen();
    void SetHasTeamState();
    void SetMembers(const std::shared_ptr<TeamSVO>& team);
    void SetGroupSVO(const std::shared_ptr<TeamSVO>& group);
    void OnClickTeamMiniMemberHandler(TeamMiniItem* row);
    void SetMemberChat(std::int64_t roleID, const std::string& message);

protected:
    void Awake() override { Bind(); }
};
