// A curve reduced to what its pixel columns can show: each column keeps
// its first, last, lowest and highest point, so that a million points draw
// the same curve in a small file, and stream through in the memory of a
// few hundred.
#pragma once

#include <stddef.h>

#include <vector>

namespace chart {

struct Sample {
    double x, y;
    long index;  // the point's place in the sweep
};

// One curve: its strokes, the pixel column being gathered, and whether the
// line is broken by a gap. A gap always breaks the line; after the first in
// a column, the column's further points are gathered as one, as a pixel
// cannot show more.
class Track {
public:
    std::vector<Sample> samples;  // in order, once Flush has been called
    std::vector<size_t> strokes;  // where each stroke begins in samples

    void Add(const Sample &sample, int column);
    void Gap(int column);
    void Flush();

private:
    Sample first{}, low{}, high{}, last{};
    int column = -1;
    long count = 0;
    bool startsStroke = true, afterGap = false, broken = true;
    int gapColumn = -1;
};

}  // namespace chart
