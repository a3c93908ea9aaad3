#include "market_history.h"

#include <stdexcept>
#include <utility>

namespace maravel {
namespace {

// Months counted from January of year 0, so that ranges compare simply.
int monthNumber(int year, int month)
{
    return year * 12 + month - 1;
}

int monthNumber(const std::string &yearMonth)
{
    if (yearMonth.size() < 7 || yearMonth[4] != '-')
        throw std::runtime_error("bad month " + yearMonth);
    const int month = std::stoi(yearMonth.substr(5, 2));
    if (month < 1 || month > 12)
        throw std::runtime_error("bad month " + yearMonth);
    return monthNumber(std::stoi(yearMonth.substr(0, 4)), month);
}

std::vector<std::pair<int, int>> readRecessions(std::istream &csv)
{
    std::vector<std::pair<int, int>> recessions;
    for (const std::string &line : csvRows(csv)) {
        const auto comma = line.find(',');
        if (comma == std::string::npos)
            throw std::runtime_error("expected peak,trough: " + line);
        recessions.emplace_back(monthNumber(line.substr(0, comma)),
                                monthNumber(line.substr(comma + 1)));
    }
    return recessions;
}

} // namespace

std::string_view bandName(EnvironmentBand band)
{
    switch (band) {
    case EnvironmentBand::Inflationary:
        return "inflationary";
    case EnvironmentBand::Deflationary:
        return "deflationary";
    case EnvironmentBand::FavorableRising:
    case EnvironmentBand::FavorableFalling:
        break;
    }
    return "favorable";
}

bool isFavorable(EnvironmentBand band)
{
    return band == EnvironmentBand::FavorableRising || band == EnvironmentBand::FavorableFalling;
}

MarketHistory::MarketHistory(std::istream &monthlyCsv, std::istream &recessionsCsv)
{
    const auto recessions = readRecessions(recessionsCsv);
    const NumberFormat format{".", ","};
    for (MonthlyFigures &figures : readMonthlyFigures(monthlyCsv)) {
        HistoryMonth month;
        month.year = std::stoi(figures.isoDate.substr(0, 4));
        month.month = std::stoi(figures.isoDate.substr(5, 2));
        month.sp500 = std::stod(figures.sp500);
        // Scored from the rates as printed, so every month matches the table.
        const RateAssessment assessment = AssessRates(figures.bill, figures.note, format);
        month.score = assessment.score;
        month.scoreText = assessment.scoreText;
        month.band = assessment.band;
        const int number = monthNumber(month.year, month.month);
        for (const auto &[peak, trough] : recessions)
            month.recession = month.recession || (number > peak && number <= trough);
        month.figures = std::move(figures);
        m_months.push_back(std::move(month));
    }
}

MarketHistory::Standing MarketHistory::standingOf(int score) const
{
    Standing standing;
    for (std::size_t i = 0; i < m_months.size(); ++i) {
        const int s = m_months[i].score;
        if (score >= 0 ? s >= score : s <= score) {
            ++standing.count;
            standing.mostRecent = i;
        }
    }
    return standing;
}

std::string MarketHistory::tabSeparated() const
{
    std::string text = "DATE\tS&P500\t90 Day T-Bill Rate\t10 Year Treasury Rate\tMaravel\tBand\n";
    for (const HistoryMonth &m : m_months) {
        text += m.figures.date + '\t' + m.figures.sp500 + '\t' + m.figures.bill + '\t' +
                m.figures.note + '\t' + std::to_string(m.score) + '\t' +
                std::string(bandName(m.band)) + '\n';
    }
    return text;
}

} // namespace maravel
