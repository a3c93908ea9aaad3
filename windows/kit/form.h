#pragma once

#include "form_font.h"

#include <QAction>
#include <QColor>
#include <QMenuBar>
#include <QRect>
#include <QString>

#include <optional>
#include <span>
#include <variant>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

// A window's fixed controls given as a table, one row a control, and made by
// one loop in the order of the table: the order they stack and the focus
// first follows. What a control then does stays in its window's code.
namespace form {

struct Font {
    FontFace face;
    qreal points;
    bool bold = false;
};

// What a control is painted with: the theme's colours, or a face of the
// design's own that keeps it readable over a photograph whatever the theme.
enum class Face {
    Theme,
    Label,  // the pale violet the design gives labels, with black text
    Button, // the design's steel blue, with black text
    Menu,   // the theme's menu face and its text
};

// The design's own colour of a face; invalid for the theme's faces.
QColor faceColour(Face face);

// What a row of the table says of its control: its name, where it sits and how
// it looks.
struct Row {
    const char *name; // the object name, as tests and assistive tools know it
    // What it says: shown on a label or a button; a box starts empty and is
    // known by it to screen readers.
    QString text;
    QRect twips;                                            // left, top, width, height
    std::optional<Font> font = {};                          // none: the window's
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop; // labels only
    Face face = Face::Theme;
};

// The kind of a control is the type of the member that keeps it; a plain
// QWidget is a panel that holds others.
template <class Owner>
using Member = std::variant<QLabel * Owner::*, QLineEdit * Owner::*, QPushButton * Owner::*,
                            QPlainTextEdit * Owner::*, QComboBox * Owner::*, QWidget * Owner::*>;

template <class Owner> struct Control {
    Member<Owner> member;
    Row row;
};

template <class Widget> Widget *make(QWidget *client, const Row &row);
template <> QLabel *make(QWidget *client, const Row &row);
template <> QLineEdit *make(QWidget *client, const Row &row);
template <> QPushButton *make(QWidget *client, const Row &row);
template <> QPlainTextEdit *make(QWidget *client, const Row &row);
template <> QComboBox *make(QWidget *client, const Row &row);
template <> QWidget *make(QWidget *client, const Row &row);

template <class Owner>
void build(Owner &owner, QWidget *client, std::span<const Control<Owner>> controls)
{
    for (const Control<Owner> &control : controls) {
        std::visit(
            [&]<class Widget>(Widget *Owner::*member) {
                owner.*member = make<Widget>(client, control.row);
            },
            control.member);
    }
}

// A menu bar's commands, added in the order of the table, each calling its
// handler when chosen.
template <class Owner> struct Command {
    QAction *Owner::*member;
    const char *name;
    QString caption;
    void (Owner::*handler)();
};

template <class Owner>
void addCommands(Owner &owner, QMenuBar *menuBar, std::span<const Command<Owner>> commands)
{
    for (const Command<Owner> &command : commands) {
        QAction *action = menuBar->addAction(command.caption);
        action->setObjectName(QLatin1String(command.name));
        QObject::connect(action, &QAction::triggered, &owner, command.handler);
        owner.*command.member = action;
    }
}

} // namespace form
