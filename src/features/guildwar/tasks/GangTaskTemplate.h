#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "host/scene/Object.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredCell.h"

// One task type of the guild task window: its name, two reward names, the guild's count against
// the stage's target with a progress bar, its stars, the reward number and the take button.
class GangTaskTemplate : public DeclaredCell<GangTaskTemplate> {
public:
    static constexpr const char* kType = "GangTaskTemplate";
    // The stars a template built without art holds.
    static constexpr std::size_t kStars = 5;

    host::Button* ButtonGet = nullptr;
    host::Text* Name = nullptr;
    host::Text* Award1 = nullptr;
    host::Text* Award2 = nullptr;
    host::Text* Count = nullptr;
    host::Image* Pre = nullptr;
    host::GameObject* List = nullptr;
    host::GameObject* AwardNum = nullptr;

    static auto Widgets() {
        using V = GangTaskTemplate;
        return std::array{
            Widget<&V::ButtonGet>("ButtonGet"),
            Widget<&V::Name>("Name"),
            Widget<&V::Award1>("AwardType/Award1"),
            Widget<&V::Award2>("AwardType/Award2"),
            Widget<&V::Count>("Value/Text"),
            Widget<&V::Pre>("Value/Pre"),
            ObjectAt<&V::List>("List"),
            ObjectAt<&V::AwardNum>("AwardNum"),
        };
    }

    // Draws one type: name, rewards, count of target, stars and the reward number.
    void Draw(const std::string& name, const std::string& award1, const std::string& award2,
              std::int32_t count, std::int32_t target, std::int32_t star);
    // The number the reward node shows (star while short of the target, 1 once reached).
    std::int32_t shownAwardNum = 0;
};
