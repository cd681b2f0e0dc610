#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "features/team/model/TeamSVO.h"
#include "features/team/select/OccLevel5.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/list/DynamicInfinityItem.h"
#include "ui/view/DeclaredCell.h"

// The cells of the team platform's lists. Each draws the record bound last and hands a click on
// its button to the list's select handler, so that the platform decides what the click does.
// Other players' names reach the text widgets escaped: a name is no markup.

// What the team and raid-group rows share: the target line, the captain, the apply button and the
// applied and own marks. A row's own part draws its badges, bound after the shared ones.
class TeamPlatRowCell : public DeclaredCell<TeamPlatRowCell, DynamicInfinityItem> {
public:
    host::Button* m_BtnApply = nullptr;
    host::Text* m_TxtTeamTargetName = nullptr;
    host::Image* m_ImgCamp = nullptr;
    host::Text* m_TxtLevel = nullptr;
    host::Text* m_TxtName = nullptr;
    host::Image* m_GoApplied = nullptr;
    host::Image* m_GoMySelf = nullptr;

    static auto Widgets() {
        return std::array{
            Widget<&TeamPlatRowCell::m_BtnApply>("m_BtnApply"),
            Widget<&TeamPlatRowCell::m_TxtTeamTargetName>("m_TxtTeamTargetName"),
            Widget<&TeamPlatRowCell::m_ImgCamp>("m_ImgCamp"),
            Widget<&TeamPlatRowCell::m_TxtLevel>("m_TxtLevel"),
            Widget<&TeamPlatRowCell::m_TxtName>("m_TxtName"),
            Widget<&TeamPlatRowCell::m_GoApplied>("m_GoApplied"),
            Widget<&TeamPlatRowCell::m_GoMySelf>("m_GoMySelf"),
        };
    }

protected:
    void OnBound() override;
    void Awake() override { Bind(); }
    // The captain's name is cut to nameWidth pixels, kept whole at 0; `mine` is the player's own
    // team or raid group of this row's kind, or none.
    void DrawRow(const TeamSVO& team, float nameWidth, bool applied, const TeamSVO* mine);
};

class TeamPlatItemRender : public TeamPlatRowCell {
public:
    static constexpr const char* kType = "TeamPlatItemRender";
    static constexpr float kNameWidth = 90;

    OccLevel5* m_OccLevel5 = nullptr;

protected:
    void OnBound() override;
    void OnRenderer() override;
};

class TeamPlatGroupItemRender : public TeamPlatRowCell {
public:
    static constexpr const char* kType = "TeamPlatGroupItemRender";
    static constexpr std::size_t kBadges = 10;

    std::array<OccLevelItem*, kBadges> m_Occs{};

protected:
    void OnBound() override;
    void OnRenderer() override;
};

class TeamNearItemRenderer : public DeclaredCell<TeamNearItemRenderer, DynamicInfinityItem> {
public:
    static constexpr const char* kType = "TeamNearItemRenderer";

    host::Text* m_TxtLv = nullptr;
    host::Text* m_TxtName = nullptr;
    host::Button* m_BtnApply = nullptr;
    OccLevel5* m_OccLevel5 = nullptr;
    host::Image* m_ImgHead = nullptr;
    host::Image* m_ImgCamp = nullptr;
    host::Image* m_GoApplied = nullptr;
    host::Image* m_StateContainer = nullptr;
    // The backing of the level.
    host::Image* m_LvBg = nullptr;

    static auto Widgets() {
        return std::array{
            Widget<&TeamNearItemRenderer::m_LvBg>("LvBg"),
            Widget<&TeamNearItemRenderer::m_TxtLv>("LvBg/m_TxtLv"),
            Widget<&TeamNearItemRenderer::m_TxtName>("m_TxtName"),
            Widget<&TeamNearItemRenderer::m_StateContainer>("m_StateContainer"),
            Widget<&TeamNearItemRenderer::m_BtnApply>("m_StateContainer/m_BtnApply"),
            Widget<&TeamNearItemRenderer::m_GoApplied>("m_StateContainer/m_GoApplied"),
            ComponentAt<&TeamNearItemRenderer::m_OccLevel5>("m_OccLevel5"),
            Widget<&TeamNearItemRenderer::m_ImgHead>("m_ImgHead"),
            Widget<&TeamNearItemRenderer::m_ImgCamp>("m_ImgCamp"),
        };
    }

protected:
    void OnBound() override;
    void Awake() override { Bind(); }
    void OnRenderer() override;
};

class TeamNearPlayerRenderer : public DeclaredCell<TeamNearPlayerRenderer, DynamicInfinityItem> {
public:
    static constexpr const char* kType = "TeamNearPlayerRenderer";

    host::Text* m_TxtName = nullptr;
    host::Button* m_BtnInvite = nullptr;
    host::Image* m_ImgCamp = nullptr;
    host::Text* m_TxtLv = nullptr;
    host::Text* m_TxtMapName = nullptr;
    host::Button* m_ImgHead = nullptr;
    // The backing of the level.
    host::Image* m_LvBg = nullptr;

    static auto Widgets() {
        return std::array{
            Widget<&TeamNearPlayerRenderer::m_TxtName>("m_TxtName"),
            Widget<&TeamNearPlayerRenderer::m_BtnInvite>("m_BtnInvite"),
            Widget<&TeamNearPlayerRenderer::m_ImgCamp>("m_ImgCamp"),
            Widget<&TeamNearPlayerRenderer::m_LvBg>("LvBg"),
            Widget<&TeamNearPlayerRenderer::m_TxtLv>("LvBg/m_TxtLv"),
            Widget<&TeamNearPlayerRenderer::m_TxtMapName>("m_TxtMapName"),
            Widget<&TeamNearPlayerRenderer::m_ImgHead>("m_ImgHead"),
        };
    }

protected:
    void OnBound() override;
    void Awake() override { Bind(); }
    void OnRenderer() override;
};

// The badge sprite behind a nearby cell's level: one for levels above the cap, one below.
void SetLevelBadge(host::Text& level, std::int32_t lv);
