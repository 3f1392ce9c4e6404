// Sweeps: a quantity set to each point of a range or a list in turn, one
// computation per point, two sweeps making a grid. A list's items are typed
// as written; a range's bounds are read as the decimals they are written as
// and each point is worked out from them exactly, so no error builds up
// along a long sweep and 0.1 steps type 0.1, 0.2, 0.3. All of it is checked
// before the first computation.
#include "cli.h"
#include "format_characters.h"

namespace {

// Holds for one sweep alone and for the product of two.
const long PointLimit = 1000000;
const size_t FieldLimit = FieldTextSize - 1;

// Empty parts are kept, so "1,,2" gives three parts and an empty text gives one; ReadBound then
// reports the empty value. The parts are views and last only as long as the text.
std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (;;) {
        size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

std::string SweepNamed(const Sweep &sweep)
{
    return "sweep '" + Printable(sweep.spec) + "'";
}

std::string Limit(long limit)
{
    return std::to_string(limit);
}

// Sets error only on failure, naming both the bad text and the whole sweep.
bool ReadBound(std::string_view text, const Sweep &sweep, Decimal &value, std::string &error)
{
    if (ReadDecimal(text, value))
        return true;
    error = (text.empty() ? std::string("an empty value") : "'" + Printable(text) + "'") + " in " + SweepNamed(sweep) +
            " is not a number";
    return false;
}

// MakePoints and WalkPoints both come through here, so the points checked beforehand are the ones
// walked later.
PointsMade Points(const Sweep &sweep, PointTexts &points)
{
    return sweep.stepGiven ? StepPoints(sweep.from, sweep.to, sweep.step, PointLimit, points)
                           : EqualSteps(sweep.from, sweep.to, sweep.steps, points);
}

// Checks a range and sets its count. With keep false the points are made only to be counted and
// measured, and their texts are not held.
bool MakePoints(Sweep &sweep, long steps, bool keep, std::string &error)
{
    sweep.steps = steps;
    if (!sweep.stepGiven) {
        // Zero stands for no --steps, and would leave FROM:TO with nothing to divide by.
        if (!steps) {
            error = SweepNamed(sweep) + " needs a step, as FROM:TO:STEP, or --steps N";
            return false;
        }
    } else {
        // A zero step would never get from FROM to TO.
        if (IsZero(sweep.step)) {
            error = "the step of " + SweepNamed(sweep) + " is zero";
            return false;
        }
        int direction = Compare(sweep.to, sweep.from);
        // For 5:1:0.5, TO is below FROM, so direction is negative while the step is not, and the
        // sweep is refused. With FROM equal to TO direction is 0 and a step of either sign passes.
        if (direction && (direction < 0) != sweep.step.negative) {
            error = "the step of " + SweepNamed(sweep) + (sweep.step.negative ? " goes down" : " goes up") +
                    ", away from TO";
            return false;
        }
    }
    // Every point must fit a field; only a chart keeps them.
    sweep.points.counting = !keep;
    PointsMade made = Points(sweep, sweep.points);
    // Read while counting is still set: afterwards WalkPoints takes a nonzero Count() on a range
    // to mean that the texts were kept.
    sweep.count = static_cast<long>(sweep.points.Count());
    sweep.points.counting = false;
    if (made == PointsMade::TooMany)
        error = SweepNamed(sweep) + " has more than " + Limit(PointLimit) + " points";
    else if (made == PointsMade::TooLong)
        error = "a point of " + SweepNamed(sweep) + " is longer than the " + Limit(FieldLimit) +
                " characters a field holds";
    return made == PointsMade::Made;
}

}  // namespace

// Expects a fresh sweep, since quantity is tested for null and items are appended to points. A
// list is finished here; a range only has its bounds read, and its points wait for ResolveSweeps,
// which knows --steps.
bool ParseSweep(const Command &command, std::string_view spec, Sweep &sweep, std::string &error)
{
    // Read as a field would take it, without its invisible format characters.
    sweep.spec.assign(spec.data(), spec.size());
    sweep.spec.resize(RemoveInvisibleFormatCharacters(&sweep.spec[0], sweep.spec.size()));
    // From here on the views point into the sweep's own cleaned copy, not the caller's text.
    spec = sweep.spec;
    size_t equals = spec.find('=');
    if (equals == std::string_view::npos) {
        error = SweepNamed(sweep) + " is not QUANTITY=FROM:TO:STEP, QUANTITY=FROM:TO or QUANTITY=A,B,C";
        return false;
    }
    std::string_view name = spec.substr(0, equals), points = spec.substr(equals + 1);
    std::vector<std::string> names;
    // Runs through every quantity even after a match, so that names is complete for the error
    // message.
    for (int q = 0; q < command.count; q++) {
        names.push_back(command.quantities[q].name);
        if (name == command.quantities[q].name)
            sweep.quantity = &command.quantities[q];
    }
    if (!sweep.quantity) {
        error = "cannot sweep '" + Printable(name) + "'; use " + Alternatives(names);
        return false;
    }

    std::vector<std::string_view> bounds = Split(points, ':');
    // No colon means a list, so "5" is a list of one. "1:2,3" has a colon and is read as a range,
    // whose bound "2,3" is not a number.
    if (bounds.size() == 1) {
        std::vector<std::string_view> items = Split(points, ',');
        if (static_cast<long>(items.size()) > PointLimit) {
            error = SweepNamed(sweep) + " has more than " + Limit(PointLimit) + " points";
            return false;
        }
        // Each item is typed as written, once it is known to be a number;
        // one written longer than a field holds as its shortest text.
        Decimal value;
        for (std::string_view item : items) {
            if (!ReadBound(item, sweep, value, error))
                return false;
            if (item.size() <= FieldLimit) {
                // Texts lie end to end and ends marks where each stops: "1,2.5" is stored as
                // "12.5" with ends 1 and 4.
                sweep.points.texts.append(item.data(), item.size());
                sweep.points.ends.push_back(static_cast<uint32_t>(sweep.points.texts.size()));
            } else if (!AppendShortest(sweep.points, item)) {
                error = "'" + Printable(item) + "' in " + SweepNamed(sweep) + " is longer than the " +
                        Limit(FieldLimit) + " characters a field holds";
                return false;
            }
        }
        sweep.count = static_cast<long>(sweep.points.Count());
        return true;
    }
    if (bounds.size() > 3) {
        error = SweepNamed(sweep) + " has more than FROM:TO:STEP";
        return false;
    }
    sweep.range = true;
    sweep.stepGiven = bounds.size() == 3;
    // Stops at the first bad bound, so error names the leftmost. bounds[2] is touched only when
    // there are three parts.
    return ReadBound(bounds[0], sweep, sweep.from, error) && ReadBound(bounds[1], sweep, sweep.to, error) &&
           (!sweep.stepGiven || ReadBound(bounds[2], sweep, sweep.step, error));
}

// Settles what depends on the whole request, so it runs after all options are read. Conflicts
// between options are refused first, before any points are made.
bool ResolveSweeps(Request &request, std::string &error)
{
    const Command &command = *request.command;
    if (request.sweeps.size() > 2) {
        error = "at most two quantities can be swept";
        return false;
    }
    // --steps without a sweep does not leave here; it goes on to be refused below.
    if (request.sweeps.empty() && !request.steps)
        return true;
    int target = TargetOf(command, request.computeRadio);
    bool stepsUsed = false;
    for (size_t s = 0; s < request.sweeps.size(); s++) {
        Sweep &sweep = request.sweeps[s];
        const Quantity *quantity = sweep.quantity;
        // With at most two sweeps, comparing the second with the first finds every duplicate.
        if (s == 1 && request.sweeps[0].quantity == quantity) {
            error = std::string(quantity->name) + " is swept twice";
            return false;
        }
        for (const Field &field : request.fields)
            if (field.control == quantity->field) {
                error = std::string("option --") + quantity->name + " is given and also swept";
                return false;
            }
        // target can be negative, so it is tested before it is used as an index.
        if (target >= 0 && quantity == &command.quantities[target]) {
            error =
                std::string("cannot sweep ") + quantity->name + ": it is the quantity " + command.name + " computes";
            return false;
        }
        // One range without a step is enough to justify --steps; a second sweep may still have its
        // own step.
        if (sweep.range && !sweep.stepGiven)
            stepsUsed = true;
    }
    if (request.steps && !stepsUsed) {
        error = "option --steps is for a sweep FROM:TO without a step";
        return false;
    }
    long total = 1;
    for (Sweep &sweep : request.sweeps) {
        if (sweep.range &&
            !MakePoints(sweep, request.steps, !request.walkPoints || request.format == Format::Svg, error))
            return false;
        long count = sweep.count;
        // Dividing avoids a product that could overflow long. With 1000 points in the first sweep,
        // 1000000 / 1000 leaves 1000, so a second sweep of 1001 is refused.
        if (count > PointLimit / total) {
            error = "the sweeps make more than " + Limit(PointLimit) + " points";
            return false;
        }
        total *= count;
    }
    return true;
}

// Gives 1 without sweeps, for the single computation. The product relies on ResolveSweeps having
// limited it.
long PointCount(const Request &request)
{
    long total = 1;
    for (const Sweep &sweep : request.sweeps)
        total *= sweep.count;
    return total;
}

void WalkPoints(const Sweep &sweep, PointSink &sink)
{
    // Lists and kept ranges are handed over from their stored texts; a range that was only counted
    // is worked out again below.
    if (!sweep.range || sweep.points.Count()) {
        for (size_t i = 0; i < sweep.points.Count(); i++)
            sink.Take(sweep.points[i]);
        return;
    }
    PointTexts walked;
    walked.sink = &sink;
    // The result can be ignored, because MakePoints has already been through the same points and
    // refused a sweep with too many or too long ones.
    Points(sweep, walked);
}
