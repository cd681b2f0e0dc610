#pragma once

#include "ui/list/DynamicInfinityItem.h"

namespace host {
class Button;
class Image;
class Text;
}  // namespace host

// A friend or guild member who can be invited. Its invite button hands the cell to the list's
// select handler and hides itself until the cell is drawn again.
class TeamInviteMemberItem : public DynamicInfinityItem {
public:
    static constexpr const char* kType = "TeamInviteMemberItem";

    host::Image* m_ImgHead = nullptr;
    host::Text* m_TxtLv = nullptr;
    host::Image* m_ImgCamp = nullptr;
    host::Text* m_MemberName = nullptr;
    host::Text* m_TxtMapName = nullptr;
    host::Button* m_BtnInvite = nullptr;
    bool m_Invited = false;

    void Bind();

protected:
    void Start() override { Bind(); }
    void OnRenderer() override;

private:
    bool bound_ = false;
};
