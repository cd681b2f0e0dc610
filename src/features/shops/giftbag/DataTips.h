#pragma once

#include <string>

// One content line of the gift-bag popup: an item id and its count, as the table's texts.
struct DataTips {
    std::string id;
    std::string number;
    std::string resourcetype;
};
