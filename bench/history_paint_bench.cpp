// A full repaint of the History chart into an image: at 1920 x 1080 logical
// pixels, and the same at a scale factor of 2. Qt spreads large fills over
// its worker threads, so the wall time is what counts; on a shared machine
// the fastest of the repetitions is the figure least disturbed by others.
//   history_paint_bench --benchmark_repetitions=10

#include "bench_common.h"
#include "history_chart.h"
#include "history_data.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

void paintChart(benchmark::State &state, qreal ratio)
{
    const QSize size(1920, 1080);
    HistoryChart chart(builtInHistory());
    chart.resize(size);
    chart.setReading(78);
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    {
        // The first paint loads the fonts and caches the glyphs; the figure
        // is for the repaints that follow the cursor.
        QPainter painter(&image);
        chart.paintChart(painter, size);
    }
    for (auto _ : state) {
        QPainter painter(&image);
        chart.paintChart(painter, size);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_HistoryRepaint1080p(benchmark::State &state)
{
    paintChart(state, 1);
}
double fastest(const std::vector<double> &times)
{
    return *std::min_element(times.begin(), times.end());
}

BENCHMARK(BM_HistoryRepaint1080p)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->ComputeStatistics("min", fastest);

void BM_HistoryRepaint1080pAtScale2(benchmark::State &state)
{
    paintChart(state, 2);
}
BENCHMARK(BM_HistoryRepaint1080pAtScale2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->ComputeStatistics("min", fastest);

// What moving the cursor costs: the widget's own repaint, which draws the
// chart once and afterwards only its cursor over the picture kept from then.
void BM_HistoryCursorMove1080p(benchmark::State &state)
{
    const QSize size(1920, 1080);
    HistoryChart chart(builtInHistory());
    chart.resize(size);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    chart.render(&image);
    int month = 0;
    for (auto _ : state) {
        chart.setCursorMonth(month++ % 600);
        chart.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_HistoryCursorMove1080p)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->ComputeStatistics("min", fastest);

} // namespace

int main(int argc, char **argv)
{
    useOffscreenWithoutDisplay();
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
