/*
 * Keeps a title image in step with the opened scripture level held by the proxy. The registered
 * template component creates the widget, a tap on it asks for the scripture panel by notification,
 * and Refresh reads the proxy anew each time, so no change notification is needed.
 */
#include "features/companions/recruit/scripture/TxTitleInfo.h"

#include <nlohmann/json.hpp>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "features/companions/recruit/TovanRecruitProxy.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Template.h"
#include "ui/pointer/PointerClickListener.h"
#include "util/kit/KitLite.h"

void TxTitleInfo::RegisterComponent() {
    host::Template::RegisterComponent(kType, [](host::GameObject& object, const nlohmann::json&) {
        object.GetOrAddComponent<TxTitleInfo>();
    });
}

void TxTitleInfo::OnBound() {
    PointerClickListener::Get(m_ImgTitle->GetGameObject()).onClick = [](host::GameObject*) {
        NotifyFacade(NotificationConstant::OPENTOVAN_ZJPANEL);
    };
}

void TxTitleInfo::Refresh() {
    Bind();
    TovanRecruitProxy* recruit = TovanRecruitProxy::Current();
    const std::int32_t opened = recruit ? recruit->GetCurrentOpenedTxjID() : 0;
    // Without a proxy opened is 0, so recruit is dereferenced only when it exists.
    const TaixuanjingPo* level = opened >= 1 ? recruit->GetTaiXuanPoById(opened) : nullptr;
    m_Container->GetGameObject().SetActive(opened >= 1);
    if (!level) return;
    m_Img->sprite = KitLite::GetPicByAtlas("ZJT_ui", level->TitlePic1).value_or(host::Sprite{});
    m_Img->SetNativeSize();
}
