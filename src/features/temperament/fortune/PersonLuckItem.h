#pragma once

#include <array>
#include <cstdint>

#include "ui/view/DeclaredCell.h"

class PersonLuckFortuneVO;
namespace host {
class GameObject;
class Image;
class Text;
}  // namespace host

// One task row of the personal fortune panel: the task, its progress, its reward (a resource and
// optionally an item), the done mark and a background by the reward's quality.
class PersonLuckItem : public DeclaredCell<PersonLuckItem> {
public:
    static constexpr const char* kAtlas = "SpriteSheet/personluck";

    host::Image* m_ImgBg = nullptr;
    host::Text* m_TxtTaskName = nullptr;
    host::Text* m_TxtProcess = nullptr;
    host::Text* m_TxtAward = nullptr;
    host::Image* m_ImgAward = nullptr;
    host::GameObject* m_GoFinished = nullptr;
    host::GameObject* m_ItemCell = nullptr;

    static auto Widgets() {
        using I = PersonLuckItem;
        return std::array{
            Widget<&I::m_ImgBg>("m_ImgBg"),           Widget<&I::m_TxtTaskName>("m_TxtTaskName"),
            Widget<&I::m_TxtProcess>("m_TxtProcess"), Widget<&I::m_TxtAward>("m_TxtAward"),
            Widget<&I::m_ImgAward>("m_ImgAward"),     ObjectAt<&I::m_GoFinished>("m_GoFinished"),
            ObjectAt<&I::m_ItemCell>("m_ItemCell"),
        };
    }

    // Fills the row from task `index` (0, 1 or 2) of the group.
    void SetData(const PersonLuckFortuneVO& vo, std::int32_t index);
    // The amount a resource reward shows for the role's level: experience-like resources scale by
    // the level's `lvExpParam` percent.
    static std::int32_t ScaledAmount(std::int32_t amount, std::int32_t lvExpParam);
};
