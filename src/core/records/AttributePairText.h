#pragma once

#include <string_view>

#include "core/records/IdValueVO.h"

// An attribute id and a whole value written as "id|value" in a table text. An empty text is (0, 0);
// a text without "|" or with a piece that is not a decimal number throws std::invalid_argument
// naming the table, so a broken table is reported where it is read.
IdValueVO<int, int> ParseAttributePair(std::string_view text, std::string_view table);
