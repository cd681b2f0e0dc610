#pragma once

#include <cstdint>
#include <functional>
#include <string>

class BaseUIView;
namespace host {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace host

// The paid query button of one hearsay slot. It follows the slot and the player's balance in every
// frame; a click on an unasked slot pays for the query, or offers the currency exchange with the
// shortfall when the balance is short.
class RumorWItem {
public:
    host::CanvasGroup* m_GoContent = nullptr;
    host::Button* m_Btn = nullptr;
    host::Image* m_Icon = nullptr;
    host::Text* m_Txt = nullptr;
    host::CanvasGroup* m_GoFinish = nullptr;
    // The inner child of the price part, shown with the button.
    host::CanvasGroup* m_GoPrice = nullptr;
    std::int32_t Index = 0;
    // Run after a query was sent.
    std::function<void()> OnClickUse;

    void Bind(BaseUIView& view, const std::string& path, std::int32_t index);
    void Update();
    void OnClick();
};
