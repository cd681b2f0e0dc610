#pragma once

#include <string>
#include <string_view>

// A value for a URL's query, percent-encoded but for the unreserved characters. Values read from
// the package's files (a channel, a version) may carry a stray line break or "&", which must not
// change the query they go into.
std::string EncodeQueryValue(std::string_view value);
