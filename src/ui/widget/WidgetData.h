#pragma once

#include <memory>

#include "host/scene/Component.h"
#include "ui/widget/CommonWidgetData.h"

// On a built tab bar's grid: the description it was built from (shared with the screen).
class WidgetData : public host::Component {
public:
    std::shared_ptr<CommonWidgetData> m_cwd;
    CommonWidgetData& M_Cwd() {
        if (!m_cwd) m_cwd = std::make_shared<CommonWidgetData>();
        return *m_cwd;
    }
};

// On a built button: the description it was built from.
class CommonButtonData : public host::Component {
public:
    std::shared_ptr<CommonWidgetBtnData> m_cwbd;
    CommonWidgetBtnData& M_Cwbd() {
        if (!m_cwbd) m_cwbd = std::make_shared<CommonWidgetBtnData>();
        return *m_cwbd;
    }
};
