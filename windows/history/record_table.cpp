/*
 * A read-only QTableWidget that shows every cell without scrolling and copies as tab-separated
 * text. The caller fills it row by row with setRow, may bold one row with markRow, then calls
 * fitToContents to fix its size around the cells. Ctrl+C is claimed in event before any window
 * shortcut can take it, then handled in keyPressEvent, which puts the tabSeparated text on the
 * clipboard.
 */
#include "record_table.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

#include <algorithm>

RecordTable::RecordTable(const char *name, const QString &accessibleName,
                         const QStringList &columns, int rows, QWidget *parent)
    : QTableWidget(rows, static_cast<int>(columns.size()), parent)
{
    setObjectName(QLatin1String(name));
    setAccessibleName(accessibleName);
    setHorizontalHeaderLabels(columns);
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setWordWrap(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabKeyNavigation(false);
}

void RecordTable::setRow(int row, const QStringList &cells)
{
    // Cells beyond the column count are dropped, and columns with no cell keep whatever item they
    // had. Column 0 holds the caption and stays left-aligned; the figures after it align right.
    for (int column = 0; column < cells.size() && column < columnCount(); ++column) {
        auto *item = new QTableWidgetItem(cells[column]);
        if (column > 0)
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setItem(row, column, item);
    }
}

void RecordTable::markRow(int row, const QString &note)
{
    for (int column = 0; column < columnCount(); ++column) {
        // Rows that setRow never filled have no items and are skipped.
        if (QTableWidgetItem *cell = item(row, column)) {
            QFont bold = cell->font();
            bold.setBold(true);
            cell->setFont(bold);
        }
    }
    if (QTableWidgetItem *first = item(row, 0))
        first->setText(first->text() + note);
}

void RecordTable::fitToContents()
{
    resizeColumnsToContents();
    resizeRowsToContents();
    // The header's own height is known only once it is shown; its size hint
    // already counts its lines.
    const int frame = 2 * frameWidth();
    // Both scroll bars are always off, so the fixed size must hold every column and every row plus
    // the frame on both sides.
    setFixedSize(horizontalHeader()->length() + frame,
                 horizontalHeader()->sizeHint().height() + verticalHeader()->length() + frame);
}

QString RecordTable::tabSeparated() const
{
    const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
    // With ContiguousSelection only the first range counts. With no selection, a range over the
    // whole table is built: 5 rows by 6 columns gives (0,0) to (4,5).
    const bool whole = ranges.isEmpty();
    const QTableWidgetSelectionRange range =
        whole ? QTableWidgetSelectionRange(0, 0, rowCount() - 1, columnCount() - 1)
              : ranges.constFirst();
    QString text;
    const auto line = [&](auto cellText) {
        QStringList cells;
        for (int column = range.leftColumn(); column <= range.rightColumn(); ++column)
            cells << cellText(column);
        text += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
    };
    // The column names go along with the whole table or whole columns.
    if (whole || range.rowCount() == rowCount()) {
        line([this](int column) {
            // Two-line headers carry a line break, which becomes a space so that each name stays
            // in one spreadsheet cell.
            return horizontalHeaderItem(column)->text().replace(QLatin1Char('\n'),
                                                                QLatin1Char(' '));
        });
    }
    for (int row = range.topRow(); row <= range.bottomRow(); ++row) {
        line([this, row](int column) {
            const QTableWidgetItem *cell = item(row, column);
            // A cell with no item gives an empty field, so the later fields stay under their
            // columns.
            return cell ? cell->text() : QString();
        });
    }
    return text;
}

bool RecordTable::event(QEvent *event)
{
    // Ctrl+C copies the table here, not whatever the window's menu gives it to.
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy)) {
        // Accepting the override makes Qt deliver Ctrl+C to keyPressEvent as a key press instead
        // of firing a shortcut.
        event->accept();
        return true;
    }
    return QTableWidget::event(event);
}

void RecordTable::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy)) {
        QApplication::clipboard()->setText(tabSeparated());
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}
