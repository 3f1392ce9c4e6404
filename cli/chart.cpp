// A sweep drawn as one SVG chart: the sweep loop, which reads each point's
// texts as the table writes them, and what the chart says in words. The
// axes, the reduction to pixel columns and the SVG are the chart library's.
#include "axis.h"
#include "cli.h"
#include "columns.h"
#include "svg.h"

#include <math.h>

namespace {

using chart::Axis;
using chart::Track;
using chart::Whole;

// clang-format off
const size_t TitleWidth   = 100;  // characters a line of the command holds
// Counted after wrapping: a command that wraps to five lines keeps its first three, the last with
// an ellipsis added.
const size_t TitleLines   = 3;
const size_t NoteWidth    = 110;
const size_t ListedRuns   = 8;    // runs of points a message lists
// clang-format on

// The unit of an axis in the symbols engineers write; the tables keep the
// lists' own texts. A quantity without a unit list is named by itself.
const struct {
    const char *quantity;  // nullptr: any with this unit
    const char *unit;
    const char *symbol;
} Symbols[] = {
    {nullptr, "Hz", "Hz"},
    {nullptr, "kHz", "kHz"},
    {nullptr, "mHz", "MHz"},  // the list's "mHz" is megahertz
    {nullptr, "mh", "mH"},
    {nullptr, "uh", "\xc2\xb5H"},
    {nullptr, "uf",
     "\xc2\xb5"
     "F"},
    {nullptr, "pf", "pF"},
    {nullptr, "Ohms", "\xce\xa9"},
    {nullptr, "kOhms", "k\xce\xa9"},
    {nullptr, "mOhms", "M\xce\xa9"},  // and "mOhms" megohms
    {nullptr, "meters", "m"},
    {nullptr, "cm", "cm"},
    {nullptr, "mm", "mm"},
    {nullptr, "inches", "in"},
    {nullptr, "feet/in", "ft"},  // drawn in feet
    {"al", "", "\xc2\xb5H per 100 turns"},
    {"r25", "", "\xce\xa9"},
    {"resistance", "", "\xce\xa9"},
    {"temperature", "",
     "\xc2\xb0"
     "C"},
    {"beta", "", "K"},
};

// A value of the chart: a point's text or a result's, read exactly as the
// sweep reads its bounds; false for any other text.
bool ValueOf(std::string_view text, Decimal &decimal, double &value)
{
    if (!ReadDecimal(text, decimal))
        return false;
    // Written only once the text has been read, so on false the caller's value is as it was;
    // PointValue counts on that.
    value = DecimalValue(decimal);
    return true;
}

// Zero, or a magnitude from 1e-300 to 1e300, decided on the exact decimal:
// its first digit's place is from 10^-300 to 10^299, or it is 1e300.
bool InRange(const Decimal &value)
{
    // The exponent belongs to the last digit, so the first digit stands size - 1 places higher:
    // digits 25 with exponent 3 are 25000, first place 4.
    int64_t first = value.exponent + static_cast<int64_t>(value.digits.size()) - 1;
    // At place 300 the single digit 1 passes, while 1.5e300, with digits 15, is refused. Zero is
    // let through before its place is looked at.
    return IsZero(value) || (first >= -300 && (first < 300 || (first == 300 && value.digits == "1")));
}

// Gives 0 for a text that is no decimal. CheckChart refuses such points in the first sweep, the
// one sweep whose points are read here; the second sweep's points serve as labels.
double PointValue(std::string_view text)
{
    Decimal decimal;
    double value = 0;
    ValueOf(text, decimal, value);
    return value;
}

// A field's text as a number: a decimal, or feet and inches (35' 1.71"),
// drawn in feet; false where it is none or beyond what a chart draws.
bool TextValue(std::string_view text, double &value, bool &feet)
{
    Decimal decimal;
    feet = false;
    if (ValueOf(text, decimal, value))
        return InRange(decimal);
    // Not a plain decimal, so it must be feet. For 35' 1.71" the mark is at 2, the feet are 35,
    // the rest is a space, 1.71 and a double quote, and the value is 35 + 1.71 / 12 = 35.1425.
    size_t mark = text.find('\'');
    if (mark == std::string_view::npos || !ValueOf(text.substr(0, mark), decimal, value) || !InRange(decimal))
        return false;
    // Set before the inches are checked, so it means something only when the result is true;
    // Compute looks at it after that test.
    feet = true;
    std::string_view inches = text.substr(mark + 1);
    double part;
    if (inches.empty())
        return true;
    // Three characters are the least that can hold the space, one digit and the closing quote;
    // substr then takes what lies between the first and the last.
    if (inches.size() < 3 || inches[0] != ' ' || inches.back() != '"' ||
        !ValueOf(inches.substr(1, inches.size() - 2), decimal, part) || !InRange(decimal))
        return false;
    value += part / 12;
    return true;
}

// Log where a positive range spans two decades or more, unless told.
Axis AxisOf(Scale scale, double low, double high)
{
    // Unset and Auto both leave the choice to WantsLog. A forced log axis needs low above zero:
    // CheckChart sees to that for x, and Compute keeps values at or below zero out of a y range.
    bool log = scale == Scale::Log || (scale != Scale::Linear && chart::WantsLog(low, high));
    return log ? chart::LogAxis(low, high) : chart::LinearAxis(low, high);
}

// Starts inside out, low above high, so low <= high is the test for having taken in at least one
// value. Compute and Write both use it to tell an empty panel.
struct Range {
    double low = HUGE_VAL, high = -HUGE_VAL;
    size_t lowest = 0, highest = 0;  // the first of count to reach each

