#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "base/text/LocalizationText.h"

// The battle screens' texts: a key's text, with "{0}", "{1}"... replaced by the arguments in turn.
namespace battle_text {

inline std::string Key(std::string_view key) { return LocalizationText::GetText(key); }

inline std::string Fill(std::string text, std::initializer_list<std::string> args) {
    int i = 0;
    for (const std::string& arg : args) {
        const std::string mark = "{" + std::to_string(i++) + "}";
        for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + arg.size()))
            text.replace(at, mark.size(), arg);
    }
    return text;
}

inline std::string Key(std::string_view key, std::initializer_list<std::string> args) {
    return Fill(Key(key), args);
}

}  // namespace battle_text
