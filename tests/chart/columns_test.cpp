// A curve reduced to its pixel columns: what each column keeps, and where
// gaps break the line.
#include "columns.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Points as (column, y), or a gap where y is absent; the kept indexes, and
// where each stroke begins among them.
struct ColumnCase {
    const char *name;
    std::vector<std::pair<int, double>> points;  // y below -1000: a gap
    std::vector<long> kept;
    std::vector<size_t> strokes;
};

TEST(Columns, EachKeepsItsFirstLowestHighestAndLastInOrder)
{
    const double Gap = -1e9;
    const ColumnCase cases[] = {
        {"one a column", {{0, 1}, {1, 2}, {2, 3}}, {0, 1, 2}, {0}},
        {"a column's extremes", {{0, 5}, {0, 9}, {0, 1}, {0, 7}, {0, 6}, {1, 0}}, {0, 1, 2, 4, 5}, {0}},
        {"lowest before highest", {{0, 5}, {0, 1}, {0, 9}, {0, 6}}, {0, 1, 2, 3}, {0}},
        {"first and last the extremes", {{0, 1}, {0, 2}, {0, 3}}, {0, 2}, {0}},
        {"a gap breaks the line", {{0, 1}, {1, Gap}, {2, 3}, {3, 4}}, {0, 2, 3}, {0, 1}},
        {"a point alone between gaps", {{0, Gap}, {1, 2}, {2, Gap}}, {1}, {0}},
        // after a gap in a column, the rest of that column is one stroke
        {"a gap inside a column", {{0, 1}, {0, Gap}, {0, 3}, {0, 2}, {1, 5}}, {0, 2, 3, 4}, {0, 1}},
    };
    for (const ColumnCase &c : cases) {
        SCOPED_TRACE(c.name);
        chart::Track track;
        long index = 0;
        for (const auto &point : c.points) {
            if (point.second < -1000)
                track.Gap(point.first);
            else
                track.Add({static_cast<double>(index), point.second, index}, point.first);
            index++;
        }
        track.Flush();
        std::vector<long> kept;
        for (const chart::Sample &sample : track.samples)
            kept.push_back(sample.index);
        EXPECT_EQ(kept, c.kept);
        EXPECT_EQ(track.strokes, c.strokes);
    }
}

}  // namespace
