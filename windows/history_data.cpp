/*
 * Reads two bundled resources into text streams and builds one MarketHistory from them on the
 * first call, then returns that same object on every later call.
 */
#include "history_data.h"

#include "market_history.h"
#include "resource_paths.h"

#include <QFile>

#include <sstream>

namespace {

std::istringstream openResource(QLatin1StringView path)
{
    QFile file(path);
    // Without either resource the history cannot be built, so the program stops here.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("built-in data %s is missing", qPrintable(QString(path)));
    return std::istringstream(file.readAll().toStdString());
}

} // namespace

const maravel::MarketHistory &marketHistory()
{
    // A function-local static is initialised once, and the language makes that thread-safe.
    static const maravel::MarketHistory history = [] {
        std::istringstream monthly = openResource(resource::MonthlyHistory);
        std::istringstream recessions = openResource(resource::Recessions);
        return maravel::MarketHistory(monthly, recessions);
    }();
    return history;
}
