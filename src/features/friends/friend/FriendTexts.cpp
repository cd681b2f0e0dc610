/*
 * Copies the argument views into owned strings and hands them, in order, to TextFormat.
 */
#include "features/friends/friend/FriendTexts.h"

#include "base/text/TextFormat.h"

std::string FormatFriendText(std::string text, std::initializer_list<std::string_view> arguments) {
    return TextFormat::FormatPositional(text, std::vector<std::string>(arguments.begin(), arguments.end()));
}
