#pragma once

#include "reading_window.h"

// The Starting Info window: the user guide.
class Info : public ReadingWindow {
    Q_OBJECT

public:
    Info();
};
