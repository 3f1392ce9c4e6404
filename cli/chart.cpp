// A sweep drawn as one SVG chart: the swept quantity across, a panel for
// each quantity the page wrote, stacked on the same x axis, and a curve for
// each point of a second sweep. Written by hand, every number in the
// program's own texts, so that every build writes the same bytes. The points
// stream through: each pixel column of a curve keeps its first, last, lowest
// and highest point, so a million points draw the same curve in a small file
// and in the same memory as a hundred.
#include "cli.h"
#include "exp_log.h"
#include "number.h"

#include <math.h>

namespace {

// clang-format off
const int Width       = 760;
const int PlotLeft    = 96;
const int PlotRight   = 736;
const int Columns     = PlotRight - PlotLeft;  // one pixel each
const int TitleLine   = 18;
const int PanelHeight = 200;
const int PanelGap    = 40;   // above each panel, for its heading
const int AxisBelow   = 46;   // the x axis's labels and name
const int NoteLine    = 16;
const size_t TitleWidth = 100;  // characters a line of the title holds
const size_t TitleLines = 3;
const size_t NoteWidth  = 110;
const size_t ListedRuns = 8;     // runs of points a message lists
const size_t MarkedPoints = 40;  // a curve of no more has each point marked
const long CurveLimit   = 12;
const char *const Colours[CurveLimit] = {"#1f77b4", "#d62728", "#2ca02c", "#ff7f0e", "#9467bd", "#8c564b",
                                         "#e377c2", "#7f7f7f", "#bcbd22", "#17becf", "#393b79", "#637939"};
// clang-format on

const double Infinity = HUGE_VAL;

// Powers of ten: exact up to 10^22, beyond by repeated steps, the same
// double in every build.
double Pow10(int k)
{
    static const double exact[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    int n = k < 0 ? -k : k;
    double power = exact[n < 22 ? n : 22];
    for (int i = 22; i < n && power < Infinity; i++)
        power *= 10;
    return k < 0 ? 1 / power : power;
}

// m * 10^e with one rounding, so that a tick's text is the decimal it names.
double Scaled(double m, int e)
{
    return e < 0 ? m / Pow10(-e) : m * Pow10(e);
}

double Log10(double v)
{
    static const double ln10 = LnRounded(10);
    return LnRounded(v) / ln10;
}

// The value of the whole text as a decimal in the syntax a field reads (a
// sign, digits with an optional point, an optional exponent), from its first
// 15 significant digits, which a double holds exactly; false for any other
// text. Read in place: a long sweep reads two numbers a point.
bool DecimalValue(std::string_view text, double &value)
{
    size_t i = 0, n = text.size();
    bool negative = i < n && text[i] == '-';
    i += i < n && (text[i] == '-' || text[i] == '+');
    uint64_t mantissa = 0;
    int kept = 0, digits = 0;
    long exponent = 0;
    bool point = false;
    for (; i < n && ((text[i] >= '0' && text[i] <= '9') || (text[i] == '.' && !point)); i++) {
        if (text[i] == '.') {
            point = true;
            continue;
        }
        digits++;
        if (kept < 15 && (kept || text[i] != '0')) {
            mantissa = mantissa * 10 + static_cast<uint64_t>(text[i] - '0');
            kept++;
            exponent -= point;
        } else if (kept) {
            exponent += !point;  // a digit past the fifteenth before the point
        } else {
            exponent -= point;  // a leading zero after the point
        }
    }
    if (!digits)
        return false;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        i++;
        bool down = i < n && text[i] == '-';
        i += i < n && (text[i] == '-' || text[i] == '+');
        long power = 0;
        size_t start = i;
        for (; i < n && text[i] >= '0' && text[i] <= '9'; i++)
            power = power < 100000 ? power * 10 + (text[i] - '0') : power;
        if (i == start)
            return false;
        exponent += down ? -power : power;
    }
    if (i != n)
        return false;
    exponent = exponent < -400 ? -400 : exponent > 400 ? 400 : exponent;
    value = mantissa ? Scaled(static_cast<double>(mantissa), static_cast<int>(exponent)) : 0;
    value = negative ? -value : value;
    return true;
}

double PointValue(std::string_view text)
{
    double value = 0;
    DecimalValue(text, value);
    return value;
}

// A field's text as a number: a decimal, or feet and inches (35' 1.71"),
// drawn in feet.
bool TextValue(std::string_view text, double &value, bool &feet)
{
    feet = false;
    if (DecimalValue(text, value))
        return true;
    size_t mark = text.find('\'');
    if (mark == std::string_view::npos || !DecimalValue(text.substr(0, mark), value))
        return false;
    feet = true;
    std::string_view inches = text.substr(mark + 1);
    double part;
    if (inches.empty())
        return true;
    if (inches.size() < 3 || inches[0] != ' ' || inches.back() != '"' ||
        !DecimalValue(inches.substr(1, inches.size() - 2), part))
        return false;
    value += part / 12;
    return true;
}

std::string Fixed(double value, int decimals)
{
    char format[8] = "%.0f", text[80];
    if (decimals > 9)
        decimals = 9;
    format[2] = static_cast<char>('0' + (decimals < 0 ? 0 : decimals));
    FormatText(text, sizeof text, format, value);
    return text;
}

std::string Whole(int64_t number)
{
    char digits[24];
    size_t length = 0;
    uint64_t value = number < 0 ? 0 - static_cast<uint64_t>(number) : static_cast<uint64_t>(number);
    do
        digits[sizeof digits - ++length] = static_cast<char>('0' + value % 10);
    while (value /= 10);
    if (number < 0)
        digits[sizeof digits - ++length] = '-';
    return std::string(digits + sizeof digits - length, length);
}

// m * 10^e as a reader writes it: plain decimals near 1, an exponent beyond.
// m * 10^e as a reader writes it: plain decimals, or on an axis that
// reaches a million or a millionth, all in exponent form (1.5e6), from the
// digits themselves.
std::string ScaledText(int64_t m, int e, bool exponent)
{
    if (!m)
        return "0";
    for (; m % 10 == 0; m /= 10)
        e++;
    if (!exponent)
        return Fixed(Scaled(static_cast<double>(m), e), e < 0 ? -e : 0);
    std::string digits = Whole(m < 0 ? -m : m);
    return (m < 0 ? "-" : "") + digits.substr(0, 1) + (digits.size() > 1 ? "." + digits.substr(1) : "") + "e" +
           Whole(e + static_cast<int64_t>(digits.size()) - 1);
}

// Text as XML holds it: shown as the tables show it (no controls, nothing
// that is not UTF-8), markup escaped, and U+FFFE and U+FFFF, which are no
// XML characters, as U+FFFD.
void Escaped(std::string &out, std::string_view text)
{
    std::string shown;
    AppendShown(shown, text, false);
    for (size_t i = 0; i < shown.size(); i++) {
        char c = shown[i];
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '"')
            out += "&quot;";
        else if (c == '\'')
            out += "&apos;";
        else if (shown.compare(i, 2, "\xef\xbf") == 0 && i + 2 < shown.size() &&
                 static_cast<unsigned char>(shown[i + 2]) >= 0xbe) {
            out += "\xef\xbf\xbd";
            i += 2;
        } else {
            out += c;
        }
    }
}

