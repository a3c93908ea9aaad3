// Every text in every window reads against the colour actually behind it, in
// a light, a dark and two high-contrast colour schemes: 4.5:1, or 3:1 for
// large text. The colours are those the widgets paint with: their palette in
// the colour group they are in, and the face of the nearest widget behind the
// text that paints one.
//
// Exempt: text drawn straight onto a photograph, with nothing painted between
// it and the picture, has no one colour behind it. Only a text whose drawn
// rectangle lies wholly on the index window's photograph is let off; a text
// partly off the picture must read on the window colour beside it.

#include "calculation.h"
#include "coastline_area.h"
#include "contrast.h"
#include "frm_browser.h"
#include "history.h"
#include "history_data.h"
#include "index_window_ui.h"
#include "info.h"
#include "maravel1.h"
#include "photo_background.h"
#include "sample_data.h"
#include "top_level_windows.h"
#include "widget_lookup.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <optional>
#include <vector>

namespace {

// --- Colour schemes --------------------------------------------------------

QPalette lightScheme()
{
    return QApplication::style()->standardPalette();
}

// The usual dark palette for the Fusion style.
QPalette darkScheme()
{
    QPalette p(QColor(53, 53, 53));
    p.setColor(QPalette::Window, QColor(53, 53, 53));
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Base, QColor(42, 42, 42));
    p.setColor(QPalette::AlternateBase, QColor(66, 66, 66));
    p.setColor(QPalette::ToolTipBase, Qt::white);
    p.setColor(QPalette::ToolTipText, QColor(53, 53, 53));
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::Dark, QColor(35, 35, 35));
    p.setColor(QPalette::Shadow, QColor(20, 20, 20));
    p.setColor(QPalette::Button, QColor(53, 53, 53));
    p.setColor(QPalette::ButtonText, Qt::white);
    p.setColor(QPalette::BrightText, Qt::red);
    p.setColor(QPalette::Link, QColor(42, 130, 218));
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::white);
    for (QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText})
        p.setColor(QPalette::Disabled, role, QColor(127, 127, 127));
    p.setColor(QPalette::Disabled, QPalette::Highlight, QColor(80, 80, 80));
    return p;
}

// One colour for everything in front and one for everything behind, with the
// distinct disabled and selection colours such schemes give.
QPalette highContrastScheme(const QColor &front, const QColor &back, const QColor &disabled,
                            const QColor &highlight, const QColor &highlighted)
{
    QPalette p(front, back, back, front, front, front, back, back, back);
    p.setColor(QPalette::Highlight, highlight);
    p.setColor(QPalette::HighlightedText, highlighted);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, disabled);
    return p;
}

struct Scheme {
    const char *name;
    std::function<QPalette()> palette;
};

const std::vector<Scheme> &schemes()
{
    static const std::vector<Scheme> list = {
        {"light", lightScheme},
        {"dark", darkScheme},
        {"black on white",
         [] {
             return highContrastScheme(Qt::black, Qt::white, QColor(0x60, 0, 0),
                                       QColor(0x37, 0, 0x6e), Qt::white);
         }},
        {"white on black",
         [] {
             return highContrastScheme(Qt::white, Qt::black, QColor(0x3f, 0xf2, 0x3f),
                                       QColor(0x1a, 0xeb, 0xff), Qt::black);
         }},
    };
    return list;
}

// --- Windows ---------------------------------------------------------------

QWidget *shown(QWidget *window)
{
    window->show();
    return window;
}

QWidget *aboutBox()
{
    auto *frame = new Maravel1;
    frame->show();
    child<QAction>(frame, "About")->trigger();
    return frame->findChild<QMessageBox *>(QStringLiteral("aboutBox"));
}

// The message an index window gives for a rate it cannot read.
QWidget *calculationError()
{
    auto *window = new Calculation;
    window->show();
    IndexWindowUi(window).Calculations->click();
    return window->findChild<QMessageBox *>(QStringLiteral("calculationError"));
}

