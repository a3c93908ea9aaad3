#include "calculation.h"

#include "accessibility.h"
#include "assess_rates.h"
#include "contrast.h"
#include "form_font.h"
#include "history.h"
#include "history_data.h"
#include "info.h"
#include "message_box.h"
#include "photo_background.h"
#include "publisher.h"
#include "regional.h"
#include "resource_paths.h"
#include "sample_data.h"
#include "twips.h"
#include "window_setup.h"

#include <QDate>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

#include <limits>

namespace {

const QColor LabelBackground(192, 192, 255);
const QColor ButtonFace(156, 190, 218);
const QColor SloganText(0, 0, 64);
// The text on the design's fixed faces, as on the desktop they were chosen for.
const QColor TextOnFixedFace(Qt::black);
// Muted, yet a little above the legibility floor, as the classic desktop's
// grey on white was.
constexpr double DisabledTextContrast = 5.0;
constexpr QSize ClientTwips(8184, 7668);

QLabel *makeLabel(QWidget *client, const char *name, const QString &text, QRect twipsRect,
                  const QFont &font, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop)
{
    auto *label = new QLabel(text, client);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(twips::rect(twipsRect));
    label->setFont(font);
    label->setAlignment(alignment);
    return label;
}

// Disabled boxes keep the theme's face for text boxes and its disabled text
// colour where that reads on it, or else the theme's text muted only as far
// as it still reads: the commentary is the paragraph the user came for.
void colourReadOnlyBox(QWidget *box, const QPalette &theme)
{
    QPalette palette; // sets only these roles: the rest follow the theme
    const QColor base = theme.color(QPalette::Active, QPalette::Base);
    QColor text = theme.color(QPalette::Disabled, QPalette::Text);
    if (contrast::ratio(text, base) < DisabledTextContrast)
        text = contrast::muted(theme.color(QPalette::Active, QPalette::Text), base,
                               DisabledTextContrast);
    palette.setColor(QPalette::Disabled, QPalette::Base, base);
    palette.setColor(QPalette::Disabled, QPalette::Text, text);
    box->setPalette(palette);
}

void paintBackground(QWidget *widget, const QColor &colour, const QColor &text)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::WindowText, text);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// The slogan's navy stays; where the theme's window colour is too dark for
// it, the slogan gets the labels' face behind it.
void keepSloganReadable(QLabel *slogan, const QPalette &theme)
{
    QPalette palette;
    palette.setColor(QPalette::WindowText, SloganText);
    const bool onWindow =
        contrast::ratio(SloganText, theme.color(QPalette::Window)) >= contrast::BodyText;
    if (!onWindow)
        palette.setColor(QPalette::Window, LabelBackground);
    slogan->setPalette(palette);
    slogan->setAutoFillBackground(!onWindow);
}

QLineEdit *makeTextBox(QWidget *client, const char *name, QRect twipsRect, const QFont &font)
{
    auto *box = new QLineEdit(client);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(twips::rect(twipsRect));
    box->setFont(font);
    // The boxes are only 19 pixels high: the text needs all of it.
    box->setTextMargins(0, 0, 0, 0);
    return box;
}

QPushButton *makeButton(QWidget *client, const char *name, const QString &text, QRect twipsRect)
{
    auto *button = new QPushButton(text, client);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(twips::rect(twipsRect));
    button->setFont(formFont(FontFace::SansSerif, 7.8, true));
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, ButtonFace);
    palette.setColor(QPalette::ButtonText, TextOnFixedFace);
    button->setPalette(palette);
    return button;
}

} // namespace

Calculation::Calculation(QWidget *parent) : QMainWindow(parent)
{
    setUpWindow(this, QStringLiteral("Calculation"), QStringLiteral("Sorvane Research Systems"));

    auto *client = new PhotoBackground(resource::Coastline, this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);
    createMenu();
    createControls(client);

    const QSize clientSize = twips::size(ClientTwips);
    client->setMinimumSize(clientSize);
    resize(clientSize.width(), clientSize.height() + menuBar()->sizeHint().height());

    Form_Load();
}

Calculation::~Calculation() = default;

