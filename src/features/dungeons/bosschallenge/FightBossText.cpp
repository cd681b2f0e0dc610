#include "features/dungeons/bosschallenge/FightBossText.h"

#include "base/text/LocalizationText.h"

namespace FightBossText {

std::string Text(std::string_view key) { return LocalizationText::GetText(key); }

std::string Format(std::string_view key, std::initializer_list<std::string> values) {
    std::string format = Text(key);
    int index = 0;
    for (const std::string& value : values) {
        const std::string mark = "{" + std::to_string(index++) + "}";
        for (std::size_t at = format.find(mark); at != std::string::npos; at = format.find(mark, at + value.size()))
            format.replace(at, mark.size(), value);
    }
    return format;
}

}  // namespace FightBossText
