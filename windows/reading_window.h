#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

class QPlainTextEdit;

// A top-level window showing one built-in document in an editable text box,
// Text1. Every window is given the document afresh; edits are never saved.
class ReadingWindow : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReadingWindow)

public:
    struct Layout {
        QString objectName;
        QString caption;
        QSize clientTwips;
        QRect textTwips;      // Text1: left, top, width, height
        QString document;     // as published, with Windows line ends
        QString documentName; // what a screen reader calls the text
        bool centred = false;
    };

    explicit ReadingWindow(const Layout &layout);
    ~ReadingWindow() override;

private:
    QPlainTextEdit *Text1 = nullptr;
};

// A document compiled into the program, as published.
QString builtInDocument(QLatin1StringView path);
