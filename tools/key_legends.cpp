/*
 * Supplies the text printed on the keys as one constant table, in which a row's position is the
 * key index. The arrow for the digit-deleting CLx key comes from its own function, because the
 * table has room for one main legend per key. An empty string marks a legend the key lacks.
 */
#include "key_legends.h"

const std::array<KeyLegend, FaceDesign::kKeyCount>& keyLegends()
{
    // The g legends of the digit keys and the point are the statistics, date and
    // mode functions they reach; f on a digit sets FIX and carries no legend.
    static const std::array<KeyLegend, FaceDesign::kKeyCount> legends = {{
        {"0", "", "x\u0304"},             // 0
        {"1", "", "x\u0302,r"},           // 1
        {"2", "", "\u0177,r"},            // 2
        {"3", "", "n!"},                  // 3
        {"4", "", "D.MY"},                // 4
        {"5", "", "M.DY"},                // 5
        {"6", "", "x\u0304w"},            // 6
        {"7", "", "BEG"},                 // 7
        {"8", "", "END"},                 // 8
        {"9", "", "MEM"},                 // 9
        {"\u00f7", "", ""},               // 10
        {"n", "AMORT", "12\u00d7"},       // 11
        {"i", "INT", "12\u00f7"},         // 12
        {"PV", "NPV", "CFo"},             // 13
        {"PMT", "RND", "CFj"},            // 14
        {"FV", "IRR", "Nj"},              // 15
        {"CHS", "", "DATE"},              // 16
        {"\u00d7", "", ""},               // 17
        {"y\u02e3", "PRICE", "\u221ax"},  // 18
        {"1/x", "YTM", "e\u02e3"},        // 19
        {"%T", "SL", "LN"},               // 20
        {"\u0394%", "SOYD", "FRAC"},      // 21
        {"%", "DB", "INTG"},              // 22
        {"EEX", "", "\u0394DYS"},         // 23
        {"\u2212", "\u263c\u2212", ""},   // 24: f - dims the display
        {"R/S", "P/R", "PSE"},            // 25
        {"SST", "\u03a3", "BST"},         // 26
        {"R\u2193", "PRGM", "GTO"},       // 27
        {"x\u21c4y", "FIN", "x\u2264y"},  // 28
        {"CLx", "REG", "x=0"},            // 29
        {"ENTER", "PREFIX", "LSTx"},      // 30
        {"+", "\u263c+", ""},             // 31: f + brightens it
        {"ON", "HELP", "SET"},            // 32
        {"f", "", ""},                    // 33
        {"g", "", ""},                    // 34
        {"STO", "", ""},                  // 35
        {"RCL", "", ""},                  // 36
        {".", "", "s"},                   // 37
        {"\u03a3+", "", "\u03a3\u2212"},  // 38
    }};
    // The table is built on the first call, and later calls return the same object.
    return legends;
}

// Row 29 stays "CLx" regardless, so the caller has to substitute this arrow.
QString deleteDigitLegend() { return QStringLiteral("\u2190"); }
