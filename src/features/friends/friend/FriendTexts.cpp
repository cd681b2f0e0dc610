#include "features/friends/friend/FriendTexts.h"

std::string FormatFriendText(std::string text, std::initializer_list<std::string_view> arguments) {
    std::size_t index = 0;
    for (std::string_view argument : arguments) {
        const std::string mark = "{" + std::to_string(index++) + "}";
        for (std::size_t at = text.find(mark); at != std::string::npos;
             at = text.find(mark, at + argument.size()))
            text.replace(at, mark.size(), argument);
    }
    return text;
}
