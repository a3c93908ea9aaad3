/*
 * Computes every position the chart's painter needs, in logical coordinates, from the size, the
 * text measures, the record, the locale and the reading, without painting. layOutHistory goes in
 * order: startLayout takes the measures, the logarithmic price range and the panels' left edge;
 * layOutText places the legend rows and credit and fixes the height outside the panels; then come
 * the two panel rectangles, titles, credit positions, both axes, year ticks and the band and
 * recession runs. smallestHistorySize repeats the first two steps at the width of the widest fixed
 * text; openingSize picks the window's first size.
 */
#include "history_layout.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// The favourable range 0 to 100 takes this share of the top panel; the
// negative values, down to NegativeFloor, are squeezed into the rest.
constexpr int Ceiling = 100;
constexpr int NegativeFloor = -500;
constexpr qreal PositiveShare = 0.55;
// The top panel takes 60% of the panels' height; within it zero lies 55% of the way down. Top
// panel from y 100, 200 tall: zero at 210, 50 at 155, -250 at 255, -500 at 300.
constexpr qreal TopPanelShare = 0.6;
// Room under the lowest close and over the highest on the price scale.
constexpr double PriceFloorFactor = 0.8;
// Applied to a hundredth of the lowest and highest values: a lowest of 6000 gives 60 × 0.8 = 48, a
// log of about 1.68.
constexpr double PriceCeilingFactor = 1.25;
// Levels of the value axis, the finest step first whose labels are at least
// this many lines apart.
constexpr int PositiveSteps[] = {50, 100};
constexpr int NegativeSteps[] = {100, 200, 500};
constexpr qreal LevelSpacingLines = 1.2;
// Each step times each decade from 1 to 100000: 1, 2, 5, 10, 20, 50 and so on up to 500000.
constexpr double PriceSteps[] = {1, 2, 5}; // in every decade
constexpr double HighestDecade = 1e5;
// Years labelled at the finest step whose twelve columns fit "2000" plus an em: with columns of
// 1.5 and room 40, steps 1 and 2 give 18 and 36, step 5 gives 90, so every fifth year.
constexpr int YearSteps[] = {1, 2, 5, 10, 20};
// Sizes in lines of text (heights) and in ems (widths).
constexpr qreal GapLines = 0.5;
constexpr qreal TickLines = 0.25;
constexpr qreal SwatchWidthEms = 1.2;
constexpr qreal SwatchHeightLines = 0.6;
constexpr qreal RightMarginEms = 1.5;
constexpr qreal LabelGapEms = 1.0 / 3;
constexpr qreal SmallestPanelsLines = 7;

const QString ValueTitle = QStringLiteral("Maravel value (below 0 on a compressed scale)");
const QString PriceTitle = QStringLiteral("S&P 500 (logarithmic scale)");
const QString Credit = QStringLiteral(
    "Data: Yahoo Finance historical data (S&P 500, CBOE ^IRX, ^TNX); recessions: NBER");
const QString CreditBreak = QStringLiteral("; ");

// The text's box with its left, right or centre at x, its middle at y.
ChartLabel place(ChartText &text, const QString &label, qreal x, qreal y, Qt::Alignment horizontal)
{
    const qreal w = text.width(label);
    // The box is one line tall around y. Width 30 at x 100: right-aligned starts at 70, centred at
    // 85, else at 100.
    const qreal left = horizontal & Qt::AlignRight     ? x - w
                       : horizontal & Qt::AlignHCenter ? x - w / 2
                                                       : x;
    return {QRectF(left, y - text.lineHeight() / 2, w, text.lineHeight()), label};
}

QString priceText(double price, const QLocale &locale)
{
    // No decimals, with the locale's grouping.
    return locale.toString(price, 'f', 0);
}

std::vector<double> pricesWithin(double logLow, double logHigh)
{
    std::vector<double> prices;
    // Kept only where the log lies in the range: for logs 1.68 to 3.2 that is 50, 100, 200, 500
    // and 1000.
    for (double decade = 1; decade <= HighestDecade; decade *= 10) {
        for (const double step : PriceSteps) {
            const double logPrice = std::log10(decade * step);
            if (logPrice >= logLow && logPrice <= logHigh)
                prices.push_back(decade * step);
        }
    }
    return prices;
}

qreal axisLabelWidth(ChartText &text, const HistoryLayout &l, const QLocale &locale)
{
    qreal widest = 0;
    // Every value at steps of 50 is measured, not only those placed later, since the steps depend
    // on panel heights not yet known and the left edge must come first.
    for (int value = Ceiling; value >= NegativeFloor; value -= 50)
        widest = std::max(widest, text.width(locale.toString(value)));
    for (const double price : pricesWithin(l.logLow, l.logHigh))
        widest = std::max(widest, text.width(priceText(price, locale)));
    return widest;
}

