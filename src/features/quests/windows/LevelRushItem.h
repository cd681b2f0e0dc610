#pragma once

#include <array>

#include "host/widgets/Graphic.h"
#include "ui/list/DynamicInfinityItem.h"
#include "ui/view/DeclaredCell.h"

// A cell of the level-rush window: one unlock of the breakthrough (a BreakPo), its icon, name and
// description.
class LevelRushItem : public DeclaredCell<LevelRushItem, DynamicInfinityItem> {
public:
    static constexpr const char* kType = "LevelRushItem";

    host::Image* m_ImgItem = nullptr;
    host::Text* m_TxtName = nullptr;
    host::Text* m_TxtDesc = nullptr;

    static auto Widgets() {
        return std::array{
            Widget<&LevelRushItem::m_ImgItem>("m_ImgItem"),
            Widget<&LevelRushItem::m_TxtName>("m_TxtName"),
            Widget<&LevelRushItem::m_TxtDesc>("m_TxtDesc"),
        };
    }

protected:
    void Start() override { Bind(); }
    // A text that lacks its "|" half is a table error: logged, the half left empty.
    void OnRenderer() override;
};