// As the main frame's forecast command shows it, but with no starting
// address, so that it goes nowhere.
QWidget *forecastWindow()
{
    auto *frame = new Maravel1;
    frame->showMaximized();
    auto *window = new frmBrowser;
    child<CoastlineArea>(frame, "mdiArea")->addSubWindow(window)->showMaximized();
    return window;
}

struct Window {
    const char *name;
    std::function<QWidget *()> open;
};

// Every window of the program, each opened as the program opens it.
const std::vector<Window> &windows()
{
    static const std::vector<Window> list = {
        {"Maravel1", [] { return shown(new Maravel1); }},
        {"Calculation", [] { return shown(new Calculation); }},
        {"Info", [] { return shown(new Info); }},
        {"SampleData", [] { return shown(new SampleData); }},
        {"About", aboutBox},
        {"calculationError", calculationError},
        {"frmBrowser", forecastWindow},
        {"History",
         [] {
             return shown(new History(
                 builtInHistory(),
                 History::Reading{78, maravel::EnvironmentBand::FavorableRising, std::nullopt}));
         }},
    };
    return list;
}

// --- Measuring -------------------------------------------------------------

bool isLargeText(const QFont &font)
{
    qreal points = font.pointSizeF();
    if (points <= 0)
        points = font.pixelSize() * 72.0 / 96.0;
    return points >= 18 || (font.bold() && points >= 14);
}

// The roles a widget draws its text and its own face with, if it has one.
struct Roles {
    QPalette::ColorRole text;
    std::optional<QPalette::ColorRole> face;
};

std::optional<Roles> textRoles(QWidget *w)
{
    if (auto *label = qobject_cast<QLabel *>(w)) {
        if (label->text().isEmpty())
            return std::nullopt; // a picture
        return Roles{label->foregroundRole(), std::nullopt};
    }
    if (qobject_cast<QLineEdit *>(w) || qobject_cast<QPlainTextEdit *>(w) ||
        qobject_cast<QTextEdit *>(w))
        return Roles{QPalette::Text, QPalette::Base};
    if (auto *combo = qobject_cast<QComboBox *>(w)) {
        if (combo->isEditable())
            return std::nullopt; // its line edit is measured
        return Roles{QPalette::ButtonText, QPalette::Button};
    }
    if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        auto *tool = qobject_cast<QToolButton *>(w);
        if (button->text().isEmpty() ||
            (tool != nullptr && tool->toolButtonStyle() == Qt::ToolButtonIconOnly))
            return std::nullopt;
        auto *push = qobject_cast<QPushButton *>(w);
        const bool bevelled =
            (push != nullptr && !push->isFlat()) || (tool != nullptr && !tool->autoRaise());
        return Roles{bevelled ? QPalette::ButtonText : button->foregroundRole(),
                     bevelled ? std::optional(QPalette::Button) : std::nullopt};
    }
    return std::nullopt;
}

// Where the text is drawn, in the widget's own coordinates.
QRect textRect(QWidget *w)
{
    if (auto *label = qobject_cast<QLabel *>(w))
        return label->fontMetrics().boundingRect(
            label->contentsRect(), static_cast<int>(label->alignment()), label->text());
    return w->rect();
}

struct Behind {
    std::optional<QColor> colour; // none: on a photograph
    QString problem;              // a background this test cannot read
};

// The face of the nearest widget, from the text's own outward, that paints
// one; a window's is its window colour.
Behind backgroundBehind(QWidget *w, QPalette::ColorGroup group)
{
    const QRect text = textRect(w);
    for (QWidget *p = w; p != nullptr; p = p->parentWidget()) {
        if (!p->styleSheet().isEmpty())
            return {std::nullopt, QStringLiteral("%1 has a style sheet").arg(p->objectName())};
        if (auto *photo = qobject_cast<PhotoBackground *>(p)) {
            const QRect onPhoto(w->mapTo(p, text.topLeft()), text.size());
            if (QRect(QPoint(), photo->pictureSize()).contains(onPhoto))
                return {};
            return {photo->palette().color(group, QPalette::Window), {}};
        }
        if (p->autoFillBackground() || p->isWindow())
            return {p->palette().color(group, p->backgroundRole()), {}};
        if (p->testAttribute(Qt::WA_OpaquePaintEvent))
            return {std::nullopt,
                    QStringLiteral("%1 paints its own background").arg(p->objectName())};
    }
    return {std::nullopt, QStringLiteral("nothing paints behind it")};
}

