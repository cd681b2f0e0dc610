#include "features/sworn/RegisterSwornClasses.h"

#include <string_view>

#include "core/facade/ClassCatalog.h"
#include "core/facade/PlaceholderRow.h"

namespace {

constexpr auto kNone = PlaceholderRow::Model::None;
constexpr auto kModel = PlaceholderRow::Model::Registers;

// Sworn brothers and mentorship.
// Not built yet: its classes stand as placeholders (core/facade/Placeholders.h), one row each with
// the class, whether it is a data model and, when it differs from the class, its registration name.
// The proxies each constructor looks up are in core/facade/ConstructorLookups.cpp.
// clang-format off
const PlaceholderRow kProxies[] = {
    {"NewSwornProxy", kNone},
    {"TeacherStudentProxy", kModel},
    {"SwornProxy", kNone},
};

const PlaceholderRow kMediators[] = {
    {"NewSwornMediator", kNone},
    {"TeacherStudentAcceptStudentMediator", kNone},
    {"TeacherStudentBeforeGetTeacherMediator", kNone},
    {"TeacherStudentEntryMediator", kNone},
    {"TeacherStudentGivePowerMediator", kNone},
    {"TeacherStudentInfoMediator", kNone},
    {"TeacherStudentRecommendMediator", kNone},
    {"TeacherStudentSettingMediator", kNone},
    {"TeacherStudentTeacherQualificationMedtor", kNone},
    {"TeacherStudentRecommendStandAloneMediator", kNone},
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
