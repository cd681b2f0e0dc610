#pragma once

#include <array>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/list/DynamicInfinityItem.h"
#include "ui/view/DeclaredCell.h"

// One applicant: head, name, level, camp and, from level 20, school; its accept button hands the
// cell to the list's select handler.
class TeamApplyItem : public DeclaredCell<TeamApplyItem, DynamicInfinityItem> {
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

    static auto Widgets() {
        return std::array{
            Widget<&TeamApplyItem::m_BtnAccept>("m_BtnAccept"),
            Widget<&TeamApplyItem::m_TxtName>("m_TxtName"),
            Widget<&TeamApplyItem::m_TxtLv>("m_TxtLv"),
            Widget<&TeamApplyItem::m_ImgHead>("m_ImgHead"),
            Widget<&TeamApplyItem::m_ImgCamp>("m_ImgCamp"),
            Widget<&TeamApplyItem::m_TxtSceneName>("m_TxtSceneName"),
        };
    }

protected:
    void OnBound() override;
    void Start() override { Bind(); }
    void OnRenderer() override;
};
