// What is printed on and above each key: the main legend on the cap, the f legend in
// gold above it, the g legend in blue on the cap's lower part.
#pragma once

#include <QString>
#include <array>

#include "face/face_design.h"

struct KeyLegend {
    QString main;
    QString f;
    QString g;
};

// By key index.
const std::array<KeyLegend, FaceDesign::kKeyCount>& keyLegends();

// The CLx key's main legend when CLx deletes the last digit.
QString deleteDigitLegend();

// Key indexes whose f legends sit under the one "CLEAR" bracket.
inline constexpr std::array<int, 4> kClearKeys = {26, 27, 28, 29};
inline constexpr int kClxKey = 29;
inline constexpr int kFKey = 33;
inline constexpr int kGKey = 34;
