#include "decimal.h"
#include "number.h"

#include <stdint.h>
#include <string.h>

namespace {

// A field holds 63 characters.
const size_t TextLimit = 63;

// A signed integer of a fixed capacity in base 10^9, little end first: the
// bounds scaled to a common last digit. A point that needs more digits than
// this holds could not be typed into a field anyway.
const uint32_t Base = 1000000000;
const int Limbs = 40;
// Room kept above an aligned bound for the products the points need. Two
// texts that fit a field and lie further apart than this have their digits
// at least 170 places apart.
const int64_t AlignedDigits = 300;

// Each limb is below Base, the top limb in use is not zero, and zero is size 0 without a sign. So
// 1234567890123 is limb[0] = 567890123, limb[1] = 1234 and size 2. The comparisons and the zero
// tests on size rely on this form.
struct Big {
    bool negative = false;
    int size = 0;  // limbs in use; 0 is zero
    uint32_t limb[Limbs] = {};
};

// Restores the form the other helpers expect after an operation that can leave zero limbs on top,
// and takes the minus from a zero.
void Trim(Big &a)
{
    while (a.size > 0 && a.limb[a.size - 1] == 0)
        a.size--;
    if (a.size == 0)
        a.negative = false;
}

int CompareMagnitude(const Big &a, const Big &b)
{
    // With no zero limb on top, the longer number is the larger one; limbs are compared only at
    // equal size, from the top down.
    if (a.size != b.size)
        return a.size < b.size ? -1 : 1;
    for (int i = a.size; i-- > 0;)
        if (a.limb[i] != b.limb[i])
            return a.limb[i] < b.limb[i] ? -1 : 1;
    return 0;
}

// |a| + |b|, and |a| - |b| for |a| >= |b|, into a's magnitude.
void AddMagnitude(Big &a, const Big &b)
{
    uint32_t carry = 0;
    int size = a.size > b.size ? a.size : b.size;
    for (int i = 0; i < size; i++) {
        // At most 999999999 + 999999999 + 1 = 1999999999, which fits 32 bits, so the carry is 0 or
        // 1. Limbs past either number's size count as zero.
        uint32_t sum = (i < a.size ? a.limb[i] : 0) + (i < b.size ? b.limb[i] : 0) + carry;
        carry = sum >= Base;
        a.limb[i] = carry ? sum - Base : sum;
    }
    a.size = size;
    if (carry)
        a.limb[a.size++] = 1;
}

void SubtractMagnitude(Big &a, const Big &b)
{
    uint32_t borrow = 0;
    for (int i = 0; i < a.size; i++) {
        uint32_t taken = (i < b.size ? b.limb[i] : 0) + borrow;
        borrow = a.limb[i] < taken;
        // A limb of 5 less 7 becomes 999999998 and borrows 1 from the next. Base is added before
        // the subtraction so that the unsigned value does not wrap.
        a.limb[i] = borrow ? a.limb[i] + Base - taken : a.limb[i] - taken;
    }
    Trim(a);
}

// a += b, signed.
void Add(Big &a, const Big &b)
{
    if (b.size == 0)
        return;
    if (a.size == 0) {
        a = b;
    } else if (a.negative == b.negative) {
        AddMagnitude(a, b);
    } else if (CompareMagnitude(a, b) >= 0) {
        SubtractMagnitude(a, b);
    } else {
        // |b| is the larger here, so the subtraction runs on a copy of b, and the result keeps b's
        // sign.
        Big difference = b;
        SubtractMagnitude(difference, a);
        a = difference;
    }
}

void MultiplySmall(Big &a, uint32_t factor)
{
    uint64_t carry = 0;
    for (int i = 0; i < a.size; i++) {
        uint64_t product = uint64_t(a.limb[i]) * factor + carry;
        a.limb[i] = static_cast<uint32_t>(product % Base);
        carry = product / Base;
    }
    // A factor above Base can leave a carry of Base or more, which takes two new limbs; hence a
    // loop and not a single append.
    while (carry) {
        a.limb[a.size++] = static_cast<uint32_t>(carry % Base);
        carry /= Base;
    }
    Trim(a);
}

// Multiplies nine places at a time, then by the rest: a power of 25 is twice Base and then 10^7. A
// power of zero leaves the value as it was.
void MultiplyPowerOfTen(Big &a, int64_t power)
{
    for (; power >= 9; power -= 9)
        MultiplySmall(a, Base);
    uint32_t factor = 1;
    while (power-- > 0)
        factor *= 10;
    MultiplySmall(a, factor);
}

// |a| / divisor into a, the remainder given.
uint32_t DivideSmall(Big &a, uint32_t divisor)
{
    uint64_t remainder = 0;
    for (int i = a.size; i-- > 0;) {
        // The remainder stays below a 32-bit divisor, so the product with Base plus a limb fits 64
        // bits. The divisor must not be zero.
        uint64_t part = remainder * Base + a.limb[i];
        a.limb[i] = static_cast<uint32_t>(part / divisor);
        remainder = part % divisor;
    }
    Trim(a);
    return static_cast<uint32_t>(remainder);
}

// The remainder of |a| as DivideSmall would give it, with a left unchanged, so that EqualSteps can
// test for an exact result before it scales anything.
uint32_t RemainderSmall(const Big &a, uint32_t divisor)
{
    uint64_t remainder = 0;
    for (int i = a.size; i-- > 0;)
        remainder = (remainder * Base + a.limb[i]) % divisor;
    return static_cast<uint32_t>(remainder);
}

// 10^power modulo divisor.
uint32_t PowerOfTenModulo(int64_t power, uint32_t divisor)
{
    uint64_t result = 1 % divisor, base = 10 % divisor;
    for (; power > 0; power >>= 1) {
        if (power & 1)
            result = result * base % divisor;
        base = base * base % divisor;
    }
    return static_cast<uint32_t>(result);
}

// The decimal scaled to units of 10^scale, rounded towards minus infinity
// when it has digits below that unit; false when it does not fit.
bool Align(const Decimal &value, int64_t scale, Big &big)
{
    big = Big();
    // The digits below the unit are left out and the rest are kept: 1.23 is digits 123 with
    // exponent -2, so at scale -1 one digit is dropped and 12 is kept. When kept is zero or less,
    // the whole value lies below one unit.
    int64_t dropped = value.exponent < scale ? scale - value.exponent : 0;
    int64_t kept = static_cast<int64_t>(value.digits.size()) - dropped;
    if (kept <= 0) {
        big.size = 0;
    } else {
        int64_t zeros = value.exponent > scale ? value.exponent - scale : 0;
        if (kept + zeros > AlignedDigits)
            return false;
        static const uint32_t Powers[9] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};
        // Digits from the last kept one up, above the zeros.
        int64_t position = zeros;
        // Runs from the lowest kept digit up, starting above the zeros: 12 with exponent 3 at
        // scale 0 puts the 2 at position 3 and the 1 at position 4, giving 12000. The limbs must
        // start as zero because the digits are added in.
        for (int64_t d = kept; d-- > 0; position++)
            big.limb[position / 9] += static_cast<uint32_t>(value.digits[d] - '0') * Powers[position % 9];
        big.size = static_cast<int>((position + 8) / 9);
        Trim(big);
    }
    big.negative = value.negative && big.size;
    if (value.negative && dropped > 0 && kept < static_cast<int64_t>(value.digits.size())) {
        Big one;
        one.size = 1;
        one.limb[0] = 1;
        one.negative = true;
        Add(big, one);
    }
    return true;
}

