#include "features/welfare/NewAreaMessage.h"

#include "core/net/CommandManager.h"
#include "core/net/ProtocolOut.h"
#include "core/wire/ByteArray.h"
#include "host/mvc/Facade.h"
#include "role/VipProxy.h"
#include "util/string/StringUtil.h"

namespace Message {

namespace {

VipProxy* Vip() {
    host::Facade* facade = host::Facade::Current();
    return facade ? facade->RetrieveProxy<VipProxy>() : nullptr;
}

}  // namespace

void NewAreaMessage::RegisterDecoders(CommandManager& table) {
    table.Register(Opcode(ProtocolOut::CMD_VIP_INFO), &NewAreaMessage::OnResponseVIPINFO);
    table.Register(Opcode(ProtocolOut::CMD_VIP_BUY), &NewAreaMessage::OnResponseVIPBuy);
}

void NewAreaMessage::OnResponseVIPINFO(ByteArray& msg) {
    const std::int32_t exp = msg.ReadVarint32();
    if (VipProxy* vip = Vip()) vip->OnResponseVipInfo(exp);
}

void NewAreaMessage::OnResponseVIPBuy(ByteArray& msg) {
    const std::string levels = msg.ReadString();
    if (levels.empty()) return;
    if (VipProxy* vip = Vip()) vip->OnResponseVipBuyState(StringUtil::Split(levels, ','));
}

}  // namespace Message
