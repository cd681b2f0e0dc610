// Random runs of server messages through the school challenge's decoders (20106, 20107), each a
// length byte then the message, dispatched as the network manager does; after each the school
// screen's questions are asked (fuzz/dungeons/SchoolChallengeFuzzFeed.h). Malformed messages fail
// as malformed data, never a crash or a sanitizer report. Every input meets a fresh process.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/net/CommandManager.h"
#include "core/net/MessageDispatch.h"
#include "core/wire/ByteArray.h"
#include "fuzz/FreshProcess.h"
#include "fuzz/QuietFacade.h"
#include "fuzz/dungeons/SchoolChallengeFuzzFeed.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FreshProcess fresh;
    QuietFacade facade;
    school_fuzz::Join(facade);
    const CommandManager::Registration decoders[] = {school_fuzz::kDecoders};
    CommandManager::Instance().init(decoders);
    std::size_t at = 0;
    while (at < size) {
        const std::size_t length = data[at++];
        const std::size_t end = std::min(size, at + length);
        ByteArray message = ByteArray::Create(std::vector<std::uint8_t>(data + at, data + end));
        MessageDispatch::Dispatch(message, CommandManager::Instance(), {});
        at = end;
        school_fuzz::Ask(facade);
    }
    return 0;
}
