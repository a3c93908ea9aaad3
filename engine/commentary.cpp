// The commentary texts shown by the index window under the Maravel value.
// One paragraph for each economic environment; both favorable bands share
// FavorableCommentary. Plain ASCII, US English.
#include "assess_rates.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace maravel {
namespace {

// Every paragraph closes with the same caution. It is written once and joined
// at compile time, so that each paragraph is still one view of static text.
constexpr std::string_view Caution =
    "This is however only the 'Static' Maravel program and does not consider the "
    "level of the individual rates or their direction, two very important factors "
    "to the continuing health of the economy and very important factors affecting "
    "the stock market's direction.";

// A compile-time buffer sized to the joined paragraph exactly. It holds no terminating null, so
// the text is only read through view(), which spans all Size characters.
template <std::size_t Size> struct Paragraph {
    std::array<char, Size> text{};
    constexpr std::string_view view() const { return {text.data(), Size}; }
};

// N counts the literal's terminating null, so N - 1 body characters are copied. copy_n returns the
// position just past them, and the caution is copied from there. For a body "Ab. ", N is 5, which
// gives four body characters and then Caution.size() caution characters, with no null between or
// after.
template <std::size_t N> constexpr auto withCaution(const char (&body)[N])
{
    // The size comes from the template arguments, so each paragraph has its own Paragraph type,
    // and a longer body or caution changes that type.
    Paragraph<N - 1 + Caution.size()> paragraph;
    std::copy(Caution.begin(), Caution.end(), std::copy_n(body, N - 1, paragraph.text.begin()));
    return paragraph;
}

// Each body ends with a space so that the caution starts as a new sentence. Because these objects
// are constexpr, they are built at compile time and live for the whole program, which the views
// below rely on.
constexpr auto Inflationary =
    withCaution("We are in an inflationary environment. "
                "Short-term interest rates have risen close to, or above, long-term rates, "
                "and the Federal Reserve has most likely already raised interest rates in an "
                "effort to curb inflation. "
                "Layoffs and poor corporate earnings usually follow. "
                "In this environment stocks are hard to invest in, and the market is likely "
                "to go lower before conditions improve. "
                "The Maravel value can go below -100, although under inflation it is not "
                "likely to go dramatically lower. ");

constexpr auto Deflationary =
    withCaution("We are in a deflationary environment. "
                "This condition is harder to cure. "
                "Long-term rates stand far above short-term rates, and the Federal Reserve "
                "has most likely already cut interest rates without the economy responding. "
                "Layoffs and falling earnings are likely to follow, and the stock market "
                "will most likely head lower. "
                "Of the two dangers, deflation is the bigger threat, because falling prices "
                "and wages feed on themselves and lower rates lose their power to help. "
                "The Maravel value can go well below -100; during the Great Depression it "
                "fell below -400. "
                "A value that becomes less negative is a signal of improvement, "
                "and the market has tended to follow once the signal turns positive. ");

constexpr auto Favorable =
    withCaution("We are in a favorable environment. "
                "Short-term and long-term interest rates stand in the relation that is normal "
                "for a growing economy, with long rates comfortably above short rates. "
                "In this environment better corporate earnings, fuller employment and a "
                "growing stock market can generally be expected, as businesses find credit "
                "on reasonable terms. "
                "Keep in mind, however, that behavior may change sharply as the signal nears "
                "negative ground, so a falling value deserves close attention. "
                "The indicator stayed positive through the 1987 crash, because the economy "
                "itself was sound, and the market then resumed its upward path. ");

} // namespace

// Each view is a constant expression over a constexpr object, so these are constant-initialized.
// Code in other files may read them even during its own static initialization, and they point into
// static storage that outlives every use.
const std::string_view InflationaryCommentary = Inflationary.view();
const std::string_view DeflationaryCommentary = Deflationary.view();
const std::string_view FavorableCommentary = Favorable.view();

} // namespace maravel
