#pragma once

#include <memory>
#include <vector>

#include "features/team/model/TeamSVO.h"
#include "ui/list/DynamicInfinityItem.h"

class ITeamTargetNode;
namespace host {
class Button;
class Image;
class Text;
}  // namespace host

// The cells of the team platform's lists. Each draws the record bound last and hands a click on
// its button to the list's select handler, so that the platform decides what the click does.
// Other players' names reach the text widgets escaped: a name is no markup.

// The row of class-and-level badges of a team's members, the first `count` drawn and the rest
// cleared.
class TeamOccBadges {
public:
    static constexpr std::size_t kTeamBadges = 5;

    void Bind(host::GameObject& root, const char* path, std::size_t count);
    void SetDatas(const std::vector<TeamSVO::Member>& members);
    const std::vector<host::Text*>& Badges() const { return badges_; }

private:
    std::vector<host::Text*> badges_;
};

class TeamPlatItemRender : public DynamicInfinityItem {
public:
    static constexpr const char* kType = "TeamPlatItemRender";
    static constexpr float kNameWidth = 90;

    host::Button* m_BtnApply = nullptr;
    host::Text* m_TxtTeamTargetName = nullptr;
    host::Image* m_ImgCamp = nullptr;
    host::Text* m_TxtLevel = nullptr;
    host::Text* m_TxtName = nullptr;
    TeamOccBadges m_OccLevel5;
    host::Image* m_GoApplied = nullptr;
    host::Image* m_GoMySelf = nullptr;

    void Bind();

protected:
    void Awake() override { Bind(); }
    void OnRenderer() override;

private:
    bool bound_ = false;
};

class TeamPlatGroupItemRender : public DynamicInfinityItem {
public:
    static constexpr const char* kType = "TeamPlatGroupItemRender";
    static constexpr std::size_t kBadges = 10;

    host::Button* m_BtnApply = nullptr;
    host::Text* m_TxtTeamTargetName = nullptr;
    host::Image* m_ImgCamp = nullptr;
    host::Text* m_TxtLevel = nullptr;
    host::Text* m_TxtName = nullptr;
    host::Image* m_GoApplied = nullptr;
    host::Image* m_GoMySelf = nullptr;
    TeamOccBadges m_Occs;

    void Bind();

protected:
    void Awake() override { Bind(); }
    void OnRenderer() override;

private:
    bool bound_ = false;
};

class TeamNearItemRenderer : public DynamicInfinityItem {
public:
    static constexpr const char* kType = "TeamNearItemRenderer";

    host::Text* m_TxtLv = nullptr;
    host::Text* m_TxtName = nullptr;
    host::Button* m_BtnApply = nullptr;
    TeamOccBadges m_OccLevel5;
    host::Image* m_ImgHead = nullptr;
    host::Image* m_ImgCamp = nullptr;
    host::Image* m_GoApplied = nullptr;
    host::Image* m_StateContainer = nullptr;

    void Bind();

protected:
    void Awake() override { Bind(); }
    void OnRenderer() override;

private:
    bool bound_ = false;
};

class TeamNearPlayerRenderer : public DynamicInfinityItem {
public:
    static constexpr const char* kType = "TeamNearPlayerRenderer";

    host::Text* m_TxtName = nullptr;
    host::Button* m_BtnInvite = nullptr;
    host::Image* m_ImgCamp = nullptr;
    host::Text* m_TxtLv = nullptr;
    host::Text* m_TxtMapName = nullptr;
    host::Button* m_ImgHead = nullptr;

    void Bind();

protected:
    void Awake() override { Bind(); }
    void OnRenderer() override;

private:
    bool bound_ = false;
};

// A node of the platform's two target trees: a catalogue with its open or closed mark, or one of
// its targets; the selected node carries a mark.
class TeamPlatTreeItem : public DynamicInfinityItem {
public:
    static constexpr const char* kType = "TeamPlatTreeItem";

    host::Button* m_Btn = nullptr;
    host::Text* m_TxtName = nullptr;
    host::Image* m_GoSelect = nullptr;
    host::Image* m_GoExpand = nullptr;

    void Bind();
    std::shared_ptr<ITeamTargetNode> Node() const;

protected:
    void Awake() override { Bind(); }
    void OnRenderer() override;

private:
    bool bound_ = false;
};

// The badge sprite behind a nearby cell's level: one for levels above the cap, one below.
void SetLevelBadge(host::Text& level, std::int32_t lv);
