// tessaly-calc's command lines and batch lines, built from a dictionary of
// its commands, options and units. The first byte picks the format and
// whether the rest is a batch (lines ended by LF, CR LF or CR) or one
// command line (words ended by NUL bytes). Checked, not only survived:
// - a batch line gives one row for each point of its sweeps, or one error
//   row, numbered with its line;
// - the sweeps' items and bounds are read as the numbers they are;
// - every point of FROM:TO:STEP is FROM + i STEP exactly, every point of
//   --steps N within half a unit of the 17th digit, every list item the
//   number typed (its text, or the same number when too long for a field);
// - the output of every format is UTF-8 without controls;
// - the words of a command line, quoted into a batch line, split back into
//   the same words and give the same error or the same rows;
// - a range's points walked as the rows are written, as tessaly-calc runs,
//   give the rows of the points worked out first.
// The numbers are checked with GMP's exact integers and fractions.
#include "cli.h"
#include "format_characters.h"

#include <gmp.h>
#include <stdio.h>
#include <stdlib.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

// Larger requests are parsed and their points checked, but not computed,
// so that one input stays quick.
const long ComputedPoints = 200;

[[noreturn]] void Fail(const char *what, std::string_view detail)
{
    fprintf(stderr, "cli_fuzz: %s: %.*s\n", what, static_cast<int>(detail.size()), detail.data());
    abort();
}

void Expect(bool holds, const char *what, std::string_view detail)
{
    if (!holds)
        Fail(what, detail);
}

std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    for (;;) {
        size_t end = text.find(separator);
        parts.push_back(text.substr(0, end));
        if (end == std::string_view::npos)
            return parts;
        text.remove_prefix(end + 1);
    }
}

// A number of the field syntax, whole text: a sign, digits with an optional
// point, an optional exponent. Held as its significant digits and the power
// of ten of the last, however large.
struct Exact {
    bool negative = false;
    std::string digits;  // no leading or trailing zeros; empty for zero
    mpz_t exponent;
    size_t written = 0;  // the digits of the exponent as written, leading zeros apart

    Exact() { mpz_init(exponent); }
    ~Exact() { mpz_clear(exponent); }
    Exact(const Exact &) = delete;
    Exact &operator=(const Exact &) = delete;
};

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool Read(std::string_view text, Exact &value)
{
    size_t i = 0;
    value.negative = false;
    value.written = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        value.negative = text[i++] == '-';
    std::string digits;
    long places = 0;
    size_t mantissa = 0;
    for (; i < text.size() && IsDigit(text[i]); i++, mantissa++)
        digits += text[i];
    if (i < text.size() && text[i] == '.')
        for (i++; i < text.size() && IsDigit(text[i]); i++, mantissa++, places++)
            digits += text[i];
    if (!mantissa)
        return false;
    mpz_set_si(value.exponent, -places);
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        i++;
        bool down = i < text.size() && text[i] == '-';
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            i++;
        // As a field reads it: an exponent without digits adds nothing.
        size_t start = i;
        while (i < text.size() && IsDigit(text[i]))
            i++;
        mpz_t power;
        mpz_init_set_str(power, i == start ? "0" : std::string(text.substr(start, i - start)).c_str(), 10);
        value.written = mpz_sgn(power) ? mpz_sizeinbase(power, 10) : 0;
        if (down)
            mpz_sub(value.exponent, value.exponent, power);
        else
            mpz_add(value.exponent, value.exponent, power);
        mpz_clear(power);
    }
    if (i != text.size())
        return false;
    size_t first = digits.find_first_not_of('0');
    digits.erase(0, first == std::string::npos ? digits.size() : first);
    while (!digits.empty() && digits.back() == '0') {
        digits.pop_back();
        mpz_add_ui(value.exponent, value.exponent, 1);
    }
    if (digits.empty()) {
        value.negative = false;
        mpz_set_ui(value.exponent, 0);
    }
    value.digits = digits;
    return true;
}

bool Same(const Exact &a, const Exact &b)
{
    return a.negative == b.negative && a.digits == b.digits && mpz_cmp(a.exponent, b.exponent) == 0;
}

