// The server's unlock messages (20500, 20502, 20501), the taken level-reward text (17202) and a
// scene's hidden-button list, from outside. The first byte picks the message, the rest is its body;
// each decoder runs on the facade's unlock model, and what the model then answers must agree with
// what the body said.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/wire/ByteArray.h"
#include "features/activity/QOVActivityMessage.h"
#include "host/mvc/Facade.h"
#include "settings/unlocks/SystemOpenMessage.h"
#include "settings/unlocks/SystemOpenProxy.h"
#include "settings/unlocks/SystemOpenRecords.h"

namespace {

class UnlockFacade : public host::Facade {
public:
    UnlockFacade() { InitializeFacade(); }

protected:
    void InitializeModel() override { RegisterProxy(std::make_unique<SystemOpenProxy>()); }
};

UnlockFacade& Facade() {
    static UnlockFacade facade;
    return facade;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    Facade();
    SystemOpenProxy* proxy = SystemOpenProxy::Current();
    if (!proxy) std::abort();
    proxy->Reset();
    const std::vector<std::uint8_t> body(data + 1, data + size);
    ByteArray msg = ByteArray::Create(body);
    try {
        switch (data[0] % 5) {
            case 0: {
                Message::SystemOpenMessage::updateSystemOpenList(msg);
                const auto record = wire::TryRead<Message::SystemIdListRecord>(body);
                if (!record) std::abort();
                for (const std::int32_t id : record->ids)
                    if (!proxy->isSystemOpen(id)) std::abort();
                break;
            }
            case 1: {
                Message::SystemOpenMessage::closeSystemOpenList(msg);
                const auto record = wire::TryRead<Message::SystemIdListRecord>(body);
                if (!record) std::abort();
                for (const std::int32_t id : record->ids)
                    if (proxy->isSystemOpen(id) || !proxy->isSystemHideByServer(id)) std::abort();
                break;
            }
            case 2:
                Message::SystemOpenMessage::updateSystemOpen(msg);
                break;
            case 3:
                Message::QOVActivityMessage::updateLevelRewards(msg);
                (void)proxy->getUnTakenGameSystem();
                (void)proxy->getNextGameSystem();
                break;
            default: {
                const std::string text(body.begin(), body.end());
                for (std::int32_t row = 0; row < 12; ++row) (void)SystemOpenProxy::ListHidesRow(text, row);
                (void)SystemOpenProxy::ParseAward(text);
                (void)SystemOpenProxy::NotOpenTip(text);
                break;
            }
        }
    } catch (const std::exception&) {
        // A malformed message is refused by its reader; the dispatch logs it.
    }
    return 0;
}
