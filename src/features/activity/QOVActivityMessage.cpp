#include "features/activity/QOVActivityMessage.h"

#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/net/CommandManager.h"
#include "core/net/Opcode.h"
#include "core/net/ProtocolOut.h"
#include "host/log/UserLines.h"
#include "settings/unlocks/SystemOpenProxy.h"
#include "settings/unlocks/SystemOpenRecords.h"

namespace Message {

namespace {

std::vector<std::string_view> Ids(std::string_view text) {
    std::vector<std::string_view> ids;
    if (text.empty()) return ids;
    while (true) {
        const std::size_t comma = text.find(',');
        ids.push_back(text.substr(0, comma));
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return ids;
}

}  // namespace

void QOVActivityMessage::updateLevelRewards(ByteArray& msg) { OnLevelRewards(LevelRewardsRecord::Read(msg)); }

void QOVActivityMessage::OnLevelRewards(const LevelRewardsRecord& record) {
    SystemOpenProxy* proxy = SystemOpenProxy::Current();
    if (!proxy) return;
    const std::vector<std::string_view> ids = Ids(record.taken);
    if (ids.empty()) {
        proxy->lvRewardState = LvRewardState::UN_TAKE;
    } else if (ids.size() == proxy->getListGameSystem().size()) {
        proxy->lvRewardState = LvRewardState::ALL_TAKE;
    } else {
        proxy->lvRewardState = LvRewardState::IN_TAKE;
        // The guide hears the last id taken; an id that is no number is not announced.
        const std::string_view last = ids.back();
        std::int32_t id = 0;
        const auto [end, rc] = std::from_chars(last.data(), last.data() + last.size(), id);
        if (rc == std::errc() && end == last.data() + last.size() && !last.empty())
            NotifyFacade(NotificationConstant::GET_LEVEL_REWARD, id);
    }
    if (!ids.empty()) host::UserLines::Say("unlock: level rewards taken: " + record.taken);
    proxy->updateUnTakenSystem(record.taken);
}

void QOVActivityMessage::RegisterDecoders(CommandManager& table) {
    table.Register(Opcode(ProtocolOut::CMD_LEVEL_REWARD), &QOVActivityMessage::updateLevelRewards);
}

}  // namespace Message
