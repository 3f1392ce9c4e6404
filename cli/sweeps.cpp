// Sweeps: a quantity set to each point of a range or a list in turn, one
// computation per point, two sweeps making a grid. Every point is worked
// out from the range's start (from + i * step), so no error builds up along
// a long sweep, and all of it is checked before the first computation.
#include "cli.h"
#include "memory_page.h"
#include "number.h"

#include <math.h>
#include <stdlib.h>

namespace {

const long PointLimit = 1000000;
// The last point is TO when TO lies within a billionth of a step of a point:
// far above the rounding of (TO - FROM) / STEP in double precision for any
// count under the limit, and far below a step anyone means.
const double Landing = 1e-9;

// The number syntax of a bound: sign, digits with an optional point, an
// optional exponent; no words, no hexadecimal, nothing after it.
bool IsBound(const std::string &text)
{
    size_t i = 0, digits = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        i++;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; i++)
        digits++;
    if (i < text.size() && text[i] == '.')
        for (i++; i < text.size() && text[i] >= '0' && text[i] <= '9'; i++)
            digits++;
    if (!digits)
        return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        i++;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            i++;
        size_t exponent = 0;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; i++)
            exponent++;
        if (!exponent)
            return false;
    }
    return i == text.size();
}

bool ReadBound(const std::string &text, const Sweep &sweep, double &value, std::string &error)
{
    std::string where = " in sweep '" + Printable(sweep.spec) + "'";
    if (!IsBound(text)) {
        error = (text.empty() ? std::string("an empty value") : "'" + Printable(text) + "'") + where +
                " is not a number";
        return false;
    }
    value = strtod(text.c_str(), nullptr);
    if (!isfinite(value)) {
        error = "'" + Printable(text) + "'" + where + " is out of range";
        return false;
    }
    return true;
}

std::vector<std::string> Split(const std::string &text, char separator)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return parts;
        start = end + 1;
    }
}

std::string SweepNamed(const Sweep &sweep)
{
    return "sweep '" + Printable(sweep.spec) + "'";
}

// The quantity the page computes with the request's --compute, or by default.
const Quantity *Target(const Request &request)
{
    const Command &command = *request.command;
    MemoryPage fresh;
    command.page->Create(fresh.page());
    if (request.computeRadio)
        fresh.Click(request.computeRadio);
    for (int q = 0; q < command.count; q++)
        if (command.quantities[q].radio && fresh.Checked(command.quantities[q].radio))
            return &command.quantities[q];
    return nullptr;
}

bool CountRange(Sweep &sweep, long steps, std::string &error)
{
    if (!sweep.stepGiven) {
        if (!steps) {
            error = SweepNamed(sweep) + " needs a step, as FROM:TO:STEP, or --steps N";
            return false;
        }
        sweep.count = steps + 1;
        return true;
    }
    if (sweep.step == 0) {
        error = "the step of " + SweepNamed(sweep) + " is zero";
        return false;
    }
    double span = sweep.to - sweep.from;
    if (span != 0 && (span < 0) != (sweep.step < 0)) {
        error = "the step of " + SweepNamed(sweep) + (sweep.step > 0 ? " goes up" : " goes down") + ", away from TO";
        return false;
    }
    double intervals = span / sweep.step;
    if (!isfinite(intervals) || intervals >= PointLimit) {
        error = SweepNamed(sweep) + " has more than " + std::to_string(PointLimit) + " points";
        return false;
    }
    double nearest = floor(intervals + 0.5);
    bool lands = fabs(intervals - nearest) <= Landing;
    long last = static_cast<long>(lands ? nearest : floor(intervals));
    sweep.count = last + 1;
    // Short of TO, the last point is one step on from the one before.
    if (!lands)
        sweep.to = sweep.from + last * sweep.step;
    return true;
}

double SweepValue(const Sweep &sweep, long index)
{
    if (!sweep.range)
        return sweep.values[index];
    if (index == sweep.count - 1)
        return sweep.to;
    if (!sweep.stepGiven)
        return sweep.from + (sweep.to - sweep.from) * index / (sweep.count - 1);
    return sweep.from + index * sweep.step;
}

}  // namespace

