#pragma once

#include <array>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/list/DynamicInfinityItem.h"
#include "ui/view/DeclaredCell.h"

class TeamProxy;
namespace host {
class GameObject;
}  // namespace host

// A node of the platform's target trees: a catalog with its arrow, or a target with its tag, its
// lock outside the player's level and its mark when it is the target of the player's team or raid
// group. Bound to any ITeamTargetNode record (held as std::shared_ptr<ITeamTargetNode>).
class TeamTargetTreeCataItem : public DeclaredCell<TeamTargetTreeCataItem, DynamicInfinityItem> {
public:
    static constexpr const char* kType = "TeamTargetTreeCataItem";

    host::Text* m_TxtName = nullptr;
    host::GameObject* m_GoBg = nullptr;
    host::Image* m_ImgBg = nullptr;
    host::Image* m_ImgArrow = nullptr;
    host::Image* m_ImgState = nullptr;
    host::GameObject* m_GoLock = nullptr;
    // The whole row, which a tap selects.
    host::Button* m_BtnRow = nullptr;

    static auto Widgets() {
        return std::array{
            Widget<&TeamTargetTreeCataItem::m_TxtName>("m_TxtName"),
            ObjectAt<&TeamTargetTreeCataItem::m_GoBg>("m_GoBg"),
            Widget<&TeamTargetTreeCataItem::m_ImgBg>("m_GoBg"),
            Widget<&TeamTargetTreeCataItem::m_ImgArrow>("m_ImgArrow"),
            Widget<&TeamTargetTreeCataItem::m_ImgState>("m_ImgState"),
            ObjectAt<&TeamTargetTreeCataItem::m_GoLock>("m_GoLock"),
            Widget<&TeamTargetTreeCataItem::m_BtnRow>(""),
        };
    }
    TeamProxy* teamproxy = nullptr;

protected:
    void OnBound() override;
    void Start() override { Bind(); }
    void OnRenderer() override;
};