// The digits of |a|, most significant first, without leading zeros.
size_t DigitsOf(const Big &a, char *digits)
{
    size_t length = 0;
    for (int i = a.size; i-- > 0;) {
        char chunk[9];
        uint32_t limb = a.limb[i];
        for (int k = 9; k-- > 0; limb /= 10)
            chunk[k] = static_cast<char>('0' + limb % 10);
        int from = 0;
        // Only the top limb loses its leading zeros; the lower ones need all nine digits. Limbs 12
        // and 5 give 12000000005, not 125. Zero has no limbs and gives length 0.
        if (i == a.size - 1)
            while (from < 8 && chunk[from] == '0')
                from++;
        memcpy(digits + length, chunk + from, 9 - from);
        length += 9 - from;
    }
    return length;
}

size_t DecimalLength(int64_t number)
{
    size_t length = 1;
    for (; number >= 10; number /= 10)
        length++;
    return length;
}

// The text of the digits times 10^exponent; 0 when it exceeds the field.
// Trailing zeros of the digits are taken into the exponent.
size_t ShortestText(bool negative, const char *digits, size_t count, int64_t exponent, char *text)
{
    // 1500 with exponent -2 becomes 15 with exponent 0, so a text never ends in needless decimal
    // zeros.
    while (count > 0 && digits[count - 1] == '0') {
        count--;
        exponent++;
    }
    if (count == 0) {
        text[0] = '0';
        return 1;
    }
    size_t sign = negative ? 1 : 0;
    size_t places = exponent < 0 ? static_cast<size_t>(-exponent) : 0;
    // The length is known before anything is written, so a text that is too long never touches the
    // buffer. 15 with exponent -1 is "1.5", count + 1 characters; with exponent -3 it is "0.015",
    // 2 + places characters.
    size_t plain = sign + (exponent >= 0    ? count + static_cast<size_t>(exponent)
                           : count > places ? count + 1
                                            : 2 + places);
    // The power of the first digit, as an exponent form shows it: 15 with exponent -21 has power
    // -20 and is written "1.5e-20", 7 characters.
    int64_t power = exponent + static_cast<int64_t>(count) - 1;
    size_t scientific =
        sign + (count == 1 ? 1 : count + 1) + 1 + (power < 0) + DecimalLength(power < 0 ? -power : power);
    // Plain digits from a millionth up to 10^21, as JavaScript writes
    // numbers, so that a sweep's column reads alike; beyond, the shorter.
    bool usePlain = plain <= TextLimit && ((power >= -6 && power < 21) || plain <= scientific);
    size_t length = usePlain ? plain : scientific;
    if (length > TextLimit)
        return 0;
    char *out = text;
    if (negative)
        *out++ = '-';
    if (usePlain) {
        if (exponent >= 0) {
            memcpy(out, digits, count);
            memset(out + count, '0', static_cast<size_t>(exponent));
        } else if (count > places) {
            memcpy(out, digits, count - places);
            out[count - places] = '.';
            memcpy(out + count - places + 1, digits + count - places, places);
        } else {
            out[0] = '0';
            out[1] = '.';
            memset(out + 2, '0', places - count);
            memcpy(out + 2 + places - count, digits, count);
        }
    } else {
        *out++ = digits[0];
        if (count > 1) {
            *out++ = '.';
            memcpy(out, digits + 1, count - 1);
            out += count - 1;
        }
        *out++ = 'e';
        if (power < 0) {
            *out++ = '-';
            power = -power;
        }
        size_t width = DecimalLength(power);
        for (size_t k = width; k-- > 0; power /= 10)
            out[k] = static_cast<char>('0' + power % 10);
    }
    return length;
}