QString describe(QWidget *w)
{
    const QString name =
        w->objectName().isEmpty() ? QLatin1String(w->metaObject()->className()) : w->objectName();
    QString text;
    if (auto *label = qobject_cast<QLabel *>(w))
        text = label->text();
    else if (auto *button = qobject_cast<QAbstractButton *>(w))
        text = button->text();
    return text.isEmpty() ? name : QStringLiteral("%1 \"%2\"").arg(name, text.left(30));
}

// The colours one text is drawn in, in one colour group.
struct Reading {
    QColor text;
    std::optional<QColor> background; // none: on a photograph
    QString problem;
};

Reading read(QWidget *w, const Roles &roles, QPalette::ColorGroup group)
{
    Reading reading{w->palette().color(group, roles.text), {}, {}};
    if (roles.face) {
        auto *area = qobject_cast<QAbstractScrollArea *>(w);
        const QWidget *face = area != nullptr ? area->viewport() : w;
        reading.background = face->palette().color(group, *roles.face);
    } else {
        const Behind behind = backgroundBehind(w, group);
        reading.background = behind.colour;
        reading.problem = behind.problem;
    }
    return reading;
}

struct Report {
    int measured = 0;
    int exempt = 0;
    QStringList failures;
};

// Measures every visible text widget in the window, in each colour group it
// can be seen in, and reports each one that falls short once.
Report measure(QWidget *window)
{
    Report report;
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *w : std::as_const(widgets)) {
        const std::optional<Roles> roles = textRoles(w);
        if (!roles || !w->isVisible() || w->width() <= 0 || w->height() <= 0)
            continue;
        const QList<QPalette::ColorGroup> groups = w->isEnabled()
                                                       ? QList{QPalette::Active, QPalette::Inactive}
                                                       : QList{QPalette::Disabled};
        const double needed = isLargeText(w->font()) ? contrast::LargeText : contrast::BodyText;
        QString failure;
        bool exempt = false;
        for (QPalette::ColorGroup group : groups) {
            const Reading reading = read(w, *roles, group);
            if (!reading.problem.isEmpty()) {
                failure = describe(w) + QStringLiteral(": ") + reading.problem;
                break;
            }
            if (!reading.background) {
                exempt = true;
                break;
            }
            const double ratio = contrast::ratio(reading.text, *reading.background);
            if (ratio < needed && failure.isEmpty())
                failure = QStringLiteral("%1: %2:1, needs %3:1 (%4 on %5)")
                              .arg(describe(w))
                              .arg(ratio, 0, 'f', 2)
                              .arg(needed)
                              .arg(reading.text.name(QColor::HexArgb), reading.background->name());
        }
        ++(exempt ? report.exempt : report.measured);
        if (!failure.isEmpty())
            report.failures << failure;
    }
    return report;
}

// Lists the shortfalls in the log, where no length limit cuts them off.
bool allRead(const Report &report, const char *scheme)
{
    for (const QString &failure : report.failures)
        qWarning().noquote() << scheme << "scheme:" << failure;
    return report.failures.isEmpty();
}

} // namespace

class tst_Contrast : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void measuresAsTheGuidelinesDo();
    void everyTextReads_data();
    void everyTextReads();
    void indexWindowFollowsAThemeChange();
    void lightThemeKeepsTheDesignColours();
};

void tst_Contrast::initTestCase()
{
    // The faces measured are the ones this style paints from the palette.
    QApplication::setStyle(QStringLiteral("Fusion"));
}

void tst_Contrast::cleanup()
{
    deleteTopLevelWindows();
    QApplication::setPalette(lightScheme());
}