// As a fraction, where its power of ten is small enough to write out.
bool Fraction(const Exact &value, mpq_t out)
{
    if (!mpz_fits_slong_p(value.exponent))
        return false;
    long exponent = mpz_get_si(value.exponent);
    if (exponent > 2000 || exponent < -2000)
        return false;
    mpz_t number, scale;
    mpz_init_set_str(number, value.digits.empty() ? "0" : value.digits.c_str(), 10);
    mpz_init(scale);
    mpz_ui_pow_ui(scale, 10, static_cast<unsigned long>(exponent < 0 ? -exponent : exponent));
    if (exponent >= 0) {
        mpz_mul(number, number, scale);
        mpz_set_ui(scale, 1);
    }
    if (value.negative)
        mpz_neg(number, number);
    mpq_set_num(out, number);
    mpq_set_den(out, scale);
    mpq_canonicalize(out);
    mpz_clear(number);
    mpz_clear(scale);
    return true;
}

struct Rational {
    mpq_t q;
    Rational() { mpq_init(q); }
    ~Rational() { mpq_clear(q); }
    Rational(const Rational &) = delete;
    Rational &operator=(const Rational &) = delete;
};

bool FractionOf(std::string_view text, mpq_t out)
{
    Exact value;
    return Read(text, value) && Fraction(value, out);
}

// The sweeps' reader of decimals against this one: the same texts taken, as
// the same numbers. An exponent of more digits than any field's number
// needs may be refused, or held capped.
void CheckReader(std::string_view text)
{
    Decimal read;
    Exact expected;
    bool taken = ReadDecimal(text, read), valid = Read(text, expected);
    if (!taken) {
        Expect(!valid || expected.written > 15, "a number refused", text);
        return;
    }
    Expect(valid, "a text taken for a number that is not one", text);
    if (expected.written > 17)
        return;
    mpz_t exponent;
    mpz_init_set_si(exponent, static_cast<long>(read.exponent));
    bool same = read.negative == expected.negative && read.digits == expected.digits &&
                (read.digits.empty() || mpz_cmp(exponent, expected.exponent) == 0);
    mpz_clear(exponent);
    Expect(same, "a number read as another", text);
}

// Every item and bound of the --sweep values among the words, as a field
// would take them, without their invisible format characters.
void CheckSweepTexts(const std::vector<std::string_view> &words)
{
    for (size_t i = 0; i < words.size(); i++) {
        std::string_view word = words[i];
        std::string spec;
        if (word == "--sweep" && i + 1 < words.size())
            spec = std::string(words[++i]);
        else if (word.substr(0, 8) == "--sweep=")
            spec = std::string(word.substr(8));
        else
            continue;
        spec.resize(RemoveInvisibleFormatCharacters(&spec[0], spec.size()));
        size_t equals = spec.find('=');
        if (equals == std::string::npos)
            continue;
        for (std::string_view range : Split(std::string_view(spec).substr(equals + 1), ','))
            for (std::string_view text : Split(range, ':'))
                CheckReader(text);
    }
}

// FROM + i STEP, exactly, for FROM:TO:STEP; FROM + i (TO - FROM) / N within
// |x| / 2e16 for FROM:TO with --steps N.
void CheckRange(const Sweep &sweep, std::string_view bounds, long steps)
{
    std::vector<std::string_view> parts = Split(bounds, ':');
    Rational from, to, step, point, expected, difference, bound;
    if (!FractionOf(parts[0], from.q) || !FractionOf(parts[1], to.q))
        return;
    size_t count = sweep.points.Count();
    if (sweep.stepGiven) {
        if (!FractionOf(parts[2], step.q))
            return;
        // As many points as whole steps reach TO, and one.
        mpq_sub(difference.q, to.q, from.q);
        mpq_div(difference.q, difference.q, step.q);
        mpz_t whole;
        mpz_init(whole);
        mpz_fdiv_q(whole, mpq_numref(difference.q), mpq_denref(difference.q));
        Expect(mpz_cmp_ui(whole, count - 1) == 0, "range point count", sweep.spec);
        mpz_clear(whole);
    } else {
        Expect(count == static_cast<size_t>(steps) + 1, "--steps point count", sweep.spec);
        mpq_sub(step.q, to.q, from.q);
        mpz_mul_ui(mpq_denref(step.q), mpq_denref(step.q), static_cast<unsigned long>(steps));
        mpq_canonicalize(step.q);
    }
    for (size_t i = 0; i < count; i++) {
        Expect(FractionOf(sweep.points[i], point.q), "a range point is not a number", sweep.points[i]);
        mpq_set_ui(expected.q, static_cast<unsigned long>(i), 1);
        mpq_mul(expected.q, expected.q, step.q);
        mpq_add(expected.q, expected.q, from.q);
        if (sweep.stepGiven || i == 0 || i + 1 == count) {
            Expect(mpq_equal(point.q, expected.q), "a range point is not FROM + i STEP", sweep.points[i]);
            continue;
        }
        mpq_sub(difference.q, point.q, expected.q);
        mpq_abs(difference.q, difference.q);
        mpq_abs(bound.q, expected.q);
        mpz_mul_ui(mpq_denref(bound.q), mpq_denref(bound.q), 20000000000000000ul);
        mpq_canonicalize(bound.q);
        Expect(mpq_cmp(difference.q, bound.q) <= 0, "a --steps point is off by more than half its 17th digit",
               sweep.points[i]);
    }
}

