/*
 * Holds the JSON writer to the exact bytes that nlohmann's ordered tree dumps for the same values.
 * Single values go through one helper, and their text is compared with a literal, with the tree's
 * own dump, or with both. The object tests drive one writer through nested begin, key, value and
 * end calls and take the finished text at the end. The literals pin the format itself, so a change
 * in the tree's output would be noticed too.
 */
#include "engine/json/JsonWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

using Engine::JsonWriter;
using Tree = nlohmann::ordered_json;

// Uses a fresh writer for each value, so nothing written earlier can cause a comma or leave bytes
// behind.
template <typename T>
std::string Written(const T& value) {
    JsonWriter writer;
    writer.Write(value);
    return writer.Take();
}

// The saved text is a contract: the writer gives the tree's bytes for every value.
TEST(JsonWriter, NumbersAreTheTreesBytes) {
    struct Case {
        double value;
        const char* text;
    };
    // Whole doubles keep a trailing .0. Up to 15 digits before the point stay plain, as in 1e14;
    // 1e15 has 16 and switches to an exponent, which has at least two digits. NaN and infinity
    // have no JSON form and become null.
    std::vector<Case> cases{
        {0.0, "0.0"},
        {-0.0, "-0.0"},
        {1.5, "1.5"},
        {0.1, "0.1"},
        {-2.25, "-2.25"},
        {1767225600.0, "1767225600.0"},
        {1767225600.25, "1767225600.25"},
        {1e14, "100000000000000.0"},
        {1e15, "1e+15"},
        {1e16, "1e+16"},
        {1e300, "1e+300"},
        {1.5e-7, "1.5e-07"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
        {std::numeric_limits<double>::denorm_min(), "5e-324"},
        {std::nan(""), "null"},
        {std::numeric_limits<double>::infinity(), "null"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Written(c.value), c.text) << c.text;
        EXPECT_EQ(Written(c.value), Tree(c.value).dump()) << c.text;
    }

    // Includes the ends of the integer ranges: the least 64-bit value has no positive counterpart,
    // so negating it as a signed number before printing its digits would overflow.
    std::vector<std::int64_t> wholes{0,
                                     -1,
                                     42,
                                     std::numeric_limits<int>::max(),
                                     std::numeric_limits<int>::min(),
                                     std::numeric_limits<std::int64_t>::max(),
                                     std::numeric_limits<std::int64_t>::min()};
    for (std::int64_t whole : wholes) EXPECT_EQ(Written(whole), Tree(whole).dump());
    EXPECT_EQ(Written(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(Written(-7), "-7");
    EXPECT_EQ(Written(true), "true");
    EXPECT_EQ(Written(false), "false");
}

TEST(JsonWriter, TextsAreEscapedAsTheTreeEscapesThem) {
    struct Case {
        std::string value;
        const char* text;
    };
    // Quotes, backslashes and control characters are escaped; the slash, 0x7f and multi-byte
    // characters pass through. The explicit length 11 keeps the text beyond its embedded zero
    // byte.
    std::vector<Case> cases{
        {"", R"("")"},
        {"order_12", R"("order_12")"},
        {"say \"hi\"", R"("say \"hi\"")"},
        {"back\\slash / slash", R"("back\\slash / slash")"},
        {"tab\tline\nreturn\rfeed\fback\b", R"("tab\tline\nreturn\rfeed\fback\b")"},
        {std::string("nul\0one\x01us\x1f", 11), R"("nul\u0000one\u0001us\u001f")"},
        {"del\x7f", "\"del\x7f\""},
        {"Grüße ✓ 😀", "\"Grüße ✓ 😀\""},
        {"ñ\"\n", "\"ñ\\\"\\n\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Written(c.value), c.text) << c.text;
        EXPECT_EQ(Written(c.value), Tree(c.value).dump()) << c.text;
    }
}

TEST(JsonWriter, BrokenUtf8IsRefusedAsTheTreeRefusesIt) {
    // 0xff never occurs in UTF-8, and 0xc3 opens a two-byte character whose second byte is missing
    // here.
    EXPECT_THROW(Written(std::string("bad \xff byte")), Tree::exception);
    EXPECT_THROW(Written(std::string("cut \xc3")), Tree::exception);
}

TEST(JsonWriter, ListsAndEnums) {
    enum class Kind : std::int32_t { A = 0, B = 2 };
    EXPECT_EQ(Written(std::vector<int>{}), "[]");
    EXPECT_EQ(Written(std::vector<int>{1, -2, 3}), "[1,-2,3]");
    EXPECT_EQ(Written(std::vector<std::vector<std::string>>{{}, {"a", "b\""}}), R"([[],["a","b\""]])");
    // An enum is written as its underlying number, not its name.
    EXPECT_EQ(Written(Kind::B), "2");
}

TEST(JsonWriter, ObjectMembersAreSeparatedByCommas) {
    JsonWriter writer(1);
    writer.BeginObject();
    writer.Key("a");
    writer.Write(1);
    writer.Key("empty");
    writer.BeginObject();
    writer.EndObject();
    writer.Key("list");
    // A vector of bools hands out proxy objects instead of plain bools; they must still come out
    // as true and false.
    writer.Write(std::vector<bool>{true, false});
    writer.EndObject();
    EXPECT_EQ(writer.Take(), R"({"a":1,"empty":{},"list":[true,false]})");
    // Taking the text leaves the writer empty.
    EXPECT_EQ(writer.Size(), 0u);
}

// A number, boolean or enum member is written as one piece, with its key and comma: each kind
// and size of value, first in its object or after another, after an empty object and inside a
// list, gives the tree's bytes; also over the buffer of a longer text, whose bytes stay beyond.
TEST(JsonWriter, OnePieceMembersAreTheTreesBytes) {
    enum class Kind { A = 0, B = 2 };
    for (bool reused : {false, true}) {
        // The finished text is 204 bytes, so the reused run covers the 200 old bytes and goes a
        // little past them; a leftover x would show in the comparison.
        std::string old(200, 'x');
        JsonWriter writer = reused ? JsonWriter(std::move(old), 200) : JsonWriter(1);
        writer.BeginObject();
        writer.Member("t", true);
        writer.Member("f", false);
        writer.Member("kind", Kind::B);
        writer.Key("empty");
        writer.BeginObject();
        writer.EndObject();
        writer.Member("zero", 0);
        writer.Key("inner");
        writer.BeginObject();
        writer.Member("nine", 9);
        writer.Member("ten", 10);
        writer.EndObject();
        writer.Key("list");
        writer.Write(std::vector<int>{});
        writer.Member("least", std::numeric_limits<int>::min());
        writer.Member("most", std::numeric_limits<std::int64_t>::max());
        writer.Member("unsigned", std::numeric_limits<std::uint64_t>::max());
        writer.Member("minus", -1);
        writer.Member("text", std::string("a\"b"));
        writer.Member("last", false);
        writer.EndObject();

        // The ordered tree keeps insertion order, so members must be added here in the order they
        // were written above.
        Tree tree = Tree::object();
        tree["t"] = true;
        tree["f"] = false;
        tree["kind"] = 2;
        tree["empty"] = Tree::object();
        tree["zero"] = 0;
        tree["inner"] = {{"nine", 9}, {"ten", 10}};
        tree["list"] = Tree::array();
        tree["least"] = std::numeric_limits<int>::min();
        tree["most"] = std::numeric_limits<std::int64_t>::max();
        tree["unsigned"] = std::numeric_limits<std::uint64_t>::max();
        tree["minus"] = -1;
        tree["text"] = "a\"b";
        tree["last"] = false;
        EXPECT_EQ(writer.Take(), tree.dump()) << (reused ? "over an old buffer" : "in a new buffer");
    }
}

} // namespace
