#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "ui/view/DeclaredView.h"

namespace host {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace host
struct SystemParamPo;

// The camp fight info panel of the main HUD in PvP scenes: the rank with its experience bar, the
// kills and deaths of the current camp battle, and how many strongholds each camp holds. The camp
// mediator fills it; the held-stronghold texts it keeps itself from the camp PvP scores.
class CampFightInfoPanel : public DeclaredView<CampFightInfoPanel> {
public:
    static constexpr const char* kAssetName = "CampFightInfoPanel";
    // Every this many frames the held strongholds are counted again.
    static constexpr long long kPeriodFrames = 10;
    enum class InfoType : std::int32_t { CampPVP = 0, OutDoorPVP = 1 };

    host::Image* m_GoContainer = nullptr;
    host::Button* m_BtnNear = nullptr;
    host::Button* m_BtnChange = nullptr;
    host::Image* m_ImgCamp = nullptr;
    host::Image* m_ImgBarAsset = nullptr;
    host::Text* m_TxtName = nullptr;
    host::Text* m_TxtKillCount = nullptr;
    host::Text* m_TxtKilledCount = nullptr;
    host::Text* m_TxtCtrlCampBlue = nullptr;
    host::Text* m_TxtCtrlCampRed = nullptr;
    host::Image* m_CampPVPFace = nullptr;
    host::Image* m_OutPVPFace = nullptr;
    const SystemParamPo* _MaxCampValueCfg = nullptr;
    std::vector<std::int32_t> scores;

    static auto Widgets() {
        using V = CampFightInfoPanel;
        return std::array{
            Widget<&V::m_GoContainer>("Container"),
            Widget<&V::m_BtnNear>("BtnNear"),
            Widget<&V::m_BtnChange>("BtnChange"),
            Widget<&V::m_ImgCamp>("Container/ImgCamp"),
            Widget<&V::m_ImgBarAsset>("Container/ImgBar"),
            Widget<&V::m_TxtName>("Container/TxtName"),
            Widget<&V::m_TxtKillCount>("Image/CampPVP/TxtKillCount"),
            Widget<&V::m_TxtKilledCount>("Image/CampPVP/TxtKilledCount"),
            Widget<&V::m_TxtCtrlCampBlue>("Image/CampPVP/TxtCtrlCampBlue"),
            Widget<&V::m_TxtCtrlCampRed>("Image/CampPVP/TxtCtrlCampRed"),
            Widget<&V::m_CampPVPFace>("Image/CampPVP"),
            Widget<&V::m_OutPVPFace>("Image/OutPVP"),
        };
    }

    // Counts the holders among the owners of the scores (1 camp 1, 2 camp 2) into the two texts.
    void ShowHeld(const std::vector<std::int32_t>& values);

protected:
    void Awake() override;
    void Update() override;
};
