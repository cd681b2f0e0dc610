#pragma once

#include <array>
#include <string>

#include "ui/view/DeclaredView.h"

namespace host {
class Button;
class InputField;
}  // namespace host

// The take screen of a key envelope: the word stands ready in the input; the player confirms it.
class RedEnvelopeTakeView : public DeclaredView<RedEnvelopeTakeView> {
public:
    static constexpr const char* kAssetName = "RedEnvelopeTakeTemplate";

    host::Button* btnTake = nullptr;
    host::InputField* inputKey = nullptr;
    host::Button* btnClose = nullptr;

    static auto Widgets() {
        using V = RedEnvelopeTakeView;
        return std::array{
            Widget<&V::btnTake>("BtnTake"),
            Widget<&V::inputKey>("InputKey"),
            Widget<&V::btnClose>("CommonTitle/BtnClose/Close"),
        };
    }

    void setKey(const std::string& key);
};
