#pragma once

#include "reading_window.h"

// The Sample Data window: 400 months of rates with their Maravel values.
class SampleData : public ReadingWindow {
    Q_OBJECT

public:
    SampleData();
};
