// Key tooltips from the table of keyboard equivalents.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core_fixture.h"
#include "decoder/tooltips.h"
#include "key_helper.h"

namespace {

using DecoderTooltips = CoreTest;

TEST_F(DecoderTooltips, LabelTableNamesPrintableAndControlKeys)
{
    const auto labels = Decoder::tooltipLabels();
    // The 95 printable codes 32 to 126, code 127 and the six control codes 8, 9, 10, 12, 13 and 27
    // add up to 102.
    EXPECT_EQ(labels.size(), 102u);
    const std::map<std::int64_t, std::string> samples = {
        {8, "←"},      {9, "Tab"}, {10, "LF"}, {12, "FF"}, {13, "⮐"}, {27, "ESC"},
        {32, "space"}, {33, "!"},  {34, "\""}, {92, "\\"}, {126, "~"},  {127, "DEL"}};
    for (const auto& [code, label] : samples)
        EXPECT_EQ(labels.at(code), label) << code;
    // These codes lie in the gaps between labelled control codes or just outside the table, where
    // an off-by-one range would show.
    for (std::int64_t code : {0, 7, 11, 14, 26, 28, 31, 128, 200})
        EXPECT_FALSE(labels.contains(code)) << code;
}

TEST_F(DecoderTooltips, DefaultEquivalentsGiveEveryKeyItsPcKey)
{
    const auto tips = Decoder::keyTooltips(Settings_Vars::keyAsciiEquiv);
    // One tooltip for each of the 39 keys, so no key is left without an equivalent; the samples
    // below check the text.
    EXPECT_EQ(tips.size(), 39u);
    const std::map<const char*, const char*> expected = {
        {"0", "0"},   {"9", "9"},  {"n", "n"},      {"i", "i"},   {"PV", "p"},
        {"PMT", "m"}, {"FV", "v"}, {"CHS", "c"},    {"/", "/"},   {"*", "*"},
        {"-", "-"},   {"+", "+"},  {"R/S", "R"},    {"SST", "S"}, {"RDN", "D"},
        {"ON", "q"},  {"f", "f"},  {"g", "g"},      {"STO", "s"}, {"RCL", "r"},
        {".", "."},   {"S+", "z"}, {"x<>y", "Tab"}, {"CLx", "←"}, {"ENTER", "⮐"},
    };
    for (const auto& [key, tip] : expected)
        EXPECT_EQ(tips.at(KeyHelper::keyIndex(key)), tip) << key;
}

TEST_F(DecoderTooltips, UnlabelledCodesAndForeignIndexesLeaveTooltipsAlone)
{
    // clang-format off
    const std::map<std::int64_t, std::int64_t> equiv = {
        {11, 3}, {31, 4}, {200, 5},   // no label
        {65, 6}, {66, 6},             // the later code decides
        {34, 7}, {92, 8},
        {67, 39}, {68, -1}, {69, 1000000},  // no such key
    };
    // clang-format on
    const auto tips = Decoder::keyTooltips(equiv);
    EXPECT_EQ(tips, (std::map<int, std::string>{{6, "B"}, {7, "\""}, {8, "\\"}}));
}

}  // namespace
