// AssessRates on typical texts, beside the same formula done naively in
// double with strtod: the price of exact decimals and strict number reading.

#include "assess_rates.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

struct Pair {
    const char *bill;
    const char *note;
};
// Both benchmarks cycle through these four bill and note pairs in the same order, so their timings
// are for the same inputs.
const Pair Pairs[] = {{"3.2", "4.75"}, {"7.92", "7.86"}, {"1.21", "4.219"}, {"4.29", "5.13"}};

int naiveScore(const char *billText, const char *noteText)
{
    const double bill = std::strtod(billText, nullptr);
    const double note = std::strtod(noteText, nullptr);
    // The spread over the mean of the two rates, rounded to four places: bill 3.2 and note 4.75
    // give 1.55 / 3.975 = 0.38993…, kept as 0.3899.
    const double ratio = std::nearbyint((note - bill) / ((note + bill) / 2) * 10000) / 10000;
    double score = 0;
    // The same band order as AssessRates: below the lower bound, above the upper, the rising side
    // up to the peak, then the falling side. For 0.3899 that is the rising side: (0.3899 − 0.0629)
    // / 0.4197 × 100 = 77.9, returned as 78.
    if (ratio < 0.0629)
        score = (ratio - 0.0629) / 0.3113 * 100;
    else if (ratio > 0.9023)
        score = (0.9023 - ratio) / 0.23804 * 100;
    else if (ratio <= 0.4826)
        score = (ratio - 0.0629) / 0.4197 * 100;
    else
        score = (0.9023 - ratio) / 0.4197 * 100;
    return static_cast<int>(std::nearbyint(score));
}

void BM_AssessRates(benchmark::State &state)
{
    const maravel::NumberFormat format;
    std::size_t i = 0;
    for (auto _ : state) {
        // The counter walks the pairs in turn, so the inputs change from one iteration to the
        // next.
        const Pair &p = Pairs[i++ % std::size(Pairs)];
        benchmark::DoNotOptimize(maravel::AssessRates(p.bill, p.note, format));
    }
}
BENCHMARK(BM_AssessRates);

void BM_NaiveDouble(benchmark::State &state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        const Pair &p = Pairs[i++ % std::size(Pairs)];
        const int score = naiveScore(p.bill, p.note);
        // Build the same score text, so both sides produce what the window shows.
        std::string text = score < 0 ? std::to_string(score) : " " + std::to_string(score);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_NaiveDouble);

// Prints the usual table, then how many times slower the exact path is.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // Each run's time is kept by benchmark name for Finalize. Later runs of the same name
        // replace earlier ones.
        for (const Run &run : runs)
            m_nanoseconds[run.benchmark_name()] = run.GetAdjustedCPUTime();
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const double exact = m_nanoseconds["BM_AssessRates"];
        const double naive = m_nanoseconds["BM_NaiveDouble"];
        // A benchmark left out by a filter is read back through operator[] as 0, so no ratio is
        // printed then.
        if (exact > 0 && naive > 0)
            std::printf("AssessRates: %.0f ns a call, %.2fx the naive double version\n", exact,
                        exact / naive);
    }

private:
    std::map<std::string, double> m_nanoseconds;
};

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    // The reporter given here prints both the table and the closing ratio line.
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
