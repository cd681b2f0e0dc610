// Random runs of server messages through the quiz and examination decoders: each message a length
// byte then the message (command id first, then the body), dispatched through the command table as
// the network manager does, so that the question (10000), the stage record (10001), the examiner's
// move (10002) and the last reward (10004) each read or fail as malformed data, never a crash or a
// sanitizer report, whatever the level row the rewards are scaled by. The clock moves so that the
// examiner's close delay runs. Every input meets a fresh process.

#include <algorithm>
#include <any>
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/data/StaticDataManager.h"
#include "core/net/CommandManager.h"
#include "core/net/MessageDispatch.h"
#include "core/seam/SeamOverride.h"
#include "core/wire/ByteArray.h"
#include "features/quests/AnswerQuestMessage.h"
#include "features/quests/QuestSeams.h"
#include "features/quests/quiz/ImperialExaminationProxy.h"
#include "fuzz/FuzzWorld.h"
#include "fuzz/TableFolder.h"
#include "host/bundle/BundleRegistry.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "role/RoleInfoProxy.h"
#include "util/cd/GameCDMgr.h"

namespace {

const std::filesystem::path& Tables() {
    static const std::filesystem::path folder = WriteTableFolder(
        "quiz_messages", StaticDataManager::kNormalBundle,
        {{"Config/Normal/NewLvConfig.xml",
          R"(<RECORDS><R id="0" lvExpParam="150"/><R id="1" lvExpParam="2147483647"/></RECORDS>)"}});
    return folder;
}

struct World : FuzzWorld {
    std::optional<std::vector<std::any>> open;
    SeamOverride seams;
    World() : FuzzWorld(Tables()) {
        facade.RegisterProxy(std::make_unique<RoleInfoProxy>());
        facade.RegisterProxy(std::make_unique<ImperialExaminationProxy>());
        QuestSeams& quest = QuestSeams::Instance();
        seams.Set(quest.onQuestion, [this](const std::array<std::string, 5>& texts, double at) {
            std::vector<std::any> record(texts.begin(), texts.end());
            record.emplace_back(at);
            open = record;
        });
        seams.Set(quest.openQuestionRightAnswer, [this]() -> std::optional<std::string> {
            if (!open) return std::nullopt;
            return std::any_cast<std::string>((*open)[1]);
        });
        seams.Set(quest.answerQuest, [](const std::string&) {});
        seams.Set(quest.clearOpenQuestion, [this] { open.reset(); });
        const CommandManager::Registration decoders[] = {&Message::AnswerQuestMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
    }
    void Step(double seconds) {
        clock.Advance(seconds);
        engine.Step();
        GameCDMgr::getInstance().update();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    World world;
    std::size_t at = 0;
    while (at < size) {
        const std::size_t length = data[at++];
        const std::size_t end = std::min(size, at + length);
        ByteArray message = ByteArray::Create(std::vector<std::uint8_t>(data + at, data + end));
        // The level picks the experience row: the input's length byte chooses a plain or a huge one.
        RoleInfoProxy::Current()->roleBaseInfo().level = static_cast<std::int32_t>(length % 3);
        MessageDispatch::Dispatch(message, CommandManager::Instance(), {});
        at = end;
        world.Step(length % 2 ? 1.6 : 0.1);
    }
    return 0;
}
