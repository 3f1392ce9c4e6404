/*
 * Lays out a chart from top to bottom in whole pixels and appends it to a string as SVG text.
 * WriteSvg first works out where the legend's entries and the blocks fall, because the height
 * stands in the opening tag, and then writes command lines, legend, panels, axis name and notes in
 * that order. Text from the document passes through Escaped, mostly by way of Writer, while
 * coordinates go through Px or Whole. Curves are read from finished samples and strokes, so each
 * Track must have been flushed beforehand.
 */
#include "svg.h"

namespace chart {

namespace {

// clang-format off
const int TitleLine   = 18;
const int LegendLine  = 20;
const int BlockGap    = 10;   // between the command, the legend and the panels
const int PanelHeight = 200;
const int PanelGap    = 40;   // above each panel, for its heading
const int AxisBelow   = 50;   // the x axis's labels and name
const int NoteLine    = 16;
const int CharWidth   = 7;    // of the 12-pixel sans-serif, a little wide
const size_t MarkedPoints = 40;  // a curve of no more has each point marked
const char *const Colours[CurveLimit] = {"#1f77b4", "#d62728", "#2ca02c", "#ff7f0e", "#9467bd", "#8c564b",
                                         "#e377c2", "#7f7f7f", "#bcbd22", "#17becf", "#393b79", "#637939"};
// clang-format on

// Text as XML holds it: markup escaped, and U+FFFE and U+FFFF, which are no
// XML characters, as U+FFFD.
void Escaped(std::string &out, std::string_view text, ShowText show)
{
    // The caller's filter runs before the escaping, so markup characters it lets through or adds
    // are escaped too.
    std::string shown;
    show(shown, text);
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
            // The two characters end in the bytes BE and BF; U+FFFD itself ends in BD and passes
            // through unchanged. The loop's own step skips the third byte.
            out += "\xef\xbf\xbd";
            i += 2;
        } else {
            out += c;
        }
    }
}

std::string Px(double v)
{
    return Fixed(v, 2);
}

// Characters, not bytes, for the width a text takes.
int TextWidth(const std::string &text)
{
    int characters = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are not counted, so "µs", three bytes
    // long, measures 2 characters or 14 pixels.
    for (char c : text)
        characters += (static_cast<unsigned char>(c) & 0xc0) != 0x80;
    return characters * CharWidth;
}

struct Writer {
    std::string &out;
    ShowText show;

    // Only the value is escaped. The name goes out as it is and must be a plain literal.
    void Attribute(const char *name, const std::string &value)
    {
        out += ' ';
        out += name;
        out += "=\"";
        Escaped(out, value, show);
        out += '"';
    }

    // The attributes are written raw, directly after the closing quote of y, so a string that is
    // not empty must begin with a blank.
    void Text(double x, double y, const char *attributes, const std::string &text)
    {
        out += "<text x=\"" + Px(x) + "\" y=\"" + Px(y) + "\"" + attributes + ">";
        Escaped(out, text, show);
        out += "</text>\n";
    }
};

}  // namespace

// Width is counted in bytes here, so text outside ASCII breaks earlier than its character count
// suggests. An empty text still gives one empty line.
std::vector<std::string> Wrapped(const std::string &text, size_t width)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (text.size() - start > width) {
        // The search includes the byte just past the width, so a line may fill it exactly: "abc
        // def" at width 3 gives "abc" and "def".
        size_t cut = text.rfind(' ', start + width);
        if (cut == std::string::npos || cut <= start) {
            // With no blank to break at, the cut falls at the full width and moves back off
            // continuation bytes to the start of a character. Stopping at start + 1 keeps at least
            // one byte in the line, so the loop advances.
            cut = start + width;
            while (cut > start + 1 && (static_cast<unsigned char>(text[cut]) & 0xc0) == 0x80)
                cut--;
        }
        lines.push_back(text.substr(start, cut - start));
        // Only the blank at the break is dropped; further blanks begin the next line.
        start = cut < text.size() && text[cut] == ' ' ? cut + 1 : cut;
    }
    lines.push_back(text.substr(start));
    return lines;
}