std::string Xml(std::string_view text)
{
    std::string out;
    Escaped(out, text);
    return out;
}

// Lines of at most width characters, broken at blanks where there are any.
std::vector<std::string> Wrapped(const std::string &text, size_t width)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (text.size() - start > width) {
        size_t cut = text.rfind(' ', start + width);
        if (cut == std::string::npos || cut <= start) {
            // not inside a character's UTF-8 bytes
            cut = start + width;
            while (cut > start + 1 && (static_cast<unsigned char>(text[cut]) & 0xc0) == 0x80)
                cut--;
        }
        lines.push_back(text.substr(start, cut - start));
        start = cut < text.size() && text[cut] == ' ' ? cut + 1 : cut;
    }
    lines.push_back(text.substr(start));
    return lines;
}

// Values a chart places, with room to spare for its arithmetic; 1e300 and
// 1e-300 themselves are in, however their last bit was rounded.
const double Largest = 1.000001e300, Smallest = 0.999999e-300;

bool Drawable(double v)
{
    return v == 0 || (fabs(v) >= Smallest && fabs(v) <= Largest);
}

struct Tick {
    double value;
    std::string text;  // empty for a tick without a label
};

// An axis from its first tick to its last, which bracket the data.
struct Axis {
    bool log = false;
    double from = 0, to = 1;
    std::string fromText, toText;
    std::vector<Tick> ticks;

