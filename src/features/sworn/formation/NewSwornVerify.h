#pragma once

#include <array>
#include <vector>

#include "features/sworn/formation/SwornVerifyRole.h"
#include "features/sworn/model/NewSwornSVO.h"
#include "ui/view/DeclaredCell.h"

namespace host {
class Button;
class Text;
}  // namespace host

// The verification panel: the question, one cell per team member with its vote, agree and refuse
// (bound by the controller) and the waiting label once the player agreed.
class NewSwornVerify : public DeclaredCell<NewSwornVerify> {
public:
    static constexpr const char* kType = "NewSwornVerify";
    static constexpr std::size_t kSlots = 10;

    host::Text* TxtTitle = nullptr;
    host::Button* BtnOk = nullptr;
    host::Button* BtnCancel = nullptr;
    std::vector<SwornVerifyRole*> VerifyRoles;
    host::GameObject* GoWaitingLabel = nullptr;

    static auto Widgets() {
        using V = NewSwornVerify;
        return std::array{
            Widget<&V::TxtTitle>("TxtTitle"),
            Widget<&V::BtnOk>("BtnOk"),
            Widget<&V::BtnCancel>("BtnCancel"),
            ObjectAt<&V::GoWaitingLabel>("GoWaitingLabel"),
        };
    }

    void SetState(int state);
    void UpdateListInfos();
    void UpdateSworn(const NewSwornRef& data);
    void UpdateReadyState() { UpdateListInfos(); }

protected:
    void OnBound() override;
    void OnEnable() override;
};
