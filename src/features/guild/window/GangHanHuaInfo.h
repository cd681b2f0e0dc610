/*
 * Declares a list row in which the Widgets table pairs pointers with child names for binding,
 * while drawing and click handling are defined apart.
 */
#pragma once

#include <array>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/list/DynamicInfinityItem.h"
#include "ui/view/DeclaredCell.h"

// A line of the recruitment shout history; a click picks it.
class GangHanHuaInfo : public DeclaredCell<GangHanHuaInfo, DynamicInfinityItem> {
public:
    static constexpr const char* kType = "GangHanHuaInfo";

    host::Text* txt = nullptr;
    host::Button* btn_onClick = nullptr;

    // A new widget needs both a pointer above and an entry here.
    static auto Widgets() {
        return std::array{
            Widget<&GangHanHuaInfo::txt>("txt"),
            Widget<&GangHanHuaInfo::btn_onClick>("btn_onClick"),
        };
    }

protected:
    void OnBound() override;
    // OnRenderer binds as well, so a row may be drawn before it starts.
    void Start() override { Bind(); }
    void OnRenderer() override;
};
