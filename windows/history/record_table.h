#pragma once

#include <QTableWidget>

// A read-only table of figures that shows all of its cells without scrolling
// and copies its selection (or, with nothing selected, the whole table) as
// tab-separated text with Ctrl+C, so that it pastes into a spreadsheet.
class RecordTable : public QTableWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RecordTable)

public:
    RecordTable(const char *name, const QString &accessibleName, const QStringList &columns,
                int rows, QWidget *parent = nullptr);

    void setRow(int row, const QStringList &cells);
    // Bolds a row and adds a note to its first cell, which screen readers
    // read too.
    void markRow(int row, const QString &note);
    // Sizes the table to show every cell; call once the cells are in.
    void fitToContents();

    QString tabSeparated() const;

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
