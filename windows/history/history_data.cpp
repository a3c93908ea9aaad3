/*
 * Reads the two CSV files built into the program's resources and builds the record once, on first
 * call, in a function-local static that C++ initialises once even under concurrent first calls.
 */
#include "history_data.h"

#include "market_history.h"

#include <QFile>

#include <sstream>

namespace {

const QLatin1StringView MonthlyRecord(":/data/monthly-1970-latest.csv");
const QLatin1StringView Recessions(":/data/recessions.csv");

std::istringstream openResource(QLatin1StringView path)
{
    QFile file(path);
    // qFatal ends the program, so a missing file never yields an empty record.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("built-in data %s is missing", qPrintable(QString(path)));
    // The whole file is copied into the stream, so the QFile can close at the end of this call.
    return std::istringstream(file.readAll().toStdString());
}

} // namespace

const maravel::MarketHistory &builtInHistory()
{
    // Plain standard C++ data: safe to outlive the application object.
    static const maravel::MarketHistory history = [] {
        std::istringstream monthly = openResource(MonthlyRecord);
        std::istringstream recessions = openResource(Recessions);
        return maravel::MarketHistory::read(monthly, recessions);
    }();
    return history;
}
