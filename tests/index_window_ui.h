/*
 * Collects the named child actions, line edits, buttons and text area of a Calculation window into
 * typed pointers, so tests reach each one by field instead of by name.
 */
#pragma once

#include "calculation.h"
#include "widget_lookup.h"

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

// The parts of an index window that tests drive and read, found by the names
// they carry.
struct IndexWindowUi {
    // Each widget is looked up once, here, by the exact object name it carries in the window; the
    // pointers are not refreshed afterwards.
    explicit IndexWindowUi(const Calculation *window)
        : info(child<QAction>(window, "info")), sampledata(child<QAction>(window, "sampledata")),
          mnuHistory(child<QAction>(window, "mnuHistory")), X(child<QLineEdit>(window, "X")),
          Y(child<QLineEdit>(window, "Y")),
          Calculations(child<QPushButton>(window, "Calculations")),
          txtCalc(child<QLineEdit>(window, "txtCalc")),
          Comments(child<QPlainTextEdit>(window, "Comments")),
          Reset(child<QPushButton>(window, "Reset")),
          currentDate(child<QLineEdit>(window, "currentDate"))
    {
    }

    QAction *info;
    QAction *sampledata;
    QAction *mnuHistory;
    QLineEdit *X;
    QLineEdit *Y;
    QPushButton *Calculations;
    QLineEdit *txtCalc;
    QPlainTextEdit *Comments;
    QPushButton *Reset;
    QLineEdit *currentDate;
};
