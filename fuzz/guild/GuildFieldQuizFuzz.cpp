// Random messages through the plant field, quiz and activity-list decoders into a guild model
// with a bound plant field: each input is a run of messages, each a length byte then the message
// (command id first: 15100 to 15103, 24100 to 24106, 17213). A decoder reads or fails as
// malformed data, never a crash or a sanitizer report; after each message the field, the quiz
// record and the red point are read and every point is tapped. Every input meets a fresh process.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/data/StaticDataManager.h"
#include "core/net/CommandManager.h"
#include "features/activity/QOVActivityProxy.h"
#include "features/guild/GuildPlantObject.h"
#include "features/guild/GuildPlantScene.h"
#include "features/guild/activity/GangActivityMessage.h"
#include "features/guild/model/GangMessage.h"
#include "features/guild/model/GangProxy.h"
#include "features/guild/quiz/GuildAnswerMessage.h"
#include "features/guild/quiz/GuildAnswerView.h"
#include "fuzz/FuzzWorld.h"
#include "fuzz/MessageRuns.h"
#include "fuzz/TableFolder.h"
#include "host/bundle/BundleRegistry.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "role/RoleInfoProxy.h"

namespace {

constexpr std::int64_t kSelf = 2;

const std::filesystem::path& Tables() {
    static const std::filesystem::path folder = WriteTableFolder(
        "guild_field_quiz", StaticDataManager::kNormalBundle,
        {{"Config/Normal/Guildplant.xml",
          R"(<RECORDS><R id="1" name="a" itemId="3601" weight="1" growTime="600" monsterId1="0" monsterId2="0"/>)"
          R"(<R id="2" name="b" itemId="3602" weight="1" growTime="60" monsterId1="0" monsterId2="0"/></RECORDS>)"},
         {"Config/Normal/QuestionBank.xml",
          R"(<RECORDS><R id="1" question="q1" answer="a1"/><R id="2" question="q2" answer="a2"/></RECORDS>)"},
         {"Config/Normal/GameSystem.xml",
          R"(<RECORDS><R id="5138" name="quiz" weekDay="6|7" openTime="20|00,20|30" position="1" openLv="1" )"
          R"(recommendTimes="1" tab="1" extraReward="1|1"/></RECORDS>)"}});
    return folder;
}

struct World : FuzzWorld {
    GuildPlantScene* field = nullptr;
    GuildAnswerView* panel = nullptr;
    World() : FuzzWorld(Tables()) {
        facade.RegisterProxy(std::make_unique<RoleInfoProxy>());
        facade.RegisterProxy(std::make_unique<GangProxy>());
        facade.RegisterProxy(std::make_unique<QOVActivityProxy>());
        RoleBaseInfoVO& role = facade.RetrieveProxy<RoleInfoProxy>()->roleBaseInfo();
        role.roleid = kSelf;
        role.guildId = 5;
        GangProxy* gang = facade.RetrieveProxy<GangProxy>();
        gang->gangVO = std::make_shared<GangVO>();
        gang->gangVO->valid = 1;
        const CommandManager::Registration decoders[] = {&Message::GangMessage::RegisterPlantDecoders,
                                                         &Message::GuildAnswerMessage::RegisterDecoders,
                                                         &Message::GangActivityMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
        host::GameObject& planelist = host::GameObject::Create("planelist");
        for (int n = 1; n <= GuildPlantScene::kPointCount; ++n)
            host::GameObject::Create("plant_" + std::to_string(n), &planelist);
        field = &planelist.AddComponent<GuildPlantScene>();
        field->InitPlantPoints();
        panel = &GuildAnswerView::On(host::GameObject::Create("GuildAnswer"));
    }
};

void Run(const std::uint8_t* data, std::size_t size) {
    World world;
    GangProxy* gang = world.facade.RetrieveProxy<GangProxy>();
    DispatchMessageRuns(data, size, [&] {
        (void)world.field->GetEmptyPos();
        for (GuildPlantObject* point : world.field->Points())
            if (point) world.field->Tap(*point);
        if (const GangProxy::AnswerData& data = gang->guildAnswerData()) world.panel->showView(*data);
        (void)gang->getActivityRedPoint();
        world.clock.Advance(1.0);
        world.engine.Step();
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Run(data, size);
    return 0;
}
