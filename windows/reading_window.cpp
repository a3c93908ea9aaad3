#include "reading_window.h"

#include "form_font.h"
#include "twips.h"
#include "window_setup.h"

#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>

namespace {

// Tab stops a few spaces wider than the widest field that a tab ends, so that
// every column lines up under its header.
qreal tabStopFor(const QString &text, const QFontMetrics &metrics)
{
    int widest = 0;
    const auto lines = text.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const auto fields = line.split(QLatin1Char('\t'));
        for (qsizetype i = 0; i + 1 < fields.size(); ++i)
            widest = qMax(widest, metrics.horizontalAdvance(fields[i]));
    }
    return widest == 0 ? 0 : widest + 4 * metrics.horizontalAdvance(QLatin1Char(' '));
}

} // namespace

ReadingWindow::ReadingWindow(const Layout &layout)
{
    setUpWindow(this, layout.objectName, layout.caption);
    setFont(formFont(FontFace::SansSerif, 8.25));

    // Windows paints these in the title-bar text colour; Qt's nearest role is
    // the text drawn on the selection highlight.
    QPalette background = palette();
    background.setColor(QPalette::Window, background.color(QPalette::HighlightedText));
    setPalette(background);
    setAutoFillBackground(true);

    const QSize client = twips::size(layout.clientTwips);
    resize(client);
    if (layout.centred) {
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, client,
                                            screen->availableGeometry()));
    }

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAccessibleName(layout.documentName);
    Text1->setGeometry(twips::rect(layout.textTwips));
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Text1->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Tab and Shift+Tab take the keyboard on, as in any multi-line box of
    // the platform the program comes from, rather than typing a tab.
    Text1->setTabChangesFocus(true);

    // The documents keep Windows line ends; the text box wants plain newlines.
    const QString text =
        QString(layout.document).replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (const qreal tabStop = tabStopFor(text, Text1->fontMetrics()); tabStop > 0)
        Text1->setTabStopDistance(tabStop);
    Text1->setPlainText(text);
    Text1->moveCursor(QTextCursor::Start);
    Text1->verticalScrollBar()->setValue(0);
}

ReadingWindow::~ReadingWindow() = default;

QString builtInDocument(QLatin1StringView path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("built-in document %s is missing", qPrintable(QString(path)));
    return QString::fromUtf8(file.readAll());
}
