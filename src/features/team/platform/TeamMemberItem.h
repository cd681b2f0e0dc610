#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "features/team/model/TeamMemberSVO.h"
#include "host/scene/Component.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredCell.h"

class TeamProxy;

// One place of my team on the platform: an invite button while empty; the member's name, level,
// school, camp, model or bust and the captain, offline and away marks while full. A click on a
// full place other than the player's own opens the operation menu on that member.
class TeamMemberItem : public DeclaredCell<TeamMemberItem> {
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

    static auto Widgets() {
        return std::array{
            Widget<&TeamMemberItem::m_GoImgBg>("m_GoImgBg"),
            Widget<&TeamMemberItem::m_GoNull>("m_GoNull"),
            Widget<&TeamMemberItem::m_MemberInvite>("m_GoNull/m_MemberInvite"),
            Widget<&TeamMemberItem::m_GoOpen>("m_GoOpen"),
            Widget<&TeamMemberItem::m_MemberName>("m_GoOpen/m_MemberName"),
            Widget<&TeamMemberItem::m_MemberLv>("m_GoOpen/m_MemberLv"),
            Widget<&TeamMemberItem::m_MemberCamp>("m_GoOpen/m_MemberCamp"),
            Widget<&TeamMemberItem::m_ImgCamp>("m_GoOpen/m_ImgCamp"),
            Widget<&TeamMemberItem::m_RawImgHead>("m_GoOpen/m_RawImgHead"),
            Widget<&TeamMemberItem::m_ImgHead>("m_GoOpen/m_ImgHead"),
            Widget<&TeamMemberItem::m_GoImgLeader>("m_GoOpen/m_GoImgLeader"),
            Widget<&TeamMemberItem::m_GoImgLineOff>("m_GoOpen/m_GoImgLineOff"),
            Widget<&TeamMemberItem::m_GoBusy>("m_GoOpen/m_GoBusy"),
        };
    }
    TeamProxy* m_TeamProxy = nullptr;
    Mode m_CurrentMode = Empty;
    std::shared_ptr<TeamMemberSVO> m_Data;

    void SetMode(Mode mode);
    void SetData(const std::shared_ptr<TeamMemberSVO>& vo);
    void OnMemberClick();

    // The model a member's looks give (the clan's default for model 0); none while the looks are
    // not known (model -1).
    static std::optional<std::int32_t> ModelOf(const TeamMemberSVO& vo);

protected:
    void OnBound() override;
    void Awake() override { Bind(); }
    void OnDestroy() override;
};
