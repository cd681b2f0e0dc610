#pragma once

#include "ui/list/DynamicInfinityItem.h"

namespace host {
class Button;
class Image;
class Text;
}  // namespace host

// One applicant: head, name, level, camp and, from level 20, school; its accept button hands the
// cell to the list's select handler.
class TeamApplyItem : public DynamicInfinityItem {
public:
    static constexpr const char* kType = "TeamApplyItem";
    // Below this level a player has no school yet.
    static constexpr int kSchoolLevel = 20;

    host::Button* m_BtnAccept = nullptr;
    host::Text* m_TxtName = nullptr;
    host::Text* m_TxtLv = nullptr;
    host::Image* m_ImgHead = nullptr;
    host::Image* m_ImgCamp = nullptr;
    host::Text* m_TxtSceneName = nullptr;

    void Bind();

protected:
    void Start() override { Bind(); }
    void OnRenderer() override;

private:
    bool bound_ = false;
};
