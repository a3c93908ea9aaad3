#include "form.h"

#include "twips.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace form {
namespace {

// The text on the design's own faces, as on the desktop they were chosen for.
const QColor TextOnFixedFace(Qt::black);

void paintFace(QWidget *control, Face face)
{
    switch (face) {
    case Face::Theme:
        return;
    case Face::Menu:
        control->setBackgroundRole(QPalette::Button);
        control->setForegroundRole(QPalette::ButtonText);
        control->setAutoFillBackground(true);
        return;
    case Face::Label: {
        QPalette palette = control->palette();
        palette.setColor(QPalette::Window, faceColour(Face::Label));
        palette.setColor(QPalette::WindowText, TextOnFixedFace);
        control->setPalette(palette);
        control->setAutoFillBackground(true);
        return;
    }
    case Face::Button: {
        QPalette palette = control->palette();
        palette.setColor(QPalette::Button, faceColour(Face::Button));
        palette.setColor(QPalette::ButtonText, TextOnFixedFace);
        control->setPalette(palette);
        return;
    }
    }
}

template <class Widget> Widget *place(Widget *control, const Row &row)
{
    control->setObjectName(QLatin1String(row.name));
    control->setGeometry(twips::rect(row.twips));
    if (row.font)
        control->setFont(formFont(row.font->face, row.font->points, row.font->bold));
    paintFace(control, row.face);
    return control;
}

} // namespace

QColor faceColour(Face face)
{
    switch (face) {
    case Face::Label:
        return {192, 192, 255};
    case Face::Button:
        return {156, 190, 218};
    case Face::Theme:
    case Face::Menu:
        break;
    }
    return {}; // the theme's, which depends on the role
}

template <> QLabel *make(QWidget *client, const Row &row)
{
    auto *label = place(new QLabel(row.text, client), row);
    label->setAlignment(row.alignment);
    return label;
}

template <> QLineEdit *make(QWidget *client, const Row &row)
{
    auto *box = place(new QLineEdit(client), row);
    box->setAccessibleName(row.text);
    // A box is only as high as its text, as the tables size them: the text
    // needs all of it.
    box->setTextMargins(0, 0, 0, 0);
    return box;
}

template <> QPushButton *make(QWidget *client, const Row &row)
{
    return place(new QPushButton(row.text, client), row);
}

// A box of several lines wraps them to its width and has no scroll bars: it
// is made large enough for what it is given.
template <> QPlainTextEdit *make(QWidget *client, const Row &row)
{
    auto *box = place(new QPlainTextEdit(client), row);
    box->setAccessibleName(row.text);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return box;
}

template <> QComboBox *make(QWidget *client, const Row &row)
{
    auto *box = place(new QComboBox(client), row);
    box->setAccessibleName(row.text);
    return box;
}

template <> QWidget *make(QWidget *client, const Row &row)
{
    return place(new QWidget(client), row);
}

} // namespace form
