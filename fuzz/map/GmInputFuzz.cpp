// What a developer types into the GM tool and the request sender: the first byte picks the road
// (0 a GM command text through GMProxy::sendCommand, with no connection, and its pinyin initials;
// 1 a parameter text read by one of the seven type captions or another, the caption picked by the
// second byte; 2 a "myText" request list; 3 a date and a time from the next bytes), the rest is the
// input. Nothing crashes or throws; the combat interval stays positive; every row has a number.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "combat/scene/ActBatBehavior.h"
#include "fuzz/FreshProcess.h"
#include "map/devtools/GMProxy.h"
#include "map/devtools/SendRequestView.h"
#include "map/devtools/SendRequestViewMediator.h"
#include "map/devtools/SendRequestViewProxy.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    FreshProcess fresh;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 4) {
        case 0: {
            GMProxy proxy;
            proxy.sendCommand(std::string(text));
            if (ActBatBehavior::m_frame < 1) std::abort();
            (void)GMProxy::getPingyinName(text);
            break;
        }
        case 1: {
            if (text.empty()) break;
            const auto& options = SendRequestView::TypeOptions();
            const std::size_t pick = static_cast<std::uint8_t>(text[0]) % (options.size() + 1);
            const std::string caption = pick < options.size() ? options[pick] : std::string("other");
            (void)SendRequestViewMediator::ValueOf(std::string(text.substr(1)), caption);
            break;
        }
        case 2:
            for (const SendRequestPo& row : SendRequestViewProxy::ParseRows(text))
                if (row.AgreementNum.find("\r\n") != std::string::npos) std::abort();
            break;
        default: {
            if (text.size() < 3) break;
            const auto at = [&](std::size_t i) {
                return static_cast<std::int32_t>(static_cast<std::int8_t>(text[i]));
            };
            (void)GMProxy::isDateAvalible(2000 + at(0), at(1), at(2));
            GMProxy proxy;
            proxy.changeTime(at(0), at(1), at(2));
            proxy.changeDate(2000 + at(0), at(1), at(2));
            break;
        }
    }
    return 0;
}
