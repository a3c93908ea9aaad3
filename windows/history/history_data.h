#pragma once

namespace maravel {
class MarketHistory;
}

// The record compiled into the program, read and scored when a History window
// is first opened rather than at start-up, and kept from then on. Only the
// commands that open History call this; the window works on what it is given.
const maravel::MarketHistory &builtInHistory();