void tst_Contrast::measuresAsTheGuidelinesDo()
{
    QCOMPARE(contrast::ratio(Qt::black, Qt::white), 21.0);
    QCOMPARE(contrast::ratio(Qt::white, Qt::white), 1.0);
    // The lavender labels with white text, as a dark theme made them.
    QCOMPARE(qRound(contrast::ratio(Qt::white, QColor(192, 192, 255)) * 10), 17);
    // Half-transparent black on white is the grey it shows as.
    QCOMPARE(contrast::ratio(QColor(0, 0, 0, 128), Qt::white),
             contrast::ratio(QColor(127, 127, 127), Qt::white));

    const QColor muted = contrast::muted(Qt::black, Qt::white, 5.0);
    QVERIFY(contrast::ratio(muted, Qt::white) >= 5.0);
    QVERIFY(contrast::ratio(muted, Qt::white) < 5.5);
    QCOMPARE(contrast::muted(QColor(200, 200, 200), Qt::white, 4.5), QColor(200, 200, 200));
}

void tst_Contrast::everyTextReads_data()
{
    QTest::addColumn<int>("scheme");
    QTest::addColumn<int>("window");
    for (int s = 0; s < static_cast<int>(schemes().size()); ++s) {
        for (int w = 0; w < static_cast<int>(windows().size()); ++w)
            QTest::addRow("%s, %s", schemes()[s].name, windows()[w].name) << s << w;
    }
}

void tst_Contrast::everyTextReads()
{
    QFETCH(int, scheme);
    QFETCH(int, window);
    QApplication::setPalette(schemes()[scheme].palette());

    QWidget *w = windows()[window].open();
    QVERIFY(w != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(w->window()));
    const Report report = measure(w);
    QVERIFY(report.measured > 0);
    QVERIFY2(allRead(report, schemes()[scheme].name),
             qPrintable(QStringLiteral("%1 of %2 texts fall short (listed above); %3 on the "
                                       "photograph, exempt")
                            .arg(report.failures.size())
                            .arg(report.measured)
                            .arg(report.exempt)));
}

void tst_Contrast::indexWindowFollowsAThemeChange()
{
    auto *window = new Calculation;
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    for (const Scheme &scheme : schemes()) {
        const QPalette palette = scheme.palette();
        QApplication::setPalette(palette);
        // Open windows hear of it through the event queue.
        QTRY_COMPARE(window->palette().color(QPalette::Window), palette.color(QPalette::Window));
        const Report report = measure(window);
        QVERIFY2(allRead(report, scheme.name), scheme.name);
        // The commentary sits on the theme's own face for text.
        QCOMPARE(child<QPlainTextEdit>(window, "Comments")
                     ->palette()
                     .color(QPalette::Disabled, QPalette::Base),
                 palette.color(QPalette::Active, QPalette::Base));
    }
}

void tst_Contrast::lightThemeKeepsTheDesignColours()
{
    auto *window = new Calculation;
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const auto label = [window](const char *name) { return child<QLabel>(window, name); };
    for (const char *name : {"lblTbill", "lblTreasury", "Label1", "Label2", "lblDate"}) {
        QVERIFY2(label(name)->autoFillBackground(), name);
        QCOMPARE(label(name)->palette().color(QPalette::Window), QColor(192, 192, 255));
    }
    const IndexWindowUi ui(window);
    for (QPushButton *button : {ui.Calculations, ui.Reset})
        QCOMPARE(button->palette().color(QPalette::Button), QColor(156, 190, 218));
    QCOMPARE(label("Label8")->palette().color(QPalette::WindowText), QColor(0, 0, 64));
    QVERIFY(!label("Label8")->autoFillBackground()); // on the window colour, as designed
    QCOMPARE(label("title")->palette().color(label("title")->backgroundRole()),
             window->palette().color(QPalette::Button));
    QVERIFY(!ui.Comments->isEnabled());
    QVERIFY(!ui.currentDate->isEnabled());
}

QTEST_MAIN(tst_Contrast)
#include "tst_contrast.moc"