void CheckPoints(const Request &request)
{
    for (const Sweep &sweep : request.sweeps) {
        std::string_view values = std::string_view(sweep.spec).substr(sweep.spec.find('=') + 1);
        if (sweep.range) {
            CheckRange(sweep, values, request.steps);
            continue;
        }
        std::vector<std::string_view> items = Split(values, ',');
        Expect(items.size() == sweep.points.Count(), "one point for each list item", sweep.spec);
        for (size_t i = 0; i < items.size(); i++) {
            std::string_view point = sweep.points[i];
            Expect(point.size() < FieldTextSize, "a point longer than a field", point);
            if (items[i].size() < FieldTextSize) {
                Expect(point == items[i], "a list item not typed as written", items[i]);
                continue;
            }
            Exact typed, shown;
            Expect(Read(items[i], typed), "a list item taken that is not a number", items[i]);
            Expect(Read(point, shown) && Same(typed, shown), "a long list item shown as another number", point);
        }
    }
}

// UTF-8, and no controls: C0 but the line ends, DEL, C1, the bidirectional
// controls.
void CheckText(std::string_view out)
{
    for (size_t i = 0; i < out.size();) {
        unsigned char c = static_cast<unsigned char>(out[i]);
        if (c < 0x80) {
            bool lineEnd = c == '\n' || (c == '\r' && i + 1 < out.size() && out[i + 1] == '\n');
            Expect((c >= 0x20 && c != 0x7f) || lineEnd, "a control in the output", out.substr(i, 40));
            i++;
            continue;
        }
        size_t length = c >= 0xf0 ? 4 : c >= 0xe0 ? 3 : c >= 0xc0 ? 2 : 0;
        Expect(length && c < 0xf5 && i + length <= out.size(), "not UTF-8", out.substr(i, 40));
        unsigned long code = c & (0x7f >> length);
        for (size_t k = 1; k < length; k++) {
            unsigned char next = static_cast<unsigned char>(out[i + k]);
            Expect((next & 0xc0) == 0x80, "not UTF-8", out.substr(i, 40));
            code = code << 6 | (next & 0x3f);
        }
        static const unsigned long least[] = {0, 0, 0x80, 0x800, 0x10000};
        Expect(code >= least[length] && code <= 0x10ffff && (code < 0xd800 || code > 0xdfff), "not UTF-8",
               out.substr(i, 40));
        bool control = code < 0xa0 || code == 0x61c || code == 0x200e || code == 0x200f ||
                       (code >= 0x202a && code <= 0x202e) || (code >= 0x2066 && code <= 0x2069);
        Expect(!control, "a control in the output", out.substr(i, 40));
        i += length;
    }
}

std::string TakeOutput()
{
    std::string out;
    out.swap(OutputBuffer());
    return out;
}

std::string Number(long n)
{
    return std::to_string(n);
}

// The rows one batch line made: headers apart, each numbered with its line.
void CheckRows(std::string_view out, Format format, long line, long expected)
{
    std::string number = Number(line);
    long rows = 0;
    for (std::string_view row : Split(out, '\n')) {
        if (row.empty())
            continue;
        if (!row.empty() && row.back() == '\r')
            row.remove_suffix(1);
        if (format == Format::Csv) {
            if (row.substr(0, 5) == "line,")
                continue;
            Expect(row.substr(0, number.size() + 1) == number + ",", "a CSV row of another line", row);
        } else if (format == Format::Json) {
            Expect(row.substr(0, 9 + number.size()) == "{\"line\":" + number + ",", "a JSON row of another line", row);
        }
        rows++;
    }
    Expect(rows == expected, "rows other than one a point, or one error", out);
}

