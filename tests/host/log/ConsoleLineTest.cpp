#include "host/log/ConsoleLine.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <streambuf>
#include <string>
#include <thread>
#include <vector>

namespace {

TEST(ConsoleLine, ControlBytesAreShownNotSent) {
    struct Case {
        std::string text;
        std::string shown;
    };
    const Case cases[] = {
        {"[世界] 坏\x1b[2J", "[世界] 坏\\x1b[2J"},
        {std::string("a\0b", 3), "a\\0b"},
        {"bell\x07 del\x7f", "bell\\x07 del\\x7f"},
        {"tab\tstays", "tab\tstays"},
        {"two\nlines\r", "two\\nlines\\r"},
        // C1 characters: U+009B is a terminal's one-byte CSI.
        {"csi\xC2\x9B"
         "2J nbsp\xC2\xA0",
         "csi\\u009b2J nbsp\xC2\xA0"},
        // Bytes of no character are shown as bytes, so that a terminal in another encoding reads none.
        {"cut\x9B\xE4\xB8", "cut\\x9b\\xe4\\xb8"},
        {"江湖 0/1", "江湖 0/1"},
    };
    for (const Case& c : cases) EXPECT_EQ(host::ConsoleLine::Escaped(c.text), c.shown) << c.shown;
    EXPECT_EQ(host::ConsoleLine::Escaped("at a\nat b\x1b", true), "at a\nat b\\x1b");
}

// Records each piece the stream hands on, as the unbuffered standard error would write it.
class Pieces : public std::streambuf {
public:
    std::vector<std::string> pieces;

protected:
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        pieces.emplace_back(s, static_cast<std::size_t>(n));
        return n;
    }
    int_type overflow(int_type c) override {
        if (c != traits_type::eof()) pieces.emplace_back(1, traits_type::to_char_type(c));
        return c;
    }
};

TEST(ConsoleLine, GoesOutInOnePiece) {
    Pieces buffer;
    std::ostream out(&buffer);
    host::ConsoleLine::Write(out, "client: ", "chat: [世界] 坏\x1b[2J");
    host::ConsoleLine::Write(out, "client: ", "");
    EXPECT_EQ(buffer.pieces, (std::vector<std::string>{"client: chat: [世界] 坏\\x1b[2J\n", "client: \n"}));
}

// Another process's lines on the same terminal never land inside one of ours: two writers sharing
// standard error each write whole lines.
TEST(ConsoleLine, StandardErrorLinesOfTwoWritersNeverTear) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("ConsoleLine_" + std::to_string(::getpid()) + ".txt");
    const int target = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND, 0600);
    ASSERT_GE(target, 0);
    const int saved = ::dup(STDERR_FILENO);
    ASSERT_GE(::dup2(target, STDERR_FILENO), 0);
    const auto writer = [](const char* who) {
        for (int i = 0; i < 2000; ++i)
            host::ConsoleLine::WriteToStandardError(who, "sworn request " + std::to_string(i));
    };
    std::thread other(writer, "realm: ");
    writer("client: ");
    other.join();
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    ::close(target);
    std::ifstream in(file);
    std::string line;
    int count = 0;
    while (std::getline(in, line)) {
        ++count;
        const bool whole =
            line.rfind("client: sworn request ", 0) == 0 || line.rfind("realm: sworn request ", 0) == 0;
        EXPECT_TRUE(whole) << line;
        if (!whole) break;
    }
    EXPECT_EQ(count, 4000);
    std::filesystem::remove(file);
}

}  // namespace
