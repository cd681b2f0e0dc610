/*
 * Keeps one process-wide string that SetText replaces and GetText copies out; no desktop clipboard
 * is involved.
 */
#include "host/system/Clipboard.h"

#include <utility>

namespace host {

namespace {

std::string& Held() {
    static std::string text;
    return text;
}

}  // namespace

std::string Clipboard::GetText() { return Held(); }

void Clipboard::SetText(std::string text) { Held() = std::move(text); }

void Clipboard::ResetForTests() { Held().clear(); }

}  // namespace host
