#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "ui/view/DeclaredCell.h"

struct SuitParts;
namespace host {
class Button;
class GameObject;
class Text;
}  // namespace host

// One affix row of the choose-affix popup: the affix's name and its success rate, and a frame
// while it is the chosen one.
class AffixBtn : public DeclaredCell<AffixBtn> {
public:
    static constexpr const char* kType = "AffixBtn";

    host::Button* affixBtn = nullptr;
    host::GameObject* UnSelect = nullptr;
    host::GameObject* Select = nullptr;
    host::Text* Name = nullptr;
    host::Text* Probability = nullptr;
    std::function<void(std::int32_t)> AffixBtnCallBack;
    std::int32_t AffixId = 0;

    static auto Widgets() {
        return std::array{
            Widget<&AffixBtn::affixBtn>(""),
            ObjectAt<&AffixBtn::UnSelect>("UnSelect"),
            ObjectAt<&AffixBtn::Select>("Select"),
            Widget<&AffixBtn::Name>("Name"),
            Widget<&AffixBtn::Probability>("Probability"),
        };
    }

    // The success rate is kept in 1/10000: 2550 reads "25%", the fraction dropped.
    static std::string ProbabilityText(std::int32_t sealSuccessRate);

    void UpdateAffixBtnBtn(const SuitParts& parts);
    void UpdateSelect(bool select);

protected:
    void Awake() override { Bind(); }
    void OnBound() override;
};
