/*
 * Finds the parts of the camp window that its widget table does not cover and keeps pointers to
 * them. The mediator has to call BindParts before it binds clicks or moves anything, as the
 * members are null until then.
 */
#include "features/battle/camp/change/ChangeCampView.h"

#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/ObjectPath.h"

namespace {

host::GameObject& Part(host::GameObject& root, std::string_view path) {
    return ObjectAtPath(root, path, [](host::GameObject&, host::GameObject&) {});
}

}  // namespace

void ChangeCampView::BindParts() {
    // The widgets come first: the selected faces and the flags below are taken from canvas groups
    // that this call fills in.
    DeclareWidgets();
    // Later calls stop here, so setting up an open window again does not hide its confirmation
    // frame.
    if (!bound_.First()) return;
    host::GameObject& root = GetGameObject();
    m_zhangJianTran = &Part(root, "Left");
    m_zhangJianNormalTran = &Part(root, "Left/Normal");
    m_zhangJianClickJoinTran = &m_zhangJianClickJoincg->GetGameObject();
    m_zhangJianFlagTran = &m_zhangJianFlagcg->GetGameObject();
    m_yinRenTran = &Part(root, "Right");
    m_yinRenNormalTran = &Part(root, "Right/Normal");
    m_yinRenClickJoinTran = &m_yinRenClickJoincg->GetGameObject();
    m_yinRenFlagTran = &m_yinRenFlagcg->GetGameObject();
    m_recommendTran = &Part(root, "Recommend");
    m_limitTran = &Part(root, "Limit");
    m_bloodTran = &Part(root, "Blood");
    m_ensureFrame = &Part(root, "WhatNeedGetView");
    // The frame waits for the change's price.
    m_ensureFrame->SetActive(false);
}

host::GameObject& ChangeCampView::Mark(host::Button& button, const char* name) {
    return Part(button.GetGameObject(), name);
}
