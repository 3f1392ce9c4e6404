// A chart as one self-contained SVG document, written by hand: the swept
// quantity across, a panel for each quantity drawn, stacked on the same x
// axis, and a curve in each panel for each point of a second sweep.
#pragma once

#include "axis.h"
#include "columns.h"

#include <string>
#include <string_view>
#include <vector>

namespace chart {

const int Width = 760;
const int PlotLeft = 96;
const int PlotRight = 736;
const int Columns = PlotRight - PlotLeft;  // one pixel each
const long CurveLimit = 12;                // one colour each

struct Panel {
    std::string quantity, unit;  // for the attributes a reader of the file takes
    std::string heading;         // shown above the plot
    Axis y;
    std::vector<const Track *> curves;
};

struct Document {
    std::string title, desc;           // for assistive technology
    std::vector<std::string> command;  // lines at the top, in monospace
    std::string legendHeading;         // empty: no legend
    std::vector<std::string> legend;   // each curve's name
    Axis x;
    std::string xHeading;
    std::vector<Panel> panels;       // none: an empty placeholder
    std::vector<std::string> notes;  // lines under the chart
};

// How a text is shown before its markup is escaped: the program that draws
// says, as a terminal-safe table writer would (controls and bytes that are
// not UTF-8 as U+FFFD).
using ShowText = void (*)(std::string &out, std::string_view text);

// Appends the document to out, calling flush now and then so that a long
// curve need not be held whole.
void WriteSvg(const Document &document, std::string &out, void (*flush)(), ShowText show);

// Lines of at most width characters, broken at blanks where there are any,
// never inside a character.
std::vector<std::string> Wrapped(const std::string &text, size_t width);

}  // namespace chart
