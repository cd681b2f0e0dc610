#pragma once

#include <string>
#include <string_view>
#include <vector>

// The texts of the personal page: how a stored birthday and place read into the page's controls,
// and the edit text that request 6102 carries. The edit text is a list of "key|value" parts joined
// by ","; a value is never allowed to carry either separator, so what a player or a stored record
// holds can never add or shift a part.
class PersonalInfoTexts {
public:
    struct Birthday {
        std::string year = "1970";
        std::string mon = "1";
        std::string day = "1";
    };
    struct Place {
        std::string province;
        std::string city;
    };
    struct Edit {
        Birthday birthday;
        Place liveCity;
        Place homeTown;
        int gender = 0;
        std::vector<std::string> tags;
    };

    static constexpr const char* kNoProvince = "外太空";
    static constexpr const char* kNoCity = "外星球";

    // Year, month and day of "Y-M-D" (the day is the rest after the second "-"); an empty text,
    // or one without two "-", reads 1970-1-1.
    static Birthday ReadBirthday(std::string_view text);
    // Province and city of "P-C" (the city is the rest after the first "-"); an empty text reads
    // as the two captions of nowhere, a text without "-" is a province without a city.
    static Place ReadPlace(std::string_view text);

    // "birthday|Y-M-D,liveCity|P-C,homeTown|P-C,gender|G,tags|A_B". A tag holding ",", "|" or
    // "_", or a place part holding "," or "|", is left out (and logged); a birthday part holding
    // "," or "|" sends 1970-1-1.
    static std::string EditText(const Edit& edit);

    // Whether a value may stand in the edit text as it is.
    static bool FitsValue(std::string_view value);
    static bool FitsTag(std::string_view tag);
};