    double logFrom = 0, logTo = 1;  // of a log axis's ends

    double Fraction(double v) const
    {
        return log ? (Log10(v) - logFrom) / (logTo - logFrom) : (v - from) / (to - from);
    }
};

// The power of ten at or below v, and at or above it, checked against the
// powers themselves rather than trusted to a rounded logarithm.
int DecadeBelow(double v)
{
    int k = static_cast<int>(floor(Log10(v)));
    while (Pow10(k + 1) <= v)
        k++;
    while (k > -330 && Pow10(k) > v)
        k--;
    return k;
}

int DecadeAbove(double v)
{
    int k = DecadeBelow(v);
    return Pow10(k) < v ? k + 1 : k;
}

// Ticks at 1, 2 or 5 times a power of ten, about six of them.
Axis LinearAxis(double low, double high)
{
    // A range too narrow for a double's digits is drawn as one value.
    if (!(high - low > fabs(low) * 1e-12)) {
        double pad = low == 0 ? 1 : fabs(low) / 10;
        low -= pad;
        high += pad;
    }
    double raw = (high - low) / 6;
    int e = DecadeBelow(raw);
    double unit = Pow10(e);
    int m = raw <= unit ? 1 : raw <= 2 * unit ? 2 : raw <= 5 * unit ? 5 : 10;
    if (m == 10) {
        m = 1;
        e++;
    }
    double step = Scaled(m, e);
    // Ticks at i * m * 10^e, i within some trillions of zero as the range
    // is at least a trillionth of the values.
    int64_t first = static_cast<int64_t>(floor(low / step)), last = static_cast<int64_t>(ceil(high / step));
    while (Scaled(static_cast<double>((first + 1) * m), e) <= low)
        first++;
    while (Scaled(static_cast<double>(first * m), e) > low)
        first--;
    while (Scaled(static_cast<double>((last - 1) * m), e) >= high)
        last--;
    while (Scaled(static_cast<double>(last * m), e) < high)
        last++;
    Axis axis;
    double reach =
        fmax(fabs(Scaled(static_cast<double>(first * m), e)), fabs(Scaled(static_cast<double>(last * m), e)));
    bool exponent = e <= -6 || reach >= 1e6;
    for (int64_t i = first; i <= last; i++)
        axis.ticks.push_back({Scaled(static_cast<double>(i * m), e), ScaledText(i * m, e, exponent)});
    axis.from = axis.ticks.front().value;
    axis.to = axis.ticks.back().value;
    axis.fromText = axis.ticks.front().text;
    axis.toText = axis.ticks.back().text;
    return axis;
}

