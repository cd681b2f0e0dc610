#pragma once

#include <array>

#include "host/scene/Object.h"
#include "ui/view/DeclaredView.h"

class LongPressEventTrigger;

namespace host {
class Button;
class InputField;
class Text;
}  // namespace host

// The horn window: a line of at most sixty characters with the count of what is left, the bag's
// horn items, and the voice, where-to-get, emotion and send buttons.
class ChatHornView : public DeclaredView<ChatHornView> {
public:
    static constexpr const char* kAssetName = "ChatHornTemplate";

    host::Button* btnClose = nullptr;
    host::Button* btnOther = nullptr;
    host::InputField* inputField = nullptr;
    host::Text* txtEndNumber = nullptr;
    host::Text* txtHornNum = nullptr;
    host::Button* btnLoudSpeaker = nullptr;
    host::Button* btnStall = nullptr;
    host::Button* btnEmotion = nullptr;
    host::Button* btnSend = nullptr;

    static auto Widgets() {
        using V = ChatHornView;
        return std::array{
            Widget<&V::btnClose>("Bg/CommonTitle/BtnClose/Close"),
            Widget<&V::btnOther>("BtnOther"),
            Widget<&V::inputField>("Bg/InputField"),
            Widget<&V::txtEndNumber>("Bg/EndNumberText"),
            Widget<&V::txtHornNum>("Bg/NumberImg/Text"),
            Widget<&V::btnLoudSpeaker>("Bg/BtnLoudSpeaker"),
            Widget<&V::btnStall>("Bg/BtnStall"),
            Widget<&V::btnEmotion>("Bg/BtnEmotion"),
            Widget<&V::btnSend>("Bg/BtnSend"),
        };
    }

    // The voice button's press and release.
    LongPressEventTrigger& pressTrigger();
    bool bound = false;

private:
    host::Handle<LongPressEventTrigger> press_;
};
