/*
 * Declares a slot whose held member decides what it answers: without one it is empty, matches no
 * role id and is no captain.
 */
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "features/team/model/TeamMemberSVO.h"
#include "ui/view/DeclaredCell.h"

namespace host {
class Button;
class Image;
class Text;
}  // namespace host

// A member of the verification panel: head, level, name and whether the member agreed.
class SwornVerifyRole : public DeclaredCell<SwornVerifyRole> {
public:
    static constexpr const char* kType = "SwornVerifyRole";

    // May stay empty or be set after binding, because the head button tests it at the moment of
    // the click.
    std::function<void(SwornVerifyRole&)> OnClick;
    host::Text* m_TxtName = nullptr;
    host::Text* m_TxtLv = nullptr;
    host::Image* m_ImgHead = nullptr;
    host::Button* m_BtnHead = nullptr;
    host::GameObject* m_GoReady = nullptr;
    host::GameObject* m_GoWaiting = nullptr;
    // Null marks the empty slot, so IsRole and IsCaptain test it before reading the member.
    std::shared_ptr<TeamMemberSVO> m_Data;

    static auto Widgets() {
        using V = SwornVerifyRole;
        // The image and the button are both taken from "ImgHead", so that one object has to carry
        // both components.
        return std::array{
            Widget<&V::m_TxtName>("TxtName"),   Widget<&V::m_TxtLv>("TxtLv"),
            Widget<&V::m_ImgHead>("ImgHead"),   Widget<&V::m_BtnHead>("ImgHead"),
            ObjectAt<&V::m_GoReady>("GoReady"), ObjectAt<&V::m_GoWaiting>("GoWaiting"),
        };
    }

    void SetData(const TeamMemberSVO& member);
    void SetSortingData(const TeamMemberSVO& member);
    void ClearData();
    // Shows exactly one of the two marks: ready for true, waiting for false.
    void UpdateReadyState(bool vote);
    void UpdateInfos() {}
    bool IsEmpty() const { return !m_Data; }
    const std::shared_ptr<TeamMemberSVO>& GetData() const { return m_Data; }
    bool IsRole(std::int64_t rid) const { return m_Data && m_Data->RoleID == rid; }
    bool IsCaptain() const { return m_Data && m_Data->IsCaptain; }

protected:
    void OnBound() override;
};
