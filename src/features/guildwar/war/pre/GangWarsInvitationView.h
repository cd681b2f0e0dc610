#pragma once

#include <array>

#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

// The guild war's invitation: close, or join the preliminaries at their NPC.
class GangWarsInvitationView : public DeclaredView<GangWarsInvitationView> {
public:
    static constexpr const char* kAssetName = "GangWars_Invitation";
    static constexpr const char* kPath = "UI/GangWars/GangWars_Invitation";

    host::Button* Btn_Close = nullptr;
    host::Button* Btn_Join = nullptr;

    static auto Widgets() {
        using V = GangWarsInvitationView;
        return std::array{Widget<&V::Btn_Close>("Btn_Close"), Widget<&V::Btn_Join>("Btn_Join")};
    }
};
