#pragma once

#include <array>
#include <cstdint>

#include <glm/glm.hpp>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredCell.h"

struct SoulStoneSuitAffixVO;
namespace host {
class GameObject;
}  // namespace host

// The row of a recommended suit: its icon and lock, how many of its parts are worn (bar and
// count), its name and text, and one part line per affix, two to a line. A tap opens the codex on
// the suit.
class SuitContent : public DeclaredCell<SuitContent> {
public:
    static constexpr const char* kType = "SuitContent";
    static constexpr const char* kPartsPath = "UI/SoulStoneView/SuitParts";

    host::Image* SuitIcon = nullptr;
    host::Image* LockIcon = nullptr;
    host::Image* RecommendIcon = nullptr;
    host::Slider* ProgressBar = nullptr;
    host::Text* SuitCount = nullptr;
    host::Text* SuitNmae = nullptr;
    host::Text* SuitInfo = nullptr;
    host::GameObject* SuitGroup = nullptr;
    host::Button* SuitBtn = nullptr;
    glm::vec2 SuitContentSize{0, 0};
    std::int32_t suitId = 0;

    static auto Widgets() {
        using C = SuitContent;
        return std::array{
            Widget<&C::SuitBtn>(""),
            Widget<&C::SuitIcon>("SuitIcon"),
            Widget<&C::LockIcon>("LockIcon"),
            Widget<&C::RecommendIcon>("RecommendIcon"),
            Widget<&C::ProgressBar>("Slider"),
            Widget<&C::SuitCount>("SuitCount"),
            Widget<&C::SuitNmae>("SuitName"),
            Widget<&C::SuitInfo>("SuitInfo"),
            ObjectAt<&C::SuitGroup>("SuitGroup"),
        };
    }

    void UpdateSuitContent(const SoulStoneSuitAffixVO& vo);
    void OnClick();

protected:
    void Start() override { Bind(); }
    void OnBound() override;

private:
    host::GameObject& AddPartRow();
};
