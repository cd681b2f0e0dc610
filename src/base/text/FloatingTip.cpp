#include "base/text/FloatingTip.h"

#include <utility>

namespace {
FloatingTip::Sink& installed() {
    static FloatingTip::Sink sink;
    return sink;
}
}  // namespace

void FloatingTip::Show(const std::string& text) {
    if (installed()) installed()(text);
}

void FloatingTip::Install(Sink sink) { installed() = std::move(sink); }