std::vector<std::pair<ChartRole, QString>> legendCaptions(std::optional<int> reading,
                                                          const QLocale &locale)
{
    std::vector<std::pair<ChartRole, QString>> captions = {
        {ChartRole::Favorable, QStringLiteral("Favorable")},
        {ChartRole::Inflationary, QStringLiteral("Inflationary")},
        {ChartRole::Deflationary, QStringLiteral("Deflationary")},
        {ChartRole::Recession, QStringLiteral("U.S. recessions (NBER)")},
        {ChartRole::Curve, QStringLiteral("Maravel value")},
    };
    // The reading's entry comes last and names its score.
    if (reading)
        captions.emplace_back(ChartRole::Reading,
                              QStringLiteral("Your reading (%1)").arg(locale.toString(*reading)));
    return captions;
}

// Entries left to right, onto a new row where the next would not fit.
// Returns the bottom of the last row.
qreal layOutLegend(HistoryLayout &l, ChartText &text, qreal left, qreal right, qreal y,
                   const std::vector<std::pair<ChartRole, QString>> &captions)
{
    const qreal swatchWidth = SwatchWidthEms * l.em;
    qreal x = left;
    for (const auto &[role, caption] : captions) {
        const qreal width = swatchWidth + LabelGapEms * l.em + text.width(caption);
        // Wraps only when the row already holds an entry, so an entry wider than the row still
        // takes a row of its own instead of never being placed.
        if (x > left && x + width > right) {
            x = left;
            y += l.lineHeight;
        }
        const qreal middle = y + l.lineHeight / 2;
        const QRectF swatch(x, middle - SwatchHeightLines * l.lineHeight / 2, swatchWidth,
                            SwatchHeightLines * l.lineHeight);
        l.legend.push_back(
            {role, swatch, place(text, caption, swatch.right() + LabelGapEms * l.em, middle, {})});
        x += width + l.em;
    }
    return y + l.lineHeight;
}

// The credit on two lines, broken after its semicolon.
std::vector<QString> creditOnTwoLines()
{
    // indexOf finds the semicolon; the split lands on the space after it, so the first line keeps
    // the semicolon and the second starts after the space.
    const auto split = Credit.indexOf(CreditBreak) + CreditBreak.size() - 1;
    return {Credit.left(split), Credit.mid(split + 1)};
}

std::vector<QString> creditLines(ChartText &text, qreal width)
{
    // One line when the whole credit fits; otherwise always the fixed two-line break.
    if (text.width(Credit) <= width)
        return {Credit};
    return creditOnTwoLines();
}

void layOutValueAxis(HistoryLayout &l, ChartText &text, const QLocale &locale)
{
    // The first step at least 1.2 lines from zero, else the coarsest. Zero to top 110 with
    // 16-pixel lines: 50 lies 55 away, past 19.2, so 50. Zero to bottom 90: 100 lies 18 away, 200
    // lies 36, so 200.
    const auto stepFor = [&](const auto &steps, int sign) {
        for (const int step : steps) {
            if (std::abs(l.valueY(sign * step) - l.zeroY()) >= LevelSpacingLines * l.lineHeight)
                return step;
        }
        return *std::rbegin(steps);
    };
    const int positiveStep = stepFor(PositiveSteps, 1);
    const int negativeStep = stepFor(NegativeSteps, -1);
    const qreal labelRight = l.top.left() - LabelGapEms * l.em;
    // The positive step applies above zero, the negative one from zero down: steps 50 and 200 give
    // 100, 50, 0, -200, -400, so the floor appears only where a step reaches it.
    for (int value = Ceiling; value >= NegativeFloor;
         value -= value > 0 ? positiveStep : negativeStep) {
        const qreal y = l.valueY(value);
        (value == 0 || value == Ceiling ? l.limits : l.valueGrid).push_back(y);
        const ChartLabel label = place(text, locale.toString(value), labelRight, y, Qt::AlignRight);
        // Levels go downward; a label overlapping the last one kept is dropped, though its grid
        // line stays.
        if (l.valueLabels.empty() || label.box.top() >= l.valueLabels.back().box.bottom())
            l.valueLabels.push_back(label);
    }
}

