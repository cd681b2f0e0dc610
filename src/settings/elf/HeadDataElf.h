#pragma once

#include <string>
#include <utility>

// One line of a conversation with the assistant: the speaker's name and head sprite, the text, and
// whether the player said it (bP1) or the assistant.
struct HeadDataElf {
    std::string icon;
    std::string des;
    std::string name;
    bool bP1 = false;

    HeadDataElf() = default;
    HeadDataElf(std::string speaker, std::string head, std::string text, bool flag)
        : icon(std::move(head)), des(std::move(text)), name(std::move(speaker)), bP1(flag) {}
};