void Calculation::createMenu()
{
    info = menuBar()->addAction(QStringLiteral("Starting Info"));
    info->setObjectName(QStringLiteral("info"));
    connect(info, &QAction::triggered, this, &Calculation::info_Click);

    sampledata = menuBar()->addAction(QStringLiteral("Sample Data"));
    sampledata->setObjectName(QStringLiteral("sampledata"));
    connect(sampledata, &QAction::triggered, this, &Calculation::sampledata_Click);

    mnuHistory = menuBar()->addAction(QStringLiteral("History"));
    mnuHistory->setObjectName(QStringLiteral("mnuHistory"));
    connect(mnuHistory, &QAction::triggered, this, &Calculation::mnuHistory_Click);
}

void Calculation::createControls(QWidget *client)
{
    const QFont text = formFont(FontFace::SansSerif, 9.6);
    const QFont bold = formFont(FontFace::SansSerif, 9.6, true);
    // Made in the order they stack and the focus first follows.
    createInputs(client, text, bold);
    createLabels(client, text, bold);
    // The labels beside the boxes keep their own painted colour so they read
    // on any part of the photograph; the contact lines sit below the picture
    // on the window colour and stay transparent.
    for (QLabel *label : {lblTbill, lblTreasury, Label1, Label2, lblDate})
        paintBackground(label, LabelBackground, TextOnFixedFace);
    // The title takes the theme's menu face and the text that goes with it.
    title->setBackgroundRole(QPalette::Button);
    title->setForegroundRole(QPalette::ButtonText);
    title->setAutoFillBackground(true);
    followTheme();

    QWidget::setTabOrder(X, Y);
    QWidget::setTabOrder(Y, Calculations);
    QWidget::setTabOrder(Calculations, txtCalc);
    QWidget::setTabOrder(txtCalc, Comments);
    QWidget::setTabOrder(Comments, Reset);

    connect(Calculations, &QPushButton::clicked, this, &Calculation::Calculations_Click);
    connect(Reset, &QPushButton::clicked, this, &Calculation::Reset_Click);
}

void Calculation::createInputs(QWidget *client, const QFont &text, const QFont &bold)
{
    X = makeTextBox(client, "X", {1800, 600, 852, 288}, text);
    X->setAccessibleName(QStringLiteral("90-day T-bill rate"));
    Y = makeTextBox(client, "Y", {1800, 960, 852, 288}, text);
    Y->setAccessibleName(QStringLiteral("10-year Treasury rate"));
    // A long paste must reach the engine whole: a box that cut it would turn
    // "000...3.2" into a rate of 0 and show a plausible, wrong value.
    for (QLineEdit *rate : {X, Y})
        rate->setMaxLength(std::numeric_limits<int>::max());
    Calculations =
        makeButton(client, "Calculations", QStringLiteral("Calculate"), {3120, 1320, 972, 372});
    txtCalc = makeTextBox(client, "txtCalc", {1800, 1320, 852, 288}, text);
    txtCalc->setAccessibleName(QStringLiteral("Maravel value"));

    Comments = new QPlainTextEdit(client);
    Comments->setObjectName(QStringLiteral("Comments"));
    Comments->setAccessibleName(QStringLiteral("Comments"));
    Comments->setGeometry(twips::rect(240, 1920, 7692, 3852));
    Comments->setFont(bold);
    Comments->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Comments->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Comments->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Comments->setEnabled(false);

    Reset = makeButton(client, "Reset", QStringLiteral("Reset"), {4320, 1320, 972, 372});
}

