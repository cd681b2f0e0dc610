/*
 * Ties one raid-group place to its widgets by path and keeps the member it shows. Binding fills
 * the pointers from the Widgets table; after that SetData can write to them and OnMemberClick can
 * read the member back. Awake and SetData both call Bind, so either may come first.
 */
#pragma once

#include <array>
#include <memory>

#include "features/team/model/TeamMemberSVO.h"
#include "host/scene/Component.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredCell.h"

// One place of my raid group: an invite button while empty; the member's name, level badge,
// school, camp, portrait and the captain and offline marks while full.
class TeamCorpsMemberItem : public DeclaredCell<TeamCorpsMemberItem> {
public:
    // m_GoNull and m_GoOpen are the roots of the empty and the full look; SetData shows exactly
    // one of them.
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
    // Takes the click and, where its object also carries an Image, the portrait.
    host::Button* m_ImgHead = nullptr;

    // Paths start at the cell, so a child that is renamed or moved must be changed here too.
    static auto Widgets() {
        return std::array{
            Widget<&TeamCorpsMemberItem::m_GoNull>("m_GoNull"),
            Widget<&TeamCorpsMemberItem::m_BtnInvite>("m_GoNull/m_BtnInvite"),
            Widget<&TeamCorpsMemberItem::m_GoOpen>("m_GoOpen"),
            Widget<&TeamCorpsMemberItem::m_TxtName>("m_GoOpen/m_TxtName"),
            Widget<&TeamCorpsMemberItem::m_LvBg>("m_GoOpen/m_LvBg"),
            Widget<&TeamCorpsMemberItem::m_TxtLV>("m_GoOpen/m_LvBg/m_TxtLV"),
            Widget<&TeamCorpsMemberItem::m_TxtSchool>("m_GoOpen/m_TxtSchool"),
            Widget<&TeamCorpsMemberItem::m_GoImgLeader>("m_GoOpen/m_GoImgLeader"),
            Widget<&TeamCorpsMemberItem::m_GoImgLineOff>("m_GoOpen/m_GoImgLineOff"),
            Widget<&TeamCorpsMemberItem::m_ImgCamp>("m_GoOpen/m_ImgCamp"),
            Widget<&TeamCorpsMemberItem::m_ImgHead>("m_GoOpen/m_ImgHead"),
        };
    }
    // Null for an empty place, which OnMemberClick checks before it reads the record.
    std::shared_ptr<TeamMemberSVO> m_MemberVO;

    // None for an empty place.
    void SetData(const std::shared_ptr<TeamMemberSVO>& svo);
    void OnMemberClick();

protected:
    void OnBound() override;
    void Awake() override { Bind(); }
};
