#pragma once

#include "host/scene/Object.h"
#include "ui/view/BaseUIView.h"

namespace host {
class Button;
class Text;
}  // namespace host

// The world-level panel: the player's level, the server's world level and its experience bonus,
// and three shortcuts to the activity hall that open with the level.
class LevelUpsPanel : public BaseUIView {
public:
    static constexpr const char* kType = "LevelUpsPanel";
    static constexpr const char* PATH = "UI/MainUI/LevelUpsPanel";

    host::Handle<host::Button> m_BtnClose;
    host::Handle<host::Button> m_Btn0;
    host::Handle<host::Button> m_Btn1;
    host::Handle<host::Button> m_Btn2;
    host::Handle<host::Text> m_TxtWorldLv;
    host::Handle<host::Text> m_TxtMyLv;
    host::Handle<host::Text> m_TxtAcc;

    void DeclareWidgets() override;
};