bool Computable(const Request &request)
{
    return PointCount(request) <= ComputedPoints;
}

// A batch: each line's rows and points, as RunBatch makes them.
void RunLines(std::string_view text, Format format)
{
    BatchLine parser, walkedParser;
    Request request, walked;
    walked.walkPoints = true;
    TableState state, walkedState;
    std::string error;
    long number = 0;
    while (!text.empty()) {
        size_t end = text.find_first_of("\r\n");
        std::string line(text.substr(0, end));
        size_t ending = end == std::string_view::npos ? 0 : text.compare(end, 2, "\r\n") == 0 ? 2 : 1;
        text.remove_prefix(line.size() + ending);
        number++;
        size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#')
            continue;
        request.Clear();
        error.clear();
        parser.words.clear();  // a line refused before its split keeps none
        bool parsed = parser.Parse(line, format, request, error);
        CheckSweepTexts(parser.words);
        if (!parsed) {
            EmitLineError(format, number, error, state);
            std::string out = TakeOutput();
            CheckText(out);
            CheckRows(out, format, number, 1);
            continue;
        }
        CheckPoints(request);
        if (!Computable(request))
            continue;
        RunRequest(request, number, state);
        std::string out = TakeOutput();
        CheckText(out);
        CheckRows(out, format, number, PointCount(request));
        // As tessaly-calc runs it: a range's points walked as they are written.
        walked.Clear();
        Expect(walkedParser.Parse(line, format, walked, error), "a line taken once only", line);
        RunRequest(walked, number, walkedState);
        Expect(TakeOutput() == out, "walked points give other rows than kept ones", line);
    }
}

// A word as a batch line quotes it: in '...', a ' written as '\''.
void AppendQuoted(std::string &line, std::string_view word)
{
    line += '\'';
    for (char c : word) {
        if (c == '\'')
            line += "'\\''";
        else
            line += c;
    }
    line += '\'';
}

// One command line: as arguments, and as the batch line of the same words.
void RunArguments(std::string_view text, int formatChoice)
{
    std::vector<std::string_view> all = Split(text, '\0');
    const Command *command = FindCommand(all[0]);
    if (!command)
        return;
    std::vector<std::string_view> words(all.begin() + 1, all.end());
    Request request;
    std::string error;
    bool parsed = ParseOptions(*command, words, request, error);
    CheckSweepTexts(words);
    if (parsed && !request.help && Computable(request)) {
        CheckPoints(request);
        TableState state;
        if (request.format == Format::Svg)
            DrawChart(request, "tessaly-calc");
        else
            RunRequest(request, 0, state);
        CheckText(TakeOutput());
    }

    std::string line;
    for (std::string_view word : all) {
        if (word.find_first_of("\r\n") != std::string_view::npos)
            return;
        if (!line.empty())
            line += ' ';
        AppendQuoted(line, word);
    }
    Format batchFormat = static_cast<Format>(formatChoice % 3);
    BatchLine parser;
    Request fromLine;
    fromLine.walkPoints = true;
    std::string lineError;
    bool lineParsed = parser.Parse(line, batchFormat, fromLine, lineError);
    Expect(parser.words == all, "a quoted batch line split into other words", line);
    if (!parsed) {
        Expect(!lineParsed && lineError == error, "a batch line's error differs from the arguments'", line);
        return;
    }
    if (request.help) {
        Expect(!lineParsed, "--help taken on a batch line", line);
        return;
    }
    if (request.formatGiven && request.format != batchFormat) {
        Expect(!lineParsed, "a batch line of another format taken", line);
        return;
    }
    Expect(lineParsed, "a batch line refused that the arguments take", lineError);
    if (!Computable(request))
        return;
    request.format = batchFormat;
    TableState argumentState, lineState;
    RunRequest(request, 1, argumentState);
    std::string fromArguments = TakeOutput();
    RunRequest(fromLine, 1, lineState);
    Expect(TakeOutput() == fromArguments, "a batch line's rows differ from the arguments'", line);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static bool held = (HoldOutput(), true);
    (void)held;
    if (size < 1)
        return 0;
    std::string_view rest(reinterpret_cast<const char *>(data) + 1, size - 1);
    if (data[0] & 0x80)
        RunArguments(rest, data[0] & 3);
    else
        RunLines(rest, static_cast<Format>(data[0] % 3));
    OutputBuffer().clear();
    return 0;
}