bool AppendPoint(PointTexts &points, const char *text, size_t length)
{
    if (!length)
        return false;
    if (points.sink || points.counting) {
        if (points.sink)
            points.sink->Take(std::string_view(text, length));
        points.given++;
        return true;
    }
    points.texts.append(text, length);
    points.ends.push_back(static_cast<uint32_t>(points.texts.size()));
    return true;
}

bool AppendBig(PointTexts &points, const Big &value, int64_t scale)
{
    // Room for all the digits a full Big can give. The text gets no terminating zero, so its
    // length has to travel with it.
    char digits[Limbs * 9], text[TextLimit + 1];
    size_t count = DigitsOf(value, digits);
    return AppendPoint(points, text, ShortestText(value.negative, digits, count, scale, text));
}

bool AppendDecimal(PointTexts &points, const Decimal &value)
{
    char text[TextLimit + 1];
    size_t length = value.digits.size() > 2 * TextLimit || Capped(value)
                        ? 0
                        : ShortestText(value.negative, value.digits.data(), value.digits.size(), value.exponent, text);
    return AppendPoint(points, text, length);
}

// The place above the first digit: 10^Top is above the value.
int64_t Top(const Decimal &value)
{
    return value.exponent + static_cast<int64_t>(value.digits.size());
}

// The last digit's place that all the nonzero values share.
int64_t CommonScale(std::initializer_list<const Decimal *> values)
{
    // Zeros are passed over, since their exponent of 0 would force a finer unit or hide a coarser
    // one. For 0.5 and 20 the scale is -1; if all are zero it is 0.
    bool any = false;
    int64_t scale = 0;
    for (const Decimal *value : values)
        if (!IsZero(*value) && (!any || value->exponent < scale)) {
            scale = value->exponent;
            any = true;
        }
    return scale;
}

