#pragma once

#include <array>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredCell.h"

class TovanDaoProxy;
class TovanRecruitProxy;

// The scripture grade bar: the grade level and how full it is, shown once an island chamber is
// unlocked. It redraws itself every frame.
class ZJInfoItem : public DeclaredCell<ZJInfoItem> {
public:
    static constexpr const char* kType = "ZJInfoItem";

    // The template component of that name, where a screen's template places the widget.
    static void RegisterComponent();

    host::CanvasGroup* m_GoContainer = nullptr;
    host::Text* m_TxtLv = nullptr;
    host::Text* m_TxtPercent = nullptr;
    host::Image* m_ImgBar = nullptr;

    static auto Widgets() {
        return std::array{
            Widget<&ZJInfoItem::m_GoContainer>("m_GoContainer"),
            Widget<&ZJInfoItem::m_TxtLv>("m_GoContainer/m_TxtLv"),
            Widget<&ZJInfoItem::m_TxtPercent>("m_GoContainer/m_TxtPercent"),
            Widget<&ZJInfoItem::m_ImgBar>("m_GoContainer/m_ImgBar"),
        };
    }

    // One frame's drawing.
    void Refresh();

protected:
    void Start() override;
    void Update() override { Refresh(); }

private:
    TovanRecruitProxy* recruit_ = nullptr;
    TovanDaoProxy* island_ = nullptr;
};
