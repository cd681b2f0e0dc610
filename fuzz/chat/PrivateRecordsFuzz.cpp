// Random texts as stored private records and histories: the first byte picks the road (0 a
// message record, 1 a partner record, 2 a whole history, 3 a message whose every text field is the
// input). Nothing crashes; a message written from any texts reads back equal, so that no body can
// forge a record.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "features/chat/ChatProxy.h"
#include "fuzz/FuzzWorld.h"
#include "host/prefs/Prefs.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "role/RoleInfoProxy.h"

namespace {

struct World : FuzzWorld {
    World() {
        facade.RegisterProxy(std::make_unique<RoleInfoProxy>());
        facade.RegisterProxy(std::make_unique<ChatProxy>());
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    World world;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    ChatProxy& chat = *ChatProxy::Current();
    switch (data[0] % 4) {
        case 0:
            (void)ChatProxy::buildPrivateChatInforVo(text);
            break;
        case 1:
            (void)ChatProxy::buildPrivateChatRoleVo(text);
            break;
        case 2:
            host::Prefs::SetString("Msg_Private_Infor_Key5", text);
            (void)chat.readPrivateChatInforList(5);
            (void)ChatProxy::validateChatHistory(text);
            chat.addPrivateChatInfor(5, "x");
            break;
        default: {
            PrivateChatInfoVo vo;
            vo.senderRoleId = 5;
            vo.senderRoleName = vo.senderSignature = vo.receiverRoleName = vo.receiverSignature = text;
            vo.content = vo.voiceKey = text;
            chat.addPrivateChatInfor(vo);
            chat.addPrivateChatInfor(vo);
            const auto list = chat.readPrivateChatInforList(5);
            if (!list || list->size() != 2) std::abort();
            for (const PrivateChatInfoVo& read : *list)
                if (read.content != text || read.senderRoleName != text || read.voiceKey != text)
                    std::abort();
            break;
        }
    }
    return 0;
}
