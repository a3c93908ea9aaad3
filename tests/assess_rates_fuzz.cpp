// libFuzzer target: two texts of any length, written in the American form or
// with a decimal comma and narrow no-break spaces between groups. Every result
// must keep the index's invariants, and the same rates written in the other
// form must give the same outcome.
//
// Input: one byte choosing the form, four bytes placing the split between the
// bill and the note, then the two texts. The inputs in assess_rates_fuzz_seeds/
// hold texts that mutation seldom builds: hundreds of digits that overflow or
// underflow a double, rates that nearly cancel, a tie rounding out of range.
// Pass that folder after the corpus folder to start from them.

#include "assess_rates.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace {

using namespace maravel;

const NumberFormat Us{".", ","};
const NumberFormat DecimalComma{",", "\u202f"};

constexpr FixedPoint4 Lower = FixedPoint4::fromRaw(629);
constexpr FixedPoint4 Peak = FixedPoint4::fromRaw(4826);
constexpr FixedPoint4 Upper = FixedPoint4::fromRaw(9023);

void require(bool condition)
{
    if (!condition)
        __builtin_trap();
}

bool same(std::string_view a, std::string_view b)
{
    return a.data() == b.data() && a.size() == b.size();
}

struct Outcome {
    bool assessed = false;
    RateAssessment result;
    ErrorKind kind = ErrorKind::TypeMismatch;
    std::string message;
};

Outcome assess(std::string_view bill, std::string_view note, const NumberFormat &format)
{
    Outcome outcome;
    try {
        outcome.result = AssessRates(bill, note, format);
        outcome.assessed = true;
    } catch (const EngineError &error) {
        outcome.kind = error.kind();
        outcome.message = error.what();
        require(!outcome.message.empty());
    }
    return outcome;
}

void requireInvariants(const RateAssessment &r)
{
    require(r.score <= 100);

    const bool favourable = Lower <= r.ratio && r.ratio <= Upper;
    switch (r.band) {
    case EnvironmentBand::Inflationary:
        require(r.ratio < Lower && same(r.commentary, InflationaryCommentary));
        break;
    case EnvironmentBand::Deflationary:
        require(r.ratio > Upper && same(r.commentary, DeflationaryCommentary));
        break;
    case EnvironmentBand::FavorableRising:
        require(Lower <= r.ratio && r.ratio <= Peak && same(r.commentary, FavorableCommentary));
        break;
    case EnvironmentBand::FavorableFalling:
        require(Peak < r.ratio && r.ratio <= Upper && same(r.commentary, FavorableCommentary));
        break;
    default:
        require(false);
    }
    require(r.score >= 0 || !favourable);
    require(r.score <= 0 || favourable);

    // " 78", " 0", "-23": a space or a minus, then digits without leading zeros.
    const int magnitude = r.score < 0 ? -static_cast<int>(r.score) : r.score;
    require(r.scoreText == (r.score < 0 ? "-" : " ") + std::to_string(magnitude));
}

// "1,234.5" -> "1\u202f234,5": white space around stays as it is.
std::string toDecimalComma(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 2);
    for (char c : text) {
        if (c == '.')
            out += ',';
        else if (c == ',')
            out += "\u202f";
        else
            out += c;
    }
    return out;
}

// "1\u00a0234,5" -> "1,234.5". Only the number itself, from its first sign,
// digit or comma to its last digit or comma, is rewritten; the white space
// around it may hold the same spaces that group its digits.
std::string toUs(std::string_view text)
{
    const std::size_t first = text.find_first_of("+-0123456789,");
    const std::size_t last = text.find_last_of("0123456789,");
    if (first == std::string_view::npos || last == std::string_view::npos || last < first)
        return std::string(text);

    std::string out(text.substr(0, first));
    std::string_view number = text.substr(first, last + 1 - first);
    while (!number.empty()) {
        bool grouped = false;
        for (std::string_view space : {" ", "\u00a0", "\u202f"}) {
            if (number.starts_with(space)) {
                out += ',';
                number.remove_prefix(space.size());
                grouped = true;
                break;
            }
        }
        if (grouped)
            continue;
        out += number.front() == ',' ? '.' : number.front();
        number.remove_prefix(1);
    }
    out += text.substr(last + 1);
    return out;
}

void requireSameOutcome(const Outcome &a, const Outcome &b)
{
    require(a.assessed == b.assessed);
    if (!a.assessed) {
        require(a.kind == b.kind && a.message == b.message);
        return;
    }
    require(a.result.ratio == b.result.ratio && a.result.band == b.result.band &&
            a.result.score == b.result.score && a.result.scoreText == b.result.scoreText &&
            same(a.result.commentary, b.result.commentary));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 5)
        return 0;
    const bool usFirst = (data[0] & 1) == 0;
    std::uint32_t at = 0;
    std::memcpy(&at, data + 1, sizeof at);
    const std::string_view rest(reinterpret_cast<const char *>(data + 5), size - 5);
    const std::size_t split = at % (rest.size() + 1);
    const std::string_view bill = rest.substr(0, split);
    const std::string_view note = rest.substr(split);

    const Outcome first = assess(bill, note, usFirst ? Us : DecimalComma);
    if (first.assessed)
        requireInvariants(first.result);
    // A text the first form refuses may be a number in the other one
    // ("1 234" groups digits only under the decimal comma), so only what the
    // first form read is compared.
    if (!first.assessed && first.kind == ErrorKind::TypeMismatch)
        return 0;

    const Outcome other = usFirst ? assess(toDecimalComma(bill), toDecimalComma(note), DecimalComma)
                                  : assess(toUs(bill), toUs(note), Us);
    requireSameOutcome(first, other);
    return 0;
}
