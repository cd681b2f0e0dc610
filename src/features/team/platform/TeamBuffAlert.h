#pragma once

#include <array>
#include <cstdint>

#include "host/widgets/Graphic.h"
#include "ui/view/DeclaredView.h"

// The alert a poisoned player sees while waiting for a teammate of the Five Poisons to purify them.
class TeamBuffAlert : public DeclaredView<TeamBuffAlert> {
public:
    static constexpr const char* kAssetName = "TeamBuffAlert";
    static constexpr const char* kPath = "UI/TeamUI/TeamBuffAlert";

    host::Text* m_Txt = nullptr;

    static auto Widgets() {
        using V = TeamBuffAlert;
        return std::array{Widget<&V::m_Txt>("m_Txt")};
    }

    // Nothing for a buff without a row.
    void SetBuffText(std::int32_t buffID);
};
