#include "features/circle/TakePhotoMediator.h"

#include <string_view>

namespace {

constexpr std::string_view kLookups[] = {"TakePhotoProxy"};

}  // namespace

TakePhotoMediator::TakePhotoMediator()
    : PlaceholderMediator(NAME, NAME, kLookups), notifier_(this) {}