    void Add(double v, size_t count = 0)
    {
        // Two separate tests, since the first value has to set both ends. Being strict, they keep
        // the first index among equal values.
        if (v < low) {
            low = v;
            lowest = count;
        }
        if (v > high) {
            high = v;
            highest = count;
        }
    }
};

// A list's points come in any order.
Range PointRange(const Sweep &sweep)
{
    // For points 5, 1, 3 this gives lowest 1 and highest 0, the indexes from which Write quotes
    // the points' own texts: "from 1 to 5".
    Range range;
    for (size_t i = 0; i < sweep.points.Count(); i++)
        range.Add(PointValue(sweep.points[i]), i);
    return range;
}

// What one quantity of the command draws, with a track for each curve. It becomes used once a
// computation writes the quantity's field, even if no value can be drawn; Write then still shows
// the panel and says it has no point to draw.
struct Panel {
    bool used = false;
    bool feet = false;
    Range range;
    std::string lowText, highText;
    std::vector<Track> curves;
    Axis axis;
};

// What kept points from the chart, with the points, in runs of indexes.
struct Note {
    std::string text;
    long count = 0;
    long listed = 0;
    bool full = false;
    std::vector<std::pair<long, long>> runs;

    // Indexes must come in ascending order, as Compute gives them, for neighbours to join: 3, 4, 7
    // make the runs 3 to 4 and 7 to 7. A point that would open a ninth run is counted but not
    // listed, and Write reports count - listed as "more".
    void Add(long index)
    {
        count++;
        if (!runs.empty() && !full && runs.back().second == index - 1) {
            runs.back().second = index;
        } else if (runs.size() < ListedRuns) {
            runs.push_back({index, index});
        } else {
            full = true;
            return;
        }
        listed++;
    }
};

// One note for each distinct text, in the order the texts first turn up. A new note starts at zero
// and gets its first point through Add, so the counts and runs are kept in one place.
void NoteAt(std::vector<Note> &notes, std::string_view text, long index)
{
    for (Note &note : notes)
        if (note.text == text) {
            note.Add(index);
            return;
        }
    notes.push_back({std::string(text), 0, 0, false, {}});
    notes.back().Add(index);
}

// Used in order: the constructor fixes the x axis from the points, Compute fills panels, notes and
// units, and Write turns them into the document. It holds references into the request, which must
// outlive it and have at least one sweep with its points kept.
struct Chart {
    const Request &request;
    const Command &command;
    const Sweep &across;
    const Sweep *family;
    // Initialized from family, so it must stay declared after it. It is 1 without a second sweep,
    // which lets the index arithmetic below serve both cases.
    long curves;
    Range xRange;
    Axis x;
    std::vector<Panel> panels;
    std::vector<Note> notes;
    std::vector<std::string> units;  // each quantity's unit text
    std::string xUnit, familyUnit;   // the swept quantities' units, in symbols

    Chart(const Request &r)
        : request(r),
          command(*r.command),
          across(r.sweeps[0]),
          family(r.sweeps.size() > 1 ? &r.sweeps[1] : nullptr),
          curves(family ? static_cast<long>(family->points.Count()) : 1),
          panels(static_cast<size_t>(r.command->count))
    {
        xRange = PointRange(across);
        x = AxisOf(request.xScale, xRange.low, xRange.high);
        for (Panel &panel : panels)
            panel.curves.resize(static_cast<size_t>(curves));
    }

    // A pointer difference, so the sweep's quantity must point into this command's own table and
    // not at a copy.
    int Quantity(const Sweep &sweep) const { return static_cast<int>(sweep.quantity - command.quantities); }

