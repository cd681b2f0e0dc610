/*
 * Binds the world-level panel's close button, three shortcut buttons and three texts by widget
 * name, so each string must match a widget in the loaded panel.
 */
#include "hud/levelup/LevelUpsPanel.h"

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/UIViewLoader.h"

void LevelUpsPanel::DeclareWidgets() {
    m_BtnClose = &DeclareWidget<host::Button>("BtnClose");
    m_Btn0 = &DeclareWidget<host::Button>("Btn0");
    m_Btn1 = &DeclareWidget<host::Button>("Btn1");
    m_Btn2 = &DeclareWidget<host::Button>("Btn2");
    m_TxtWorldLv = &DeclareWidget<host::Text>("TxtWorldLv");
    m_TxtMyLv = &DeclareWidget<host::Text>("TxtMyLv");
    m_TxtAcc = &DeclareWidget<host::Text>("TxtAcc");
}
