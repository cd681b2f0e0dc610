/*
 * Checks whether the player may speak in the bullet channel and hands the text to ChatProxy. The
 * channel's row in the static chat data supplies both the required level and the name used in the
 * tip.
 */
#include "features/chat/bullet/BulletWordsProxy.h"

#include "base/log/DebugUtil.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "features/chat/ChatPo.h"
#include "features/chat/ChatProxy.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "role/RoleInfoProxy.h"
#include "ui/tips/PopTips.h"

BulletWordsProxy::BulletWordsProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

BulletWordsProxy* BulletWordsProxy::Current() { return host::Registered<BulletWordsProxy>(); }

void BulletWordsProxy::SendBulletWords(const std::string& content) {
    const ChatPo* row = StaticDataManager::Instance().GetStaticData<ChatPo>(kChannel);
    if (!row) {
        DebugUtil::log("聊天配置数据未找到", DebugUtil::ERROR);
        return;
    }
    RoleInfoProxy* role = RoleInfoProxy::Current();
    // A missing role counts as too low a level. With a required level of 30, level 29 gets the tip
    // and level 30 passes.
    if (!role || role->roleBaseInfo().level < row->lv) {
        PopTips::ShowPopTips(row->chatName + "频道聊天需达到" + std::to_string(row->lv) + "级");
        return;
    }
    if (ChatProxy* chat = ChatProxy::Current()) chat->sendChat(content, kChannel, true, 0, true);
}