// Decades, with 2 and 5 between them on a short axis; on a long one a
// label every few decades.
Axis LogAxis(double low, double high)
{
    int a = DecadeBelow(low), b = DecadeAbove(high);
    if (b == a)
        b++;
    int every = (b - a + 7) / 8;
    bool exponent = a <= -6 || b >= 6;
    Axis axis;
    axis.log = true;
    for (int k = a; k <= b; k++) {
        bool labelled = (k - a) % every == 0 || k == b;
        if (!labelled && every > 4)
            continue;  // a grid line a decade would fill the plot
        axis.ticks.push_back({Pow10(k), labelled ? ScaledText(1, k, exponent) : std::string()});
        if (k < b && b - a <= 3)
            for (int m : {2, 5})
                axis.ticks.push_back({Scaled(m, k), ScaledText(m, k, exponent)});
    }
    axis.from = Pow10(a);
    axis.to = Pow10(b);
    axis.logFrom = Log10(axis.from);
    axis.logTo = Log10(axis.to);
    axis.fromText = "1e" + Whole(a);
    axis.toText = "1e" + Whole(b);
    return axis;
}

// Log where a positive range spans two decades or more, unless told.
bool LogScale(Scale scale, double low, double high)
{
    if (scale == Scale::Log)
        return true;
    return scale != Scale::Linear && low > 0 && high >= 100 * low;
}

Axis AxisOf(Scale scale, double low, double high)
{
    return LogScale(scale, low, high) ? LogAxis(low, high) : LinearAxis(low, high);
}

struct Range {
    double low = Infinity, high = -Infinity;

    void Add(double v)
    {
        low = v < low ? v : low;
        high = v > high ? v : high;
    }
};

Range PointRange(const Sweep &sweep)
{
    Range range;
    for (size_t i = 0; i < sweep.points.Count(); i++)
        range.Add(PointValue(sweep.points[i]));
    return range;
}

struct Sample {
    double x, y;
    long index;
};

// One curve of one panel: its strokes, the pixel column being gathered, and
// whether the line is broken by a gap. A gap always breaks the line; after
// the first in a column, the column's further points are gathered as one,
// as a pixel cannot show more.
struct Track {
    std::vector<Sample> samples;
    std::vector<size_t> strokes;  // where each stroke begins
    Sample first{}, low{}, high{}, last{};
    int column = -1;
    long count = 0;
    bool startsStroke = true, afterGap = false, broken = true;
    int gapColumn = -1;

    void Add(const Sample &sample, int at)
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

    void Gap(int at)
    {
        if (!(count && column == at && afterGap))
            Flush();
        broken = true;
        gapColumn = at;
    }

    void Flush()
    {
        if (!count)
            return;
        if (startsStroke)
            strokes.push_back(samples.size());
        Sample kept[4] = {first, low, high, last};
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
};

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

std::string Px(double v)
{
    return Fixed(v, 2);
}

struct Chart {
    const Request &request;
    const Command &command;
    const Sweep &across;
    const Sweep *family;
    long curves;
    Axis x;
    std::vector<Panel> panels;
    std::vector<Note> notes;
    std::vector<std::string> units;  // each quantity's unit text
    std::string xUnit, familyUnit;

    Chart(const Request &r)
        : request(r),
          command(*r.command),
          across(r.sweeps[0]),
          family(r.sweeps.size() > 1 ? &r.sweeps[1] : nullptr),
          curves(family ? static_cast<long>(family->points.Count()) : 1),
          panels(static_cast<size_t>(r.command->count))
    {
        Range range = PointRange(across);
        x = AxisOf(request.xScale, range.low, range.high);
        for (Panel &panel : panels)
            panel.curves.resize(static_cast<size_t>(curves));
    }

    int Quantity(const Sweep &sweep) const { return static_cast<int>(sweep.quantity - command.quantities); }

    bool Swept(int q) const { return q == Quantity(across) || (family && q == Quantity(*family)); }

    int Column(double value) const
    {
        double at = x.Fraction(value) * Columns;
        return at >= 0 ? at < Columns ? static_cast<int>(at) : Columns - 1 : 0;
    }