// A value times a whole number, as one term of a sum.
struct Term {
    const Decimal *value;
    int64_t times;
};

// The sign of the exact sum of the terms, however far apart their digits
// lie: read place by place from the top, until what the places below can
// add no longer changes the sign, runs of places where every term has a
// zero passed over at once.
int SignOfSum(std::initializer_list<Term> terms)
{
    int64_t bound = 0, place = INT64_MIN, lowest = INT64_MAX;
    for (const Term &term : terms)
        if (term.times && !IsZero(*term.value)) {
            bound += term.times < 0 ? -term.times : term.times;
            place = Top(*term.value) - 1 > place ? Top(*term.value) - 1 : place;
            lowest = term.value->exponent < lowest ? term.value->exponent : lowest;
        }
    // The terms read down to the place before this one, in its units.
    int64_t sum = 0;
    while (bound && place >= lowest) {
        if (!sum) {
            int64_t next = INT64_MIN;
            for (const Term &term : terms)
                if (term.times && !IsZero(*term.value) && term.value->exponent <= place) {
                    int64_t highest = Top(*term.value) - 1 < place ? Top(*term.value) - 1 : place;
                    next = highest > next ? highest : next;
                }
            if (next == INT64_MIN)
                break;
            place = next;
        }
        int64_t digits = 0;
        for (const Term &term : terms) {
            const Decimal &value = *term.value;
            if (term.times && !IsZero(value) && place >= value.exponent && place < Top(value))
                digits += (value.negative ? -term.times : term.times) * (value.digits[Top(value) - 1 - place] - '0');
        }
        sum = sum * 10 + digits;
        // The places below add less than bound units of this one.
        if (sum >= bound || sum <= -bound)
            break;
        place--;
    }
    return sum > 0 ? 1 : sum < 0 ? -1 : 0;
}

// The digits of a and b so far apart that the sum of the two has more
// significant digits than a field holds: from the lower one's last digit
// to the higher one's, which the sum keeps, are more than TextLimit places.
bool Apart(const Decimal &a, const Decimal &b)
{
    const int64_t Gap = static_cast<int64_t>(TextLimit);
    return !IsZero(a) && !IsZero(b) && (a.exponent - Top(b) >= Gap || b.exponent - Top(a) >= Gap);
}