void Calculation::createLabels(QWidget *client, const QFont &text, const QFont &bold)
{
    lblTbill = makeLabel(client, "lblTbill", QStringLiteral("T-Bill"), {240, 600, 972, 252}, bold);
    lblTreasury = makeLabel(client, "lblTreasury", QStringLiteral("10 YearTreasury"),
                            {0, 960, 1812, 372}, bold, Qt::AlignHCenter | Qt::AlignTop);
    Label1 = makeLabel(client, "Label1", QStringLiteral("Maravel"), {240, 1320, 972, 252}, bold);
    Label2 = makeLabel(client, "Label2", QStringLiteral("Comments"), {240, 1680, 1092, 372}, bold);
    title = makeLabel(client, "title", QStringLiteral("Sorvane Research Systems"),
                      {1560, 120, 5412, 492}, formFont(FontFace::Verdana, 16.2, true),
                      Qt::AlignHCenter | Qt::AlignTop);

    currentDate = makeTextBox(client, "currentDate", {6600, 600, 1092, 288}, bold);
    currentDate->setAccessibleName(QStringLiteral("Today's date"));
    currentDate->setEnabled(false);
    currentDate->setFocusPolicy(Qt::NoFocus);

    lblDate =
        makeLabel(client, "lblDate", QStringLiteral("Today's Date"), {4680, 600, 1452, 252}, bold);
    Label3 = makeLabel(client, "Label3", QLatin1String(publisher::Name), {240, 5880, 3732, 612},
                       formFont(FontFace::Arial, 16.2, true));
    Label4 = makeLabel(client, "Label4", QStringLiteral("Tel: ") + publisher::Telephone,
                       {240, 6240, 1812, 252}, text);
    Label5 = makeLabel(client, "Label5", QLatin1String(publisher::TollFree), {240, 6480, 1692, 252},
                       text);
    Label6 = makeLabel(client, "Label6", QStringLiteral("Email: ") + publisher::Email,
                       {240, 6720, 3012, 372}, text);
    Label7 = makeLabel(client, "Label7", QLatin1String(publisher::WebAddress),
                       {240, 6960, 3252, 372}, formFont(FontFace::Verdana, 10.2));
    Label8 = makeLabel(client, "Label8", QLatin1String(publisher::Slogan), {1320, 7200, 6132, 372},
                       formFont(FontFace::Verdana, 12, true), Qt::AlignHCenter | Qt::AlignTop);
}

// The colours that depend on the theme's, chosen again whenever it changes.
void Calculation::followTheme()
{
    colourReadOnlyBox(Comments, palette());
    colourReadOnlyBox(currentDate, palette());
    keepSloganReadable(Label8, palette());
}

void Calculation::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && Label8 != nullptr)
        followTheme();
}

void Calculation::Form_Load()
{
    currentDate->setText(regional::shortDate(QDate::currentDate()));
}

void Calculation::Calculations_Click()
{
    // Outputs change only after a whole assessment succeeds; a failure is
    // reported and leaves every box as it was.
    try {
        const maravel::RateAssessment result = maravel::AssessRates(
            X->text().toStdString(), Y->text().toStdString(), regional::numberFormat());
        txtCalc->setText(QString::fromStdString(result.scoreText));
        m_shown = result;
        Comments->setPlainText(QString::fromUtf8(result.commentary.data(),
                                                 static_cast<qsizetype>(result.commentary.size())));
        // The commentary box takes no focus, so the focus cannot take a
        // screen reader there: the result is spoken where the user is.
        accessibility::announce(this, QStringLiteral("Maravel value %1. %2")
                                          .arg(txtCalc->text().trimmed(), Comments->toPlainText()));
    } catch (const maravel::EngineError &error) {
        // The note is read first; an error about both rates goes to the first box.
        showError(QString::fromUtf8(error.what()),
                  error.input() == maravel::ErrorInput::Note ? Y : X);
    } catch (const std::exception &) {
        showError(QStringLiteral("The Maravel value could not be calculated."), X);
    }
}

void Calculation::Reset_Click()
{
    X->clear();
    Y->clear();
    txtCalc->clear();
    Comments->clear();
    m_shown.reset();
}

void Calculation::info_Click()
{
    (new Info)->show();
}

void Calculation::sampledata_Click()
{
    (new SampleData)->show();
}

void Calculation::mnuHistory_Click()
{
    // The History window gets the score txtCalc shows, its band and the two
    // rates as the engine read them, and only while the box still holds what
    // Calculate wrote there.
    std::optional<History::Reading> reading;
    if (m_shown && txtCalc->text() == QString::fromStdString(m_shown->scoreText))
        reading = History::Reading{m_shown->score, m_shown->band,
                                   History::Reading::Rates{m_shown->bill, m_shown->note}};
    (new History(builtInHistory(), reading))->show();
}

void Calculation::showError(const QString &message, QLineEdit *wrongBox)
{
    QMessageBox *box = openWindowModalMessage(this, "calculationError", QMessageBox::Warning,
                                              windowTitle(), message);
    // Once the message is read, the keyboard is where the fix goes.
    connect(box, &QMessageBox::finished, wrongBox, [wrongBox] {
        wrongBox->setFocus(Qt::OtherFocusReason);
        wrongBox->selectAll();
    });
}