bool ParseSweep(const Command &command, const std::string &spec, Sweep &sweep, std::string &error)
{
    sweep = Sweep();
    sweep.spec = spec;
    size_t equals = spec.find('=');
    if (equals == std::string::npos) {
        error = SweepNamed(sweep) + " is not QUANTITY=FROM:TO:STEP, QUANTITY=FROM:TO or QUANTITY=A,B,C";
        return false;
    }
    std::string name = spec.substr(0, equals), points = spec.substr(equals + 1);
    std::vector<std::string> names;
    for (int q = 0; q < command.count; q++) {
        names.push_back(command.quantities[q].name);
        if (name == command.quantities[q].name)
            sweep.quantity = &command.quantities[q];
    }
    if (!sweep.quantity) {
        error = "cannot sweep '" + Printable(name) + "'; use " + Alternatives(names);
        return false;
    }

    std::vector<std::string> bounds = Split(points, ':');
    if (bounds.size() == 1) {
        std::vector<std::string> items = Split(points, ',');
        if (static_cast<long>(items.size()) > PointLimit) {
            error = SweepNamed(sweep) + " has more than " + std::to_string(PointLimit) + " points";
            return false;
        }
        for (const std::string &item : items) {
            double value;
            if (!ReadBound(item, sweep, value, error))
                return false;
            sweep.values.push_back(value);
        }
        sweep.count = static_cast<long>(sweep.values.size());
        return true;
    }
    if (bounds.size() > 3) {
        error = SweepNamed(sweep) + " has more than FROM:TO:STEP";
        return false;
    }
    sweep.range = true;
    sweep.stepGiven = bounds.size() == 3;
    if (!ReadBound(bounds[0], sweep, sweep.from, error) || !ReadBound(bounds[1], sweep, sweep.to, error) ||
        (sweep.stepGiven && !ReadBound(bounds[2], sweep, sweep.step, error)))
        return false;
    return true;
}

bool ResolveSweeps(Request &request, std::string &error)
{
    const Command &command = *request.command;
    if (request.sweeps.size() > 2) {
        error = "at most two quantities can be swept";
        return false;
    }
    if (request.sweeps.empty() && !request.steps)
        return true;
    const Quantity *target = Target(request);
    bool stepsUsed = false;
    for (size_t s = 0; s < request.sweeps.size(); s++) {
        Sweep &sweep = request.sweeps[s];
        const Quantity *quantity = sweep.quantity;
        if (s == 1 && request.sweeps[0].quantity == quantity) {
            error = std::string(quantity->name) + " is swept twice";
            return false;
        }
        for (const Field &field : request.fields)
            if (field.control == quantity->field) {
                error = std::string("--") + quantity->name + " is given and also swept";
                return false;
            }
        if (quantity == target) {
            error = std::string("cannot sweep ") + quantity->name + ": it is the quantity " + command.name +
                    " computes";
            return false;
        }
        if (sweep.range && !sweep.stepGiven)
            stepsUsed = true;
        if (sweep.range && !CountRange(sweep, request.steps, error))
            return false;
    }
    if (request.steps && !stepsUsed) {
        error = "--steps is for a sweep FROM:TO without a step";
        return false;
    }
    long total = 1;
    for (const Sweep &sweep : request.sweeps) {
        if (sweep.count > PointLimit / total) {
            error = "the sweeps make more than " + std::to_string(PointLimit) + " points";
            return false;
        }
        total *= sweep.count;
    }
    return true;
}

long PointCount(const Request &request)
{
    long total = 1;
    for (const Sweep &sweep : request.sweeps)
        total *= sweep.count;
    return total;
}

std::vector<Field> SweepPoints(const Request &request, long index)
{
    std::vector<Field> points(request.sweeps.size());
    for (size_t s = request.sweeps.size(); s-- > 0;) {
        const Sweep &sweep = request.sweeps[s];
        points[s] = {sweep.quantity->field, PointText(SweepValue(sweep, index % sweep.count))};
        index /= sweep.count;
    }
    return points;
}

std::string PointText(double value)
{
    // The field reads its text as single precision: six decimals, as the
    // window writes a result, unless they would lose the point.
    float wanted = static_cast<float>(value);
    char text[FieldTextSize] = "";
    for (int decimals = 6; decimals <= 50; decimals++) {
        char format[8];
        FormatText(format, sizeof format, "%%.%df", decimals);
        size_t length = FormatText(text, sizeof text, format, value);
        float read;
        if (length >= FieldTextSize - 1 || (ScanNumber(text, &read) && read == wanted))
            break;
    }
    return text;
}
