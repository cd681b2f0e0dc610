// Random server messages through every recruit and scripture decoder (the recruit state 19140, the
// awards 19141, the scripture state 17370, an opened level 17371 and another player's level 17372)
// into the recruit model, each a length byte then the message (command id first), with the recruit
// costs, a few scripture levels and grades loaded and one other player in the scene. The server
// clock is unknown for the first two messages, so that a recruit state waits for it. After each
// message a frame runs and the model is asked what the recruit tab, the reveal, the scripture panel,
// the head bars and the HUD ask. Every input meets a fresh process.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/bus/Notify.h"
#include "core/clock/GameApp.h"
#include "core/data/StaticDataManager.h"
#include "core/net/CommandManager.h"
#include "features/companions/island/TovanDaoProxy.h"
#include "features/companions/recruit/TovanRecruitMessage.h"
#include "features/companions/recruit/TovanRecruitProxy.h"
#include "features/items/model/ItemProxy.h"
#include "fuzz/FuzzWorld.h"
#include "fuzz/MessageRuns.h"
#include "fuzz/TableFolder.h"
#include "host/bundle/BundleRegistry.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "role/ResourcePointProxy.h"
#include "role/RoleInfoProxy.h"
#include "settings/unlocks/SystemOpenProxy.h"
#include "util/string/StringUtil.h"
#include "world/characters/Character.h"
#include "world/characters/CharacterVo.h"
#include "world/scene/SceneController.h"

namespace {

const std::filesystem::path& Tables() {
    static const std::filesystem::path folder = WriteTableFolder(
        "recruit_messages", StaticDataManager::kNormalBundle,
        {{"Config/Normal/SystemParam.xml",
          R"(<RECORDS><R id="424" param="106301|1"/><R id="425" param="106301|10"/>)"
          R"(<R id="426" param="106302|1"/><R id="427" param="106302|10"/><R id="429" param="3"/>)"
          R"(<R id="430" param="600"/><R id="433" param="86400"/></RECORDS>)"},
         {"Config/Normal/Taixuanjing.xml",
          R"(<RECORDS><R id="2" Serialnumber="2" condi1="100" condi2="1" condi3="2" Material="100011|5,106401|1"/>)"
          R"(<R id="1" Serialnumber="1" condi1="x" condi2="" condi3="1" Material="106401|,|,100011|3" TitlePic2="b1"/>)"
          R"(</RECORDS>)"},
         {"Config/Normal/NewLVTXJ.xml", R"(<RECORDS><R id="1" exp="0"/><R id="2" exp="1"/></RECORDS>)"}});
    return folder;
}

// Reads each award entry as the reveal does: an item id and a count.
class AwardReader : public host::Mediator {
public:
    AwardReader() : host::Mediator("AwardReader") {}
    std::vector<std::string> ListNotificationInterests() const override { return {"OPEN_RECPANEL"}; }
    void HandleNotification(const host::Notification& notification) override {
        const auto* awards = notification.BodyAs<std::vector<std::string>>();
        if (!awards) return;
        for (const std::string& entry : *awards) {
            const std::vector<std::string> parts = StringUtil::Split(entry, '|');
            for (const std::string& part : parts) (void)StringUtil::TryParseInt(part);
        }
    }
};

struct World : FuzzWorld {
    World() : FuzzWorld(Tables()) {
        facade.RegisterProxy(std::make_unique<RoleInfoProxy>());
        facade.RegisterProxy(std::make_unique<ItemProxy>());
        facade.RegisterProxy(std::make_unique<ResourcePointProxy>());
        facade.RegisterProxy(std::make_unique<SystemOpenProxy>());
        facade.RegisterProxy(std::make_unique<TovanDaoProxy>());
        facade.RegisterProxy(std::make_unique<TovanRecruitProxy>());
        facade.RegisterMediator(std::make_unique<AwardReader>());
        SystemOpenProxy::Current()->updateSystemOpenFromServer(TovanRecruitProxy::kRecruitSystem, true);
        SceneController& scene = host::GameObject::Create("SceneController").AddComponent<SceneController>();
        Character& other = host::GameObject::Create("other").AddComponent<Character>();
        other.characterVo = std::make_shared<CharacterVo>();
        other.characterVo->id = 2;
        other.characterVo->roleId = 1;
        scene.addCharacter(other);
        GameApp::serverSecond = 0;
        const CommandManager::Registration decoders[] = {&Message::TovanRecruitMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    World world;
    TovanRecruitProxy* model = world.facade.RetrieveProxy<TovanRecruitProxy>();
    int messages = 0;
    DispatchMessageRuns(data, size, [&] {
        if (++messages == 2) GameApp::serverSecond = 1'000'000;
        world.clock.Advance(1.0 / 30);
        world.engine.Step();
        for (std::int32_t type : {1, 2}) {
            (void)model->HasFreeCount(type);
            (void)model->GetFreeCount(type);
            if (const auto& timer = model->GetTimeRecord(type)) (void)timer->GetRemainSec();
        }
        (void)TovanRecruitProxy::RedPoint();
        (void)model->FitAllZjCondi();
        const std::int32_t opened = model->GetCurrentOpenedTxjID();
        (void)model->GetTaiXuanIndexById(opened);
        if (const TaixuanjingPo* level = model->GetTaiXuanPoById(opened)) (void)level->TitlePic2.size();
        for (std::int32_t kind = 0; kind <= 4; ++kind) (void)model->GetCondiState(kind, opened);
        (void)model->GetTxjGradeLV();
        (void)model->GetTxjExp();
    });
    GameApp::serverSecond = 0;
    return 0;
}
