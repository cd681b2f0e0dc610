#include "settings/ElfProxy.h"

#include <any>
#include <string>
#include <vector>

#include "base/text/FloatingTip.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"

void ElfProxy::OpenUIByID(std::int32_t id) {
    using N = NotificationConstant;
    switch (id) {
        case 20011:  // SKILL
            NotifyFacade(N::SHOW_SKILLS_UI, std::vector<std::int32_t>{7});
            return;
        case 20013:  // ROLE_BAOSHI
            NotifyFacade(N::ROLE_ATTRIBUTE_TAB_SHOW, std::int32_t{4});
            return;
        case 20020:  // EQUIPMAKE
            NotifyFacade(N::EQUIPMAKEVIEW_OPEN, std::int32_t{0});
            return;
        case 20026:  // SKILL_XIULIAN
            NotifyFacade(N::SHOW_SKILLS_UI, std::vector<std::int32_t>{4});
            return;
        case 20028:  // TOVAN_SHENGJI
            NotifyFacade(N::OPEN_TOVAN_SOMEONE_TAB, std::vector<std::any>{std::int32_t{0}, std::any()});
            return;
        case 20029:  // TOVAN_TUJIAN
            NotifyFacade(N::OPEN_TOVAN_SOMEONE_TAB, std::vector<std::any>{std::int32_t{5}, std::any()});
            return;
        case 20046:  // ROLE_QIANGHUA
            NotifyFacade(N::ROLE_ATTRIBUTE_TAB_SHOW, std::int32_t{3});
            return;
        default:
            FloatingTip::Show("没有这个UIID：" + std::to_string(id) + ";请通知相关程序添加界面打开ID");
            return;
    }
}
