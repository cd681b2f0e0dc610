#include "features/team/TeamTargetSelectMediator.h"

#include "core/facade/ConstructorLookups.h"

TeamTargetSelectMediator::TeamTargetSelectMediator()
    : PlaceholderMediator(NAME, NAME, ConstructorLookups::Of(NAME)), notifier_(this) {}