// a + b exactly, digit by digit; for values whose digits are not far apart.
Decimal Sum(const Decimal &a, const Decimal &b)
{
    if (IsZero(a) || IsZero(b))
        return IsZero(a) ? b : a;
    int64_t low = a.exponent < b.exponent ? a.exponent : b.exponent;
    int64_t high = (Top(a) > Top(b) ? Top(a) : Top(b)) + 1;
    // Magnitudes, least significant digit first.
    auto spread = [low, high](const Decimal &value) {
        std::vector<int> digits(static_cast<size_t>(high - low));
        for (size_t i = 0; i < value.digits.size(); i++)
            digits[static_cast<size_t>(Top(value) - 1 - low) - i] = value.digits[i] - '0';
        return digits;
    };
    Decimal magnitudeA = a, magnitudeB = b;
    magnitudeA.negative = magnitudeB.negative = false;
    bool aLarger = Compare(magnitudeA, magnitudeB) >= 0;
    std::vector<int> larger = spread(aLarger ? a : b), smaller = spread(aLarger ? b : a);
    int sign = a.negative == b.negative ? 1 : -1, carry = 0;
    for (size_t i = 0; i < larger.size(); i++) {
        int digit = larger[i] + sign * smaller[i] + carry;
        carry = digit >= 10 ? 1 : digit < 0 ? -1 : 0;
        larger[i] = digit - 10 * carry;
    }
    Decimal sum;
    sum.negative = (aLarger ? a : b).negative;
    size_t first = 0;
    while (first < larger.size() && larger[first] == 0)
        first++;
    size_t last = larger.size();
    while (last > first && larger[last - 1] == 0)
        last--;
    for (size_t i = last; i-- > first;)
        sum.digits += static_cast<char>('0' + larger[i]);
    sum.exponent = low + static_cast<int64_t>(first);
    if (sum.digits.empty())
        sum = Decimal();
    return sum;
}

// |numerator| / divisor in units of 10^scale, to 17 significant digits,
// as text: half to even, the remainder deciding a tie, and below that a
// rest too small to be worked out, whose sign is given.
size_t SeventeenDigits(const Big &numerator, uint32_t divisor, int64_t scale, bool negative, int rest, char *text)
{
    // Enough places for 18 significant digits.
    char digits[Limbs * 9];
    size_t count = DigitsOf(numerator, digits);
    int64_t more = 18 + 7 - static_cast<int64_t>(count);
    if (more < 0)
        more = 0;
    Big quotient = numerator;
    MultiplyPowerOfTen(quotient, more);
    bool inexact = DivideSmall(quotient, divisor) != 0;
    count = DigitsOf(quotient, digits);
    int64_t exponent = scale - more + static_cast<int64_t>(count) - 17;
    for (size_t k = 18; k < count; k++)
        inexact |= digits[k] != '0';
    char next = digits[17];
    bool up = next > '5' || (next == '5' && (inexact || rest > 0 || (!rest && (digits[16] - '0') % 2)));
    count = 17;
    if (up) {
        size_t k = count;
        while (k > 0 && digits[k - 1] == '9')
            digits[--k] = '0';
        if (k == 0) {
            digits[0] = '1';
            exponent++;
        } else {
            digits[k - 1]++;
        }
    }
    return ShortestText(negative, digits, count, exponent, text);
}

}  // namespace

namespace {

// The number that fills the whole text, by the scan a field reads with: no
// blank before it and nothing after it. The parts point into the copy.
// The text with a terminating zero, in place for a short one.
class Terminated {
public:
    explicit Terminated(std::string_view text)
    {
        if (text.size() < sizeof buffer) {
            memcpy(buffer, text.data(), text.size());
            buffer[text.size()] = 0;
            start = buffer;
        } else {
            copy.assign(text.data(), text.size());
            start = copy.c_str();
        }
        end = start + text.size();
    }
    const char *start, *end;

private:
    char buffer[80];
    std::string copy;
};

// The number that fills the whole text, by the scan a field reads with: no
// blank before it and nothing after it.
bool ScanWhole(const Terminated &text, NumberParts &parts)
{
    return ScanNumberParts(text.start, &parts) && parts.begin == text.start && parts.end == text.end;
}

}  // namespace

bool IsNumber(std::string_view text)
{
    // "1e" reads as 1 in a field; a spreadsheet takes it for text.
    Terminated terminated(text);
    NumberParts parts;
    return ScanWhole(terminated, parts) && (parts.exponent == parts.fractionEnd || parts.exponent < parts.end);
}

