// The face's pictures, drawn with QPainter at design size (one pixel per unit).
#pragma once

#include <QImage>
#include <QString>
#include <vector>

struct NamedImage {
    QString fileName;
    QImage image;
};

// The display glyphs: 20 cells of 80 x 120 and the two 20 x 36 separators.
std::vector<NamedImage> glyphImages();
// The top band around the display window, 2400 x 440.
QImage frameImage();

enum class Highlight { None, F, G };
// A keyboard picture, 2400 x 960; deleteDigit labels CLx for deleting a digit.
QImage keyboardImage(bool deleteDigit, Highlight highlight);

// A tape tool button face, 60 x 60 in three slices.
QImage buttonImage(bool green);

// Throws std::runtime_error unless "DejaVu Sans" itself is installed and has a glyph
// for every character of every legend: a substitute font would change the face.
void checkLegendFont();
