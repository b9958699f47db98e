// The editor's key labels beside the face's start-up tooltip labels.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "core_fixture.h"
#include "decoder/tooltips.h"

namespace {

class KeyEquivLabels : public CoreTest {};

TEST_F(KeyEquivLabels, EditorTableIsTheTooltipTableWithItsOwnSpellingsAndFourMoreReturns)
{
    const auto editor = Decoder::editorLabels();
    const auto tooltip = Decoder::tooltipLabels();
    EXPECT_EQ(editor.size(), 106u);

    // The six codes where the tables part: 9 and 32 are spelled differently, and 1, 2, 3 and 11
    // have no tooltip. The other 100 labels must match.
    const std::map<std::int64_t, std::string> editorOnly = {{1, "⮐"},  {2, "⮐"}, {3, "⮐"},
                                                            {11, "⮐"}, {9, "TAB"}, {32, "SPACE"}};
    for (const auto& [code, label] : editor) {
        // Looked up first, because tooltip.at would throw for the four codes that the tooltip
        // table lacks.
        if (const auto own = editorOnly.find(code); own != editorOnly.end())
            EXPECT_EQ(label, own->second) << code;
        else
            EXPECT_EQ(label, tooltip.at(code)) << code;
    }
    EXPECT_EQ(tooltip.at(9), "Tab");
    EXPECT_EQ(tooltip.at(32), "space");
    for (std::int64_t code : {1, 2, 3, 11})
        EXPECT_FALSE(tooltip.contains(code)) << code;
}

TEST_F(KeyEquivLabels, EditorNamesExactlyTheAssignableCodes)
{
    const auto editor = Decoder::editorLabels();
    const std::map<std::int64_t, std::string> samples = {{8, "←"},    {10, "LF"},   {12, "FF"}, {13, "⮐"},
                                                         {27, "ESC"}, {127, "DEL"}, {33, "!"},  {34, "\""},
                                                         {43, "+"},   {65, "A"},    {92, "\\"}, {126, "~"}};
    for (const auto& [code, label] : samples)
        EXPECT_EQ(editor.at(code), label) << code;
    // Collects the gaps, so that a code without a label is proved to be absent and not mapped to
    // an empty text.
    std::set<std::int64_t> unnamed;
    for (std::int64_t code = 0; code <= 255; ++code)
        if (!editor.contains(code))
            unnamed.insert(code);
    // 106 labels and 150 gaps make up the 256 codes from 0 to 255, so no label lies outside that
    // range.
    EXPECT_EQ(unnamed.size(), 150u);
    for (std::int64_t code : {0, 4, 7, 14, 26, 28, 31, 128, 233, 255})
        EXPECT_TRUE(unnamed.contains(code)) << code;
    // The map is ordered by code, so its last entry is the highest one named.
    EXPECT_EQ(editor.rbegin()->first, 127);
}

}  // namespace