bool ReadDecimal(std::string_view text, Decimal &value)
{
    value = Decimal();
    Terminated terminated(text);
    NumberParts parts;
    if (!ScanWhole(terminated, parts))
        return false;
    // The exponent exactly, leading zeros and all; one too large to hold
    // is capped (AppendShortest writes it from the digits).
    const char *e = parts.exponent;
    while (e < parts.end && *e == '0')
        e++;
    int64_t exponent = 0;
    if (parts.end - e > ExponentDigits) {
        exponent = ExponentCap;
    } else {
        for (; e < parts.end; e++)
            exponent = exponent * 10 + (*e - '0');
    }
    if (parts.exponentNegative)
        exponent = -exponent;
    // The significant digits, without the zeros at either end.
    std::string &digits = value.digits;
    for (const char *d = parts.digits; d < parts.fractionEnd; d++)
        if (d != parts.point && (!digits.empty() || *d != '0'))
            digits += *d;
    size_t kept = digits.find_last_not_of('0') + 1;  // 0 for none
    if (!kept) {
        value = Decimal();
        return true;
    }
    int64_t places = parts.point < parts.fractionEnd ? parts.fractionEnd - parts.point - 1 : 0;
    value.negative = parts.negative;
    value.exponent = exponent - places + static_cast<int64_t>(digits.size() - kept);
    digits.resize(kept);
    return true;
}

double DecimalValue(const Decimal &value)
{
    // 15 digits, which a double holds exactly, then one rounding by a power
    // of ten: exact to far below a pixel, and the same in every build.
    uint64_t mantissa = 0;
    size_t kept = value.digits.size() < 15 ? value.digits.size() : 15;
    for (size_t i = 0; i < kept; i++)
        mantissa = mantissa * 10 + static_cast<uint64_t>(value.digits[i] - '0');
    int64_t power = value.exponent + static_cast<int64_t>(value.digits.size() - kept);
    double magnitude = 0;
    if (mantissa && power + static_cast<int64_t>(kept) > -330) {
        magnitude = static_cast<double>(mantissa);
        static const double Powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
        for (; power > 22 && magnitude < 1e300; power -= 22)
            magnitude *= 1e22;
        for (; power < -22; power += 22)
            magnitude /= 1e22;
        magnitude = power > 22 ? magnitude * 1e22 : power < 0 ? magnitude / Powers[-power] : magnitude * Powers[power];
    }
    return value.negative ? -magnitude : magnitude;
}

int Compare(const Decimal &a, const Decimal &b)
{
    int signA = IsZero(a) ? 0 : a.negative ? -1 : 1, signB = IsZero(b) ? 0 : b.negative ? -1 : 1;
    if (signA != signB)
        return signA < signB ? -1 : 1;
    if (!signA)
        return 0;
    // Magnitudes: by the place of the first digit, then digit by digit.
    int64_t topA = a.exponent + static_cast<int64_t>(a.digits.size());
    int64_t topB = b.exponent + static_cast<int64_t>(b.digits.size());
    // Neither number has leading zeros, so the higher first place decides. Otherwise the shorter
    // is read as if zeros followed: 120 is stored as 12, and against 123 its third digit counts as
    // 0, which makes it the smaller.
    int magnitude = topA != topB ? (topA < topB ? -1 : 1) : 0;
    for (size_t i = 0; !magnitude && (i < a.digits.size() || i < b.digits.size()); i++) {
        char da = i < a.digits.size() ? a.digits[i] : '0', db = i < b.digits.size() ? b.digits[i] : '0';
        magnitude = da == db ? 0 : da < db ? -1 : 1;
    }
    return signA * magnitude;
}

