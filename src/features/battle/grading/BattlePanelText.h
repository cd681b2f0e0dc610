#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "base/text/LocalizationText.h"
#include "base/text/TextFormat.h"

// The battle screens' texts: a key's text, with "{0}", "{1}"... taking the arguments by number.
namespace battle_text {

inline std::string Key(std::string_view key) { return LocalizationText::GetText(key); }

inline std::string Fill(std::string_view text, std::initializer_list<std::string> args) {
    return TextFormat::FormatPositional(text, args);
}

inline std::string Key(std::string_view key, std::initializer_list<std::string> args) {
    return Fill(Key(key), args);
}

}  // namespace battle_text
