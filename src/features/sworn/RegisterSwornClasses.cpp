#include "features/sworn/RegisterSwornClasses.h"

#include <string_view>

#include "core/facade/ClassCatalog.h"
#include "core/facade/PlaceholderRow.h"

namespace {

constexpr auto kNone = PlaceholderRow::Model::None;
constexpr auto kModel = PlaceholderRow::Model::Registers;

// Sworn brothers and mentorship: not built yet, so every class stands as a placeholder (see Placeholders.h).
// Row: class, data model or not, proxies its constructor looks up, registration name if not the class.
// clang-format off
const PlaceholderRow kProxies[] = {
    {"NewSwornProxy", kNone},
    {"TeacherStudentProxy", kModel},
    {"SwornProxy", kNone},
};

const PlaceholderRow kMediators[] = {
    {"NewSwornMediator", kNone},
    {"TeacherStudentAcceptStudentMediator", kNone, {"TeacherStudentProxy"}},
    {"TeacherStudentBeforeGetTeacherMediator", kNone, {"TeacherStudentProxy"}},
    {"TeacherStudentEntryMediator", kNone, {"TeacherStudentProxy"}},
    {"TeacherStudentGivePowerMediator", kNone, {"TeacherStudentProxy"}},
    {"TeacherStudentInfoMediator", kNone, {"TeacherStudentProxy", "RoleInfoProxy"}},
    {"TeacherStudentRecommendMediator", kNone, {"TeacherStudentProxy"}},
    {"TeacherStudentSettingMediator", kNone, {"TeacherStudentProxy"}},
    {"TeacherStudentTeacherQualificationMedtor", kNone, {"TeacherStudentProxy"}},
    {"TeacherStudentRecommendStandAloneMediator", kNone, {"TeacherStudentProxy"}},
    {"Panel_SwornMediator", kNone},
    {"SwornMediator", kNone},
};

constexpr std::string_view kCommands[] = {
    "SwornCommand",
};

// clang-format on

}  // namespace

void RegisterSwornClasses(ClassCatalog& catalog) {
    AddPlaceholderProxies(catalog, kProxies);
    AddPlaceholderMediators(catalog, kMediators);
    AddPlaceholderCommands(catalog, kCommands);
}
