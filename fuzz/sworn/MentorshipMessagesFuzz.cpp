// Random mentorship messages (6401 to 6413, 27000) and the circle's personal cards (6010) through the
// registered decoders into the mentorship model, each a length byte then the message (command id first), with
// the player in a team of two; after each message the model's records and checks are asked as the screens ask
// them. A first byte of FE instead reads the rest as each mentorship record, and what reads is
// written again and must read back to the same bytes.
// Nothing may crash or raise a sanitizer report; a malformed message is refused whole.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/data/StaticDataManager.h"
#include "core/facade/ClassCatalog.h"
#include "core/net/CommandManager.h"
#include "core/wire/ByteArray.h"
#include "features/circle/messages/CircleMessage.h"
#include "features/circle/messages/PersonalInfoVO.h"
#include "features/sworn/RegisterSwornClasses.h"
#include "features/sworn/mentorship/TeacherStudentMessage.h"
#include "features/sworn/mentorship/TeacherStudentProxy.h"
#include "features/sworn/mentorship/TeacherStudentRecords.h"
#include "features/sworn/mentorship/TeacherStudentRequests.h"
#include "features/team/model/TeamProxy.h"
#include "fuzz/FuzzWorld.h"
#include "fuzz/MessageRuns.h"
#include "fuzz/RecordRoundTrip.h"
#include "fuzz/TableFolder.h"
#include "host/bundle/BundleRegistry.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "role/ResourcePointProxy.h"
#include "role/RoleInfoProxy.h"

namespace {

constexpr std::int64_t kSelf = 7001;

const std::filesystem::path& Tables() {
    static const std::filesystem::path folder = [] {
        return WriteTableFolder(
            "mentorship_messages", StaticDataManager::kNormalBundle,
            {{"Config/Normal/SystemParam.xml",
              R"(<RECORDS><R id="192" param="15|40|50|0|0|0|20|0|60"/><R id="201" param="a|5,b|3,c|4,d|2"/></RECORDS>)"},
             {"Config/Normal/ApprenticePo.xml",
              R"(<RECORDS><R id="1" taskType="1" needValue="1800"/><R id="2" taskType="2" needValue="3"/>)"
              R"(<R id="3" taskType="3" needValue="1"/><R id="4" taskType="4" needValue="1"/></RECORDS>)"}});
    }();
    return folder;
}

struct World : FuzzWorld {
    World() : FuzzWorld(Tables()) {
        facade.RegisterProxy(std::make_unique<RoleInfoProxy>());
        facade.RegisterProxy(std::make_unique<TeamProxy>());
        facade.RegisterProxy(std::make_unique<ResourcePointProxy>());
        facade.RegisterProxy(std::make_unique<TeacherStudentProxy>());
        facade.RetrieveProxy<RoleInfoProxy>()->roleBaseInfo().roleid = kSelf;
        facade.RetrieveProxy<RoleInfoProxy>()->roleBaseInfo().level = 50;
        auto team = std::make_shared<TeamSVO>();
        for (std::int64_t id : {kSelf, std::int64_t{7002}}) {
            auto member = std::make_shared<TeamMemberSVO>();
            member->RoleID = id;
            member->IsSelf = id == kSelf;
            member->IsCaptain = id == kSelf;
            team->Members.push_back(member);
        }
        facade.RetrieveProxy<TeamProxy>()->OnResponseCreateTeam(team);
        // The registration fills the entry the circle's card reaches the mentorship through.
        ClassCatalog catalog;
        RegisterSwornClasses(catalog);
        const CommandManager::Registration decoders[] = {&Message::TeacherStudentMessage::RegisterDecoders,
                                                         &Message::CircleMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
    }
};

// What the info, recommendation and lesson screens ask of the model.
void Ask(TeacherStudentProxy& model) {
    (void)model.isTeacherOrCanbeTeacher();
    (void)model.canGetTeacher();
    (void)model.teacherInMyTeam();
    (void)model.isTeamHaveOtherPeople();
    if (const auto& students = model.students())
        for (const TeacherStudentInfoRef& student : *students)
            if (student) (void)model.isGraduateConditionMeet(student->roleID);
    for (const auto& [key, history] : model.dicHistory())
        (void)TeacherStudentProxy::calGraduatedProgress(&history);
    (void)model.getTeacherQualification(&model.dicGraduateNum());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    if (data[0] == 0xFE) {
        using namespace Message;
        RoundTrips<MentorRecommendEntry, MentorRecommendAnswer, MentorProgressEntry, MentorRelationEntry,
                   MentorShipAnswer, MentorConfigAnswer, MentorByteAnswer, MentorStudyAnswer,
                   MentorStudyConfirmAnswer, MentorTeachAnswer, MentorExpectEntry, MentorExpectRequest,
                   MentorRecommendRequest, FriendZoneQueryOneRequest, MentorVoteRequest, MentorRoleRequest,
                   MentorStudyAnswerRequest, MentorTeachRequest, PersonalInfoVO>(
            std::vector<std::uint8_t>(data + 1, data + size));
        return 0;
    }
    World world;
    TeacherStudentProxy& model = *TeacherStudentProxy::Current();
    DispatchMessageRuns(data, size, [&] { Ask(model); });
    return 0;
}
