#pragma once

#include <array>

#include "host/widgets/Graphic.h"
#include "ui/view/DeclaredView.h"

// The camp PvP scene's corner of the HUD: the camp badge, the rank title, kills and deaths, both
// sides' towers, and a bar that drains in 2 seconds.
class CampPVPView : public DeclaredView<CampPVPView> {
public:
    static constexpr const char* kAssetName = "CampPVPTemplate";
    static constexpr const char* kPath = "UI/CampPVPView/CampPVPTemplate";

    host::Image* m_imageCamp = nullptr;
    host::Text* m_textLevel = nullptr;
    host::Text* m_textKillNum = nullptr;
    host::Text* m_textDeathNum = nullptr;
    host::Text* m_textTowerBlueNum = nullptr;
    host::Text* m_textTowerRedNum = nullptr;
    host::Image* m_slider = nullptr;

    static auto Widgets() {
        using V = CampPVPView;
        return std::array{
            Widget<&V::m_imageCamp>("Node/CampFightInfo/Faction"),
            Widget<&V::m_textLevel>("Node/CampFightInfo/Text"),
            Widget<&V::m_textKillNum>("Node/CampFightInfo/TextKillNum"),
            Widget<&V::m_textDeathNum>("Node/CampFightInfo/TextDeathNum"),
            Widget<&V::m_textTowerBlueNum>("Node/TowerInfo/BlueTower/Num"),
            Widget<&V::m_textTowerRedNum>("Node/TowerInfo/RedTower/Num"),
            Widget<&V::m_slider>("Node/Slider/Pre"),
        };
    }
    // The slider's holder, "Node/Slider".
    host::GameObject* sliderNode() const { return m_slider ? m_slider->GetGameObject().Parent() : nullptr; }
};
