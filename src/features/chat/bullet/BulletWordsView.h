#pragma once

#include <array>

#include "ui/view/DeclaredView.h"

namespace host {
class Button;
class InputField;
}  // namespace host

// The bullet-comment bar: a text field with its emotion and send buttons (keyboard mode), or the
// hold-to-talk button (voice mode, where it opens).
class BulletWordsView : public DeclaredView<BulletWordsView> {
public:
    static constexpr const char* kAssetName = "BulletWordsView";

    host::Button* m_btnShowKey = nullptr;
    host::Button* m_btnShowSpeek = nullptr;
    host::Button* m_btnSpeek = nullptr;
    host::Button* m_btnSend = nullptr;
    host::Button* m_btnFace = nullptr;
    host::Button* m_btnClose = nullptr;
    host::InputField* m_input = nullptr;

    static auto Widgets() {
        using V = BulletWordsView;
        return std::array{
            Widget<&V::m_btnShowKey>("ButtonSet/ButtonShowKey"),
            Widget<&V::m_btnShowSpeek>("ButtonSet/ButtonShowSpeek"),
            Widget<&V::m_btnSpeek>("ButtonSet/ButtonSpeek"),
            Widget<&V::m_btnSend>("ButtonSet/ButtonSend"),
            Widget<&V::m_btnFace>("ButtonSet/ButtonFace"),
            Widget<&V::m_btnClose>("ButtonSet/ButtonClose"),
            Widget<&V::m_input>("ButtonSet/InputField"),
        };
    }

    void showVoiceMode();
    void showKeyboardMode();
    bool bound = false;
};
