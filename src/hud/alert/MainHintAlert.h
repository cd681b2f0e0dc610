#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/records/NewSkillPo.h"
#include "host/widgets/Graphic.h"
#include "hud/alert/WarningHintsPo.h"
#include "ui/view/DeclaredView.h"

namespace host {
class Text;
}

// The overlay of the two timed banners over the world: the scene's arrival hint and a skill's
// battle warning.
class MainHintAlert : public DeclaredView<MainHintAlert> {
public:
    static constexpr const char* kPath = "UI/MainUI/MainHintAlert";
    static constexpr const char* ASSET_NAME = "MainHintAlert";

    // A skill cast that carries a warning, with the warning row its skill names.
    class BattleWarning {
    public:
        std::int32_t skillID = 0;
        std::int32_t castID = 0;
        std::vector<std::int32_t> targetIDs;
        NewSkillPo skillPo;
        WarningHintsPo warningHintsPo;

        // Looks the warning row up by the skill's `hintsID`; a missing row leaves an empty one.
        BattleWarning(std::int32_t skillId, std::int32_t castId, std::vector<std::int32_t> targets,
                      NewSkillPo skill);
        // The banner's text; empty when the hint type has none or the first target is not in the world.
        std::string ToString() const;
        bool IsSelfTypeState() const { return false; }
        double GetDuringSec() const { return warningHintsPo.hintsTime / 1000.0; }
        // The format with {0} and {1} replaced, every time they appear.
        static std::string Fill(std::string format, const std::string& first, const std::string& second);
    };

    host::Image* m_GoHintAlert = nullptr;
    host::Image* m_GoWaringAlert = nullptr;

    static auto Widgets() {
        return std::array{Widget<&MainHintAlert::m_GoHintAlert>("HintAlert"),
                          Widget<&MainHintAlert::m_GoWaringAlert>("WaringAlert")};
    }

    // Both banners hidden; run once, when the screen has been made.
    void HideBanners();
    host::Text* GetHintAlertText();
    host::Text* GetWarningAlertText();
    host::GameObject* HintBanner();
    host::GameObject* WarningBanner();
};
