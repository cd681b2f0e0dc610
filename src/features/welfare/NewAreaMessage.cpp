#include "features/welfare/NewAreaMessage.h"

#include "core/net/CommandManager.h"
#include "core/net/ProtocolOut.h"
#include "core/wire/ByteArray.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "role/VipProxy.h"
#include "util/string/StringUtil.h"

namespace Message {

namespace {

VipProxy* Vip() { return host::Registered<VipProxy>(); }

}  // namespace

void NewAreaMessage::RegisterDecoders(CommandManager& table) {
    table.Register(Opcode(ProtocolOut::CMD_VIP_INFO), &NewAreaMessage::OnResponseVIPINFO);
    table.Register(Opcode(ProtocolOut::CMD_VIP_BUY), &NewAreaMessage::OnResponseVIPBuy);
}

void NewAreaMessage::OnResponseVIPINFO(ByteArray& msg) {
    const std::int32_t exp = VipInfoRecord::Read(msg).exp;
    if (VipProxy* vip = Vip()) vip->OnResponseVipInfo(exp);
}

void NewAreaMessage::OnResponseVIPBuy(ByteArray& msg) {
    const std::string levels = VipBuyRecord::Read(msg).levels;
    if (levels.empty()) return;
    if (VipProxy* vip = Vip()) vip->OnResponseVipBuyState(StringUtil::Split(levels, ','));
}

}  // namespace Message