void layOutPriceAxis(HistoryLayout &l, ChartText &text, const QLocale &locale)
{
    const qreal labelRight = l.bottom.left() - LabelGapEms * l.em;
    // Clear of the years under the panel.
    const qreal lowest = l.bottom.bottom() + TickLines * l.lineHeight;
    // Prices rise, so labels go upward; one is kept only clear above the last kept label and no
    // lower than the tick line, clear of the years.
    for (const double price : pricesWithin(l.logLow, l.logHigh)) {
        const qreal y = l.priceY(price);
        l.priceGrid.push_back(y);
        const ChartLabel label =
            place(text, priceText(price, locale), labelRight, y, Qt::AlignRight);
        const bool clear =
            l.priceLabels.empty() || label.box.bottom() <= l.priceLabels.back().box.top();
        if (clear && label.box.bottom() <= lowest)
            l.priceLabels.push_back(label);
    }
}

void layOutYears(HistoryLayout &l, ChartText &text, const maravel::MarketHistory &history)
{
    const qreal room = text.width(QStringLiteral("2000")) + l.em;
    int yearStep = std::end(YearSteps)[-1];
    for (const int step : YearSteps) {
        // Twelve columns, one per month, make a year.
        if (12 * l.columnWidth() * step >= room) {
            yearStep = step;
            break;
        }
    }
    const qreal tick = TickLines * l.lineHeight;
    const qreal y = l.bottom.bottom();
    const auto &months = history.months();
    for (const std::size_t i : history.series().januaries()) {
        const int year = static_cast<int>(months[i].date.year());
        const bool labelled = year % yearStep == 0;
        const qreal x = l.left(static_cast<int>(i));
        (labelled ? l.majorTicks : l.minorTicks)
            .push_back(QRectF(x - 0.5, y, 1, labelled ? tick : tick / 2));
        if (labelled)
            l.yearLabels.push_back(place(text, QString::number(year), x,
                                         y + tick + l.lineHeight / 2, Qt::AlignHCenter));
    }
}

ChartRole roleOf(maravel::ReadingGroup group)
{
    switch (group) {
    case maravel::ReadingGroup::Inflationary:
        return ChartRole::Inflationary;
    case maravel::ReadingGroup::Deflationary:
        return ChartRole::Deflationary;
    case maravel::ReadingGroup::Favorable:
        break;
    }
    // Favorable and any value not listed above map here.
    return ChartRole::Favorable;
}

MonthRun runOf(maravel::MonthSpan span, ChartRole role)
{
    return {static_cast<int>(span.first), static_cast<int>(span.end), role};
}

void placeRuns(HistoryLayout &l, const maravel::RecordSeries &series)
{
    for (const maravel::BandRun &run : series.bandRuns())
        l.bands.push_back(runOf(run.months, roleOf(run.group)));
    for (const maravel::MonthSpan &span : series.recessionRuns())
        l.recessions.push_back(runOf(span, ChartRole::Recession));
}

// What every layout starts from, whatever its size: the measures of the
// text, the record's price range and the left edge of the panels, clear of
// the widest axis label. Returns that edge.
qreal startLayout(HistoryLayout &l, ChartText &text, const maravel::MarketHistory &history,
                  const QLocale &locale)
{
    l.lineHeight = text.lineHeight();
    l.em = text.em();
    l.monthCount = static_cast<int>(history.months().size());
    const auto range = history.series().priceRange();
    // A log needs a positive value; without a range, or with a lowest of zero or less, the scale
    // spans 1 to 10 before the factors.
    const bool usable = range && range->lowest > 0;
    l.logLow = std::log10((usable ? range->lowest / 100.0 : 1) * PriceFloorFactor);
    l.logHigh = std::log10((usable ? range->highest / 100.0 : 10) * PriceCeilingFactor);
    // The panels' left edge: the widest axis label plus one em.
    return axisLabelWidth(text, l, locale) + l.em;
}

// The lines of text above, between and below the panels; returns the top of
// the panels.
qreal layOutText(HistoryLayout &l, ChartText &text, qreal left, qreal right,
                 std::optional<int> reading, const QLocale &locale)
{
    const qreal gap = GapLines * l.lineHeight;
    const qreal legendBottom =
        layOutLegend(l, text, left, right, gap, legendCaptions(reading, locale));
    const auto credit = creditLines(text, right - left);
    const qreal below =
        TickLines * l.lineHeight + l.lineHeight + credit.size() * l.lineHeight + gap;
    const qreal panelsTop = legendBottom + gap + l.lineHeight;
    // Everything but the panels: legend, gap and value title line, then the gap and price title
    // between panels, then the text below.
    l.fixedHeight = panelsTop + gap + l.lineHeight + below;
    for (const QString &line : credit)
        l.credit.push_back(place(text, line, left, 0, {}));
    return panelsTop;
}

} // namespace

