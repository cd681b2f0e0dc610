/*
 * Builds the mediator from NAME and binds its notifier to itself.
 */
#include "features/circle/TakePhotoMediator.h"

#include "core/facade/ConstructorLookups.h"

TakePhotoMediator::TakePhotoMediator()
    : PlaceholderMediator(NAME, NAME, ConstructorLookups::Of(NAME)), notifier_(this) {}
