#pragma once

namespace maravel {
class MarketHistory;
}

// The compiled-in monthly series and recessions, read and scored on the first
// call (the first History window), not at start-up, and kept from then on.
const maravel::MarketHistory &marketHistory();
