#pragma once

#include "ui/list/DynamicInfinityItem.h"

class TeamProxy;
namespace host {
class GameObject;
class Image;
class Text;
}  // namespace host

// A node of the platform's target trees: a catalog with its arrow, or a target with its tag, its
// lock outside the player's level and its mark when it is the target of the player's team or raid
// group. Bound to any ITeamTargetNode record (held as std::shared_ptr<ITeamTargetNode>).
class TeamTargetTreeCataItem : public DynamicInfinityItem {
public:
    static constexpr const char* kType = "TeamTargetTreeCataItem";

    host::Text* m_TxtName = nullptr;
    host::GameObject* m_GoBg = nullptr;
    host::Image* m_ImgBg = nullptr;
    host::Image* m_ImgArrow = nullptr;
    host::Image* m_ImgState = nullptr;
    host::GameObject* m_GoLock = nullptr;
    TeamProxy* teamproxy = nullptr;

    void Bind();

protected:
    void Start() override { Bind(); }
    void OnRenderer() override;

private:
    bool bound_ = false;
};