    std::string Named(const Sweep &sweep, std::string_view point, const std::string &unit) const
    {
        return std::string(sweep.quantity->name) + " " + std::string(point) + (unit.empty() ? "" : " " + unit);
    }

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
        if (from / curves == to / curves)
            return Named(across, Across(from), xUnit) + ", " +
                   Named(*family, std::string(Family(from)) + " to " + std::string(Family(to)), familyUnit);
        return PointName(from) + " to " + PointName(to);
    }

    int Compute()
    {
        int status = Computed;
        bool logY = request.yScale == Scale::Log;
        long count = PointCount(request);
        for (long i = 0; i < count; i++) {
            Outcome outcome = ComputePoint(request, i);
            if (i == 0) {
                for (int q = 0; q < command.count; q++)
                    units.push_back(outcome.UnitText(q));
                xUnit = units[static_cast<size_t>(Quantity(across))];
                if (family)
                    familyUnit = units[static_cast<size_t>(Quantity(*family))];
            }
            size_t curve = static_cast<size_t>(i % curves);
            double xValue = PointValue(across.points[static_cast<size_t>(i / curves)]);
            int column = Column(xValue);
            if (!outcome.computed)
                status = InputError;
            if (outcome.message || !outcome.computed) {
                NoteAt(notes, outcome.message ? *outcome.message : std::string(command.name) + " computed nothing", i);
                for (Panel &panel : panels)
                    panel.curves[curve].Gap(column);
                continue;
            }
            for (int q = 0; q < command.count; q++) {
                Panel &panel = panels[static_cast<size_t>(q)];
                Track &track = panel.curves[curve];
                double y;
                bool feet;
                if (Swept(q) || !outcome.Written(q)) {
                    track.Gap(column);
                    continue;
                }
                const std::string &text = outcome.Text(q);
                panel.used = true;
                bool number = TextValue(text, y, feet) && Drawable(y);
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

void Attribute(std::string &out, const char *name, const std::string &value)
{
    out += ' ';
    out += name;
    out += "=\"";
    Escaped(out, value);
    out += '"';
}

void Text(std::string &out, double x, double y, const char *attributes, const std::string &text)
{
    out += "<text x=\"" + Px(x) + "\" y=\"" + Px(y) + "\"" + attributes + ">";
    Escaped(out, text);
    out += "</text>\n";
}

void Chart::Write(const std::string &typed)
{
    std::vector<int> shown;
    for (int q = 0; q < command.count; q++)
        if (panels[static_cast<size_t>(q)].used)
            shown.push_back(q);
    // Feet and inches are drawn in feet.
    std::vector<std::string> shownUnits;
    for (int q : shown)
        shownUnits.push_back(panels[static_cast<size_t>(q)].feet ? std::string("feet") : units[static_cast<size_t>(q)]);

    // A long list of points is cut short in the title, not in the chart.
    std::vector<std::string> titleLines = Wrapped(typed, TitleWidth);
    if (titleLines.size() > TitleLines) {
        titleLines.resize(TitleLines);
        titleLines.back() += "\xe2\x80\xa6";  // an ellipsis
    }
    std::vector<std::string> noteLines;
    for (const Note &note : notes) {
        std::string line = note.text + ": ";
        for (size_t r = 0; r < note.runs.size(); r++) {
            line += r ? "; " : "";
            line += RunName(note.runs[r].first, note.runs[r].second);
        }
        if (note.count > note.listed)
            line += " and " + Whole(note.count - note.listed) + " more";
        line += " (" + Whole(note.count) + (note.count == 1 ? " point)" : " points)");
        for (const std::string &wrapped : Wrapped(line, NoteWidth))
            noteLines.push_back(wrapped);
    }

    // The legend's entries in rows across the plot's width.
    struct Entry {
        int x, row;
    };
    std::vector<Entry> entries;
    int legendRows = 0;
    if (family) {
        int at = PlotLeft + static_cast<int>(Heading(family->quantity->name, familyUnit).size()) * 7 + 16;
        legendRows = 1;
        for (long c = 0; c < curves; c++) {
            int width = 34 + static_cast<int>(family->points[static_cast<size_t>(c)].size()) * 7;
            if (at + width > Width - 16 && c) {
                at = PlotLeft + 16;
                legendRows++;
            }
            entries.push_back({at, legendRows - 1});
            at += width;
        }
    }
    int top = 16 + static_cast<int>(titleLines.size()) * TitleLine + legendRows * TitleLine;
    int panelCount = shown.empty() ? 1 : static_cast<int>(shown.size());
    int plotBottom = top + panelCount * (PanelGap + PanelHeight);
    int height =
        plotBottom + AxisBelow + (noteLines.empty() ? 0 : 8 + static_cast<int>(noteLines.size()) * NoteLine) + 12;

    // What the chart shows, in words.
    std::string names;
    for (size_t p = 0; p < shown.size(); p++)
        names += (p == 0                  ? ""
                  : p + 1 == shown.size() ? " and "
                                          : ", ") +
                 std::string(command.quantities[shown[p]].name);
    std::string title = (shown.empty() ? std::string("Nothing") : names) + " against " + across.quantity->name +
                        (family ? std::string(", one curve for each ") + family->quantity->name : "") + ", from " +
                        Program + " " + command.name;
    // A list's points in any order: its lowest and highest.
    size_t lowest = 0, highest = 0;
    for (size_t i = 1; i < across.points.Count(); i++) {
        double v = PointValue(across.points[i]);
        lowest = v < PointValue(across.points[lowest]) ? i : lowest;
        highest = v > PointValue(across.points[highest]) ? i : highest;
    }
    std::string desc = "A chart of " + Whole(PointCount(request)) + (PointCount(request) == 1 ? " point" : " points") +
                       ": " + across.quantity->name + " from " + std::string(across.points[lowest]) + " to " +
                       std::string(across.points[highest]) + Unit(xUnit) + (x.log ? ", on a log scale" : "");
    if (family) {
        desc += "; " + std::string(family->quantity->name);
        for (long c = 0; c < curves; c++)
            desc += (c ? ", " : " ") + std::string(family->points[static_cast<size_t>(c)]);
        desc += familyUnit.empty() ? "" : " " + familyUnit;
    }
    desc += ".";
    for (size_t p = 0; p < shown.size(); p++) {
        const Panel &panel = panels[static_cast<size_t>(shown[p])];
        desc += " " + std::string(command.quantities[shown[p]].name) +
                (panel.range.low <= panel.range.high
                     ? " from " + panel.lowText + " to " + panel.highText + Unit(units[static_cast<size_t>(shown[p])])
                     : " has no point to draw") +
                (panel.axis.log ? ", on a log scale." : ".");
    }
    long gaps = 0;
    for (const Note &note : notes)
        gaps += note.count;
    if (gaps)
        desc += " " + Whole(gaps) + (gaps == 1 ? " point is a gap" : " points are gaps") +
                ", listed under the chart with why.";

    std::string &out = OutputBuffer();
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + Whole(Width) + "\" height=\"" +
           Whole(height) + "\" viewBox=\"0 0 " + Whole(Width) + " " + Whole(height) +
           "\" role=\"img\" aria-labelledby=\"chart-title chart-desc\" font-family=\"sans-serif\" font-size=\"12\">\n";
    out += "<title id=\"chart-title\">" + Xml(title) + "</title>\n";
    out += "<desc id=\"chart-desc\">" + Xml(desc) + "</desc>\n";
    out += "<rect width=\"" + Whole(Width) + "\" height=\"" + Whole(height) + "\" fill=\"#ffffff\"/>\n";
    for (size_t l = 0; l < titleLines.size(); l++)
        Text(out, 16, 16 + TitleLine * (static_cast<double>(l) + 0.7),
             l ? " font-family=\"monospace\"" : " font-family=\"monospace\" class=\"command\"", titleLines[l]);
    if (family) {
        int legendTop = 16 + static_cast<int>(titleLines.size()) * TitleLine;
        out += "<g class=\"legend\">\n";
        Text(out, PlotLeft, legendTop + TitleLine * 0.7, "", Heading(family->quantity->name, familyUnit) + ":");
        for (long c = 0; c < curves; c++) {
            double y = legendTop + TitleLine * (entries[c].row + 0.5);
            out += "<path d=\"M" + Whole(entries[c].x) + " " + Px(y) + "h20\" stroke=\"" + Colours[c] +
                   "\" stroke-width=\"2\"/>\n";
            Text(out, entries[c].x + 24, y + 4, "", std::string(family->points[static_cast<size_t>(c)]));
        }
        out += "</g>\n";
    }

    for (int p = 0; p < panelCount; p++) {
        bool placeholder = shown.empty();
        const Panel &panel = placeholder ? panels[0] : panels[static_cast<size_t>(shown[p])];
        const Axis &y = placeholder ? LinearAxis(0, 1) : panel.axis;
        double plotTop = top + p * (PanelGap + PanelHeight) + PanelGap, plotBase = plotTop + PanelHeight;
        auto xAt = [this](double v) { return PlotLeft + x.Fraction(v) * Columns; };
        auto yAt = [&](double v) { return plotBase - y.Fraction(v) * PanelHeight; };
        out += "<g class=\"panel\"";
        Attribute(out, "data-quantity", placeholder ? "" : command.quantities[shown[p]].name);
        Attribute(out, "data-unit", placeholder ? "" : shownUnits[p]);
        Attribute(out, "data-x-scale", x.log ? "log" : "linear");
        Attribute(out, "data-x-from", x.fromText);
        Attribute(out, "data-x-to", x.toText);
        Attribute(out, "data-x-left", Whole(PlotLeft));
        Attribute(out, "data-x-right", Whole(PlotRight));
        Attribute(out, "data-y-scale", y.log ? "log" : "linear");
        Attribute(out, "data-y-from", y.fromText);
        Attribute(out, "data-y-to", y.toText);
        Attribute(out, "data-y-bottom", Px(plotBase));
        Attribute(out, "data-y-top", Px(plotTop));
        out += ">\n";
        Text(out, PlotLeft, plotTop - 10, " font-weight=\"bold\"",
             placeholder ? "No point gave a value to draw"
                         : Heading(command.quantities[shown[p]].name, shownUnits[p]) + (y.log ? ", log scale" : ""));
        out += "<rect x=\"" + Whole(PlotLeft) + "\" y=\"" + Px(plotTop) + "\" width=\"" + Whole(Columns) +
               "\" height=\"" + Whole(PanelHeight) + "\" fill=\"#fbfbfb\" stroke=\"#888888\"/>\n";
        // The grid: a line at every tick, lighter where it has no label.
        std::string major, minor;
        for (const Tick &tick : x.ticks)
            (tick.text.empty() ? minor : major) += "M" + Px(xAt(tick.value)) + " " + Px(plotTop) + "V" + Px(plotBase);
        for (const Tick &tick : y.ticks)
            (tick.text.empty() ? minor : major) +=
                "M" + Whole(PlotLeft) + " " + Px(yAt(tick.value)) + "H" + Whole(PlotRight);
        if (!minor.empty())
            out += "<path d=\"" + minor + "\" stroke=\"#eeeeee\"/>\n";
        out += "<path d=\"" + major + "\" stroke=\"#dddddd\"/>\n";
        for (const Tick &tick : y.ticks)
            if (!tick.text.empty())
                Text(out, PlotLeft - 6, yAt(tick.value) + 4, " text-anchor=\"end\" class=\"y-tick\"", tick.text);
        if (p + 1 == panelCount)
            for (const Tick &tick : x.ticks)
                if (!tick.text.empty())
                    Text(out, xAt(tick.value), plotBase + 16, " text-anchor=\"middle\" class=\"x-tick\"", tick.text);
        for (long c = 0; !placeholder && c < curves; c++) {
            const Track &track = panel.curves[static_cast<size_t>(c)];
            if (track.samples.empty())
                continue;
            out += "<path class=\"curve\" data-curve=\"" + Whole(c) + "\" fill=\"none\" stroke=\"" + Colours[c] +
                   "\" stroke-width=\"1.5\" stroke-linejoin=\"round\" stroke-linecap=\"round\" d=\"";
            // A few points are each marked, and a point alone between gaps
            // always, so that it shows.
            bool marked = track.samples.size() <= MarkedPoints;
            std::string dots;
            for (size_t s = 0, k = 0; s < track.samples.size(); s++) {
                bool starts = k < track.strokes.size() && track.strokes[k] == s;
                k += starts;
                std::string point = Px(xAt(track.samples[s].x)) + " " + Px(yAt(track.samples[s].y));
                out += starts ? (s ? " M" : "M") : " L";
                out += point;
                bool ends = s + 1 == track.samples.size() || (k < track.strokes.size() && track.strokes[k] == s + 1);
                if (starts && ends)
                    out += " L" + point;
                if (marked || (starts && ends))
                    dots += "M" + point + "h0";
                if (out.size() > (1 << 16))
                    EndOutput();
            }
            out += "\"/>\n";
            if (!dots.empty())
                out += "<path class=\"dots\" fill=\"none\" stroke=\"" + std::string(Colours[c]) +
                       "\" stroke-width=\"5\" stroke-linecap=\"round\" d=\"" + dots + "\"/>\n";
        }
        out += "</g>\n";
        EndOutput();
    }
    Text(out, (PlotLeft + PlotRight) / 2.0, plotBottom + 36, " text-anchor=\"middle\" font-weight=\"bold\"",
         Heading(across.quantity->name, xUnit) + (x.log ? ", log scale" : ""));
    if (!noteLines.empty()) {
        out += "<g class=\"messages\">\n";
        for (size_t l = 0; l < noteLines.size(); l++)
            Text(out, 16, plotBottom + AxisBelow + 8 + NoteLine * (static_cast<double>(l) + 0.7), "", noteLines[l]);
        out += "</g>\n";
    }
    out += "</svg>\n";
    EndOutput();
}

// A word as a shell would need it typed again.
std::string ShellWord(std::string_view word)
{
    bool plain = !word.empty();
    for (char c : word)
        plain &= (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                 std::string_view("-_=.,:/+@%").find(c) != std::string_view::npos;
    if (plain)
        return std::string(word);
    std::string quoted = "'";
    for (char c : word)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

}  // namespace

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
    if (request.sweeps.size() > 1 && static_cast<long>(request.sweeps[1].points.Count()) > CurveLimit) {
        error = "a chart draws at most " + std::to_string(CurveLimit) + " curves, and the second sweep has " +
                std::to_string(request.sweeps[1].points.Count()) + " points";
        return false;
    }
    for (size_t i = 0; i < request.sweeps[0].points.Count(); i++)
        if (!Drawable(PointValue(request.sweeps[0].points[i]))) {
            error = "cannot draw the point " + Printable(request.sweeps[0].points[i]) +
                    ": a chart draws from 1e-300 to 1e300";
            return false;
        }
    if (request.xScale == Scale::Log && PointRange(request.sweeps[0]).low <= 0) {
        error = std::string("--x-scale log needs points above zero, and the sweep of ") +
                request.sweeps[0].quantity->name + " has one at or below it";
        return false;
    }
    return true;
}

std::string TypedCommand(int argc, char **argv)
{
    std::string typed = Program;
    for (int i = 1; i < argc; i++)
        typed += " " + ShellWord(argv[i]);
    return typed;
}

int DrawChart(const Request &request, const std::string &typed)
{
    KeepLineEnds();
    Chart chart(request);
    int status = chart.Compute();
    chart.Write(typed);
    return status;
}
