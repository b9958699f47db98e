// Presses calculator keys by their labels, through the decoder, by key index:
//   keys("12 ENTER 3 +"), keys("f NPV"), keys("STO + 1"), keys("g CFj").
//
// Labels (one token each, separated by blanks):
//   digits 0-9 ("12" presses 1 then 2; "1.5" presses 1, point, 5)
//   /  n  i  PV  PMT  FV  CHS          (÷ also accepted)
//   *  y^x  1/x  %T  D%  %  EEX        (× and ∆% also accepted)
//   -  R/S  SST  RDN  x<>y  CLx  ENTER (R↓ and x⇄y also accepted)
//   +  ON  f  g  STO  RCL  .  S+       (Σ+ also accepted)
// The gold and blue labels name the key they sit on; they do not press f or g:
//   AMORT INT NPV RND IRR PRICE YTM SL SOYD DB P/R CLEAR-S CLEAR-PRGM CLEAR-FIN
//   CLEAR-REG PREFIX          (write "f NPV")
//   12x 12/ CFo CFj Nj DATE sqrt e^x LN FRAC INTG DDYS BEG END MEM PSE BST GTO
//   x<=y x=0 LSTx S-          (write "g CFj")
// An unknown label throws std::invalid_argument.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

#include "decoder/decoder.h"
#include "decoder/key_codes.h"

namespace KeyHelper {

inline const std::unordered_map<std::string_view, int>& labelCodes()
{
    // clang-format off
    static const std::unordered_map<std::string_view, int> codes = {
        {"/", 10}, {"÷", 10}, {"n", 11}, {"i", 12}, {"PV", 13}, {"PMT", 14}, {"FV", 15}, {"CHS", 16},
        {"*", 20}, {"×", 20}, {"y^x", 21}, {"1/x", 22}, {"%T", 23}, {"D%", 24}, {"∆%", 24}, {"%", 25},
        {"EEX", 26}, {"-", 30}, {"R/S", 31}, {"SST", 32}, {"RDN", 33}, {"R↓", 33}, {"x<>y", 34},
        {"x⇄y", 34}, {"CLx", 35}, {"ENTER", 36}, {"+", 40}, {"ON", 41}, {"f", 42}, {"g", 43},
        {"STO", 44}, {"RCL", 45}, {".", 48}, {"S+", 49}, {"Σ+", 49},
        // gold
        {"AMORT", 11}, {"INT", 12}, {"NPV", 13}, {"RND", 14}, {"IRR", 15}, {"PRICE", 21}, {"YTM", 22},
        {"SL", 23}, {"SOYD", 24}, {"DB", 25}, {"P/R", 31}, {"CLEAR-S", 32}, {"CLEAR-PRGM", 33},
        {"CLEAR-FIN", 34}, {"CLEAR-REG", 35}, {"PREFIX", 36},
        // blue
        {"12x", 11}, {"12/", 12}, {"CFo", 13}, {"CFj", 14}, {"Nj", 15}, {"DATE", 16}, {"sqrt", 21},
        {"e^x", 22}, {"LN", 23}, {"FRAC", 24}, {"INTG", 25}, {"DDYS", 26}, {"BEG", 7}, {"END", 8},
        {"MEM", 9}, {"PSE", 31}, {"BST", 32}, {"GTO", 33}, {"x<=y", 34}, {"x=0", 35}, {"LSTx", 36},
        {"S-", 49},
    };
    // clang-format on
    return codes;
}

inline int keyIndex(std::string_view label)
{
    if (auto it = labelCodes().find(label); it != labelCodes().end())
        return Decoder::keyIndexOf(it->second);
    if (label.size() == 1 && label[0] >= '0' && label[0] <= '9')
        return Decoder::keyIndexOf(label[0] - '0');
    throw std::invalid_argument("no calculator key is labelled '" + std::string(label) + "'");
}

inline void press(std::string_view label) { Decoder::kbdDown(keyIndex(label)); }
inline void release(std::string_view label) { Decoder::kbdUp(keyIndex(label)); }

inline void tap(std::string_view label)
{
    press(label);
    release(label);
}

inline bool isNumber(std::string_view token)
{
    return token.find_first_not_of("0123456789.") == std::string_view::npos &&
           token.find_first_of("0123456789") != std::string_view::npos;
}

// Presses and releases each key of a blank-separated sequence of labels.
inline void keys(std::string_view sequence)
{
    std::size_t start = 0;
    while ((start = sequence.find_first_not_of(' ', start)) != std::string_view::npos) {
        const std::size_t end = std::min(sequence.find(' ', start), sequence.size());
        const std::string_view token = sequence.substr(start, end - start);
        if (labelCodes().contains(token) || !isNumber(token))
            tap(token);
        else
            for (char c : token)
                tap(std::string_view(&c, 1));
        start = end;
    }
}

}  // namespace KeyHelper

using KeyHelper::keys;
