#include "features/welfare/newarea/pages/ActivityLuckPage.h"

#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "role/screens/ScreenParts.h"

void ActivityLuckPage::BindParts() {
    if (bound_) return;
    bound_ = true;
    host::GameObject& root = GetGameObject();
    m_GoEnable = &screen_parts::Object(root, "m_GoEnable");
    m_GoDisable = &screen_parts::Object(root, "m_GoDisable");
    m_TxtLeftCount = &screen_parts::Part<host::Text>(root, "m_GoEnable/m_TxtLeftCount");
    m_BtnConfirm = &screen_parts::Part<host::Button>(root, "m_GoEnable/m_BtnConfirm");
    m_TxtCoin = &screen_parts::Part<host::Text>(root, "m_TxtCoin");
    m_TxtCoinBind = &screen_parts::Part<host::Text>(root, "m_TxtCoinBind");
    m_GoT = &screen_parts::Object(root, "m_GoT");
    m_TxtLb1 = &screen_parts::Part<host::Text>(root, "m_GoEnable/m_TxtLb1");
    m_TxtLb2 = &screen_parts::Part<host::Text>(root, "m_GoEnable/m_TxtLb2");
    m_TxtLb3 = &screen_parts::Part<host::Text>(root, "m_GoEnable/m_TxtLb3");
    m_TxtNeed = &screen_parts::Part<host::Text>(root, "m_GoEnable/m_TxtNeed");
    m_TxtLeftTime = &screen_parts::Part<host::Text>(root, "m_TxtLeftTime");
    m_GoEffectContainer = &screen_parts::Object(root, "m_GoEffectContainer");
    m_GoRedPoint = &screen_parts::Object(root, "m_GoEnable/m_BtnConfirm/m_GoRedPoint");
}

void ActivityLuckPage::Update() {
    if (UpdaterFun) UpdaterFun();
}
