#include "features/chat/ChatProxy.h"

#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/records/ChatType.h"
#include "core/records/NewItemPo.h"
#include "host/mvc/Facade.h"
#include "role/RoleNeighbours.h"
#include "util/color/ColorUtil.h"

namespace {

std::string green(const std::string& text) { return ColorUtil::buildColor(text, ColorUtil::COLOR_UI_GREEN); }

}  // namespace

ChatProxy::ChatProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

ChatProxy* ChatProxy::Current() {
    host::Facade* facade = host::Facade::Current();
    return facade ? facade->RetrieveProxy<ChatProxy>() : nullptr;
}

void ChatProxy::receiveResourceChat(std::int32_t resourceId, std::int32_t amount) {
    std::string gained = std::to_string(amount);
    if (const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(resourceId))
        gained += "[" + row->name + "]";
    Add(ChatType::CHAT_TYPE_CHANNEL_GET_ITEM, "你获得了" + green(gained));
}

void ChatProxy::receiveExtraExp(const std::string& total, const std::string& serverLevelPart,
                                const std::string& doubleExpPart) {
    Add(ChatType::CHAT_TYPE_CHANNEL_GET_ITEM, "你获得经验" + green(total) + "经验（其中双倍经验转化" +
                                                  green(doubleExpPart) + "，奋起直追加成" +
                                                  green(serverLevelPart) + ")");
}

void ChatProxy::Add(std::int32_t channel, std::string text) {
    lines_.push_back({channel, std::move(text)});
    while (lines_.size() > static_cast<std::size_t>(ChatType::maxChat)) lines_.pop_front();
}

void ChatProxy::InstallForRole() {
    RoleNeighbours::Get().chat.receiveResourceChat = [](std::int32_t id, std::int32_t amount) {
        if (ChatProxy* chat = Current()) chat->receiveResourceChat(id, amount);
    };
    RoleNeighbours::Get().chat.receiveExtraExp = [](const std::string& total, const std::string& serverLevelPart,
                                                    const std::string& doubleExpPart) {
        if (ChatProxy* chat = Current()) chat->receiveExtraExp(total, serverLevelPart, doubleExpPart);
    };
}
