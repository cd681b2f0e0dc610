#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "features/sworn/formation/SwornPreSortRole.h"
#include "features/sworn/formation/SwornSortingRole.h"
#include "features/sworn/model/NewSwornSVO.h"
#include "features/sworn/model/SwornMemberSVO.h"
#include "ui/view/DeclaredCell.h"

namespace host {
class Button;
}

// The seniority ordering: the captain places the candidates from eldest to youngest; every
// change goes to the server and the rows show the order it echoes, on every member's screen.
class NewSwornSort : public DeclaredCell<NewSwornSort> {
public:
    static constexpr const char* kType = "NewSwornSort";
    static constexpr std::size_t kSlots = 10;

    std::function<void()> OnNextStep;
    host::Button* m_BtnOk = nullptr;
    std::vector<SwornSortingRole*> m_SortingRoles;
    std::vector<SwornPreSortRole*> m_Roles;
    host::GameObject* m_GoWaitingLeaderLabel = nullptr;
    host::GameObject* m_GoOnlyLeaderSortingLabel = nullptr;
    host::GameObject* m_GoLeaderSortingLabel = nullptr;
    std::vector<SwornMemberSVO> members;

    static auto Widgets() {
        using V = NewSwornSort;
        return std::array{
            Widget<&V::m_BtnOk>("BtnOk"),
            ObjectAt<&V::m_GoWaitingLeaderLabel>("GoWaitingLeaderLabel"),
            ObjectAt<&V::m_GoOnlyLeaderSortingLabel>("GoOnlyLeaderSortingLabel"),
            ObjectAt<&V::m_GoLeaderSortingLabel>("GoLeaderSortingLabel"),
        };
    }

    void InitSortInfo();
    bool InitTeamMembers();
    void InitSwornMembers();
    void SetState(bool isLeader);
    void RefreshUI();
    void OnClickVerifyRoleHandler(SwornPreSortRole& role);
    void OnClickSortRoleHandler(SwornSortingRole& role);
    void UpdateSwornByServer(const NewSwornRef& data);
    SwornMemberSVO* GetMemberID(std::int64_t id);
    std::vector<std::int64_t> GetSelectRids() const;
    void UpdateSortInfoLocal(const std::vector<std::int64_t>&) {}

protected:
    void OnBound() override;

private:
    void SendOrder() const;
    // Each placing of a member not yet echoed, so that two placed at once keep their order.
    std::int32_t placings_ = 0;
};
