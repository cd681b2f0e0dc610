// Random mentorship tuning texts and birth texts: the input is split at NUL bytes into system
// parameters 192 (the level bands, the dissolving cost, the graduation level), 200 (the students'
// rewards), 201 (the teachers' reward thresholds and items), 322 (the previewed mount) and a birth
// text. The model reads each as its screens read it, at levels across the bands and with graduate
// counts on every title. A row the data holds broken may refuse with std::runtime_error (a data
// error the frame barrier logs); nothing may crash, raise a sanitizer report or give a reward item
// the item table lacks. Every input meets a fresh process.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/time/DateTime.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewItemPo.h"
#include "core/records/SystemParamPo.h"
#include "features/sworn/mentorship/TeacherStudentProxy.h"
#include "fuzz/FreshProcess.h"
#include "fuzz/QuietFacade.h"
#include "fuzz/TableFolder.h"
#include "host/bundle/BundleRegistry.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "role/RoleInfoProxy.h"

namespace {

constexpr std::int32_t kRows[] = {192, 200, 201, 322};

const std::filesystem::path& Tables() {
    static const std::filesystem::path folder = [] {
        std::string params;
        for (const std::int32_t id : kRows) params += "<R id=\"" + std::to_string(id) + "\" param=\"\"/>";
        return WriteTableFolder(
            "mentorship_params", StaticDataManager::kNormalBundle,
            {{"Config/Normal/SystemParam.xml", "<RECORDS>" + params + "</RECORDS>"},
             {"Config/Normal/NewItem.xml",
              R"(<RECORDS><R id="1"/><R id="2"/><R id="105148"/><R id="-1"/></RECORDS>)"}});
    }();
    return folder;
}

std::vector<std::string> Texts(const std::uint8_t* data, std::size_t size, std::size_t count) {
    std::vector<std::string> texts(count);
    std::size_t index = 0;
    for (std::size_t i = 0; i < size && index < count; ++i) {
        if (data[i] == 0)
            ++index;
        else
            texts[index] += static_cast<char>(data[i]);
    }
    return texts;
}

// A reading of a row the data may hold broken: a refusal is the data's error, anything else a find.
template <class Read>
void Tolerant(Read read) {
    try {
        read();
    } catch (const std::runtime_error&) {
        // a broken tuning row: refused
    }
}

void Known(const std::vector<std::int32_t>& items) {
    for (const std::int32_t id : items)
        if (!StaticDataManager::Instance().GetStaticData<NewItemPo>(id)) std::abort();
}

DateTime At(std::int32_t year, std::int32_t month, std::int32_t day) {
    DateTime date;
    date.year = year;
    date.month = month;
    date.day = day;
    return date;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FreshProcess fresh;
    host::ManualClock clock;
    host::Engine engine{clock};
    QuietFacade facade;
    host::BundleRegistry::SetFolder(Tables());
    std::string error;
    host::BundleRegistry::Load(StaticDataManager::kNormalBundle, error);
    facade.RegisterProxy(std::make_unique<RoleInfoProxy>());
    facade.RegisterProxy(std::make_unique<TeacherStudentProxy>());
    const std::vector<std::string> texts = Texts(data, size, 5);
    for (std::size_t i = 0; i < 4; ++i) {
        SystemParamPo* row = StaticDataManager::Instance().GetStaticData<SystemParamPo>(kRows[i]);
        if (!row) std::abort();
        row->param = texts[i];
    }
    TeacherStudentProxy& model = *TeacherStudentProxy::Current();
    RoleInfoProxy& role = *RoleInfoProxy::Current();

    for (const std::int32_t level : {0, 1, 15, 30, 40, 50, 60, 100, -1, 1 << 30}) {
        role.roleBaseInfo().level = level;
        Tolerant([&] { (void)model.calLvState(level); });
        Tolerant([&] { (void)model.canGetTeacher(); });
        Tolerant([&] { (void)model.canGetTwoStudent(); });
        Tolerant([&] { (void)model.isTeacherOrCanbeTeacher(); });
    }
    for (std::int32_t which = -1; which <= 9; ++which)
        Tolerant([&] { (void)model.getTSLV(static_cast<TSLV>(which)); });
    Tolerant([&] { (void)model.getQuitEnergy(); });
    for (std::int32_t type = -1; type <= 5; ++type)
        Tolerant([&] { (void)model.getTeacherRewardNum(static_cast<TSTeacherRewardType>(type)); });
    for (const std::int32_t count : {0, 1, 3, 5, 1 << 30}) {
        const std::map<TSGraduateType, std::int32_t> graduates = {{TSGraduateType::Graduate_1, count},
                                                                  {TSGraduateType::Graduate_2, count / 2},
                                                                  {TSGraduateType::Graduate_3, count / 3}};
        Tolerant([&] { (void)model.getTeacherQualification(&graduates); });
    }

    Known(TeacherStudentProxy::getStudentRewardItems());
    Known(TeacherStudentProxy::getTeacherRewardItems());
    (void)TeacherStudentProxy::getPreviewMountId();

    // Calendar dates span under 10,000 years of 365.2425 days: an age past 10,007 either way is a
    // wrong count.
    for (const DateTime& now : {At(2027, 1, 2), At(1, 1, 1), At(9999, 12, 31), At(1970, 1, 1)})
        if (const std::optional<std::int32_t> age = TeacherStudentProxy::getAgeByBirth(texts[4], now);
            age && (*age < -10007 || *age > 10007))
            std::abort();
    return 0;
}
