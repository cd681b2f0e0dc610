#pragma once

#include <memory>

#include "features/team/model/TeamMemberSVO.h"
#include "host/scene/Component.h"

namespace host {
class Button;
class Image;
class Text;
}  // namespace host

// One place of my raid group: an invite button while empty; the member's name, level badge,
// school, camp, portrait and the captain and offline marks while full.
class TeamCorpsMemberItem : public host::Component {
public:
    host::Image* m_GoNull = nullptr;
    host::Image* m_GoOpen = nullptr;
    host::Text* m_TxtName = nullptr;
    host::Text* m_TxtLV = nullptr;
    host::Image* m_LvBg = nullptr;
    host::Text* m_TxtSchool = nullptr;
    host::Image* m_GoImgLeader = nullptr;
    host::Image* m_GoImgLineOff = nullptr;
    host::Button* m_BtnInvite = nullptr;
    host::Image* m_ImgCamp = nullptr;
    host::Button* m_ImgHead = nullptr;
    std::shared_ptr<TeamMemberSVO> m_MemberVO;

    void Bind();
    // None for an empty place.
    void SetData(const std::shared_ptr<TeamMemberSVO>& svo);
    void OnMemberClick();

protected:
    void Awake() override { Bind(); }

private:
    bool bound_ = false;
};
