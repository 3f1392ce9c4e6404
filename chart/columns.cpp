/*
 * Samples arrive in sweep order and are gathered one pixel column at a time, in count, first, low,
 * high and last. A new column or a gap makes Flush append them, and the caller flushes once more
 * after the last point.
 */
#include "columns.h"

namespace chart {

void Track::Add(const Sample &sample, int at)
{
    if (count && at != column)
        Flush();
    if (!count) {
        column = at;
        first = low = high = sample;
        startsStroke = broken;
        afterGap = gapColumn == at;
    } else {
        low = sample.y < low.y ? sample : low;
        high = sample.y > high.y ? sample : high;
    }
    last = sample;
    count++;
    broken = false;
}

void Track::Gap(int at)
{
    if (!(count && column == at && afterGap))
        Flush();
    broken = true;
    gapColumn = at;
}

void Track::Flush()
{
    if (!count)
        return;
    if (startsStroke)
        strokes.push_back(samples.size());
    Sample kept[4] = {first, low, high, last};
    // Only the middle two can be out of order: y values 2, 9, 1, 4 give low after high. Once
    // sorted, a point kept twice has its copies side by side, and the index test drops them.
    if (kept[1].index > kept[2].index) {
        Sample swap = kept[1];
        kept[1] = kept[2];
        kept[2] = swap;
    }
    long previous = -1;
    for (const Sample &sample : kept)
        if (sample.index != previous) {
            samples.push_back(sample);
            previous = sample.index;
        }
    count = 0;
}

}  // namespace chart
