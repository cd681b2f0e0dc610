#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "ui/view/DeclaredView.h"

class EasyTimer;
namespace host {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace host

// The gold copy's screen: the line of the floor the team stands on, and the roll that counts the
// floor numbers up like a counter before it settles on the next floor (or on the closing text).
class GoldCopyUI : public DeclaredView<GoldCopyUI> {
public:
    static constexpr const char* kAssetName = "GoldCopyUI";
    // Where the roll's copies slide to, and where the settled text comes to rest.
    static constexpr float kSlideOutY = -42;
    static constexpr float kRestY = -5;

    host::CanvasGroup* gb_result = nullptr;
    host::CanvasGroup* gb_copy = nullptr;
    host::CanvasGroup* gb_animation = nullptr;
    host::CanvasGroup* cg_curFloor = nullptr;
    host::CanvasGroup* cg_curAnimation = nullptr;
    host::Image* img_icon = nullptr;
    host::Text* txt_money = nullptr;
    host::Button* btn_leave = nullptr;
    host::Text* txt_floorNum = nullptr;
    host::Text* txt_floorNextNum = nullptr;
    host::Text* txt_animation1 = nullptr;
    host::Text* txt_animation2 = nullptr;
    host::Text* txt_animation3 = nullptr;
    host::Text* txt_animation4 = nullptr;
    host::Text* txt_prompt = nullptr;
    host::Text* txt_prompt1 = nullptr;
    host::Text* txt_btn_leave = nullptr;

    std::int32_t curIndex = 0;
    std::int32_t curRound = 0;
    float time = 0.1f;
    bool isEndAnimation = false;

    static auto Widgets() {
        using V = GoldCopyUI;
        return std::array{
            Widget<&V::gb_result>("gb_result"),
            Widget<&V::gb_copy>("gb_copy"),
            Widget<&V::gb_animation>("gb_animation"),
            Widget<&V::cg_curFloor>("gb_copy/cg_curFloor"),
            Widget<&V::cg_curAnimation>("gb_animation/cg_curAnimation"),
            Widget<&V::img_icon>("gb_result/img_icon"),
            Widget<&V::txt_money>("gb_result/txt_money"),
            Widget<&V::btn_leave>("btn_leave"),
            Widget<&V::txt_floorNum>("gb_copy/cg_curFloor/txt_floorNum"),
            Widget<&V::txt_floorNextNum>("gb_copy/cg_curFloor/txt_floorNextNum"),
            Widget<&V::txt_animation1>("gb_animation/cg_curAnimation/txt_animation1"),
            Widget<&V::txt_animation2>("gb_animation/cg_curAnimation/txt_animation2"),
            Widget<&V::txt_animation3>("gb_animation/cg_curAnimation/txt_animation3"),
            Widget<&V::txt_animation4>("gb_animation/cg_curAnimation/txt_animation4"),
            Widget<&V::txt_prompt>("gb_copy/txt_prompt"),
            Widget<&V::txt_prompt1>("gb_copy/txt_prompt1"),
            Widget<&V::txt_btn_leave>("btn_leave/txt_btn_leave"),
        };
    }

    // Rolls the numbers from `index` (2 the third text) and settles on the next floor, or on the
    // closing text when the roll ends the won dungeon.
    void StartAnimation(std::int32_t index, std::int32_t nextFloor, bool isEnd);
    // A copy of the text beside it slides to local y in the seconds; the text itself never moves.
    void SlideCopy(const host::Text* text, float y, float seconds);

    // A method of the screen called after a first delay and then at an interval until it is
    // cancelled by its name; a delay of 0 calls it at once. Both end with the screen.
    void InvokeRepeating(const std::string& name, float delay, float interval, std::function<void()> step);
    void CancelInvoke(const std::string& name);
    bool IsInvoking(const std::string& name) const;

private:
    struct Invocation;
    void FastStep();
    void SlowStep();
    void PickAndSlide();
    void Settle();

    std::map<std::string, std::shared_ptr<Invocation>> invocations_;
    std::shared_ptr<EasyTimer> settleTimer_;
};
