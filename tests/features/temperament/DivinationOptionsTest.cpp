// The realm's divination options: each turns the desk on, values are read whole, and a malformed
// value is refused with its text.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "realm/temperament/DivinationOptions.h"

namespace {

// What one call of Take left behind. The error text and the options are kept apart from the taken
// flag, because a malformed value counts as taken and still reports an error.
struct Parsed {
    bool taken = false;
    std::string error;
    realm::DivinationOptions options;
};

// The words come by value because argv needs writable char pointers. These point into the strings
// of this copy, which live until the function returns; the options are returned by value. The
// index starts at 0, on the option itself.
Parsed Take(std::vector<std::string> words) {
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    Parsed parsed;
    int i = 0;
    parsed.taken = parsed.options.Take(i, static_cast<int>(argv.size()), argv.data(), parsed.error);
    return parsed;
}

TEST(DivinationOptionsTest, EachOptionTurnsTheDeskOnAndMalformedValuesAreRefused) {
    struct Case {
        std::vector<std::string> words;
        bool taken, on;
        const char* error;
    };
    // A malformed value is taken with an error and leaves the desk off. An option at the end of
    // the line without its value is not taken and gives no text, just like a foreign option. The
    // validity accepts whole seconds only, so 1.5 is refused there while the close accepts 2.5.
    const Case cases[] = {
        {{"--divination"}, true, true, ""},
        {{"--divination-valid", "90"}, true, true, ""},
        {{"--divination-close", "2.5"}, true, true, ""},
        {{"--divination-valid", "1.5"}, true, false, "--divination-valid needs whole SECONDS, not '1.5'"},
        {{"--divination-valid", "-1"}, true, false, "--divination-valid needs whole SECONDS, not '-1'"},
        {{"--divination-close", "soon"}, true, false, "--divination-close needs SECONDS, not 'soon'"},
        {{"--divination-close"}, false, false, ""},
        {{"--growth"}, false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words.front());
        const Parsed parsed = Take(c.words);
        EXPECT_EQ(parsed.taken, c.taken);
        EXPECT_EQ(parsed.options.on, c.on);
        EXPECT_EQ(parsed.error, c.error);
    }
    EXPECT_EQ(Take({"--divination-valid", "90"}).options.validSeconds, 90);
    // 2.5 has an exact binary form, so comparing for equality is sound here.
    EXPECT_EQ(Take({"--divination-close", "2.5"}).options.closeSeconds, 2.5);
}

}  // namespace