PointsMade StepPoints(const Decimal &from, const Decimal &to, const Decimal &step, long limit, PointTexts &points)
{
    points.Clear();
    // Point k is on FROM's side of TO, or on it, while TO - FROM - k STEP
    // is zero or of the step's sign.
    int direction = step.negative ? -1 : 1;
    auto within = [&](int64_t k) { return SignOfSum({{&to, 1}, {&from, -1}, {&step, -k}}) * direction >= 0; };
    if (within(limit))
        return PointsMade::TooMany;
    int64_t steps = 0, beyond = limit;
    while (beyond - steps > 1) {
        int64_t middle = steps + (beyond - steps) / 2;
        (within(middle) ? steps : beyond) = middle;
    }
    if (!AppendDecimal(points, from))
        return PointsMade::TooLong;
    points.Reserve(static_cast<size_t>(steps) + 1);
    int64_t scale = CommonScale({&from, &step});
    Big point, increment;
    if (Align(from, scale, point) && Align(step, scale, increment)) {
        // Every point lies between FROM and TO in steps of 10^scale: when
        // the longest text such digits could make fits a field, counting
        // them is all the check there is to do.
        int64_t top = Top(from) > Top(to) ? Top(from) : Top(to);
        int64_t longest = 1 + (top - scale + 1 > 2 - scale ? top - scale + 1 : 2 - scale);
        if (points.counting && (longest > top ? longest : top + 1) <= static_cast<int64_t>(TextLimit)) {
            points.given += static_cast<size_t>(steps);
            return PointsMade::Made;
        }
        for (int64_t i = 1; i <= steps; i++) {
            Add(point, increment);
            if (!AppendBig(points, point, scale))
                return PointsMade::TooLong;
        }
        return PointsMade::Made;
    }
    // Digits too far apart to align: each point worked out on its own
    // digits, until one has more than a field holds.
    Decimal exact = from;
    for (int64_t i = 1; i <= steps; i++) {
        if (Apart(exact, step))
            return PointsMade::TooLong;
        exact = Sum(exact, step);
        if (!AppendDecimal(points, exact))
            return PointsMade::TooLong;
    }
    return PointsMade::Made;
}

PointsMade EqualSteps(const Decimal &from, const Decimal &to, long steps, PointTexts &points)
{
    points.Clear();
    points.Reserve(static_cast<size_t>(steps) + 1);
    PointTexts last;
    if (!AppendDecimal(points, from) || !AppendDecimal(last, to))
        return PointsMade::TooLong;
    int64_t scale = CommonScale({&from, &to});
    uint32_t divisor = static_cast<uint32_t>(steps);
    char digits[Limbs * 9], text[TextLimit + 1];
    Big start, end;
    if (Align(from, scale, start) && Align(to, scale, end)) {
        // Point i is (FROM N + i (TO - FROM)) / N in units of 10^scale.
        Big span = end, negated = start;
        negated.negative = !negated.negative && negated.size;
        Add(span, negated);
        Big numerator = start;
        MultiplySmall(numerator, divisor);
        for (long i = 1; i < steps; i++) {
            Add(numerator, span);
            // Exact when N divides it after at most 17 more places.
            uint32_t remainder = RemainderSmall(numerator, divisor);
            int places = 0;
            for (; remainder && places < 17; places++)
                remainder = static_cast<uint32_t>(uint64_t(remainder) * 10 % divisor);
            size_t length;
            if (!remainder) {
                Big quotient = numerator;
                MultiplyPowerOfTen(quotient, places);
                DivideSmall(quotient, divisor);
                size_t count = DigitsOf(quotient, digits);
                length = ShortestText(numerator.negative, digits, count, scale - places, text);
            } else {
                length = SeventeenDigits(numerator, divisor, scale, numerator.negative, 0, text);
            }
            if (!AppendPoint(points, text, length))
                return PointsMade::TooLong;
        }
    } else if (steps > 1) {
        // Both bounds fit a field, so their digits lie far apart: the
        // higher one H and the lower one L. Point i is (H a + L b) / N, a
        // and b whole numbers below N. Where N divides it after at most 17
        // more places, its digits run from H's down to L's, more than a
        // field holds; elsewhere its 17 digits are those of H a / N, L b / N
        // deciding only a tie.
        bool fromHigher = Top(from) > Top(to);
        const Decimal &high = fromHigher ? from : to, &low = fromHigher ? to : from;
        Big highDigits, lowDigits;
        Align(high, high.exponent, highDigits);
        Align(low, low.exponent, lowDigits);
        int64_t highModulo = RemainderSmall(highDigits, divisor) *
                             static_cast<int64_t>(PowerOfTenModulo(high.exponent - low.exponent, divisor)) % divisor;
        int64_t lowModulo = RemainderSmall(lowDigits, divisor);
        highModulo = high.negative ? -highModulo : highModulo;
        lowModulo = low.negative ? -lowModulo : lowModulo;
        int rest = high.negative == low.negative ? 1 : -1;
        for (long i = 1; i < steps; i++) {
            int64_t highTimes = fromHigher ? steps - i : i, lowTimes = steps - highTimes;
            int64_t remainder = (highModulo * highTimes + lowModulo * lowTimes) % divisor;
            for (int places = 0; remainder && places < 17; places++)
                remainder = remainder * 10 % divisor;
            if (!remainder)
                return PointsMade::TooLong;
            Big numerator = highDigits;
            MultiplySmall(numerator, static_cast<uint32_t>(highTimes));
            if (!AppendPoint(points, text,
                             SeventeenDigits(numerator, divisor, high.exponent, high.negative, rest, text)))
                return PointsMade::TooLong;
        }
    }
    AppendPoint(points, last.texts.data(), last.texts.size());
    return PointsMade::Made;
}

