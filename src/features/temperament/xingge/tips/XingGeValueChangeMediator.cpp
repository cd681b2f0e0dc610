/*
 * Listens for trait changes and new buffs and turns each into a XingGeValueChangeData for
 * XingGeValueChangeTipController, which queues it. The constructor registers both tip views under
 * their asset names. OnChange builds type 0 from a raw notification and drops one it cannot read;
 * OnNewBuff builds type 1 from the buff itself.
 */
#include "features/temperament/xingge/tips/XingGeValueChangeMediator.h"

#include <cstdlib>
#include <optional>
#include <string>

#include "core/constants/NotificationConstant.h"
#include "core/model/DataModelManager.h"
#include "features/temperament/xingge/XingGeBuffVO.h"
#include "features/temperament/xingge/XingGeProxy.h"
#include "features/temperament/xingge/tips/UnlockBuffView.h"
#include "features/temperament/xingge/tips/XingGeValueChangeData.h"
#include "features/temperament/xingge/tips/XingGeValueChangeTipController.h"
#include "features/temperament/xingge/tips/XingGeValueChangeView.h"
#include "host/log/Log.h"
#include "host/mvc/Notification.h"
#include "ui/view/UIViewLoader.h"
#include "util/string/StringUtil.h"

using N = NotificationConstant;

XingGeValueChangeMediator::XingGeValueChangeMediator() : TableMediator(NAME) {
    UIViewLoader::RegisterView<XingGeValueChangeView>(XingGeValueChangeView::kAssetName,
                                                      {XingGeValueChangeView::kAssetName});
    UIViewLoader::RegisterView<UnlockBuffView>(UnlockBuffView::kAssetName, {UnlockBuffView::kAssetName});
    DataModelManager::RegisterDataModel(this);
}

host::InterestTable<XingGeValueChangeMediator> XingGeValueChangeMediator::Interests() {
    return {
        {N::CHANGE_XINGGE, &XingGeValueChangeMediator::OnChange},
        {N::UNLOCK_NEW_BUFF, &XingGeValueChangeMediator::OnNewBuff},
    };
}

void XingGeValueChangeMediator::OnChange(const host::Notification& note) {
    const std::int32_t* change = note.BodyAs<std::int32_t>();
    // The points travel in the body and the trait as text in the type; a missing type or text that
    // is not a number leaves this empty.
    const std::optional<std::int32_t> trait =
        note.Type() ? StringUtil::TryParseInt(*note.Type()) : std::nullopt;
    if (!change || !trait) {
        host::Log::Warning("temperament: a change without its points or trait is not shown");
        return;
    }
    XingGeProxy* model = XingGeProxy::Current();
    XingGeValueChangeData data;
    data.type = 0;
    // The text below drops the sign, so the icon carries it: 1 and above take shan_l, 0 and below
    // e_l.
    data.icon = *change >= 1 ? "shan_l" : "e_l";
    // Without a model the name stays empty and the tip is still queued.
    const std::string name = model ? model->GetXingGeName(*trait, *change) : std::string();
    // A change of -5 reads "+ 5". Widening before taking the magnitude matters for the lowest
    // 32-bit value, whose magnitude does not fit in 32 bits.
    data.text1 = name + " + " + std::to_string(std::llabs(static_cast<long long>(*change)));
    XingGeValueChangeTipController::ShowValueChange(data);
}

void XingGeValueChangeMediator::OnNewBuff(const XingGeBuffVO& buff) {
    XingGeValueChangeData data;
    data.type = 1;
    data.pictureMerge = buff.pictureMerge;
    data.icon = buff.icon;
    data.text1 = buff.buffName;
    data.text2 = "天赋效果：" + buff.description;
    XingGeValueChangeTipController::ShowNewBuff(data);
}