void WriteSvg(const Document &document, std::string &out, void (*flush)(), ShowText show)
{
    Writer w{out, show};
    // The legend's entries in rows across the plot's width.
    struct Entry {
        int x, row;
    };
    std::vector<Entry> entries;
    int legendRows = 0;
    bool legend = !document.legendHeading.empty();
    if (legend) {
        int at = PlotLeft + TextWidth(document.legendHeading + ":") + 16;
        legendRows = 1;
        for (size_t c = 0; c < document.legend.size(); c++) {
            // An entry is a 20-pixel line, 4 pixels of space, the name, and 10 pixels before the
            // next entry. A name of 5 characters takes 34 + 35 = 69.
            int width = 34 + TextWidth(document.legend[c]);
            // The first entry stays beside the heading however wide it is, so no row is left with
            // the heading alone.
            if (at + width > Width - 16 && c) {
                at = PlotLeft + 16;
                legendRows++;
            }
            entries.push_back({at, legendRows - 1});
            at += width;
        }
    }
    // One command line, one panel, no legend and no notes give commandBottom and top 34,
    // plotBottom 34 + 240 = 274 and height 274 + 50 + 12 = 336. The drawing below uses the same
    // constants, so a change to a block's size must be made in both places.
    int commandBottom = 16 + static_cast<int>(document.command.size()) * TitleLine;
    int legendTop = commandBottom + BlockGap;
    int top = legend ? legendTop + legendRows * LegendLine : commandBottom;
    int panelCount = document.panels.empty() ? 1 : static_cast<int>(document.panels.size());
    int plotBottom = top + panelCount * (PanelGap + PanelHeight);
    int height = plotBottom + AxisBelow +
                 (document.notes.empty() ? 0 : BlockGap + static_cast<int>(document.notes.size()) * NoteLine) + 12;

    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + Whole(Width) + "\" height=\"" +
           Whole(height) + "\" viewBox=\"0 0 " + Whole(Width) + " " + Whole(height) +
           "\" role=\"img\" aria-labelledby=\"chart-title chart-desc\" font-family=\"sans-serif\" font-size=\"12\">\n";
    out += "<title id=\"chart-title\">";
    Escaped(out, document.title, show);
    out += "</title>\n<desc id=\"chart-desc\">";
    Escaped(out, document.desc, show);
    out += "</desc>\n";
    // SVG paints in document order, so the background has to come before everything visible.
    out += "<rect width=\"" + Whole(Width) + "\" height=\"" + Whole(height) + "\" fill=\"#ffffff\"/>\n";
    for (size_t l = 0; l < document.command.size(); l++)
        w.Text(16, 16 + TitleLine * (static_cast<double>(l) + 0.7),
               l ? " font-family=\"monospace\"" : " font-family=\"monospace\" class=\"command\"", document.command[l]);
    if (legend) {
        out += "<g class=\"legend\">\n";
        w.Text(PlotLeft, legendTop + LegendLine * 0.65, "", document.legendHeading + ":");
        for (size_t c = 0; c < document.legend.size(); c++) {
            double y = legendTop + LegendLine * (entries[c].row + 0.5);
            out += "<path d=\"M" + Whole(entries[c].x) + " " + Px(y) + "h20\" stroke=\"" + Colours[c] +
                   "\" stroke-width=\"2\"/>\n";
            w.Text(entries[c].x + 24, y + 4, "", document.legend[c]);
        }
        out += "</g>\n";
    }

    const Axis &x = document.x;
    for (int p = 0; p < panelCount; p++) {
        bool placeholder = document.panels.empty();
        // Static, so that it is built once and the reference to it outlives the pass through the
        // loop.
        static const Panel empty = {"", "", "No point gave a value to draw", LinearAxis(0, 1), {}};
        const Panel &panel = placeholder ? empty : document.panels[static_cast<size_t>(p)];
        const Axis &y = panel.y;
        double plotTop = top + p * (PanelGap + PanelHeight) + PanelGap, plotBase = plotTop + PanelHeight;
        auto xAt = [&x](double v) { return PlotLeft + x.Fraction(v) * Columns; };
        // SVG's y grows downwards, so the fraction is taken off the base: with plotBase 274, a
        // quarter of the way up is 274 - 50 = 224.
        auto yAt = [&](double v) { return plotBase - y.Fraction(v) * PanelHeight; };
        out += "<g class=\"panel\"";
        w.Attribute("data-quantity", panel.quantity);
        w.Attribute("data-unit", panel.unit);
        // Each end's value is written along with the pixel it falls on, so that a reader can turn
        // a curve's coordinates back into values, interpolating in logarithms where the scale is
        // log.
        w.Attribute("data-x-scale", x.log ? "log" : "linear");
        w.Attribute("data-x-from", x.fromText);
        w.Attribute("data-x-to", x.toText);
        w.Attribute("data-x-left", Whole(PlotLeft));
        w.Attribute("data-x-right", Whole(PlotRight));
        w.Attribute("data-y-scale", y.log ? "log" : "linear");
        w.Attribute("data-y-from", y.fromText);
        w.Attribute("data-y-to", y.toText);
        w.Attribute("data-y-bottom", Px(plotBase));
        w.Attribute("data-y-top", Px(plotTop));
        out += ">\n";
        w.Text(PlotLeft, plotTop - 12, " font-weight=\"bold\" class=\"heading\"", panel.heading);
        out += "<rect x=\"" + Whole(PlotLeft) + "\" y=\"" + Px(plotTop) + "\" width=\"" + Whole(Columns) +
               "\" height=\"" + Whole(PanelHeight) + "\" fill=\"#fbfbfb\" stroke=\"#888888\"/>\n";
        // The grid: a line at every tick, lighter where it has no label.
        std::string major, minor;
        for (const Tick &tick : x.ticks)
            (tick.text.empty() ? minor : major) += "M" + Px(xAt(tick.value)) + " " + Px(plotTop) + "V" + Px(plotBase);
        for (const Tick &tick : y.ticks)
            (tick.text.empty() ? minor : major) +=
                "M" + Whole(PlotLeft) + " " + Px(yAt(tick.value)) + "H" + Whole(PlotRight);
        // The lighter lines go first, so that labelled ones cross over them, and the curves later
        // cover both.
        if (!minor.empty())
            out += "<path d=\"" + minor + "\" stroke=\"#eeeeee\"/>\n";
        out += "<path d=\"" + major + "\" stroke=\"#dddddd\"/>\n";
        for (const Tick &tick : y.ticks)
            if (!tick.text.empty())
                w.Text(PlotLeft - 6, yAt(tick.value) + 4, " text-anchor=\"end\" class=\"y-tick\"", tick.text);
        // The panels share one x axis, so its labels stand only under the last.
        if (p + 1 == panelCount)
            for (const Tick &tick : x.ticks)
                if (!tick.text.empty())
                    w.Text(xAt(tick.value), plotBase + 20, " text-anchor=\"middle\" class=\"x-tick\"", tick.text);
        for (size_t c = 0; c < panel.curves.size(); c++) {
            const Track &track = *panel.curves[c];
            // A curve without samples is skipped but c still counts it, so the others keep the
            // colour and number that match their legend entry.
            if (track.samples.empty())
                continue;
            out += "<path class=\"curve\" data-curve=\"" + Whole(static_cast<int64_t>(c)) +
                   "\" fill=\"none\" stroke=\"" + Colours[c] +
                   "\" stroke-width=\"1.5\" stroke-linejoin=\"round\" stroke-linecap=\"round\" d=\"";
            // A few points are each marked, and a point alone between gaps
            // always, so that it shows.
            bool marked = track.samples.size() <= MarkedPoints;
            std::string dots;
            for (size_t s = 0, k = 0; s < track.samples.size(); s++) {
                // k is the next stroke not yet begun, which relies on strokes being in ascending
                // order. With strokes 0 and 3 and five samples, samples 0 and 3 get M and the rest
                // L.
                bool starts = k < track.strokes.size() && track.strokes[k] == s;
                k += starts;
                std::string point = Px(xAt(track.samples[s].x)) + " " + Px(yAt(track.samples[s].y));
                out += starts ? (s ? " M" : "M") : " L";
                out += point;
                // k has already moved past a stroke begun here, so strokes[k] is the following
                // one, and this sample is the last before it or the last of all.
                bool ends = s + 1 == track.samples.size() || (k < track.strokes.size() && track.strokes[k] == s + 1);
                // A move alone paints nothing. A line back to the same point has no length, but
                // its round caps show as a dot.
                if (starts && ends)
                    out += " L" + point;
                // Dots are gathered apart because the curve's d attribute is still open and they
                // need a wider stroke.
                if (marked || (starts && ends))
                    dots += "M" + point + "h0";
                // This can fall in the middle of the path, so flush must only pass the text on and
                // add nothing to it. It takes no argument and has to know the string given as out.
                if (out.size() > (1 << 16))
                    flush();
            }
            out += "\"/>\n";
            if (!dots.empty())
                out += "<path class=\"dots\" fill=\"none\" stroke=\"" + std::string(Colours[c]) +
                       "\" stroke-width=\"5\" stroke-linecap=\"round\" d=\"" + dots + "\"/>\n";
        }
        out += "</g>\n";
        flush();
    }
    w.Text((PlotLeft + PlotRight) / 2.0, plotBottom + 40, " text-anchor=\"middle\" font-weight=\"bold\"",
           document.xHeading);
    if (!document.notes.empty()) {
        out += "<g class=\"messages\">\n";
        // These offsets match the notes' share of height above, which leaves 12 pixels under the
        // last line's slot.
        for (size_t l = 0; l < document.notes.size(); l++)
            w.Text(16, plotBottom + AxisBelow + BlockGap + NoteLine * (static_cast<double>(l) + 0.7), "",
                   document.notes[l]);
        out += "</g>\n";
    }
    out += "</svg>\n";
    flush();
}

}  // namespace chart
