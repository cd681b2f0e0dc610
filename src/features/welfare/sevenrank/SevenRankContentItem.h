#pragma once

#include <array>

#include "ui/list/DynamicInfinityItem.h"
#include "ui/view/DeclaredCell.h"

namespace host {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace host

// A ranked player of the chosen day: name and level as the server sent them (escaped), the
// school's head, the place with a medal for the first three, the value read by the day's type,
// and the rank range whose reward panel its button opens.
class SevenRankContentItem : public DeclaredCell<SevenRankContentItem, DynamicInfinityItem> {
public:
    static constexpr const char* kType = "SevenRankContentItem";
    static constexpr const char* kAtlas = "seven_rank_ui";

    host::Text* m_TxtName = nullptr;
    host::Text* m_TxtLv = nullptr;
    host::Text* m_TxtValue = nullptr;
    host::Image* m_ImgHead = nullptr;
    host::Text* m_TxtRank = nullptr;
    host::Image* m_ImgRank = nullptr;
    host::GameObject* m_GoMine = nullptr;
    host::Text* m_TxtLvRank = nullptr;
    host::Button* m_BtnReward = nullptr;
    host::Image* m_BtnImg = nullptr;

    static auto Widgets() {
        using C = SevenRankContentItem;
        return std::array{
            Widget<&C::m_TxtName>("m_TxtName"),     Widget<&C::m_TxtLv>("m_TxtLv"),
            Widget<&C::m_TxtValue>("m_TxtValue"),   Widget<&C::m_ImgHead>("m_ImgHead"),
            Widget<&C::m_TxtRank>("m_TxtRank"),     Widget<&C::m_ImgRank>("m_ImgRank"),
            ObjectAt<&C::m_GoMine>("m_GoMine"),     Widget<&C::m_TxtLvRank>("m_TxtLvRank"),
            Widget<&C::m_BtnReward>("m_BtnReward"), Widget<&C::m_BtnImg>("m_BtnReward"),
        };
    }

    // The reward button: the reward panel of the row's ranking type.
    void OnReward();

protected:
    void OnBound() override;
    void Start() override { Bind(); }
    void OnRenderer() override;
};
