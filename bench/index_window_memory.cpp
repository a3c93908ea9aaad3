// Memory that each further index window adds to the process: its widgets, its
// share of the screen and, unless windows share it, its own decoded
// photograph.
//
//   index_window_memory [windows]    default 20
//
// Two rounds in one process: windows opened one after the other, then windows
// each opened after the picture cache has let go of its entries, as its idle
// trimming does within a minute or so. Prints the resident memory each further
// window adds, in KB, for each round. Set QT_QPA_PLATFORM (offscreen is fine).

#include "calculation.h"
#include "first_paint.h"

#include <QApplication>
#include <QPixmapCache>
#include <QTest>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <cstdio>

namespace {

long residentKilobytes()
{
    // Freed blocks the allocator still holds are not the windows' cost. Only
    // glibc's allocator can be asked to give them back.
#ifdef __GLIBC__
    malloc_trim(0);
#endif
    return statusKilobytes("VmRSS:");
}

bool openIndexWindow()
{
    auto *window = new Calculation;
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return false;
    window->repaint();
    QCoreApplication::processEvents();
    return true;
}

// The average growth over `count` windows after the first of the round.
double kilobytesPerWindow(int count, bool emptyCacheFirst)
{
    if (emptyCacheFirst)
        QPixmapCache::clear();
    openIndexWindow();
    const long before = residentKilobytes();
    for (int i = 0; i < count; ++i) {
        if (emptyCacheFirst)
            QPixmapCache::clear();
        if (!openIndexWindow())
            return -1;
    }
    return double(residentKilobytes() - before) / count;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const int count = argc > 1 ? std::max(1, atoi(argv[1])) : 20;
    // Fonts, styles and the first photograph are paid once; this leaves them out.
    openIndexWindow();
    const double together = kilobytesPerWindow(count, false);
    const double apart = kilobytesPerWindow(count, true);
    std::printf("index windows: %d per round\n", count);
    std::printf("opened together:          %7.0f KB per further window\n", together);
    std::printf("after the cache let go:   %7.0f KB per further window\n", apart);
    return together < 0 || apart < 0 ? 1 : 0;
}
