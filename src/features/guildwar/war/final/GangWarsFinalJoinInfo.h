#pragma once

#include <array>
#include <cstdint>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/list/DynamicInfinityItem.h"
#include "ui/view/DeclaredCell.h"

// A member of the own guild's finals list: name, career, power, and the removal button where the
// server allows it.
class GangWarsFinalJoinInfo : public DeclaredCell<GangWarsFinalJoinInfo, DynamicInfinityItem> {
public:
    static constexpr const char* kType = "GangWarsFinalJoinInfo";

    std::int32_t uid = 0;
    host::Text* txt_name = nullptr;
    host::Text* txt_zy = nullptr;
    host::Text* txt_fightNum = nullptr;
    host::Button* btn_onClick = nullptr;
    host::Text* txt_ql = nullptr;

    static auto Widgets() {
        using C = GangWarsFinalJoinInfo;
        return std::array{Widget<&C::txt_name>("txt_name"), Widget<&C::txt_zy>("txt_zy"),
                          Widget<&C::txt_fightNum>("txt_fightNum"), Widget<&C::btn_onClick>("btn_onClick"),
                          Widget<&C::txt_ql>("btn_onClick/txt_ql")};
    }

    // 19556 with the shown member; nothing without the model or for a uid of 0.
    void OnKick() const;

protected:
    void OnBound() override;
    void Start() override { Bind(); }
    void OnRenderer() override;
};
