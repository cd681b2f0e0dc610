#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The IP-location service's answer, read by field name: a member the answer lacks (or gives as
// null) keeps its default, and members these records do not name are skipped.
struct Point {
    std::string x;
    std::string y;
};

struct Address_Detail {
    std::string city;
    std::int32_t city_code = 0;
    std::string district;
    std::string province;
    std::string street;
    std::string street_number;
};

struct Content {
    std::string address;
    std::optional<Address_Detail> address_detail;
    std::optional<Point> point;
};

struct ResponseBody {
    static constexpr std::size_t kMaxBody = 64 * 1024;

    std::string address;
    std::optional<Content> content;
    std::int32_t status = 0;

    // The answer, or none (logged) for a text that is no JSON object, longer than kMaxBody, or
    // holding a named member of another type.
    static std::optional<ResponseBody> Parse(std::string_view text);
};