qreal HistoryLayout::zeroY() const
{
    return top.top() + top.height() * PositiveShare;
}

qreal HistoryLayout::valueY(int value) const
{
    if (value >= 0)
        return zeroY() - (zeroY() - top.top()) * value / Ceiling;
    // Dividing a negative value by the negative floor gives a positive share down the compressed
    // part.
    return zeroY() + (top.bottom() - zeroY()) * value / double(NegativeFloor);
}

qreal HistoryLayout::priceY(double price) const
{
    // Logarithmic: logLow maps to the bottom edge, logHigh to the top. From 1 to 3, a price of 100
    // lands halfway.
    const double share = (std::log10(price) - logLow) / (logHigh - logLow);
    return bottom.bottom() - bottom.height() * share;
}

int HistoryLayout::monthAt(qreal x) const
{
    const int month = static_cast<int>(std::floor((x - top.left()) / columnWidth()));
    // Floor, then clamp: left edge 60, columns of 2, x 65 gives month 2; x 10 gives -25, clamped
    // to 0.
    return std::clamp(month, 0, std::max(monthCount - 1, 0));
}

HistoryLayout layOutHistory(QSizeF size, ChartText &text, const maravel::MarketHistory &history,
                            const QLocale &locale, std::optional<int> reading)
{
    HistoryLayout l;
    l.size = size;
    const qreal left = startLayout(l, text, history, locale);
    // At least one pixel wide, so a tiny widget never yields a negative width.
    const qreal right = std::max(size.width() - RightMarginEms * l.em, left + 1);
    const qreal panelsTop = layOutText(l, text, left, right, reading, locale);
    // The panels together get at least 2 pixels, however short the widget.
    const qreal panels = std::max<qreal>(size.height() - l.fixedHeight, 2);
    l.top = QRectF(left, panelsTop, right - left, panels * TopPanelShare);
    // Below the top panel, after a gap and the price title's line.
    l.bottom = QRectF(left, l.top.bottom() + GapLines * l.lineHeight + l.lineHeight, right - left,
                      panels * (1 - TopPanelShare));
    l.valueTitle = place(text, ValueTitle, left, l.top.top() - l.lineHeight / 2, {});
    l.priceTitle = place(text, PriceTitle, left, l.bottom.top() - l.lineHeight / 2, {});
    // The credit starts below the tick and the year line, one line apart.
    qreal creditY = l.bottom.bottom() + TickLines * l.lineHeight + l.lineHeight * 1.5;
    for (ChartLabel &line : l.credit) {
        line.box.moveTop(creditY - l.lineHeight / 2);
        creditY += l.lineHeight;
    }

    // After the panel rectangles, on which valueY and priceY depend.
    layOutValueAxis(l, text, locale);
    layOutPriceAxis(l, text, locale);
    layOutYears(l, text, history);
    placeRuns(l, history.series());
    if (reading)
        l.readingY = l.valueY(*reading);
    return l;
}

QSizeF smallestHistorySize(ChartText &text, const maravel::MarketHistory &history,
                           const QLocale &locale, bool withReading)
{
    // The widest fixed text sets the width, taking the credit as already broken in two.
    qreal widest = std::max({text.width(ValueTitle), text.width(PriceTitle)});
    for (const QString &line : creditOnTwoLines())
        widest = std::max(widest, text.width(line));
    HistoryLayout l;
    const qreal left = startLayout(l, text, history, locale);
    const qreal right = left + widest;
    // The widest reading the legend may have to name.
    const auto reading = withReading ? std::optional<int>(NegativeFloor) : std::nullopt;
    layOutText(l, text, left, right, reading, locale);
    // The fixed text plus seven lines for the panels, rounded up to whole pixels.
    return {std::ceil(right + RightMarginEms * l.em),
            std::ceil(l.fixedHeight + SmallestPanelsLines * l.lineHeight)};
}

QSize openingSize(QSize preferred, QSize minimum, QSize available, QMargins frame)
{
    const QSize room(available.width() - frame.left() - frame.right(),
                     available.height() - frame.top() - frame.bottom());
    // Preferred 900 by 600, free area 1280 by 620, frame 8, 40, 8, 8: room 1264 by 572, bounded to
    // 900 by 572, then a minimum of 700 by 650 makes it 900 by 650.
    return preferred.boundedTo(room).expandedTo(minimum);
}