    bool Swept(int q) const { return q == Quantity(across) || (family && q == Quantity(*family)); }

    int Column(double value) const
    {
        // The right end of the axis, fraction 1, would give the column after the last, so it is
        // held to Columns - 1; anything below 0 goes to column 0.
        double at = x.Fraction(value) * chart::Columns;
        return at >= 0 ? at < chart::Columns ? static_cast<int>(at) : chart::Columns - 1 : 0;
    }

    std::string Named(const Sweep &sweep, std::string_view point, const std::string &unit) const
    {
        return std::string(sweep.quantity->name) + " " + std::string(point) + (unit.empty() ? "" : " " + unit);
    }

    // The second sweep varies fastest, as in ComputePoint: with 3 curves, index 7 is point 7 / 3 =
    // 2 across and 7 % 3 = 1 of the family. Family may be called only when there is a second
    // sweep.
    std::string_view Across(long index) const { return across.points[static_cast<size_t>(index / curves)]; }
    std::string_view Family(long index) const { return family->points[static_cast<size_t>(index % curves)]; }

    std::string PointName(long index) const
    {
        std::string name = Named(across, Across(index), xUnit);
        if (family)
            name += ", " + Named(*family, Family(index), familyUnit);
        return name;
    }

    // "turns 1 to 5 cm"; in a grid "turns 3, al 20 to 80" within one point
    // across, and otherwise both ends in full.
    std::string RunName(long from, long to) const
    {
        if (from == to)
            return PointName(from);
        if (!family)
            return Named(across, std::string(Across(from)) + " to " + std::string(Across(to)), xUnit);
        // With 4 curves, 5 to 7 stays within point 1 across and is named once; 3 to 5 goes from
        // point 0 to point 1, so both ends are written out.
        if (from / curves == to / curves)
            return Named(across, Across(from), xUnit) + ", " +
                   Named(*family, std::string(Family(from)) + " to " + std::string(Family(to)), familyUnit);
        return PointName(from) + " to " + PointName(to);
    }

    // Computes the points in index order and sorts each result into a track, a gap or a note. A
    // point that fails makes the status InputError but does not stop the sweep, so the rest is
    // still drawn.
    int Compute()
    {
        int status = Computed;
        bool logY = request.yScale == Scale::Log;
        long count = PointCount(request);
        for (long i = 0; i < count; i++) {
            Outcome outcome = ComputePoint(request, i);
            // An outcome lasts only until the next computation, so the unit texts are copied here,
            // from the first point, for the whole chart. This comes before the failure test below,
            // so Write has them even if that point failed.
            if (i == 0) {
                for (int q = 0; q < command.count; q++)
                    units.push_back(outcome.UnitText(q));
                xUnit = UnitSymbol(across.quantity->name, units[static_cast<size_t>(Quantity(across))]);
                if (family)
                    familyUnit = UnitSymbol(family->quantity->name, units[static_cast<size_t>(Quantity(*family))]);
            }
            size_t curve = static_cast<size_t>(i % curves);
            double xValue = PointValue(across.points[static_cast<size_t>(i / curves)]);
            int column = Column(xValue);
            if (!outcome.computed)
                status = InputError;
            if (outcome.message || !outcome.computed) {
                NoteAt(notes, outcome.message ? *outcome.message : std::string(command.name) + " computed nothing", i);
                // A failed point has no value for any quantity, so its curve gets a gap in every
                // panel.
                for (Panel &panel : panels)
                    panel.curves[curve].Gap(column);
                continue;
            }
            for (int q = 0; q < command.count; q++) {
                Panel &panel = panels[static_cast<size_t>(q)];
                Track &track = panel.curves[curve];
                double y;
                bool feet;
                // A gap without a note: a swept quantity is already the axis or the legend, and a
                // field the computation did not write has no result to explain.
                if (Swept(q) || !outcome.Written(q)) {
                    track.Gap(column);
                    continue;
                }
                const std::string &text = outcome.Text(q);
                panel.used = true;
                bool number = TextValue(text, y, feet);
                // The order matters: y is set for certain only when number is true, so it must not
                // be compared before that.
                if (!number || (logY && y <= 0)) {
                    NoteAt(
                        notes,
                        std::string(command.quantities[q].name) +
                            (number ? " is not positive, for its log axis" : " is " + text + ", which cannot be drawn"),
                        i);
                    track.Gap(column);
                    continue;
                }
                panel.feet |= feet;
                // Compared before range.Add moves the ends; afterwards neither test could hold,
                // and the texts Write quotes would stay empty.
                if (y < panel.range.low)
                    panel.lowText = text;
                if (y > panel.range.high)
                    panel.highText = text;
                panel.range.Add(y);
                track.Add({xValue, y, i}, column);
            }
        }
        for (Panel &panel : panels) {
            for (Track &track : panel.curves)
                track.Flush();
            panel.axis = panel.range.low <= panel.range.high ? AxisOf(request.yScale, panel.range.low, panel.range.high)
                                                             : AxisOf(request.yScale, 1, logY ? 10 : 1);
        }
        return status;
    }