namespace {

// The decimal digits of a magnitude of at least 10^17 plus a much smaller
// number, either sign.
std::string PlusSmall(std::string digits, int64_t small)
{
    bool down = small < 0;
    uint64_t rest = down ? 0 - static_cast<uint64_t>(small) : static_cast<uint64_t>(small);
    int carry = 0;
    for (size_t i = digits.size(); i-- > 0 && (rest || carry);) {
        int digit =
            digits[i] - '0' + (down ? -carry - static_cast<int>(rest % 10) : carry + static_cast<int>(rest % 10));
        rest /= 10;
        carry = digit < 0 || digit > 9;
        digits[i] = static_cast<char>('0' + (digit < 0 ? digit + 10 : digit > 9 ? digit - 10 : digit));
    }
    if (carry && !down)
        digits.insert(digits.begin(), '1');
    size_t first = digits.find_first_not_of('0');
    return digits.substr(first);
}

}  // namespace

bool AppendShortest(PointTexts &points, std::string_view text)
{
    Decimal value;
    if (!ReadDecimal(text, value))
        return false;
    if (!Capped(value))
        return AppendDecimal(points, value);
    // An exponent too long for a machine word: beyond a field's 63
    // characters in plain digits, so the text is the digits with the first
    // digit's power, worked out on the exponent's own digits.
    Terminated terminated(text);
    NumberParts parts;
    ScanWhole(terminated, parts);
    const char *e = parts.exponent;
    while (*e == '0')
        e++;
    // The first digit's power is the exponent typed plus this: the point's
    // place and the trailing zeros, which ReadDecimal added to the cap.
    int64_t shift = value.exponent - (parts.exponentNegative ? -ExponentCap : ExponentCap) +
                    static_cast<int64_t>(value.digits.size()) - 1;
    std::string power = PlusSmall(std::string(e, parts.end), parts.exponentNegative ? -shift : shift);
    std::string shown = value.negative ? "-" : "";
    shown += value.digits.substr(0, 1);
    if (value.digits.size() > 1)
        shown += "." + value.digits.substr(1);
    shown += (parts.exponentNegative ? "e-" : "e") + power;
    if (shown.size() > TextLimit)
        return false;
    points.texts += shown;
    points.ends.push_back(static_cast<uint32_t>(points.texts.size()));
    return true;
}
