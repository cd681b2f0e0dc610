#pragma once

#include <memory>
#include <optional>
#include <string>

#include "features/team/model/TeamMemberSVO.h"
#include "host/scene/Component.h"

class TeamProxy;
namespace host {
class Button;
class Image;
class RawImage;
class Text;
}  // namespace host

// One place of my team on the platform: an invite button while empty; the member's name, level,
// school, camp, model or bust and the captain, offline and away marks while full. A click on a
// full place other than the player's own opens the operation menu on that member.
class TeamMemberItem : public host::Component {
public:
    enum Mode : int { Empty = 0, Full = 1 };
    static constexpr float kNameWidth = 60;
    static constexpr float kModelSize = 400;

    host::Button* m_GoImgBg = nullptr;
    host::Image* m_GoNull = nullptr;
    host::Image* m_GoOpen = nullptr;
    host::Text* m_MemberName = nullptr;
    host::Text* m_MemberLv = nullptr;
    host::Text* m_MemberCamp = nullptr;
    host::Button* m_MemberInvite = nullptr;
    host::Image* m_ImgCamp = nullptr;
    host::RawImage* m_RawImgHead = nullptr;
    host::Image* m_ImgHead = nullptr;
    host::Image* m_GoImgLeader = nullptr;
    host::Image* m_GoImgLineOff = nullptr;
    host::Image* m_GoBusy = nullptr;
    TeamProxy* m_TeamProxy = nullptr;
    Mode m_CurrentMode = Empty;
    std::shared_ptr<TeamMemberSVO> m_Data;

    // Finds or builds the parts and wires the two clicks; once.
    void Bind();
    void SetMode(Mode mode);
    void SetData(const std::shared_ptr<TeamMemberSVO>& vo);
    void OnMemberClick();

    // The model a member's looks give (the clan's default for model 0); none while the looks are
    // not known (model -1).
    static std::optional<std::int32_t> ModelOf(const TeamMemberSVO& vo);

protected:
    void Awake() override { Bind(); }
    void OnDestroy() override;

private:
    bool bound_ = false;
};