    void Write(const std::string &typed);
};

std::string Unit(const std::string &unit)
{
    return unit.empty() ? unit : " " + unit;
}

std::string Heading(const char *name, const std::string &unit)
{
    return unit.empty() ? std::string(name) : std::string(name) + " (" + unit + ")";
}

// Fits AppendShown to the callback WriteSvg takes, with quotes left single since this is no CSV
// cell.
void ShowPlain(std::string &out, std::string_view text)
{
    AppendShown(out, text, false);
}

void Chart::Write(const std::string &typed)
{
    chart::Document document;
    std::vector<int> shown;
    for (int q = 0; q < command.count; q++)
        if (panels[static_cast<size_t>(q)].used)
            shown.push_back(q);
    // One value in feet and inches is enough to label the whole panel in feet, because TextValue
    // has turned such values into feet.
    auto symbol = [this](int q) {
        return UnitSymbol(command.quantities[q].name,
                          panels[static_cast<size_t>(q)].feet ? "feet/in" : units[static_cast<size_t>(q)]);
    };

    // A long list of points is cut short in the command, not in the chart.
    document.command = chart::Wrapped(typed, TitleWidth);
    if (document.command.size() > TitleLines) {
        document.command.resize(TitleLines);
        document.command.back() += "\xe2\x80\xa6";  // an ellipsis
    }
    for (const Note &note : notes) {
        std::string line = note.text + ": ";
        for (size_t r = 0; r < note.runs.size(); r++) {
            line += r ? "; " : "";
            line += RunName(note.runs[r].first, note.runs[r].second);
        }
        if (note.count > note.listed)
            line += " and " + Whole(note.count - note.listed) + " more";
        line += " (" + Whole(note.count) + (note.count == 1 ? " point)" : " points)");
        for (const std::string &wrapped : chart::Wrapped(line, NoteWidth))
            document.notes.push_back(wrapped);
    }
    if (family) {
        document.legendHeading = Heading(family->quantity->name, familyUnit);
        for (long c = 0; c < curves; c++)
            document.legend.push_back(std::string(family->points[static_cast<size_t>(c)]));
    }

    // What the chart shows, in words.
    std::string names;
    // Three names come out as "a, b and c": nothing before the first, "and" before the last, a
    // comma before those between.
    for (size_t p = 0; p < shown.size(); p++)
        names += (p == 0                  ? ""
                  : p + 1 == shown.size() ? " and "
                                          : ", ") +
                 std::string(command.quantities[shown[p]].name);
    document.title = (shown.empty() ? std::string("Nothing") : names) + " against " + across.quantity->name +
                     (family ? std::string(", one curve for each ") + family->quantity->name : "") + ", from " +
                     Program + " " + command.name;
    std::string &desc = document.desc;
    desc = "A chart of " + Whole(PointCount(request)) + (PointCount(request) == 1 ? " point" : " points") + ": " +
           across.quantity->name + " from " + std::string(across.points[xRange.lowest]) + " to " +
           std::string(across.points[xRange.highest]) + Unit(xUnit) + (x.log ? ", on a log scale" : "");
    if (family) {
        desc += "; " + std::string(family->quantity->name);
        for (long c = 0; c < curves; c++)
            desc += (c ? ", " : " ") + std::string(family->points[static_cast<size_t>(c)]);
        desc += Unit(familyUnit);
    }
    desc += ".";
    for (size_t p = 0; p < shown.size(); p++) {
        const Panel &panel = panels[static_cast<size_t>(shown[p])];
        desc += " " + std::string(command.quantities[shown[p]].name) +
                (panel.range.low <= panel.range.high
                     ? " from " + panel.lowText + " to " + panel.highText +
                           Unit(UnitSymbol(command.quantities[shown[p]].name, units[static_cast<size_t>(shown[p])]))
                     : " has no point to draw") +
                (panel.axis.log ? ", on a log scale." : ".");
    }
    long gaps = 0;
    for (const Note &note : notes)
        gaps += note.count;
    if (gaps)
        desc += " " + Whole(gaps) + (gaps == 1 ? " point is a gap" : " points are gaps") +
                ", listed under the chart with why.";

    document.x = x;
    document.xHeading = Heading(across.quantity->name, xUnit) + (x.log ? ", log scale" : "");
    for (int q : shown) {
        const Panel &panel = panels[static_cast<size_t>(q)];
        chart::Panel drawn;
        drawn.quantity = command.quantities[q].name;
        drawn.unit = panel.feet ? std::string("feet") : units[static_cast<size_t>(q)];
        drawn.heading = Heading(command.quantities[q].name, symbol(q)) + (panel.axis.log ? ", log scale" : "");
        drawn.y = panel.axis;
        // The document keeps pointers to the tracks, so the loop must go by reference, and panels
        // must not change until WriteSvg returns.
        for (const Track &track : panel.curves)
            drawn.curves.push_back(&track);
        document.panels.push_back(drawn);
    }
    chart::WriteSvg(document, OutputBuffer(), EndOutput, ShowPlain);
}

// A word as a shell would need it typed again.
std::string ShellWord(std::string_view word)
{
    // An empty word counts as not plain and becomes '', without which the argument would vanish
    // from the command line.
    bool plain = !word.empty();
    for (char c : word)
        plain &= (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                 std::string_view("-_=.,:/+@%").find(c) != std::string_view::npos;
    if (plain)
        return std::string(word);
    std::string quoted = "'";
    // A single quote cannot stand inside single quotes, so the quoting is closed, an escaped quote
    // added and the quoting opened again: it's becomes 'it'\''s'.
    for (char c : word)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

}  // namespace

std::string UnitSymbol(std::string_view quantity, std::string_view unit)
{
    // The first match wins. Entries with an empty unit match only their own quantity, so beta
    // without a unit gives K, while another quantity without one falls through and stays empty.
    for (const auto &entry : Symbols)
        if (unit == entry.unit && (!entry.quantity || quantity == entry.quantity))
            return entry.symbol;
    return std::string(unit);
}

bool ReadScale(std::string_view text, Scale &scale)
{
    static const struct {
        const char *name;
        Scale scale;
    } scales[] = {{"linear", Scale::Linear}, {"log", Scale::Log}, {"auto", Scale::Auto}};
    for (const auto &entry : scales)
        if (text == entry.name) {
            scale = entry.scale;
            return true;
        }
    return false;
}

// Must pass before DrawChart, whose constructor takes the first sweep for granted. The error has
// to come in empty, because for the other formats the result is simply whether it still is.
bool CheckChart(const Request &request, std::string &error)
{
    if (request.format != Format::Svg) {
        if (request.xScale != Scale::Unset || request.yScale != Scale::Unset)
            error = std::string("option --") + (request.xScale != Scale::Unset ? "x-scale" : "y-scale") +
                    " is for --format svg";
        return error.empty();
    }
    if (request.sweeps.empty()) {
        error = "--format svg draws a sweep: give --sweep QUANTITY=FROM:TO:STEP";
        return false;
    }
    if (request.sweeps.size() > 1 && static_cast<long>(request.sweeps[1].points.Count()) > chart::CurveLimit) {
        error = "a chart draws at most " + std::to_string(chart::CurveLimit) + " curves, and the second sweep has " +
                std::to_string(request.sweeps[1].points.Count()) + " points";
        return false;
    }
    Decimal value;
    for (size_t i = 0; i < request.sweeps[0].points.Count(); i++)
        if (!ReadDecimal(request.sweeps[0].points[i], value) || !InRange(value)) {
            error = "cannot draw the point " + Printable(request.sweeps[0].points[i]) +
                    ": a chart draws from 1e-300 to 1e300";
            return false;
        }
    // Comes after the loop above, since PointRange would read a text that is no decimal as 0 and
    // blame the log scale for it.
    if (request.xScale == Scale::Log && PointRange(request.sweeps[0]).low <= 0) {
        error = std::string("--x-scale log needs points above zero, and the sweep of ") +
                request.sweeps[0].quantity->name + " has one at or below it";
        return false;
    }
    return true;
}

std::string TypedCommand(int argc, char **argv)
{
    // The program's own name stands in for argv[0], so the title does not depend on the path it
    // was started by.
    std::string typed = Program;
    for (int i = 1; i < argc; i++)
        typed += " " + ShellWord(argv[i]);
    return typed;
}

int DrawChart(const Request &request, const std::string &typed)
{
    // Set before anything is written, as the SVG is a file format. The chart is written even when
    // Compute reports failed points; the status tells the caller about them.
    KeepLineEnds();
    Chart chart(request);
    int status = chart.Compute();
    chart.Write(typed);
    return status;
}
