#pragma once

// The record as the data files in the source tree hold it, read once for
// the engine's tests.

#include "market_history.h"

#include <fstream>
#include <string>

inline const maravel::MarketHistory &sourceRecord()
{
    static const maravel::MarketHistory loaded = [] {
        std::ifstream monthly(std::string(SOURCE_DIR) + "/assets/data/monthly-1970-latest.csv");
        std::ifstream recessions(std::string(SOURCE_DIR) + "/assets/data/recessions.csv");
        return maravel::MarketHistory::read(monthly, recessions);
    }();
    return loaded;
}
