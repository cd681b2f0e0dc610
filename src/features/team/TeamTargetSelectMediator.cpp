#include "features/team/TeamTargetSelectMediator.h"

#include <string_view>

namespace {

constexpr std::string_view kLookups[] = {"TeamProxy"};

}  // namespace

TeamTargetSelectMediator::TeamTargetSelectMediator()
    : PlaceholderMediator(NAME, NAME, kLookups),
      notifier_(this) {}
