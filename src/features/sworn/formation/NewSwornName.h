#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "features/sworn/formation/SwornSortingRole.h"
#include "features/sworn/model/NewSwornSVO.h"
#include "features/sworn/model/SwornMemberSVO.h"
#include "ui/view/DeclaredCell.h"

namespace host {
class Button;
class InputField;
class Text;
}  // namespace host

// The naming panel: the members in seniority order, and the prefix and suffix around the number
// word, typed by the captain (when a group is created) and followed on the others' screens.
class NewSwornName : public DeclaredCell<NewSwornName> {
public:
    static constexpr const char* kType = "NewSwornName";
    static constexpr std::size_t kSlots = 10;

    std::vector<SwornSortingRole*> m_List;
    host::GameObject* m_GoWaitingSetting = nullptr;
    host::GameObject* m_GoOnlyLeaderOper = nullptr;
    host::GameObject* m_GoLeaderOper = nullptr;
    host::InputField* m_InputPrefix = nullptr;
    host::InputField* m_InputSuffix = nullptr;
    host::Button* m_BtnOk = nullptr;
    host::Text* m_TxtNum = nullptr;
    NewSwornRef SVO;
    std::vector<SwornMemberSVO> members;

    static auto Widgets() {
        using V = NewSwornName;
        return std::array{
            ObjectAt<&V::m_GoWaitingSetting>("GoWaitingSetting"),
            ObjectAt<&V::m_GoOnlyLeaderOper>("GoOnlyLeaderOper"),
            ObjectAt<&V::m_GoLeaderOper>("GoLeaderOper"),
            Widget<&V::m_InputPrefix>("InputPrefix"),
            Widget<&V::m_InputSuffix>("InputSuffix"),
            Widget<&V::m_BtnOk>("BtnOk"),
            Widget<&V::m_TxtNum>("TxtNum"),
        };
    }

    void UpdateSworn(const NewSwornRef& svo);
    void OnUpdateNameValues(const NewSwornRef& svo);
    bool IsNameNull() const;
    void RequestCreate(std::uint8_t state);

protected:
    void OnBound() override;

private:
    // The screen writing the captain's parts sends nothing: only the player's own typing does.
    bool following_ = false;
};
