#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/view/DeclaredCell.h"

class ExactTimeRecord;
namespace host {
class Button;
class GameObject;
class Text;
}  // namespace host

// One half of the recruit tab: a recruit type's stock and costs, its free-recruit line or
// count-down, and its buttons.
class TovanRecContent : public DeclaredCell<TovanRecContent> {
public:
    static constexpr const char* kType = "TovanRecContent";

    std::int32_t m_Type = 0;
    host::Button* m_Btn1 = nullptr;
    host::Button* m_Btn10 = nullptr;
    host::Text* m_Txt1 = nullptr;
    host::Text* m_Txt2 = nullptr;
    host::Text* m_TxtHasItemcount = nullptr;
    host::Button* m_AddItem = nullptr;
    host::Button* m_EyeBtn = nullptr;
    host::GameObject* m_GoFreeItem = nullptr;
    host::Text* m_TxtFree = nullptr;
    host::GameObject* m_GoTimeItem = nullptr;
    host::Text* m_TxtTime = nullptr;

    static auto Widgets() {
        using T = TovanRecContent;
        return std::array{
            Widget<&T::m_Btn1>("Btn1"),
            Widget<&T::m_Btn10>("Btn10"),
            Widget<&T::m_Txt1>("Txt1"),
            Widget<&T::m_Txt2>("Txt2"),
            Widget<&T::m_TxtHasItemcount>("TxtHasItemcount"),
            Widget<&T::m_AddItem>("AddItem"),
            Widget<&T::m_EyeBtn>("EyeBtn"),
            ObjectAt<&T::m_GoFreeItem>("FreeItem"),
            Widget<&T::m_TxtFree>("FreeItem/Text"),
            ObjectAt<&T::m_GoTimeItem>("TimeItem"),
            Widget<&T::m_TxtTime>("TimeItem/timetext"),
        };
    }

    // Stock, costs and the free-recruit line of the type.
    void Fill(std::int32_t type);
    void UpdateFreeLine();
    // What the half shows of its free recruits: the free line's text or the count-down's.
    std::string FreeLineShown() const;

    // "hh:mm:ss" of the seconds left, cut toward zero.
    static std::string CountDown(float remainSec);
    // The timer exists, has started and has not expired.
    static bool Running(const ExactTimeRecord* timer);

protected:
    void Awake() override { Bind(); }
    void Update() override;

private:
    void ShowCountDown(const ExactTimeRecord& timer);
    void ShowFree(const std::string& text);
};
