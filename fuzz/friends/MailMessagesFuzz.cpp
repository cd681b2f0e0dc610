// Random mail messages (17000, 17001) through the registered decoders into the mailbox, each a
// length byte then the message (command id first), and after each the red point asked. A first
// byte of FF instead reads the rest as an attachment text. Nothing may crash or raise a sanitizer
// report; a malformed list leaves the box as it was.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <string_view>

#include "core/net/CommandManager.h"
#include "features/friends/mail/MailFunctionMessage.h"
#include "features/friends/mail/MailFunctionProxy.h"
#include "fuzz/FreshProcess.h"
#include "fuzz/MessageRuns.h"
#include "fuzz/QuietFacade.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    if (data[0] == 0xFF) {
        try {
            (void)Message::MailFunctionMessage::ParseAttachments(
                std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
        } catch (const std::exception&) {
            // a field that is no number refuses its message
        }
        return 0;
    }
    FreshProcess fresh;
    host::ManualClock clock;
    host::Engine engine{clock};
    QuietFacade facade;
    facade.RegisterProxy(std::make_unique<MailFunctionProxy>());
    const CommandManager::Registration decoders[] = {&Message::MailFunctionMessage::RegisterDecoders};
    CommandManager::Instance().init(decoders);
    MailFunctionProxy* mail = MailFunctionProxy::Current();
    DispatchMessageRuns(data, size, [&] {
        (void)mail->IfCanShowRedPoint();
        if (mail->M_MailGroup().size() > 300) mail->Reset();
    });
    return 0;
}
